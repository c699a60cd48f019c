<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>About XOR</source>
        <translation>O&#xa0;hradle XOR</translation>
    </message>
    <message>
        <source>The output of an XOR gate is high when either input is high, but not when both inputs are high.</source>
        <translation>Hradlo XOR má na výstupu 1, když je na jednom vstupu 1, ale ne, když je 1 na obou.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Click on switch to open/close it</source>
        <translation>Klepnutím na spínač ho sepnete nebo rozepnete</translation>
    </message>
    <message>
        <source>switch A: open</source>
        <translation>spínač A: rozepnutý</translation>
    </message>
    <message>
        <source>Press A to open or close it</source>
        <translation>Klávesou A ho sepnete nebo rozepnete</translation>
    </message>
    <message>
        <source>switch B: open</source>
        <translation>spínač B: rozepnutý</translation>
    </message>
    <message>
        <source>Press B to open or close it</source>
        <translation>Klávesou B ho sepnete nebo rozepnete</translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation>Pravdivostní tabulka</translation>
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
        <translation>Booleova algebra</translation>
    </message>
    <message>
        <source>switch %1: closed</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is closed, so make &quot;closed&quot; agree with your word for switch.</extracomment>
        <translation>spínač %1: sepnutý</translation>
    </message>
    <message>
        <source>switch %1: open</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is opened, so make &quot;open&quot; agree with your word for switch.</extracomment>
        <translation>spínač %1: rozepnutý</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Screen readers speak this between the parts of what changed after a switch moved (&quot;switch A: closed, A: on, Out: on&quot;): the mark your language writes between such short statements, with its spacing. English has a comma and a space; Japanese 、 and Chinese ， have none.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>XOR gate: Implementation 1</source>
        <translation>Hradlo XOR: zapojení 1</translation>
    </message>
    <message>
        <source>XOR gate: Implementation 2</source>
        <translation>Hradlo XOR: zapojení 2</translation>
    </message>
</context>
<context>
    <name>Lamp</name>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp lights, so make &quot;on&quot; agree with your word for lamp.</extracomment>
        <translation>%1: svítí</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp goes dark, so make &quot;off&quot; agree with your word for lamp.</extracomment>
        <translation>%1: nesvítí</translation>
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
        <translation>Výuka logických hradel</translation>
    </message>
    <message>
        <source>Learn how to build an XOR gate from other gates</source>
        <translation>Naučte se sestavit hradlo XOR z&#xa0;jiných hradel</translation>
    </message>
    <message>
        <source>logic;gate;XOR;Boolean;circuit;truth table;</source>
        <extracomment>Search words for the desktop&apos;s menu, each followed by a semicolon.</extracomment>
        <translation>logika;hradlo;XOR;Booleova algebra;obvod;pravdivostní tabulka;</translation>
    </message>
    <message>
        <source>Voltwise is a small program for people learning Boolean algebra. It answers one question: how do you build an XOR gate from other gates?</source>
        <translation>Voltwise je malý program pro ty, kdo se učí Booleovu algebru. Odpovídá na jedinou otázku: jak sestavit hradlo XOR z&#xa0;jiných hradel?</translation>
    </message>
    <message>
        <source>Implementation 1: inverters, AND gates and an OR gate, with switch A closed</source>
        <translation>Zapojení 1: invertory, hradla AND a&#xa0;hradlo OR, spínač A sepnutý</translation>
    </message>
    <message>
        <source>Implementation 2: an OR gate and a NAND gate feeding an AND gate, with switch A closed</source>
        <extracomment>&quot;Feeding&quot; as in logic circuits: the two gates&apos; outputs are connected to the AND gate&apos;s inputs. Not a word for supplying power.</extracomment>
        <translation>Zapojení 2: hradlo OR a&#xa0;hradlo NAND připojená ke vstupům hradla AND, spínač A sepnutý</translation>
    </message>
    <message>
        <source>The main window derives the answers with Boolean algebra. Each opens its circuit, where you click the two switches and watch the lamps follow the gates, beside the truth table.</source>
        <translation>Hlavní okno odvozuje odpovědi Booleovou algebrou. Každá otevře svůj obvod, kde klepáte na dva spínače a&#xa0;vedle pravdivostní tabulky sledujete, jak žárovky následují hradla.</translation>
    </message>
    <message>
        <source>The ways to build an XOR gate, derived with Boolean algebra</source>
        <translation>Způsoby, jak sestavit hradlo XOR, odvozené Booleovou algebrou</translation>
    </message>
</context>
<context>
    <name>TfVoltwise</name>
    <message>
        <source>&quot;Voltwise&quot; Help</source>
        <translation>Nápověda k&#xa0;„Voltwise“</translation>
    </message>
    <message>
        <source>Click the switches to open/close them. If closed, the current flows; green LED &quot;on&quot; indicate high input. The yellow LED indicate the output state of the intermediate gates = the input state of the final gate. The red output LED goes on/off as previews the XOR logic.</source>
        <translation>Klepnutím na spínače je sepnete nebo rozepnete. Sepnutým spínačem teče proud; svítící zelená LED značí vstup v&#xa0;log. 1. Žluté LED ukazují stav výstupů mezilehlých hradel, tedy stav vstupů posledního hradla. Červená výstupní LED se rozsvěcuje a&#xa0;zhasíná podle logiky XOR.</translation>
    </message>
    <message>
        <source>About &quot;Voltwise&quot;</source>
        <translation>O&#xa0;programu „Voltwise“</translation>
    </message>
    <message>
        <source>Logic gates circuits:<byte value="xd"/>
Making XOR gates based on Boolean algebra.<byte value="xd"/>
<byte value="xd"/>
Version %1, by the Voltwise developers, December 2026.</source>
        <extracomment>%1 is the program&apos;s version number, such as 1.0.2. Screen readers speak the whole text when the About box opens.</extracomment>
        <translation>Obvody s&#xa0;logickými hradly:<byte value="xd"/>
Stavba hradel XOR podle Booleovy algebry.<byte value="xd"/>
<byte value="xd"/>
Verze %1, vývojáři Voltwise, prosinec 2026.</translation>
    </message>
</context>
<context>
    <name>fVoltwise</name>
    <message>
        <source>Logic gates: XOR</source>
        <translation>Logická hradla: XOR</translation>
    </message>
    <message>
        <source>Making XOR gates based on Boolean algebra.</source>
        <translation>Stavba hradel XOR podle Booleovy algebry.</translation>
    </message>
    <message>
        <source>Implementation 1:</source>
        <translation>Zapojení 1:</translation>
    </message>
    <message>
        <source>Implementation 1</source>
        <translation>Zapojení 1</translation>
    </message>
    <message>
        <source>To get a high output, a XOR gate with 2 inputs A and B requires either A high while B is low, or B high while A is low. In algebraic terms, you can express this by:
               _         _
  A ⊕ B = (A · B) + (B · A)

To make the XOR, gate this means:
  - take an AND gate with inputs A and inverted B
  - take another AND gate with inputs inverted A and B
  - take the output of these two gates as inputs for an OR gate</source>
        <translation>Aby byl výstup v&#xa0;log. 1, potřebuje hradlo XOR se 2 vstupy A a&#xa0;B buď A v&#xa0;log. 1 a&#xa0;B v&#xa0;log. 0, nebo B v&#xa0;log. 1 a&#xa0;A v&#xa0;log. 0. Algebraicky to lze zapsat takto:
               _         _
  A ⊕ B = (A · B) + (B · A)

Pro sestavení hradla XOR to znamená:
  - vzít hradlo AND se vstupy A a&#xa0;negované B
  - vzít další hradlo AND se vstupy negované A a&#xa0;B
  - výstupy těchto dvou hradel přivést na vstupy hradla OR</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Implementation 2:</source>
        <translation>Zapojení 2:</translation>
    </message>
    <message>
        <source>Implementation 2</source>
        <translation>Zapojení 2</translation>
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
        <translation>Podle Booleovy algebry:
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

Pro sestavení hradla XOR to znamená:
  - vzít hradlo OR se vstupy A a&#xa0;B
  - vzít hradlo NAND se vstupy A a&#xa0;B
  - výstupy těchto dvou hradel přivést na vstupy hradla AND</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O&#xa0;programu</translation>
    </message>
</context>
<context>
    <name>fXOR1</name>
    <message>
        <source>NOT gate</source>
        <translation>Hradlo NOT</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>Hradlo AND</translation>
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
        <translation>Hradlo OR</translation>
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
        <translation>Hradlo OR</translation>
    </message>
    <message>
        <source>NAND gate</source>
        <translation>Hradlo NAND</translation>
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
        <translation>Hradlo AND</translation>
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
