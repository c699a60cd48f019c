<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Out</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>About XOR</source>
        <translation>על שער XOR</translation>
    </message>
    <message>
        <source>The output of an XOR gate is high when either input is high, but not when both inputs are high.</source>
        <translation>היציאה של שער XOR היא 1 כשאחת הכניסות היא 1, אבל לא כששתי הכניסות הן 1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Click on switch to open/close it</source>
        <translation>יש ללחוץ על המפסק כדי לפתוח או לסגור אותו</translation>
    </message>
    <message>
        <source>switch A: open</source>
        <translation>מפסק A: פתוח</translation>
    </message>
    <message>
        <source>Press A to open or close it</source>
        <translation>יש להקיש A כדי לפתוח או לסגור אותו</translation>
    </message>
    <message>
        <source>switch B: open</source>
        <translation>מפסק B: פתוח</translation>
    </message>
    <message>
        <source>Press B to open or close it</source>
        <translation>יש להקיש B כדי לפתוח או לסגור אותו</translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation>טבלת אמת</translation>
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
        <translation>אלגברה בוליאנית</translation>
    </message>
    <message>
        <source>switch %1: closed</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is closed, so make &quot;closed&quot; agree with your word for switch.</extracomment>
        <translation>מפסק %1: סגור</translation>
    </message>
    <message>
        <source>switch %1: open</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is opened, so make &quot;open&quot; agree with your word for switch.</extracomment>
        <translation>מפסק %1: פתוח</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Screen readers speak this between the parts of what changed after a switch moved (&quot;switch A: closed, A: on, Out: on&quot;): the mark your language writes between such short statements, with its spacing. English has a comma and a space; Japanese 、 and Chinese ， have none.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>XOR gate: Implementation 1</source>
        <translation>שער XOR: מימוש 1</translation>
    </message>
    <message>
        <source>XOR gate: Implementation 2</source>
        <translation>שער XOR: מימוש 2</translation>
    </message>
</context>
<context>
    <name>Lamp</name>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp lights, so make &quot;on&quot; agree with your word for lamp.</extracomment>
        <translation>%1: דולקת</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp goes dark, so make &quot;off&quot; agree with your word for lamp.</extracomment>
        <translation>%1: כבויה</translation>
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
        <translation>לימוד שערים לוגיים</translation>
    </message>
    <message>
        <source>Learn how to build an XOR gate from other gates</source>
        <translation>ללמוד איך בונים שער XOR משערים אחרים</translation>
    </message>
    <message>
        <source>logic;gate;XOR;Boolean;circuit;truth table;</source>
        <extracomment>Search words for the desktop&apos;s menu, each followed by a semicolon.</extracomment>
        <translation>לוגיקה;שער;שער לוגי;XOR;בוליאני;מעגל;טבלת אמת;</translation>
    </message>
    <message>
        <source>Voltwise is a small program for people learning Boolean algebra. It answers one question: how do you build an XOR gate from other gates?</source>
        <translation>התוכנה Voltwise היא תוכנה קטנה ללומדי אלגברה בוליאנית. היא עונה על שאלה אחת: איך בונים שער XOR משערים אחרים?</translation>
    </message>
    <message>
        <source>Implementation 1: inverters, AND gates and an OR gate, with switch A closed</source>
        <translation>מימוש 1: מהפכים, שערי AND ושער OR, כשמפסק A סגור</translation>
    </message>
    <message>
        <source>Implementation 2: an OR gate and a NAND gate feeding an AND gate, with switch A closed</source>
        <extracomment>&quot;Feeding&quot; as in logic circuits: the two gates&apos; outputs are connected to the AND gate&apos;s inputs. Not a word for supplying power.</extracomment>
        <translation>מימוש 2: שער OR ושער NAND שהיציאות שלהם מחוברות לכניסות של שער AND, כשמפסק A סגור</translation>
    </message>
    <message>
        <source>The main window derives the answers with Boolean algebra. Each opens its circuit, where you click the two switches and watch the lamps follow the gates, beside the truth table.</source>
        <translation>החלון הראשי גוזר את התשובות באלגברה בוליאנית. כל תשובה פותחת את המעגל שלה: לוחצים בו על שני המפסקים ורואים איך הנוריות עוקבות אחרי השערים, לצד טבלת האמת.</translation>
    </message>
    <message>
        <source>The ways to build an XOR gate, derived with Boolean algebra</source>
        <translation>הדרכים לבנות שער XOR, כפי שנגזרו באלגברה בוליאנית</translation>
    </message>
</context>
<context>
    <name>TfVoltwise</name>
    <message>
        <source>&quot;Voltwise&quot; Help</source>
        <translation>עזרה עבור &quot;Voltwise&quot;</translation>
    </message>
    <message>
        <source>Click the switches to open/close them. If closed, the current flows; green LED &quot;on&quot; indicate high input. The yellow LED indicate the output state of the intermediate gates = the input state of the final gate. The red output LED goes on/off as previews the XOR logic.</source>
        <translation>יש ללחוץ על המפסקים כדי לפתוח ולסגור אותם. במפסק סגור זורם זרם; נורית LED ירוקה &quot;דולקת&quot; מראה כניסה 1. נוריות LED צהובות מראות את היציאות של שערי הביניים, שהן הכניסות של השער האחרון. נורית ה־LED האדומה ביציאה נדלקת וכבה לפי הלוגיקה של XOR.</translation>
    </message>
    <message>
        <source>About &quot;Voltwise&quot;</source>
        <translation>אודות &quot;Voltwise&quot;</translation>
    </message>
    <message>
        <source>Logic gates circuits:<byte value="xd"/>
Making XOR gates based on Boolean algebra.<byte value="xd"/>
<byte value="xd"/>
Version %1, by the Voltwise developers, December 2026.</source>
        <extracomment>%1 is the program&apos;s version number, such as 1.0.2. Screen readers speak the whole text when the About box opens.</extracomment>
        <translation>מעגלים של שערים לוגיים:<byte value="xd"/>
בניית שערי XOR באלגברה בוליאנית.<byte value="xd"/>
<byte value="xd"/>
גרסה %1, מאת המפתחים של Voltwise, דצמבר 2026.</translation>
    </message>
</context>
<context>
    <name>fVoltwise</name>
    <message>
        <source>Logic gates: XOR</source>
        <translation>שערים לוגיים: XOR</translation>
    </message>
    <message>
        <source>Making XOR gates based on Boolean algebra.</source>
        <translation>בניית שערי XOR באלגברה בוליאנית</translation>
    </message>
    <message>
        <source>Implementation 1:</source>
        <translation>מימוש 1:</translation>
    </message>
    <message>
        <source>Implementation 1</source>
        <translation>מימוש 1</translation>
    </message>
    <message>
        <source>To get a high output, a XOR gate with 2 inputs A and B requires either A high while B is low, or B high while A is low. In algebraic terms, you can express this by:
               _         _
  A ⊕ B = (A · B) + (B · A)

To make the XOR, gate this means:
  - take an AND gate with inputs A and inverted B
  - take another AND gate with inputs inverted A and B
  - take the output of these two gates as inputs for an OR gate</source>
        <translation>כדי שהיציאה של שער XOR עם שתי הכניסות A ו־B תהיה 1, צריך ש־A יהיה 1 ו־B יהיה 0, או ש־B יהיה 1 ו־A יהיה 0. באלגברה כותבים זאת כך:
               _         _
  A ⊕ B = (A · B) + (B · A)

לבניית שער XOR לוקחים:
  - שער AND שהכניסות שלו הן A ו־B ההפוך
  - שער AND נוסף שהכניסות שלו הן A ההפוך ו־B
  - שער OR שהכניסות שלו הן היציאות של שני השערים האלה</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>הצג</translation>
    </message>
    <message>
        <source>Implementation 2:</source>
        <translation>מימוש 2:</translation>
    </message>
    <message>
        <source>Implementation 2</source>
        <translation>מימוש 2</translation>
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
        <translation>בעזרת אלגברה בוליאנית:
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

לבניית שער XOR לוקחים:
  - שער OR שהכניסות שלו הן A ו־B
  - שער NAND שהכניסות שלו הן A ו־B
  - שער AND שהכניסות שלו הן היציאות של שני השערים האלה</translation>
    </message>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>About</source>
        <translation>אודות Voltwise</translation>
    </message>
</context>
<context>
    <name>fXOR1</name>
    <message>
        <source>NOT gate</source>
        <translation>שער NOT</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>שער AND</translation>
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
        <translation>שער OR</translation>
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
        <translation>שער OR</translation>
    </message>
    <message>
        <source>NAND gate</source>
        <translation>שער NAND</translation>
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
        <translation>שער AND</translation>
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
