<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Out</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>About XOR</source>
        <translation>关于异或门</translation>
    </message>
    <message>
        <source>The output of an XOR gate is high when either input is high, but not when both inputs are high.</source>
        <translation>只有一个输入为 1 时，异或门的输出为 1；两个输入都为 1 时，输出为 0。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Click on switch to open/close it</source>
        <translation>单击开关可使其断开或闭合</translation>
    </message>
    <message>
        <source>switch A: open</source>
        <translation>开关 A：断开</translation>
    </message>
    <message>
        <source>Press A to open or close it</source>
        <translation>按 A 键可使其断开或闭合</translation>
    </message>
    <message>
        <source>switch B: open</source>
        <translation>开关 B：断开</translation>
    </message>
    <message>
        <source>Press B to open or close it</source>
        <translation>按 B 键可使其断开或闭合</translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation>真值表</translation>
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
        <translation>布尔代数</translation>
    </message>
    <message>
        <source>switch %1: closed</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is closed, so make &quot;closed&quot; agree with your word for switch.</extracomment>
        <translation>开关 %1：闭合</translation>
    </message>
    <message>
        <source>switch %1: open</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is opened, so make &quot;open&quot; agree with your word for switch.</extracomment>
        <translation>开关 %1：断开</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Screen readers speak this between the parts of what changed after a switch moved (&quot;switch A: closed, A: on, Out: on&quot;): the mark your language writes between such short statements, with its spacing. English has a comma and a space; Japanese 、 and Chinese ， have none.</extracomment>
        <translation>，</translation>
    </message>
    <message>
        <source>XOR gate: Implementation 1</source>
        <translation>异或门：方案 1</translation>
    </message>
    <message>
        <source>XOR gate: Implementation 2</source>
        <translation>异或门：方案 2</translation>
    </message>
</context>
<context>
    <name>Lamp</name>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp lights, so make &quot;on&quot; agree with your word for lamp.</extracomment>
        <translation>%1：亮</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp goes dark, so make &quot;off&quot; agree with your word for lamp.</extracomment>
        <translation>%1：灭</translation>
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
        <translation>逻辑门学习</translation>
    </message>
    <message>
        <source>Learn how to build an XOR gate from other gates</source>
        <translation>学习如何用其他逻辑门构成异或门</translation>
    </message>
    <message>
        <source>logic;gate;XOR;Boolean;circuit;truth table;</source>
        <extracomment>Search words for the desktop&apos;s menu, each followed by a semicolon.</extracomment>
        <translation>逻辑;逻辑门;门电路;异或;XOR;布尔;电路;真值表;</translation>
    </message>
    <message>
        <source>Voltwise is a small program for people learning Boolean algebra. It answers one question: how do you build an XOR gate from other gates?</source>
        <translation>Voltwise 是一个供学习布尔代数的人使用的小程序。它只回答一个问题：如何用其他逻辑门构成异或门？</translation>
    </message>
    <message>
        <source>Implementation 1: inverters, AND gates and an OR gate, with switch A closed</source>
        <translation>方案 1：非门、与门和一个或门，开关 A 闭合</translation>
    </message>
    <message>
        <source>Implementation 2: an OR gate and a NAND gate feeding an AND gate, with switch A closed</source>
        <extracomment>&quot;Feeding&quot; as in logic circuits: the two gates&apos; outputs are connected to the AND gate&apos;s inputs. Not a word for supplying power.</extracomment>
        <translation>方案 2：一个或门和一个与非门，其输出接到一个与门的输入，开关 A 闭合</translation>
    </message>
    <message>
        <source>The main window derives the answers with Boolean algebra. Each opens its circuit, where you click the two switches and watch the lamps follow the gates, beside the truth table.</source>
        <translation>主窗口用布尔代数推导出答案。每种答案都可以打开对应的电路：单击两个开关，就能在真值表旁看到灯随各个门的输出亮灭。</translation>
    </message>
    <message>
        <source>The ways to build an XOR gate, derived with Boolean algebra</source>
        <translation>用布尔代数推导出的构成异或门的方法</translation>
    </message>
</context>
<context>
    <name>TfVoltwise</name>
    <message>
        <source>&quot;Voltwise&quot; Help</source>
        <translation>“Voltwise”帮助</translation>
    </message>
    <message>
        <source>Click the switches to open/close them. If closed, the current flows; green LED &quot;on&quot; indicate high input. The yellow LED indicate the output state of the intermediate gates = the input state of the final gate. The red output LED goes on/off as previews the XOR logic.</source>
        <translation>单击开关可使其断开或闭合。开关闭合时有电流流过；绿色 LED 亮表示输入为 1。黄色 LED 表示中间各门的输出状态，也就是最后一个门的输入状态。红色输出 LED 按异或逻辑亮或灭。</translation>
    </message>
    <message>
        <source>About &quot;Voltwise&quot;</source>
        <translation>关于“Voltwise”</translation>
    </message>
    <message>
        <source>Logic gates circuits:<byte value="xd"/>
Making XOR gates based on Boolean algebra.<byte value="xd"/>
<byte value="xd"/>
Version %1, by the Voltwise developers, December 2026.</source>
        <extracomment>%1 is the program&apos;s version number, such as 1.0.2. Screen readers speak the whole text when the About box opens.</extracomment>
        <translation>逻辑门电路：<byte value="xd"/>
用布尔代数构成异或门<byte value="xd"/>
<byte value="xd"/>
版本 %1，Voltwise 开发者，2026 年 12 月。</translation>
    </message>
</context>
<context>
    <name>fVoltwise</name>
    <message>
        <source>Logic gates: XOR</source>
        <translation>逻辑门：异或</translation>
    </message>
    <message>
        <source>Making XOR gates based on Boolean algebra.</source>
        <translation>用布尔代数构成异或门</translation>
    </message>
    <message>
        <source>Implementation 1:</source>
        <translation>方案 1：</translation>
    </message>
    <message>
        <source>Implementation 1</source>
        <translation>方案 1</translation>
    </message>
    <message>
        <source>To get a high output, a XOR gate with 2 inputs A and B requires either A high while B is low, or B high while A is low. In algebraic terms, you can express this by:
               _         _
  A ⊕ B = (A · B) + (B · A)

To make the XOR, gate this means:
  - take an AND gate with inputs A and inverted B
  - take another AND gate with inputs inverted A and B
  - take the output of these two gates as inputs for an OR gate</source>
        <translation>要使输出为 1，两输入 A、B 的异或门要求 A 为 1 且 B 为 0，或 B 为 1 且 A 为 0。用逻辑式表示为：
               _         _
  A ⊕ B = (A · B) + (B · A)

因此，构成异或门需要：
  - 取一个与门，输入为 A 和取反后的 B
  - 再取一个与门，输入为取反后的 A 和 B
  - 把这两个门的输出作为一个或门的输入</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Implementation 2:</source>
        <translation>方案 2：</translation>
    </message>
    <message>
        <source>Implementation 2</source>
        <translation>方案 2</translation>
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
        <translation>运用布尔代数：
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

因此，构成异或门需要：
  - 取一个或门和一个与非门，输入都为 A 和 B
  - 把这两个门的输出作为一个与门的输入</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于 Voltwise</translation>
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
        <translation>非门</translation>
    </message>
    <message>
        <source>:/gates/and.jpg</source>
        <extracomment>The picture&apos;s place among the program&apos;s resources: keep it as it is.</extracomment>
        <translation>:/gates/and.jpg</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>与门</translation>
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
        <translation>或门</translation>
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
        <translation>或门</translation>
    </message>
    <message>
        <source>:/gates/nand.jpg</source>
        <extracomment>The picture&apos;s place among the program&apos;s resources: keep it as it is.</extracomment>
        <translation>:/gates/nand.jpg</translation>
    </message>
    <message>
        <source>NAND gate</source>
        <translation>与非门</translation>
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
        <translation>与门</translation>
    </message>
</context>
</TS>
