<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>About XOR</source>
        <translation>Zum XOR-Gatter</translation>
    </message>
    <message>
        <source>The output of an XOR gate is high when either input is high, but not when both inputs are high.</source>
        <translation>Ein XOR-Gatter gibt High aus, wenn ein Eingang High ist, aber nicht, wenn beide High sind.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Click on switch to open/close it</source>
        <translation>Klicken Sie auf den Schalter, um ihn zu öffnen oder zu schließen</translation>
    </message>
    <message>
        <source>switch A: open</source>
        <translation>Schalter A: offen</translation>
    </message>
    <message>
        <source>Press A to open or close it</source>
        <translation>Drücken Sie A, um ihn zu öffnen oder zu schließen</translation>
    </message>
    <message>
        <source>switch B: open</source>
        <translation>Schalter B: offen</translation>
    </message>
    <message>
        <source>Press B to open or close it</source>
        <translation>Drücken Sie B, um ihn zu öffnen oder zu schließen</translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation>Wahrheitstabelle</translation>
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
        <translation>Boolesche Algebra</translation>
    </message>
    <message>
        <source>switch %1: closed</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is closed, so make &quot;closed&quot; agree with your word for switch.</extracomment>
        <translation>Schalter %1: geschlossen</translation>
    </message>
    <message>
        <source>switch %1: open</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is opened, so make &quot;open&quot; agree with your word for switch.</extracomment>
        <translation>Schalter %1: offen</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Screen readers speak this between the parts of what changed after a switch moved (&quot;switch A: closed, A: on, Out: on&quot;): the mark your language writes between such short statements, with its spacing. English has a comma and a space; Japanese 、 and Chinese ， have none.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>XOR gate: Implementation 1</source>
        <translation>XOR-Gatter: Umsetzung 1</translation>
    </message>
    <message>
        <source>XOR gate: Implementation 2</source>
        <translation>XOR-Gatter: Umsetzung 2</translation>
    </message>
</context>
<context>
    <name>Lamp</name>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp lights, so make &quot;on&quot; agree with your word for lamp.</extracomment>
        <translation>%1: an</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp goes dark, so make &quot;off&quot; agree with your word for lamp.</extracomment>
        <translation>%1: aus</translation>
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
        <translation>Lernprogramm für Logikgatter</translation>
    </message>
    <message>
        <source>Learn how to build an XOR gate from other gates</source>
        <translation>Lernen Sie, wie man ein XOR-Gatter aus anderen Gattern baut</translation>
    </message>
    <message>
        <source>logic;gate;XOR;Boolean;circuit;truth table;</source>
        <extracomment>Search words for the desktop&apos;s menu, each followed by a semicolon.</extracomment>
        <translation>Logik;Gatter;XOR;boolesch;Schaltung;Wahrheitstabelle;</translation>
    </message>
    <message>
        <source>Voltwise is a small program for people learning Boolean algebra. It answers one question: how do you build an XOR gate from other gates?</source>
        <translation>Voltwise ist ein kleines Programm für alle, die boolesche Algebra lernen. Es beantwortet eine Frage: Wie baut man ein XOR-Gatter aus anderen Gattern?</translation>
    </message>
    <message>
        <source>Implementation 1: inverters, AND gates and an OR gate, with switch A closed</source>
        <translation>Umsetzung 1: Inverter, UND-Gatter und ein ODER-Gatter, Schalter A geschlossen</translation>
    </message>
    <message>
        <source>Implementation 2: an OR gate and a NAND gate feeding an AND gate, with switch A closed</source>
        <extracomment>&quot;Feeding&quot; as in logic circuits: the two gates&apos; outputs are connected to the AND gate&apos;s inputs. Not a word for supplying power.</extracomment>
        <translation>Umsetzung 2: ein ODER-Gatter und ein NAND-Gatter an einem UND-Gatter, Schalter A geschlossen</translation>
    </message>
    <message>
        <source>The main window derives the answers with Boolean algebra. Each opens its circuit, where you click the two switches and watch the lamps follow the gates, beside the truth table.</source>
        <translation>Das Hauptfenster leitet die Antworten mit boolescher Algebra her. Jede öffnet ihre Schaltung: Dort klicken Sie auf die beiden Schalter und sehen neben der Wahrheitstabelle, wie die Lampen den Gattern folgen.</translation>
    </message>
    <message>
        <source>The ways to build an XOR gate, derived with Boolean algebra</source>
        <translation>Die Wege, ein XOR-Gatter zu bauen, hergeleitet mit boolescher Algebra</translation>
    </message>
</context>
<context>
    <name>TfVoltwise</name>
    <message>
        <source>&quot;Voltwise&quot; Help</source>
        <translation>Hilfe zu „Voltwise“</translation>
    </message>
    <message>
        <source>Click the switches to open/close them. If closed, the current flows; green LED &quot;on&quot; indicate high input. The yellow LED indicate the output state of the intermediate gates = the input state of the final gate. The red output LED goes on/off as previews the XOR logic.</source>
        <translation>Klicken Sie auf die Schalter, um sie zu öffnen oder zu schließen. Durch einen geschlossenen Schalter fließt Strom; eine grüne LED, die an ist, zeigt einen High-Eingang. Die gelben LEDs zeigen den Ausgang der Zwischengatter, also die Eingänge des letzten Gatters. Die rote Ausgangs-LED geht an und aus, wie es die XOR-Logik vorgibt.</translation>
    </message>
    <message>
        <source>About &quot;Voltwise&quot;</source>
        <translation>Über „Voltwise“</translation>
    </message>
    <message>
        <source>Logic gates circuits:<byte value="xd"/>
Making XOR gates based on Boolean algebra.<byte value="xd"/>
<byte value="xd"/>
Version %1, by the Voltwise developers, December 2026.</source>
        <extracomment>%1 is the program&apos;s version number, such as 1.0.2. Screen readers speak the whole text when the About box opens.</extracomment>
        <translation>Schaltungen mit Logikgattern:<byte value="xd"/>
XOR-Gatter mit boolescher Algebra bauen.<byte value="xd"/>
<byte value="xd"/>
Version %1, von den Voltwise-Entwicklern, Dezember 2026.</translation>
    </message>
</context>
<context>
    <name>fVoltwise</name>
    <message>
        <source>Logic gates: XOR</source>
        <translation>Logikgatter: XOR</translation>
    </message>
    <message>
        <source>Making XOR gates based on Boolean algebra.</source>
        <translation>XOR-Gatter mit boolescher Algebra bauen.</translation>
    </message>
    <message>
        <source>Implementation 1:</source>
        <translation>Umsetzung 1:</translation>
    </message>
    <message>
        <source>Implementation 1</source>
        <translation>Umsetzung 1</translation>
    </message>
    <message>
        <source>To get a high output, a XOR gate with 2 inputs A and B requires either A high while B is low, or B high while A is low. In algebraic terms, you can express this by:
               _         _
  A ⊕ B = (A · B) + (B · A)

To make the XOR, gate this means:
  - take an AND gate with inputs A and inverted B
  - take another AND gate with inputs inverted A and B
  - take the output of these two gates as inputs for an OR gate</source>
        <translation>Ein XOR-Gatter mit den Eingängen A und B liefert High, wenn entweder A High und B Low ist oder B High und A Low. Algebraisch lässt sich das so schreiben:
               _         _
  A ⊕ B = (A · B) + (B · A)

Für das XOR-Gatter heißt das:
  - ein UND-Gatter mit den Eingängen A und negiertem B nehmen
  - ein zweites UND-Gatter mit den Eingängen negiertem A und B nehmen
  - die Ausgänge dieser beiden Gatter als Eingänge eines ODER-Gatters nehmen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Implementation 2:</source>
        <translation>Umsetzung 2:</translation>
    </message>
    <message>
        <source>Implementation 2</source>
        <translation>Umsetzung 2</translation>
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
        <translation>Mit boolescher Algebra:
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

Für das XOR-Gatter heißt das:
  - ein ODER-Gatter mit den Eingängen A und B nehmen
  - ein NAND-Gatter mit den Eingängen A und B nehmen
  - die Ausgänge dieser beiden Gatter als Eingänge eines UND-Gatters nehmen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Voltwise</translation>
    </message>
</context>
<context>
    <name>fXOR1</name>
    <message>
        <source>NOT gate</source>
        <translation>NICHT-Gatter</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>UND-Gatter</translation>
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
        <translation>ODER-Gatter</translation>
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
        <translation>ODER-Gatter</translation>
    </message>
    <message>
        <source>NAND gate</source>
        <translation>NAND-Gatter</translation>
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
        <translation>UND-Gatter</translation>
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
