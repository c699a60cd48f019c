<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>About XOR</source>
        <translation>Over de XOR-poort</translation>
    </message>
    <message>
        <source>The output of an XOR gate is high when either input is high, but not when both inputs are high.</source>
        <translation>Een XOR-poort geeft hoog als één ingang hoog is, maar niet als beide ingangen hoog zijn.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Click on switch to open/close it</source>
        <translation>Klik op de schakelaar om hem te openen of te sluiten</translation>
    </message>
    <message>
        <source>switch A: open</source>
        <translation>schakelaar A: open</translation>
    </message>
    <message>
        <source>Press A to open or close it</source>
        <translation>Druk op A om hem te openen of te sluiten</translation>
    </message>
    <message>
        <source>switch B: open</source>
        <translation>schakelaar B: open</translation>
    </message>
    <message>
        <source>Press B to open or close it</source>
        <translation>Druk op B om hem te openen of te sluiten</translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation>Waarheidstabel</translation>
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
        <translation>Booleaanse algebra</translation>
    </message>
    <message>
        <source>switch %1: closed</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is closed, so make &quot;closed&quot; agree with your word for switch.</extracomment>
        <translation>schakelaar %1: gesloten</translation>
    </message>
    <message>
        <source>switch %1: open</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is opened, so make &quot;open&quot; agree with your word for switch.</extracomment>
        <translation>schakelaar %1: open</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Screen readers speak this between the parts of what changed after a switch moved (&quot;switch A: closed, A: on, Out: on&quot;): the mark your language writes between such short statements, with its spacing. English has a comma and a space; Japanese 、 and Chinese ， have none.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>XOR gate: Implementation 1</source>
        <translation>XOR-poort: uitvoering 1</translation>
    </message>
    <message>
        <source>XOR gate: Implementation 2</source>
        <translation>XOR-poort: uitvoering 2</translation>
    </message>
</context>
<context>
    <name>Lamp</name>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp lights, so make &quot;on&quot; agree with your word for lamp.</extracomment>
        <translation>%1: aan</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp goes dark, so make &quot;off&quot; agree with your word for lamp.</extracomment>
        <translation>%1: uit</translation>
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
        <translation>Oefenprogramma voor logische poorten</translation>
    </message>
    <message>
        <source>Learn how to build an XOR gate from other gates</source>
        <translation>Leer hoe je een XOR-poort uit andere poorten bouwt</translation>
    </message>
    <message>
        <source>logic;gate;XOR;Boolean;circuit;truth table;</source>
        <extracomment>Search words for the desktop&apos;s menu, each followed by a semicolon.</extracomment>
        <translation>logica;poort;XOR;booleaans;schakeling;waarheidstabel;</translation>
    </message>
    <message>
        <source>Voltwise is a small program for people learning Boolean algebra. It answers one question: how do you build an XOR gate from other gates?</source>
        <translation>Voltwise is een klein programma voor wie booleaanse algebra leert. Het beantwoordt één vraag: hoe bouw je een XOR-poort uit andere poorten?</translation>
    </message>
    <message>
        <source>Implementation 1: inverters, AND gates and an OR gate, with switch A closed</source>
        <translation>Uitvoering 1: invertors, EN-poorten en een OF-poort, met schakelaar A gesloten</translation>
    </message>
    <message>
        <source>Implementation 2: an OR gate and a NAND gate feeding an AND gate, with switch A closed</source>
        <extracomment>&quot;Feeding&quot; as in logic circuits: the two gates&apos; outputs are connected to the AND gate&apos;s inputs. Not a word for supplying power.</extracomment>
        <translation>Uitvoering 2: een OF-poort en een NEN-poort die samen een EN-poort aansturen, met schakelaar A gesloten</translation>
    </message>
    <message>
        <source>The main window derives the answers with Boolean algebra. Each opens its circuit, where you click the two switches and watch the lamps follow the gates, beside the truth table.</source>
        <translation>Het hoofdvenster leidt de antwoorden af met booleaanse algebra. Elk opent zijn schakeling, waar je op de twee schakelaars klikt en naast de waarheidstabel ziet hoe de lampjes de poorten volgen.</translation>
    </message>
    <message>
        <source>The ways to build an XOR gate, derived with Boolean algebra</source>
        <translation>De manieren om een XOR-poort te bouwen, afgeleid met booleaanse algebra</translation>
    </message>
</context>
<context>
    <name>TfVoltwise</name>
    <message>
        <source>&quot;Voltwise&quot; Help</source>
        <translation>Help bij ‘Voltwise’</translation>
    </message>
    <message>
        <source>Click the switches to open/close them. If closed, the current flows; green LED &quot;on&quot; indicate high input. The yellow LED indicate the output state of the intermediate gates = the input state of the final gate. The red output LED goes on/off as previews the XOR logic.</source>
        <translation>Klik op de schakelaars om ze te openen of te sluiten. Door een gesloten schakelaar loopt stroom; een groene led die aan is, geeft een hoge ingang aan. De gele leds tonen de uitgang van de tussenpoorten, dus de ingangen van de laatste poort. De rode uitgangsled gaat aan en uit volgens de XOR-logica.</translation>
    </message>
    <message>
        <source>About &quot;Voltwise&quot;</source>
        <translation>Over ‘Voltwise’</translation>
    </message>
    <message>
        <source>Logic gates circuits:<byte value="xd"/>
Making XOR gates based on Boolean algebra.<byte value="xd"/>
<byte value="xd"/>
Version %1, by the Voltwise developers, December 2026.</source>
        <extracomment>%1 is the program&apos;s version number, such as 1.0.2. Screen readers speak the whole text when the About box opens.</extracomment>
        <translation>Schakelingen met logische poorten:<byte value="xd"/>
XOR-poorten maken met booleaanse algebra.<byte value="xd"/>
<byte value="xd"/>
Versie %1, door de ontwikkelaars van Voltwise, december 2026.</translation>
    </message>
</context>
<context>
    <name>fVoltwise</name>
    <message>
        <source>Logic gates: XOR</source>
        <translation>Logische poorten: XOR</translation>
    </message>
    <message>
        <source>Making XOR gates based on Boolean algebra.</source>
        <translation>XOR-poorten maken met booleaanse algebra.</translation>
    </message>
    <message>
        <source>Implementation 1:</source>
        <translation>Uitvoering 1:</translation>
    </message>
    <message>
        <source>Implementation 1</source>
        <translation>Uitvoering 1</translation>
    </message>
    <message>
        <source>To get a high output, a XOR gate with 2 inputs A and B requires either A high while B is low, or B high while A is low. In algebraic terms, you can express this by:
               _         _
  A ⊕ B = (A · B) + (B · A)

To make the XOR, gate this means:
  - take an AND gate with inputs A and inverted B
  - take another AND gate with inputs inverted A and B
  - take the output of these two gates as inputs for an OR gate</source>
        <translation>Een XOR-poort met 2 ingangen A en B geeft een hoge uitgang als A hoog is en B laag, of als B hoog is en A laag. Algebraïsch schrijf je dat als:
               _         _
  A ⊕ B = (A · B) + (B · A)

Voor de XOR-poort betekent dit:
  - neem een EN-poort met als ingangen A en de geïnverteerde B
  - neem nog een EN-poort met als ingangen de geïnverteerde A en B
  - gebruik de uitgangen van deze twee poorten als ingangen van een OF-poort</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Implementation 2:</source>
        <translation>Uitvoering 2:</translation>
    </message>
    <message>
        <source>Implementation 2</source>
        <translation>Uitvoering 2</translation>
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
        <translation>Met booleaanse algebra:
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

Voor de XOR-poort betekent dit:
  - neem een OF-poort met als ingangen A en B
  - neem een NEN-poort met als ingangen A en B
  - gebruik de uitgangen van deze twee poorten als ingangen van een EN-poort</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over Voltwise</translation>
    </message>
</context>
<context>
    <name>fXOR1</name>
    <message>
        <source>NOT gate</source>
        <translation>NIET-poort</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>EN-poort</translation>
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
        <translation>OF-poort</translation>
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
        <translation>OF-poort</translation>
    </message>
    <message>
        <source>NAND gate</source>
        <translation>NEN-poort</translation>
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
        <translation>EN-poort</translation>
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
