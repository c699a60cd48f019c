<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Out</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>About XOR</source>
        <translation>Về cổng XOR</translation>
    </message>
    <message>
        <source>The output of an XOR gate is high when either input is high, but not when both inputs are high.</source>
        <translation>Đầu ra cổng XOR bằng 1 khi có một đầu vào bằng 1, nhưng bằng 0 khi cả hai bằng 1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Click on switch to open/close it</source>
        <translation>Nhấp vào công tắc để mở hoặc đóng</translation>
    </message>
    <message>
        <source>switch A: open</source>
        <translation>công tắc A: mở</translation>
    </message>
    <message>
        <source>Press A to open or close it</source>
        <translation>Nhấn A để mở hoặc đóng</translation>
    </message>
    <message>
        <source>switch B: open</source>
        <translation>công tắc B: mở</translation>
    </message>
    <message>
        <source>Press B to open or close it</source>
        <translation>Nhấn B để mở hoặc đóng</translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation>Bảng chân lí</translation>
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
        <translation>Đại số Boole</translation>
    </message>
    <message>
        <source>switch %1: closed</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is closed, so make &quot;closed&quot; agree with your word for switch.</extracomment>
        <translation>công tắc %1: đóng</translation>
    </message>
    <message>
        <source>switch %1: open</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is opened, so make &quot;open&quot; agree with your word for switch.</extracomment>
        <translation>công tắc %1: mở</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Screen readers speak this between the parts of what changed after a switch moved (&quot;switch A: closed, A: on, Out: on&quot;): the mark your language writes between such short statements, with its spacing. English has a comma and a space; Japanese 、 and Chinese ， have none.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>XOR gate: Implementation 1</source>
        <translation>Cổng XOR: cách 1</translation>
    </message>
    <message>
        <source>XOR gate: Implementation 2</source>
        <translation>Cổng XOR: cách 2</translation>
    </message>
</context>
<context>
    <name>Lamp</name>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp lights, so make &quot;on&quot; agree with your word for lamp.</extracomment>
        <translation>%1: sáng</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp goes dark, so make &quot;off&quot; agree with your word for lamp.</extracomment>
        <translation>%1: tắt</translation>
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
        <translation>Học cổng logic</translation>
    </message>
    <message>
        <source>Learn how to build an XOR gate from other gates</source>
        <translation>Học cách tạo cổng XOR từ các cổng khác</translation>
    </message>
    <message>
        <source>logic;gate;XOR;Boolean;circuit;truth table;</source>
        <extracomment>Search words for the desktop&apos;s menu, each followed by a semicolon.</extracomment>
        <translation>logic;cổng;cổng logic;XOR;Boole;mạch;bảng chân lí;</translation>
    </message>
    <message>
        <source>Voltwise is a small program for people learning Boolean algebra. It answers one question: how do you build an XOR gate from other gates?</source>
        <translation>Voltwise là một chương trình nhỏ dành cho người học đại số Boole. Chương trình trả lời một câu hỏi: làm thế nào để tạo cổng XOR từ các cổng khác?</translation>
    </message>
    <message>
        <source>Implementation 1: inverters, AND gates and an OR gate, with switch A closed</source>
        <translation>Cách 1: các cổng NOT, các cổng AND và một cổng OR, công tắc A đóng</translation>
    </message>
    <message>
        <source>Implementation 2: an OR gate and a NAND gate feeding an AND gate, with switch A closed</source>
        <extracomment>&quot;Feeding&quot; as in logic circuits: the two gates&apos; outputs are connected to the AND gate&apos;s inputs. Not a word for supplying power.</extracomment>
        <translation>Cách 2: một cổng OR và một cổng NAND nối vào các đầu vào của một cổng AND, công tắc A đóng</translation>
    </message>
    <message>
        <source>The main window derives the answers with Boolean algebra. Each opens its circuit, where you click the two switches and watch the lamps follow the gates, beside the truth table.</source>
        <translation>Cửa sổ chính suy ra các cách bằng đại số Boole. Mỗi cách mở mạch của nó; ở đó bạn nhấp vào hai công tắc và xem các đèn sáng, tắt theo các cổng, bên cạnh bảng chân lí.</translation>
    </message>
    <message>
        <source>The ways to build an XOR gate, derived with Boolean algebra</source>
        <translation>Các cách tạo cổng XOR, suy ra bằng đại số Boole</translation>
    </message>
</context>
<context>
    <name>TfVoltwise</name>
    <message>
        <source>&quot;Voltwise&quot; Help</source>
        <translation>Trợ giúp “Voltwise”</translation>
    </message>
    <message>
        <source>Click the switches to open/close them. If closed, the current flows; green LED &quot;on&quot; indicate high input. The yellow LED indicate the output state of the intermediate gates = the input state of the final gate. The red output LED goes on/off as previews the XOR logic.</source>
        <translation>Nhấp vào các công tắc để mở hoặc đóng chúng. Khi công tắc đóng, dòng điện chạy qua; đèn LED xanh lục sáng cho biết đầu vào bằng 1. Các đèn LED vàng cho biết trạng thái đầu ra của các cổng trung gian, cũng là trạng thái đầu vào của cổng cuối cùng. Đèn LED đỏ ở đầu ra sáng, tắt theo logic XOR.</translation>
    </message>
    <message>
        <source>About &quot;Voltwise&quot;</source>
        <translation>Giới thiệu “Voltwise”</translation>
    </message>
    <message>
        <source>Logic gates circuits:<byte value="xd"/>
Making XOR gates based on Boolean algebra.<byte value="xd"/>
<byte value="xd"/>
Version %1, by the Voltwise developers, December 2026.</source>
        <extracomment>%1 is the program&apos;s version number, such as 1.0.2. Screen readers speak the whole text when the About box opens.</extracomment>
        <translation>Mạch cổng logic:<byte value="xd"/>
Tạo cổng XOR dựa trên đại số Boole.<byte value="xd"/>
<byte value="xd"/>
Phiên bản %1, các nhà phát triển Voltwise, tháng 12 năm 2026.</translation>
    </message>
</context>
<context>
    <name>fVoltwise</name>
    <message>
        <source>Logic gates: XOR</source>
        <translation>Cổng logic: XOR</translation>
    </message>
    <message>
        <source>Making XOR gates based on Boolean algebra.</source>
        <translation>Tạo cổng XOR dựa trên đại số Boole.</translation>
    </message>
    <message>
        <source>Implementation 1:</source>
        <translation>Cách 1:</translation>
    </message>
    <message>
        <source>Implementation 1</source>
        <translation>Cách 1</translation>
    </message>
    <message>
        <source>To get a high output, a XOR gate with 2 inputs A and B requires either A high while B is low, or B high while A is low. In algebraic terms, you can express this by:
               _         _
  A ⊕ B = (A · B) + (B · A)

To make the XOR, gate this means:
  - take an AND gate with inputs A and inverted B
  - take another AND gate with inputs inverted A and B
  - take the output of these two gates as inputs for an OR gate</source>
        <translation>Để đầu ra bằng 1, cổng XOR có 2 đầu vào A và B cần A bằng 1 khi B bằng 0, hoặc B bằng 1 khi A bằng 0. Biểu diễn bằng đại số:
               _         _
  A ⊕ B = (A · B) + (B · A)

Vậy, để tạo cổng XOR:
  - lấy một cổng AND có đầu vào là A và B đảo
  - lấy thêm một cổng AND có đầu vào là A đảo và B
  - đưa đầu ra của hai cổng này vào đầu vào của một cổng OR</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Xem</translation>
    </message>
    <message>
        <source>Implementation 2:</source>
        <translation>Cách 2:</translation>
    </message>
    <message>
        <source>Implementation 2</source>
        <translation>Cách 2</translation>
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
        <translation>Áp dụng đại số Boole:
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

Vậy, để tạo cổng XOR:
  - lấy một cổng OR có đầu vào là A và B
  - lấy một cổng NAND có đầu vào là A và B
  - đưa đầu ra của hai cổng này vào đầu vào của một cổng AND</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
</context>
<context>
    <name>fXOR1</name>
    <message>
        <source>NOT gate</source>
        <translation>Cổng NOT</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>Cổng AND</translation>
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
        <translation>Cổng OR</translation>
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
        <translation>Cổng OR</translation>
    </message>
    <message>
        <source>NAND gate</source>
        <translation>Cổng NAND</translation>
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
        <translation>Cổng AND</translation>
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
