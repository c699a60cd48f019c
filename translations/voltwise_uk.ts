<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>About XOR</source>
        <translation>Про елемент XOR</translation>
    </message>
    <message>
        <source>The output of an XOR gate is high when either input is high, but not when both inputs are high.</source>
        <translation>Вихід елемента XOR дорівнює 1, коли 1 тільки на одному вході, а&#xa0;не на обох.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Click on switch to open/close it</source>
        <translation>Клацніть ключ, щоб розімкнути або замкнути його</translation>
    </message>
    <message>
        <source>switch A: open</source>
        <translation>ключ A: розімкнений</translation>
    </message>
    <message>
        <source>Press A to open or close it</source>
        <translation>Натисніть A, щоб розімкнути або замкнути його</translation>
    </message>
    <message>
        <source>switch B: open</source>
        <translation>ключ B: розімкнений</translation>
    </message>
    <message>
        <source>Press B to open or close it</source>
        <translation>Натисніть B, щоб розімкнути або замкнути його</translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation>Таблиця істинності</translation>
    </message>
    <message>
        <source>Out2</source>
        <translation>Out2</translation>
    </message>
    <message>
        <source>Out1</source>
        <translation>Out1</translation>
    </message>
    <message>
        <source>Boolean algebra</source>
        <translation>Булева алгебра</translation>
    </message>
    <message>
        <source>switch %1: closed</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is closed, so make &quot;closed&quot; agree with your word for switch.</extracomment>
        <translation>ключ %1: замкнений</translation>
    </message>
    <message>
        <source>switch %1: open</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is opened, so make &quot;open&quot; agree with your word for switch.</extracomment>
        <translation>ключ %1: розімкнений</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Screen readers speak this between the parts of what changed after a switch moved (&quot;switch A: closed, A: on, Out: on&quot;): the mark your language writes between such short statements, with its spacing. English has a comma and a space; Japanese 、 and Chinese ， have none.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>XOR gate: Implementation 1</source>
        <translation>Елемент XOR: реалізація 1</translation>
    </message>
    <message>
        <source>XOR gate: Implementation 2</source>
        <translation>Елемент XOR: реалізація 2</translation>
    </message>
</context>
<context>
    <name>Lamp</name>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp lights, so make &quot;on&quot; agree with your word for lamp.</extracomment>
        <translation>%1: світиться</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp goes dark, so make &quot;off&quot; agree with your word for lamp.</extracomment>
        <translation>%1: не світиться</translation>
    </message>
</context>
<context>
    <name>Packaging</name>
    <message>
        <source>Voltwise</source>
        <translation>Voltwise</translation>
    </message>
    <message>
        <source>Logic gate tutor</source>
        <translation>Тренажер логічних елементів</translation>
    </message>
    <message>
        <source>Learn how to build an XOR gate from other gates</source>
        <translation>Дізнайтеся, як побудувати елемент XOR з&#xa0;інших логічних елементів</translation>
    </message>
    <message>
        <source>logic;gate;XOR;Boolean;circuit;truth table;</source>
        <extracomment>Search words for the desktop&apos;s menu, each followed by a semicolon.</extracomment>
        <translation>логіка;елемент;вентиль;XOR;булева алгебра;схема;таблиця істинності;</translation>
    </message>
    <message>
        <source>Voltwise is a small program for people learning Boolean algebra. It answers one question: how do you build an XOR gate from other gates?</source>
        <translation>Voltwise&#xa0;— невелика програма для тих, хто вивчає булеву алгебру. Вона відповідає на одне питання: як побудувати елемент XOR з&#xa0;інших логічних елементів?</translation>
    </message>
    <message>
        <source>Implementation 1: inverters, AND gates and an OR gate, with switch A closed</source>
        <translation>Реалізація 1: інвертори, елементи І&#xa0;та елемент АБО, ключ A замкнений</translation>
    </message>
    <message>
        <source>Implementation 2: an OR gate and a NAND gate feeding an AND gate, with switch A closed</source>
        <extracomment>&quot;Feeding&quot; as in logic circuits: the two gates&apos; outputs are connected to the AND gate&apos;s inputs. Not a word for supplying power.</extracomment>
        <translation>Реалізація 2: елемент АБО та елемент І-НЕ, під’єднані до елемента І, ключ A замкнений</translation>
    </message>
    <message>
        <source>The main window derives the answers with Boolean algebra. Each opens its circuit, where you click the two switches and watch the lamps follow the gates, beside the truth table.</source>
        <translation>Головне вікно виводить відповіді за допомогою булевої алгебри. Кожна відкриває свою схему, де ви клацаєте два ключі й&#xa0;бачите, як лампи слідують за елементами, поруч із таблицею істинності.</translation>
    </message>
    <message>
        <source>The ways to build an XOR gate, derived with Boolean algebra</source>
        <translation>Способи побудувати елемент XOR, виведені за допомогою булевої алгебри</translation>
    </message>
</context>
<context>
    <name>TfVoltwise</name>
    <message>
        <source>&quot;Voltwise&quot; Help</source>
        <translation>Довідка «Voltwise»</translation>
    </message>
    <message>
        <source>Click the switches to open/close them. If closed, the current flows; green LED &quot;on&quot; indicate high input. The yellow LED indicate the output state of the intermediate gates = the input state of the final gate. The red output LED goes on/off as previews the XOR logic.</source>
        <translation>Клацайте ключі, щоб розмикати й&#xa0;замикати їх. Через замкнений ключ тече струм; зелений світлодіод, що світиться, означає 1 на вході. Жовті світлодіоди показують стан виходів проміжних елементів, тобто входів останнього елемента. Червоний світлодіод на виході вмикається й&#xa0;вимикається за логікою XOR.</translation>
    </message>
    <message>
        <source>About &quot;Voltwise&quot;</source>
        <translation>Про програму «Voltwise»</translation>
    </message>
    <message>
        <source>Logic gates circuits:<byte value="xd"/>
Making XOR gates based on Boolean algebra.<byte value="xd"/>
<byte value="xd"/>
Version %1, by the Voltwise developers, December 2026.</source>
        <extracomment>%1 is the program&apos;s version number, such as 1.0.2. Screen readers speak the whole text when the About box opens.</extracomment>
        <translation>Схеми на логічних елементах:<byte value="xd"/>
Елементи XOR за законами булевої алгебри.<byte value="xd"/>
<byte value="xd"/>
Версія %1, розробники Voltwise, грудень 2026.</translation>
    </message>
</context>
<context>
    <name>fVoltwise</name>
    <message>
        <source>Logic gates: XOR</source>
        <translation>Логічні елементи: XOR</translation>
    </message>
    <message>
        <source>Making XOR gates based on Boolean algebra.</source>
        <translation>Елементи XOR за законами булевої алгебри.</translation>
    </message>
    <message>
        <source>Implementation 1:</source>
        <translation>Реалізація 1:</translation>
    </message>
    <message>
        <source>Implementation 1</source>
        <translation>Реалізація 1</translation>
    </message>
    <message>
        <source>To get a high output, a XOR gate with 2 inputs A and B requires either A high while B is low, or B high while A is low. In algebraic terms, you can express this by:
               _         _
  A ⊕ B = (A · B) + (B · A)

To make the XOR, gate this means:
  - take an AND gate with inputs A and inverted B
  - take another AND gate with inputs inverted A and B
  - take the output of these two gates as inputs for an OR gate</source>
        <translation>Щоб на виході була 1, елементу XOR з&#xa0;2 входами A і&#xa0;B потрібно, щоб або A було 1, а&#xa0;B&#xa0;— 0, або B було 1, а&#xa0;A&#xa0;— 0. Алгебраїчно це записують так:
               _         _
  A ⊕ B = (A · B) + (B · A)

Для побудови елемента XOR це означає:
  - взяти елемент І&#xa0;з&#xa0;входами A та інвертованим B
  - взяти ще один елемент І&#xa0;з&#xa0;входами інвертованим A та B
  - подати виходи цих двох елементів на входи елемента АБО</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Implementation 2:</source>
        <translation>Реалізація 2:</translation>
    </message>
    <message>
        <source>Implementation 2</source>
        <translation>Реалізація 2</translation>
    </message>
    <message>
        <source>Applying Boolean algebra:
               _         _
  A ⊕ B = (A · B) + (B · A)
               _         _         _         _
        = (A · B) + (B · A) + (A · A) + (B · B)
               _   _         _   _
        = A · (A + B) + B · (A + B)
               _____         _____
        = A · (A · B) + B · (A · B)
                     _____
        = (A + B) · (A · B)

To make the XOR gate, this means:
  - take an OR gate with inputs A and B
  - take a NAND gate with inputs A and B
  - take the outputs of these two gates as inputs for an AND gate</source>
        <translation>Застосовуючи булеву алгебру:
               _         _
  A ⊕ B = (A · B) + (B · A)
               _         _         _         _
        = (A · B) + (B · A) + (A · A) + (B · B)
               _   _         _   _
        = A · (A + B) + B · (A + B)
               _____         _____
        = A · (A · B) + B · (A · B)
                     _____
        = (A + B) · (A · B)

Для побудови елемента XOR це означає:
  - взяти елемент АБО з&#xa0;входами A та B
  - взяти елемент І-НЕ з&#xa0;входами A та B
  - подати виходи цих двох елементів на входи елемента І</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
</context>
<context>
    <name>fXOR1</name>
    <message>
        <source>NOT gate</source>
        <translation>Елемент НЕ</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>Елемент І</translation>
    </message>
    <message>
        <source>Out1</source>
        <translation>Out1</translation>
    </message>
    <message>
        <source>Out2</source>
        <translation>Out2</translation>
    </message>
    <message>
        <source>OR gate</source>
        <translation>Елемент АБО</translation>
    </message>
    <message>
        <source>:/gates/not.jpg</source>
        <extracomment>The picture&apos;s place among the program&apos;s resources: keep it as it is.</extracomment>
        <translation>:/gates/not.jpg</translation>
    </message>
    <message>
        <source>:/gates/and.jpg</source>
        <extracomment>The picture&apos;s place among the program&apos;s resources: keep it as it is.</extracomment>
        <translation>:/gates/and.jpg</translation>
    </message>
    <message>
        <source>:/gates/or.jpg</source>
        <extracomment>The picture&apos;s place among the program&apos;s resources: keep it as it is.</extracomment>
        <translation>:/gates/or.jpg</translation>
    </message>
</context>
<context>
    <name>fXOR2</name>
    <message>
        <source>OR gate</source>
        <translation>Елемент АБО</translation>
    </message>
    <message>
        <source>NAND gate</source>
        <translation>Елемент І-НЕ</translation>
    </message>
    <message>
        <source>Out1</source>
        <translation>Out1</translation>
    </message>
    <message>
        <source>Out2</source>
        <translation>Out2</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>Елемент І</translation>
    </message>
    <message>
        <source>:/gates/or.jpg</source>
        <extracomment>The picture&apos;s place among the program&apos;s resources: keep it as it is.</extracomment>
        <translation>:/gates/or.jpg</translation>
    </message>
    <message>
        <source>:/gates/nand.jpg</source>
        <extracomment>The picture&apos;s place among the program&apos;s resources: keep it as it is.</extracomment>
        <translation>:/gates/nand.jpg</translation>
    </message>
    <message>
        <source>:/gates/and.jpg</source>
        <extracomment>The picture&apos;s place among the program&apos;s resources: keep it as it is.</extracomment>
        <translation>:/gates/and.jpg</translation>
    </message>
</context>
</TS>
