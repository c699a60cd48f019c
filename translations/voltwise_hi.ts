<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Out</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>About XOR</source>
        <translation>XOR गेट के बारे में</translation>
    </message>
    <message>
        <source>The output of an XOR gate is high when either input is high, but not when both inputs are high.</source>
        <translation>XOR गेट का निर्गत 1 होता है जब कोई एक निवेश 1 हो, पर तब नहीं जब दोनों निवेश 1 हों।</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Click on switch to open/close it</source>
        <translation>स्विच को खोलने या बंद करने के लिए उस पर क्लिक करें</translation>
    </message>
    <message>
        <source>switch A: open</source>
        <translation>स्विच A: खुला</translation>
    </message>
    <message>
        <source>Press A to open or close it</source>
        <translation>खोलने या बंद करने के लिए A दबाएँ</translation>
    </message>
    <message>
        <source>switch B: open</source>
        <translation>स्विच B: खुला</translation>
    </message>
    <message>
        <source>Press B to open or close it</source>
        <translation>खोलने या बंद करने के लिए B दबाएँ</translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation>सत्यमान सारणी</translation>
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
        <translation>बूलियन बीजगणित</translation>
    </message>
    <message>
        <source>switch %1: closed</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is closed, so make &quot;closed&quot; agree with your word for switch.</extracomment>
        <translation>स्विच %1: बंद</translation>
    </message>
    <message>
        <source>switch %1: open</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is opened, so make &quot;open&quot; agree with your word for switch.</extracomment>
        <translation>स्विच %1: खुला</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Screen readers speak this between the parts of what changed after a switch moved (&quot;switch A: closed, A: on, Out: on&quot;): the mark your language writes between such short statements, with its spacing. English has a comma and a space; Japanese 、 and Chinese ， have none.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>XOR gate: Implementation 1</source>
        <translation>XOR गेट: विधि 1</translation>
    </message>
    <message>
        <source>XOR gate: Implementation 2</source>
        <translation>XOR गेट: विधि 2</translation>
    </message>
</context>
<context>
    <name>Lamp</name>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp lights, so make &quot;on&quot; agree with your word for lamp.</extracomment>
        <translation>%1: जला</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp goes dark, so make &quot;off&quot; agree with your word for lamp.</extracomment>
        <translation>%1: बुझा</translation>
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
        <translation>तर्क गेट सीखें</translation>
    </message>
    <message>
        <source>Learn how to build an XOR gate from other gates</source>
        <translation>दूसरे गेटों से XOR गेट बनाना सीखें</translation>
    </message>
    <message>
        <source>logic;gate;XOR;Boolean;circuit;truth table;</source>
        <extracomment>Search words for the desktop&apos;s menu, each followed by a semicolon.</extracomment>
        <translation>तर्क;लॉजिक;गेट;तर्क गेट;XOR;बूलियन;परिपथ;सत्यमान सारणी;</translation>
    </message>
    <message>
        <source>Voltwise is a small program for people learning Boolean algebra. It answers one question: how do you build an XOR gate from other gates?</source>
        <translation>Voltwise बूलियन बीजगणित सीखने वालों के लिए एक छोटा प्रोग्राम है। यह एक ही प्रश्न का उत्तर देता है: दूसरे गेटों से XOR गेट कैसे बनाएँ?</translation>
    </message>
    <message>
        <source>Implementation 1: inverters, AND gates and an OR gate, with switch A closed</source>
        <translation>विधि 1: इन्वर्टर, AND गेट और एक OR गेट, स्विच A बंद</translation>
    </message>
    <message>
        <source>Implementation 2: an OR gate and a NAND gate feeding an AND gate, with switch A closed</source>
        <extracomment>&quot;Feeding&quot; as in logic circuits: the two gates&apos; outputs are connected to the AND gate&apos;s inputs. Not a word for supplying power.</extracomment>
        <translation>विधि 2: एक OR गेट और एक NAND गेट, जिनके निर्गत एक AND गेट के निवेशों से जुड़े हैं, स्विच A बंद</translation>
    </message>
    <message>
        <source>The main window derives the answers with Boolean algebra. Each opens its circuit, where you click the two switches and watch the lamps follow the gates, beside the truth table.</source>
        <translation>मुख्य विंडो बूलियन बीजगणित से उत्तर निकालती है। हर उत्तर अपना परिपथ खोलता है, जहाँ आप दोनों स्विचों पर क्लिक करते हैं और सत्यमान सारणी के पास देखते हैं कि बल्ब गेटों के अनुसार कैसे जलते-बुझते हैं।</translation>
    </message>
    <message>
        <source>The ways to build an XOR gate, derived with Boolean algebra</source>
        <translation>बूलियन बीजगणित से निकाली गईं, XOR गेट बनाने की विधियाँ</translation>
    </message>
</context>
<context>
    <name>TfVoltwise</name>
    <message>
        <source>&quot;Voltwise&quot; Help</source>
        <translation>“Voltwise” सहायता</translation>
    </message>
    <message>
        <source>Click the switches to open/close them. If closed, the current flows; green LED &quot;on&quot; indicate high input. The yellow LED indicate the output state of the intermediate gates = the input state of the final gate. The red output LED goes on/off as previews the XOR logic.</source>
        <translation>स्विचों को खोलने या बंद करने के लिए उन पर क्लिक करें। बंद स्विच से धारा बहती है; जलता हुआ हरा LED बताता है कि निवेश 1 है। पीले LED बीच के गेटों के निर्गत की अवस्था, यानी अंतिम गेट के निवेश की अवस्था दिखाते हैं। लाल निर्गत LED, XOR तर्क के अनुसार जलता और बुझता है।</translation>
    </message>
    <message>
        <source>About &quot;Voltwise&quot;</source>
        <translation>“Voltwise” के बारे में</translation>
    </message>
    <message>
        <source>Logic gates circuits:<byte value="xd"/>
Making XOR gates based on Boolean algebra.<byte value="xd"/>
<byte value="xd"/>
Version %1, by the Voltwise developers, December 2026.</source>
        <extracomment>%1 is the program&apos;s version number, such as 1.0.2. Screen readers speak the whole text when the About box opens.</extracomment>
        <translation>तर्क गेट परिपथ:<byte value="xd"/>
बूलियन बीजगणित से XOR गेट बनाना<byte value="xd"/>
<byte value="xd"/>
संस्करण %1, Voltwise के डेवलपर, दिसंबर 2026।</translation>
    </message>
</context>
<context>
    <name>fVoltwise</name>
    <message>
        <source>Logic gates: XOR</source>
        <translation>तर्क गेट: XOR</translation>
    </message>
    <message>
        <source>Making XOR gates based on Boolean algebra.</source>
        <translation>बूलियन बीजगणित से XOR गेट बनाना</translation>
    </message>
    <message>
        <source>Implementation 1:</source>
        <translation>विधि 1:</translation>
    </message>
    <message>
        <source>Implementation 1</source>
        <translation>विधि 1</translation>
    </message>
    <message>
        <source>To get a high output, a XOR gate with 2 inputs A and B requires either A high while B is low, or B high while A is low. In algebraic terms, you can express this by:
               _         _
  A ⊕ B = (A · B) + (B · A)

To make the XOR, gate this means:
  - take an AND gate with inputs A and inverted B
  - take another AND gate with inputs inverted A and B
  - take the output of these two gates as inputs for an OR gate</source>
        <translation>निवेश A, B वाले XOR गेट का निर्गत 1 तब होता है जब A 1 और B 0 हो, या B 1 और A 0। बीजगणित में:
               _         _
  A ⊕ B = (A · B) + (B · A)

इसलिए XOR गेट बनाने के लिए:
  - एक AND गेट लें, जिसके निवेश A और उलटा B हों
  - दूसरा AND गेट लें, जिसके निवेश उलटा A और B हों
  - इन दोनों गेटों के निर्गत एक OR गेट के निवेशों में दें</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>दिखाएँ</translation>
    </message>
    <message>
        <source>Implementation 2:</source>
        <translation>विधि 2:</translation>
    </message>
    <message>
        <source>Implementation 2</source>
        <translation>विधि 2</translation>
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
        <translation>बूलियन बीजगणित लगाने पर:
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

इसलिए XOR गेट बनाने के लिए:
  - एक OR गेट और एक NAND गेट लें, दोनों के निवेश A और B हों
  - इन दोनों गेटों के निर्गत एक AND गेट के निवेशों में दें</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Voltwise के बारे में</translation>
    </message>
</context>
<context>
    <name>fXOR1</name>
    <message>
        <source>NOT gate</source>
        <translation>NOT गेट</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>AND गेट</translation>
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
        <translation>OR गेट</translation>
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
        <translation>OR गेट</translation>
    </message>
    <message>
        <source>NAND gate</source>
        <translation>NAND गेट</translation>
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
        <translation>AND गेट</translation>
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
