<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Out</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>About XOR</source>
        <translation>XOR 게이트란</translation>
    </message>
    <message>
        <source>The output of an XOR gate is high when either input is high, but not when both inputs are high.</source>
        <translation>XOR 게이트의 출력은 두 입력 중 하나만 1일 때 1이 되고, 두 입력이 모두 1이면 0이 됩니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Click on switch to open/close it</source>
        <translation>스위치를 클릭하면 열리거나 닫힙니다</translation>
    </message>
    <message>
        <source>switch A: open</source>
        <translation>스위치 A: 열림</translation>
    </message>
    <message>
        <source>Press A to open or close it</source>
        <translation>A 키를 누르면 열리거나 닫힙니다</translation>
    </message>
    <message>
        <source>switch B: open</source>
        <translation>스위치 B: 열림</translation>
    </message>
    <message>
        <source>Press B to open or close it</source>
        <translation>B 키를 누르면 열리거나 닫힙니다</translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation>진리표</translation>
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
        <translation>불 대수</translation>
    </message>
    <message>
        <source>switch %1: closed</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is closed, so make &quot;closed&quot; agree with your word for switch.</extracomment>
        <translation>스위치 %1: 닫힘</translation>
    </message>
    <message>
        <source>switch %1: open</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is opened, so make &quot;open&quot; agree with your word for switch.</extracomment>
        <translation>스위치 %1: 열림</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Screen readers speak this between the parts of what changed after a switch moved (&quot;switch A: closed, A: on, Out: on&quot;): the mark your language writes between such short statements, with its spacing. English has a comma and a space; Japanese 、 and Chinese ， have none.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>XOR gate: Implementation 1</source>
        <translation>XOR 게이트: 구현 1</translation>
    </message>
    <message>
        <source>XOR gate: Implementation 2</source>
        <translation>XOR 게이트: 구현 2</translation>
    </message>
</context>
<context>
    <name>Lamp</name>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp lights, so make &quot;on&quot; agree with your word for lamp.</extracomment>
        <translation>%1: 켜짐</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp goes dark, so make &quot;off&quot; agree with your word for lamp.</extracomment>
        <translation>%1: 꺼짐</translation>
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
        <translation>논리 게이트 학습</translation>
    </message>
    <message>
        <source>Learn how to build an XOR gate from other gates</source>
        <translation>다른 게이트로 XOR 게이트를 만드는 방법을 배웁니다</translation>
    </message>
    <message>
        <source>logic;gate;XOR;Boolean;circuit;truth table;</source>
        <extracomment>Search words for the desktop&apos;s menu, each followed by a semicolon.</extracomment>
        <translation>논리;게이트;XOR;불 대수;불대수;회로;진리표;</translation>
    </message>
    <message>
        <source>Voltwise is a small program for people learning Boolean algebra. It answers one question: how do you build an XOR gate from other gates?</source>
        <translation>Voltwise는 불 대수를 배우는 사람을 위한 작은 프로그램입니다. “다른 게이트로 XOR 게이트를 어떻게 만들까?”라는 한 가지 질문에 답합니다.</translation>
    </message>
    <message>
        <source>Implementation 1: inverters, AND gates and an OR gate, with switch A closed</source>
        <translation>구현 1: NOT 게이트, AND 게이트와 OR 게이트, 스위치 A를 닫은 상태</translation>
    </message>
    <message>
        <source>Implementation 2: an OR gate and a NAND gate feeding an AND gate, with switch A closed</source>
        <extracomment>&quot;Feeding&quot; as in logic circuits: the two gates&apos; outputs are connected to the AND gate&apos;s inputs. Not a word for supplying power.</extracomment>
        <translation>구현 2: OR 게이트와 NAND 게이트의 출력을 AND 게이트의 입력에 연결, 스위치 A를 닫은 상태</translation>
    </message>
    <message>
        <source>The main window derives the answers with Boolean algebra. Each opens its circuit, where you click the two switches and watch the lamps follow the gates, beside the truth table.</source>
        <translation>기본 창은 불 대수로 답을 유도합니다. 각 답에서 회로를 열고 두 스위치를 클릭하면, 진리표 옆에서 램프가 게이트를 따라 켜지고 꺼집니다.</translation>
    </message>
    <message>
        <source>The ways to build an XOR gate, derived with Boolean algebra</source>
        <translation>불 대수로 유도한, XOR 게이트를 만드는 방법</translation>
    </message>
</context>
<context>
    <name>TfVoltwise</name>
    <message>
        <source>&quot;Voltwise&quot; Help</source>
        <translation>“Voltwise” 도움말</translation>
    </message>
    <message>
        <source>Click the switches to open/close them. If closed, the current flows; green LED &quot;on&quot; indicate high input. The yellow LED indicate the output state of the intermediate gates = the input state of the final gate. The red output LED goes on/off as previews the XOR logic.</source>
        <translation>스위치를 클릭하면 열리거나 닫힙니다. 스위치가 닫히면 전류가 흐르고, 초록색 LED가 켜지면 입력이 1입니다. 노란색 LED는 중간 게이트의 출력 상태, 곧 마지막 게이트의 입력 상태를 나타냅니다. 빨간색 출력 LED는 XOR 논리에 따라 켜지고 꺼집니다.</translation>
    </message>
    <message>
        <source>About &quot;Voltwise&quot;</source>
        <translation>“Voltwise” 정보</translation>
    </message>
    <message>
        <source>Logic gates circuits:<byte value="xd"/>
Making XOR gates based on Boolean algebra.<byte value="xd"/>
<byte value="xd"/>
Version %1, by the Voltwise developers, December 2026.</source>
        <extracomment>%1 is the program&apos;s version number, such as 1.0.2. Screen readers speak the whole text when the About box opens.</extracomment>
        <translation>논리 게이트 회로:<byte value="xd"/>
불 대수로 XOR 게이트 만들기<byte value="xd"/>
<byte value="xd"/>
버전 %1, Voltwise 개발자, 2026년 12월.</translation>
    </message>
</context>
<context>
    <name>fVoltwise</name>
    <message>
        <source>Logic gates: XOR</source>
        <translation>논리 게이트: XOR</translation>
    </message>
    <message>
        <source>Making XOR gates based on Boolean algebra.</source>
        <translation>불 대수로 XOR 게이트 만들기</translation>
    </message>
    <message>
        <source>Implementation 1:</source>
        <translation>구현 1:</translation>
    </message>
    <message>
        <source>Implementation 1</source>
        <translation>구현 1</translation>
    </message>
    <message>
        <source>To get a high output, a XOR gate with 2 inputs A and B requires either A high while B is low, or B high while A is low. In algebraic terms, you can express this by:
               _         _
  A ⊕ B = (A · B) + (B · A)

To make the XOR, gate this means:
  - take an AND gate with inputs A and inverted B
  - take another AND gate with inputs inverted A and B
  - take the output of these two gates as inputs for an OR gate</source>
        <translation>두 입력 A, B의 XOR 게이트가 1을 출력하려면 A가 1, B가 0이거나 B가 1, A가 0이어야 합니다. 식으로 쓰면:
               _         _
  A ⊕ B = (A · B) + (B · A)

따라서 XOR 게이트를 만들려면:
  - 입력이 A와 반전된 B인 AND 게이트를 씁니다
  - 입력이 반전된 A와 B인 AND 게이트를 하나 더 씁니다
  - 이 두 게이트의 출력을 OR 게이트의 입력으로 씁니다</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Implementation 2:</source>
        <translation>구현 2:</translation>
    </message>
    <message>
        <source>Implementation 2</source>
        <translation>구현 2</translation>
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
        <translation>불 대수를 적용하면:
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

따라서 XOR 게이트를 만들려면:
  - 입력이 A와 B인 OR 게이트와 NAND 게이트를 씁니다
  - 이 두 게이트의 출력을 AND 게이트의 입력으로 씁니다</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Voltwise 정보</translation>
    </message>
</context>
<context>
    <name>fXOR1</name>
    <message>
        <source>:/gates/not.jpg</source>
        <extracomment>The picture&apos;s place among the program&apos;s resources: keep it as it is.</extracomment>
        <translation>:/gates/not.jpg</translation>
    </message>
    <message>
        <source>NOT gate</source>
        <translation>NOT 게이트</translation>
    </message>
    <message>
        <source>:/gates/and.jpg</source>
        <extracomment>The picture&apos;s place among the program&apos;s resources: keep it as it is.</extracomment>
        <translation>:/gates/and.jpg</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>AND 게이트</translation>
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
        <source>:/gates/or.jpg</source>
        <extracomment>The picture&apos;s place among the program&apos;s resources: keep it as it is.</extracomment>
        <translation>:/gates/or.jpg</translation>
    </message>
    <message>
        <source>OR gate</source>
        <translation>OR 게이트</translation>
    </message>
</context>
<context>
    <name>fXOR2</name>
    <message>
        <source>:/gates/or.jpg</source>
        <extracomment>The picture&apos;s place among the program&apos;s resources: keep it as it is.</extracomment>
        <translation>:/gates/or.jpg</translation>
    </message>
    <message>
        <source>OR gate</source>
        <translation>OR 게이트</translation>
    </message>
    <message>
        <source>:/gates/nand.jpg</source>
        <extracomment>The picture&apos;s place among the program&apos;s resources: keep it as it is.</extracomment>
        <translation>:/gates/nand.jpg</translation>
    </message>
    <message>
        <source>NAND gate</source>
        <translation>NAND 게이트</translation>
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
        <source>:/gates/and.jpg</source>
        <extracomment>The picture&apos;s place among the program&apos;s resources: keep it as it is.</extracomment>
        <translation>:/gates/and.jpg</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>AND 게이트</translation>
    </message>
</context>
</TS>
