<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Out</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>About XOR</source>
        <translation>عن بوابة XOR</translation>
    </message>
    <message>
        <source>The output of an XOR gate is high when either input is high, but not when both inputs are high.</source>
        <translation>يكون مخرج بوابة XOR مساويًا 1 عندما يكون أحد مدخليها 1، لا عندما يكون المدخلان كلاهما 1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Click on switch to open/close it</source>
        <translation>انقر المفتاح لفتحه أو إغلاقه</translation>
    </message>
    <message>
        <source>switch A: open</source>
        <translation>المفتاح A: مفتوح</translation>
    </message>
    <message>
        <source>Press A to open or close it</source>
        <translation>اضغط A لفتحه أو إغلاقه</translation>
    </message>
    <message>
        <source>switch B: open</source>
        <translation>المفتاح B: مفتوح</translation>
    </message>
    <message>
        <source>Press B to open or close it</source>
        <translation>اضغط B لفتحه أو إغلاقه</translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation>جدول الحقيقة</translation>
    </message>
    <message>
        <source>Out2</source>
        <translation>Y2</translation>
    </message>
    <message>
        <source>Out1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <source>Boolean algebra</source>
        <translation>الجبر البولياني</translation>
    </message>
    <message>
        <source>switch %1: closed</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is closed, so make &quot;closed&quot; agree with your word for switch.</extracomment>
        <translation>المفتاح %1: مغلق</translation>
    </message>
    <message>
        <source>switch %1: open</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is opened, so make &quot;open&quot; agree with your word for switch.</extracomment>
        <translation>المفتاح %1: مفتوح</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Screen readers speak this between the parts of what changed after a switch moved (&quot;switch A: closed, A: on, Out: on&quot;): the mark your language writes between such short statements, with its spacing. English has a comma and a space; Japanese 、 and Chinese ， have none.</extracomment>
        <translation>، </translation>
    </message>
    <message>
        <source>XOR gate: Implementation 1</source>
        <translation>بوابة XOR: الطريقة 1</translation>
    </message>
    <message>
        <source>XOR gate: Implementation 2</source>
        <translation>بوابة XOR: الطريقة 2</translation>
    </message>
</context>
<context>
    <name>Lamp</name>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp lights, so make &quot;on&quot; agree with your word for lamp.</extracomment>
        <translation>%1: مضاء</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp goes dark, so make &quot;off&quot; agree with your word for lamp.</extracomment>
        <translation>%1: مطفأ</translation>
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
        <translation>معلم البوابات المنطقية</translation>
    </message>
    <message>
        <source>Learn how to build an XOR gate from other gates</source>
        <translation>تعلم بناء بوابة XOR من بوابات أخرى</translation>
    </message>
    <message>
        <source>logic;gate;XOR;Boolean;circuit;truth table;</source>
        <extracomment>Search words for the desktop&apos;s menu, each followed by a semicolon.</extracomment>
        <translation>منطق;بوابة;بوابة منطقية;XOR;الجبر البولياني;دائرة;جدول الحقيقة;</translation>
    </message>
    <message>
        <source>Voltwise is a small program for people learning Boolean algebra. It answers one question: how do you build an XOR gate from other gates?</source>
        <translation>برنامج Voltwise برنامج صغير لمن يتعلم الجبر البولياني، يجيب عن سؤال واحد: كيف تُبنى بوابة XOR من بوابات أخرى؟</translation>
    </message>
    <message>
        <source>Implementation 1: inverters, AND gates and an OR gate, with switch A closed</source>
        <translation>الطريقة 1: بوابتا NOT وبوابتا AND وبوابة OR، والمفتاح A مغلق</translation>
    </message>
    <message>
        <source>Implementation 2: an OR gate and a NAND gate feeding an AND gate, with switch A closed</source>
        <extracomment>&quot;Feeding&quot; as in logic circuits: the two gates&apos; outputs are connected to the AND gate&apos;s inputs. Not a word for supplying power.</extracomment>
        <translation>الطريقة 2: بوابة OR وبوابة NAND يتصل مخرجاهما بمدخلي بوابة AND، والمفتاح A مغلق</translation>
    </message>
    <message>
        <source>The main window derives the answers with Boolean algebra. Each opens its circuit, where you click the two switches and watch the lamps follow the gates, beside the truth table.</source>
        <translation>تستنتج النافذة الرئيسية الإجابات بالجبر البولياني. وتفتح كل إجابة دائرتها، فتنقر فيها المفتاحين وترى المصابيح تتبع البوابات، بجانب جدول الحقيقة.</translation>
    </message>
    <message>
        <source>The ways to build an XOR gate, derived with Boolean algebra</source>
        <translation>طرق بناء بوابة XOR كما يستنتجها الجبر البولياني</translation>
    </message>
</context>
<context>
    <name>TfVoltwise</name>
    <message>
        <source>&quot;Voltwise&quot; Help</source>
        <translation>تعليمات «Voltwise»</translation>
    </message>
    <message>
        <source>Click the switches to open/close them. If closed, the current flows; green LED &quot;on&quot; indicate high input. The yellow LED indicate the output state of the intermediate gates = the input state of the final gate. The red output LED goes on/off as previews the XOR logic.</source>
        <translation>انقر المفتاحين لفتحهما أو إغلاقهما. يمر التيار في المفتاح المغلق، ويدل مصباح LED الأخضر «المضاء» على أن المدخل 1. وتبين مصابيح LED الصفراء مخارج البوابات الوسطى، وهي مدخلا البوابة الأخيرة. ويضيء مصباح LED الأحمر في المخرج وينطفئ كما يقتضي منطق XOR.</translation>
    </message>
    <message>
        <source>About &quot;Voltwise&quot;</source>
        <translation>حول «Voltwise»</translation>
    </message>
    <message>
        <source>Logic gates circuits:<byte value="xd"/>
Making XOR gates based on Boolean algebra.<byte value="xd"/>
<byte value="xd"/>
Version %1, by the Voltwise developers, December 2026.</source>
        <extracomment>%1 is the program&apos;s version number, such as 1.0.2. Screen readers speak the whole text when the About box opens.</extracomment>
        <translation>دوائر البوابات المنطقية:<byte value="xd"/>
بناء بوابات XOR بالجبر البولياني.<byte value="xd"/>
<byte value="xd"/>
الإصدار %1، من مطوري Voltwise، ديسمبر 2026.</translation>
    </message>
</context>
<context>
    <name>fVoltwise</name>
    <message>
        <source>Logic gates: XOR</source>
        <translation>البوابات المنطقية: XOR</translation>
    </message>
    <message>
        <source>Making XOR gates based on Boolean algebra.</source>
        <translation>بناء بوابات XOR بالجبر البولياني</translation>
    </message>
    <message>
        <source>Implementation 1:</source>
        <translation>الطريقة 1:</translation>
    </message>
    <message>
        <source>Implementation 1</source>
        <translation>الطريقة 1</translation>
    </message>
    <message>
        <source>To get a high output, a XOR gate with 2 inputs A and B requires either A high while B is low, or B high while A is low. In algebraic terms, you can express this by:
               _         _
  A ⊕ B = (A · B) + (B · A)

To make the XOR, gate this means:
  - take an AND gate with inputs A and inverted B
  - take another AND gate with inputs inverted A and B
  - take the output of these two gates as inputs for an OR gate</source>
        <translation>ليكون مخرج بوابة XOR ذات المدخلين A وB مساويًا 1، يجب أن يكون A = 1 وB = 0، أو B = 1 وA = 0. ونعبّر عن ذلك جبريًا هكذا:
               _         _
  A ⊕ B = (A · B) + (B · A)

ولبناء بوابة XOR نحتاج إلى:
  - بوابة AND مدخلاها A ومعكوس B
  - بوابة AND أخرى مدخلاها معكوس A وB
  - بوابة OR مدخلاها مخرجا هاتين البوابتين</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Implementation 2:</source>
        <translation>الطريقة 2:</translation>
    </message>
    <message>
        <source>Implementation 2</source>
        <translation>الطريقة 2</translation>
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
        <translation>بتطبيق الجبر البولياني:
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

ولبناء بوابة XOR نحتاج إلى:
  - بوابة OR مدخلاها A وB
  - بوابة NAND مدخلاها A وB
  - بوابة AND مدخلاها مخرجا هاتين البوابتين</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول Voltwise</translation>
    </message>
</context>
<context>
    <name>fXOR1</name>
    <message>
        <source>NOT gate</source>
        <translation>بوابة NOT</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>بوابة AND</translation>
    </message>
    <message>
        <source>Out1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <source>Out2</source>
        <translation>Y2</translation>
    </message>
    <message>
        <source>OR gate</source>
        <translation>بوابة OR</translation>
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
        <translation>بوابة OR</translation>
    </message>
    <message>
        <source>NAND gate</source>
        <translation>بوابة NAND</translation>
    </message>
    <message>
        <source>Out1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <source>Out2</source>
        <translation>Y2</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>بوابة AND</translation>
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
