<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Out</source>
        <translation>Wy</translation>
    </message>
    <message>
        <source>About XOR</source>
        <translation>O&#xa0;bramce XOR</translation>
    </message>
    <message>
        <source>The output of an XOR gate is high when either input is high, but not when both inputs are high.</source>
        <translation>Bramka XOR daje na wyjściu 1, gdy jedno z&#xa0;wejść ma stan 1, ale nie, gdy mają go oba.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Click on switch to open/close it</source>
        <translation>Kliknij wyłącznik, aby go otworzyć lub zamknąć</translation>
    </message>
    <message>
        <source>switch A: open</source>
        <translation>wyłącznik A: otwarty</translation>
    </message>
    <message>
        <source>Press A to open or close it</source>
        <translation>Naciśnij A, aby go otworzyć lub zamknąć</translation>
    </message>
    <message>
        <source>switch B: open</source>
        <translation>wyłącznik B: otwarty</translation>
    </message>
    <message>
        <source>Press B to open or close it</source>
        <translation>Naciśnij B, aby go otworzyć lub zamknąć</translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation>Tablica prawdy</translation>
    </message>
    <message>
        <source>Out2</source>
        <translation>Wy2</translation>
    </message>
    <message>
        <source>Out1</source>
        <translation>Wy1</translation>
    </message>
    <message>
        <source>Boolean algebra</source>
        <translation>Algebra Boole&apos;a</translation>
    </message>
    <message>
        <source>switch %1: closed</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is closed, so make &quot;closed&quot; agree with your word for switch.</extracomment>
        <translation>wyłącznik %1: zamknięty</translation>
    </message>
    <message>
        <source>switch %1: open</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is opened, so make &quot;open&quot; agree with your word for switch.</extracomment>
        <translation>wyłącznik %1: otwarty</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Screen readers speak this between the parts of what changed after a switch moved (&quot;switch A: closed, A: on, Out: on&quot;): the mark your language writes between such short statements, with its spacing. English has a comma and a space; Japanese 、 and Chinese ， have none.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>XOR gate: Implementation 1</source>
        <translation>Bramka XOR: realizacja 1</translation>
    </message>
    <message>
        <source>XOR gate: Implementation 2</source>
        <translation>Bramka XOR: realizacja 2</translation>
    </message>
</context>
<context>
    <name>Lamp</name>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp lights, so make &quot;on&quot; agree with your word for lamp.</extracomment>
        <translation>%1: świeci</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp goes dark, so make &quot;off&quot; agree with your word for lamp.</extracomment>
        <translation>%1: nie świeci</translation>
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
        <translation>Nauka bramek logicznych</translation>
    </message>
    <message>
        <source>Learn how to build an XOR gate from other gates</source>
        <translation>Dowiedz się, jak zbudować bramkę XOR z&#xa0;innych bramek</translation>
    </message>
    <message>
        <source>logic;gate;XOR;Boolean;circuit;truth table;</source>
        <extracomment>Search words for the desktop&apos;s menu, each followed by a semicolon.</extracomment>
        <translation>logika;bramka;XOR;Boole;układ;tablica prawdy;</translation>
    </message>
    <message>
        <source>Voltwise is a small program for people learning Boolean algebra. It answers one question: how do you build an XOR gate from other gates?</source>
        <translation>Voltwise to mały program dla uczących się algebry Boole&apos;a. Odpowiada na jedno pytanie: jak zbudować bramkę XOR z&#xa0;innych bramek?</translation>
    </message>
    <message>
        <source>Implementation 1: inverters, AND gates and an OR gate, with switch A closed</source>
        <translation>Realizacja 1: inwertery, bramki AND i&#xa0;bramka OR, wyłącznik A zamknięty</translation>
    </message>
    <message>
        <source>Implementation 2: an OR gate and a NAND gate feeding an AND gate, with switch A closed</source>
        <extracomment>&quot;Feeding&quot; as in logic circuits: the two gates&apos; outputs are connected to the AND gate&apos;s inputs. Not a word for supplying power.</extracomment>
        <translation>Realizacja 2: bramka OR i&#xa0;bramka NAND podłączone do wejść bramki AND, wyłącznik A zamknięty</translation>
    </message>
    <message>
        <source>The main window derives the answers with Boolean algebra. Each opens its circuit, where you click the two switches and watch the lamps follow the gates, beside the truth table.</source>
        <translation>Okno główne wyprowadza odpowiedzi z algebry Boole&apos;a. Każda otwiera swój układ, w&#xa0;którym klikasz dwa wyłączniki i&#xa0;obserwujesz, jak lampki podążają za bramkami, obok tablicy prawdy.</translation>
    </message>
    <message>
        <source>The ways to build an XOR gate, derived with Boolean algebra</source>
        <translation>Sposoby zbudowania bramki XOR, wyprowadzone z algebry Boole&apos;a</translation>
    </message>
</context>
<context>
    <name>TfVoltwise</name>
    <message>
        <source>&quot;Voltwise&quot; Help</source>
        <translation>Pomoc programu „Voltwise”</translation>
    </message>
    <message>
        <source>Click the switches to open/close them. If closed, the current flows; green LED &quot;on&quot; indicate high input. The yellow LED indicate the output state of the intermediate gates = the input state of the final gate. The red output LED goes on/off as previews the XOR logic.</source>
        <translation>Kliknij wyłączniki, aby je otworzyć lub zamknąć. Przez zamknięty wyłącznik płynie prąd; świecąca zielona dioda LED oznacza stan 1 na wejściu. Żółte diody LED pokazują stan wyjść bramek pośrednich, czyli stan wejść bramki końcowej. Czerwona dioda LED na wyjściu zapala się i&#xa0;gaśnie zgodnie z&#xa0;logiką XOR.</translation>
    </message>
    <message>
        <source>About &quot;Voltwise&quot;</source>
        <translation>O&#xa0;programie „Voltwise”</translation>
    </message>
    <message>
        <source>Logic gates circuits:<byte value="xd"/>
Making XOR gates based on Boolean algebra.<byte value="xd"/>
<byte value="xd"/>
Version %1, by the Voltwise developers, December 2026.</source>
        <extracomment>%1 is the program&apos;s version number, such as 1.0.2. Screen readers speak the whole text when the About box opens.</extracomment>
        <translation>Układy bramek logicznych:<byte value="xd"/>
Budowa bramek XOR według algebry Boole&apos;a.<byte value="xd"/>
<byte value="xd"/>
Wersja %1, twórcy Voltwise, grudzień 2026.</translation>
    </message>
</context>
<context>
    <name>fVoltwise</name>
    <message>
        <source>Logic gates: XOR</source>
        <translation>Bramki logiczne: XOR</translation>
    </message>
    <message>
        <source>Making XOR gates based on Boolean algebra.</source>
        <translation>Budowa bramek XOR według algebry Boole&apos;a.</translation>
    </message>
    <message>
        <source>Implementation 1:</source>
        <translation>Realizacja 1:</translation>
    </message>
    <message>
        <source>Implementation 1</source>
        <translation>Realizacja 1</translation>
    </message>
    <message>
        <source>To get a high output, a XOR gate with 2 inputs A and B requires either A high while B is low, or B high while A is low. In algebraic terms, you can express this by:
               _         _
  A ⊕ B = (A · B) + (B · A)

To make the XOR, gate this means:
  - take an AND gate with inputs A and inverted B
  - take another AND gate with inputs inverted A and B
  - take the output of these two gates as inputs for an OR gate</source>
        <translation>Aby wyjście miało stan 1, bramka XOR o&#xa0;2 wejściach A i&#xa0;B wymaga, by A miało stan 1, a&#xa0;B stan 0, lub B stan 1, a&#xa0;A stan 0. Algebraicznie można to zapisać tak:
               _         _
  A ⊕ B = (A · B) + (B · A)

Aby zbudować bramkę XOR, należy:
  - wziąć bramkę AND o&#xa0;wejściach A i&#xa0;zanegowanym B
  - wziąć drugą bramkę AND o&#xa0;wejściach zanegowanym A i&#xa0;B
  - podać wyjścia tych dwóch bramek na wejścia bramki OR</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Implementation 2:</source>
        <translation>Realizacja 2:</translation>
    </message>
    <message>
        <source>Implementation 2</source>
        <translation>Realizacja 2</translation>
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
        <translation>Stosując algebrę Boole&apos;a:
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

Aby zbudować bramkę XOR, należy:
  - wziąć bramkę OR o&#xa0;wejściach A i&#xa0;B
  - wziąć bramkę NAND o&#xa0;wejściach A i&#xa0;B
  - podać wyjścia tych dwóch bramek na wejścia bramki AND</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O&#xa0;programie</translation>
    </message>
</context>
<context>
    <name>fXOR1</name>
    <message>
        <source>NOT gate</source>
        <translation>Bramka NOT</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>Bramka AND</translation>
    </message>
    <message>
        <source>Out1</source>
        <translation>Wy1</translation>
    </message>
    <message>
        <source>Out2</source>
        <translation>Wy2</translation>
    </message>
    <message>
        <source>OR gate</source>
        <translation>Bramka OR</translation>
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
        <translation>Bramka OR</translation>
    </message>
    <message>
        <source>NAND gate</source>
        <translation>Bramka NAND</translation>
    </message>
    <message>
        <source>Out1</source>
        <translation>Wy1</translation>
    </message>
    <message>
        <source>Out2</source>
        <translation>Wy2</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>Bramka AND</translation>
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
