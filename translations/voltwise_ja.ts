<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Out</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>About XOR</source>
        <translation>XOR回路とは</translation>
    </message>
    <message>
        <source>The output of an XOR gate is high when either input is high, but not when both inputs are high.</source>
        <translation>XOR回路の出力は、入力のどちらか一方だけが1のときに1になり、両方が1のときは0になります。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Click on switch to open/close it</source>
        <translation>スイッチをクリックすると開閉します</translation>
    </message>
    <message>
        <source>switch A: open</source>
        <translation>スイッチA：開いている</translation>
    </message>
    <message>
        <source>Press A to open or close it</source>
        <translation>Aキーで開閉します</translation>
    </message>
    <message>
        <source>switch B: open</source>
        <translation>スイッチB：開いている</translation>
    </message>
    <message>
        <source>Press B to open or close it</source>
        <translation>Bキーで開閉します</translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation>真理値表</translation>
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
        <translation>ブール代数</translation>
    </message>
    <message>
        <source>switch %1: closed</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is closed, so make &quot;closed&quot; agree with your word for switch.</extracomment>
        <translation>スイッチ%1：閉じている</translation>
    </message>
    <message>
        <source>switch %1: open</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is opened, so make &quot;open&quot; agree with your word for switch.</extracomment>
        <translation>スイッチ%1：開いている</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Screen readers speak this between the parts of what changed after a switch moved (&quot;switch A: closed, A: on, Out: on&quot;): the mark your language writes between such short statements, with its spacing. English has a comma and a space; Japanese 、 and Chinese ， have none.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>XOR gate: Implementation 1</source>
        <translation>XOR回路：構成1</translation>
    </message>
    <message>
        <source>XOR gate: Implementation 2</source>
        <translation>XOR回路：構成2</translation>
    </message>
</context>
<context>
    <name>Lamp</name>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp lights, so make &quot;on&quot; agree with your word for lamp.</extracomment>
        <translation>%1：点灯</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp goes dark, so make &quot;off&quot; agree with your word for lamp.</extracomment>
        <translation>%1：消灯</translation>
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
        <translation>論理回路の学習</translation>
    </message>
    <message>
        <source>Learn how to build an XOR gate from other gates</source>
        <translation>ほかの論理回路からXOR回路を作る方法を学ぶ</translation>
    </message>
    <message>
        <source>logic;gate;XOR;Boolean;circuit;truth table;</source>
        <extracomment>Search words for the desktop&apos;s menu, each followed by a semicolon.</extracomment>
        <translation>論理;ゲート;XOR;ブール;回路;真理値表;</translation>
    </message>
    <message>
        <source>Voltwise is a small program for people learning Boolean algebra. It answers one question: how do you build an XOR gate from other gates?</source>
        <translation>Voltwiseは、ブール代数を学ぶ人のための小さなプログラムです。ほかの論理回路からXOR回路をどう作るか、という一つの問いに答えます。</translation>
    </message>
    <message>
        <source>Implementation 1: inverters, AND gates and an OR gate, with switch A closed</source>
        <translation>構成1：NOT回路、AND回路とOR回路、スイッチAが閉じた状態</translation>
    </message>
    <message>
        <source>Implementation 2: an OR gate and a NAND gate feeding an AND gate, with switch A closed</source>
        <extracomment>&quot;Feeding&quot; as in logic circuits: the two gates&apos; outputs are connected to the AND gate&apos;s inputs. Not a word for supplying power.</extracomment>
        <translation>構成2：OR回路とNAND回路の出力をAND回路の入力につないだもの、スイッチAが閉じた状態</translation>
    </message>
    <message>
        <source>The main window derives the answers with Boolean algebra. Each opens its circuit, where you click the two switches and watch the lamps follow the gates, beside the truth table.</source>
        <translation>メインウィンドウでは、ブール代数で答えを導きます。それぞれの回路を開いて二つのスイッチをクリックすると、真理値表の横で、各回路の出力に合わせてランプが点灯・消灯します。</translation>
    </message>
    <message>
        <source>The ways to build an XOR gate, derived with Boolean algebra</source>
        <translation>ブール代数で導いた、XOR回路の作り方</translation>
    </message>
</context>
<context>
    <name>TfVoltwise</name>
    <message>
        <source>&quot;Voltwise&quot; Help</source>
        <translation>「Voltwise」のヘルプ</translation>
    </message>
    <message>
        <source>Click the switches to open/close them. If closed, the current flows; green LED &quot;on&quot; indicate high input. The yellow LED indicate the output state of the intermediate gates = the input state of the final gate. The red output LED goes on/off as previews the XOR logic.</source>
        <translation>スイッチをクリックすると開閉します。閉じたスイッチには電流が流れ、緑のLEDが点灯していれば入力は1です。黄色のLEDは途中の回路の出力、つまり最後の回路の入力の状態を示します。赤い出力LEDはXORの論理どおりに点灯・消灯します。</translation>
    </message>
    <message>
        <source>About &quot;Voltwise&quot;</source>
        <translation>「Voltwise」について</translation>
    </message>
    <message>
        <source>Logic gates circuits:<byte value="xd"/>
Making XOR gates based on Boolean algebra.<byte value="xd"/>
<byte value="xd"/>
Version %1, by the Voltwise developers, December 2026.</source>
        <extracomment>%1 is the program&apos;s version number, such as 1.0.2. Screen readers speak the whole text when the About box opens.</extracomment>
        <translation>論理回路：<byte value="xd"/>
ブール代数によるXOR回路の作り方<byte value="xd"/>
<byte value="xd"/>
バージョン %1、Voltwiseの開発者、2026年12月</translation>
    </message>
</context>
<context>
    <name>fVoltwise</name>
    <message>
        <source>Logic gates: XOR</source>
        <translation>論理回路：XOR</translation>
    </message>
    <message>
        <source>Making XOR gates based on Boolean algebra.</source>
        <translation>ブール代数によるXOR回路の作り方</translation>
    </message>
    <message>
        <source>Implementation 1:</source>
        <translation>構成1：</translation>
    </message>
    <message>
        <source>Implementation 1</source>
        <translation>構成1</translation>
    </message>
    <message>
        <source>To get a high output, a XOR gate with 2 inputs A and B requires either A high while B is low, or B high while A is low. In algebraic terms, you can express this by:
               _         _
  A ⊕ B = (A · B) + (B · A)

To make the XOR, gate this means:
  - take an AND gate with inputs A and inverted B
  - take another AND gate with inputs inverted A and B
  - take the output of these two gates as inputs for an OR gate</source>
        <translation>2入力A、BのXOR回路の出力が1になるのは、Aが1でBが0か、Bが1でAが0のときです。論理式で書くと：
               _         _
  A ⊕ B = (A · B) + (B · A)

つまり、XOR回路を作るには：
  - Aと反転したBを入力とするAND回路を使う
  - 反転したAとBを入力とするAND回路をもう一つ使う
  - この二つの回路の出力をOR回路の入力にする</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Implementation 2:</source>
        <translation>構成2：</translation>
    </message>
    <message>
        <source>Implementation 2</source>
        <translation>構成2</translation>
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
        <translation>ブール代数を適用すると：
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

つまり、XOR回路を作るには：
  - AとBを入力とするOR回路とNAND回路を使う
  - この二つの回路の出力をAND回路の入力にする</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Voltwiseについて</translation>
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
        <translation>NOT回路</translation>
    </message>
    <message>
        <source>:/gates/and.jpg</source>
        <extracomment>The picture&apos;s place among the program&apos;s resources: keep it as it is.</extracomment>
        <translation>:/gates/and.jpg</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>AND回路</translation>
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
        <translation>OR回路</translation>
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
        <translation>OR回路</translation>
    </message>
    <message>
        <source>:/gates/nand.jpg</source>
        <extracomment>The picture&apos;s place among the program&apos;s resources: keep it as it is.</extracomment>
        <translation>:/gates/nand.jpg</translation>
    </message>
    <message>
        <source>NAND gate</source>
        <translation>NAND回路</translation>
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
        <translation>AND回路</translation>
    </message>
</context>
</TS>
