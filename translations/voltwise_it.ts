<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Out</source>
        <translation>U</translation>
    </message>
    <message>
        <source>About XOR</source>
        <translation>La porta XOR</translation>
    </message>
    <message>
        <source>The output of an XOR gate is high when either input is high, but not when both inputs are high.</source>
        <translation>L&apos;uscita di una porta XOR è 1 quando un ingresso è 1, ma non quando lo sono entrambi.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Click on switch to open/close it</source>
        <translation>Fai clic sull&apos;interruttore per aprirlo o chiuderlo</translation>
    </message>
    <message>
        <source>switch A: open</source>
        <translation>interruttore A: aperto</translation>
    </message>
    <message>
        <source>Press A to open or close it</source>
        <translation>Premi A per aprirlo o chiuderlo</translation>
    </message>
    <message>
        <source>switch B: open</source>
        <translation>interruttore B: aperto</translation>
    </message>
    <message>
        <source>Press B to open or close it</source>
        <translation>Premi B per aprirlo o chiuderlo</translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation>Tabella di verità</translation>
    </message>
    <message>
        <source>Out2</source>
        <translation>U2</translation>
    </message>
    <message>
        <source>Out1</source>
        <translation>U1</translation>
    </message>
    <message>
        <source>Boolean algebra</source>
        <translation>Algebra di Boole</translation>
    </message>
    <message>
        <source>switch %1: closed</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is closed, so make &quot;closed&quot; agree with your word for switch.</extracomment>
        <translation>interruttore %1: chiuso</translation>
    </message>
    <message>
        <source>switch %1: open</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is opened, so make &quot;open&quot; agree with your word for switch.</extracomment>
        <translation>interruttore %1: aperto</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Screen readers speak this between the parts of what changed after a switch moved (&quot;switch A: closed, A: on, Out: on&quot;): the mark your language writes between such short statements, with its spacing. English has a comma and a space; Japanese 、 and Chinese ， have none.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>XOR gate: Implementation 1</source>
        <translation>Porta XOR: soluzione 1</translation>
    </message>
    <message>
        <source>XOR gate: Implementation 2</source>
        <translation>Porta XOR: soluzione 2</translation>
    </message>
</context>
<context>
    <name>Lamp</name>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp lights, so make &quot;on&quot; agree with your word for lamp.</extracomment>
        <translation>%1: accesa</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp goes dark, so make &quot;off&quot; agree with your word for lamp.</extracomment>
        <translation>%1: spenta</translation>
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
        <translation>Tutorial sulle porte logiche</translation>
    </message>
    <message>
        <source>Learn how to build an XOR gate from other gates</source>
        <translation>Impara a costruire una porta XOR con altre porte</translation>
    </message>
    <message>
        <source>logic;gate;XOR;Boolean;circuit;truth table;</source>
        <extracomment>Search words for the desktop&apos;s menu, each followed by a semicolon.</extracomment>
        <translation>logica;porta;XOR;booleano;circuito;tabella di verità;</translation>
    </message>
    <message>
        <source>Voltwise is a small program for people learning Boolean algebra. It answers one question: how do you build an XOR gate from other gates?</source>
        <translation>Voltwise è un piccolo programma per chi studia l&apos;algebra di Boole. Risponde a una sola domanda: come si costruisce una porta XOR con altre porte?</translation>
    </message>
    <message>
        <source>Implementation 1: inverters, AND gates and an OR gate, with switch A closed</source>
        <translation>Soluzione 1: invertitori, porte AND e una porta OR, con l&apos;interruttore A chiuso</translation>
    </message>
    <message>
        <source>Implementation 2: an OR gate and a NAND gate feeding an AND gate, with switch A closed</source>
        <extracomment>&quot;Feeding&quot; as in logic circuits: the two gates&apos; outputs are connected to the AND gate&apos;s inputs. Not a word for supplying power.</extracomment>
        <translation>Soluzione 2: una porta OR e una porta NAND collegate agli ingressi di una porta AND, con l&apos;interruttore A chiuso</translation>
    </message>
    <message>
        <source>The main window derives the answers with Boolean algebra. Each opens its circuit, where you click the two switches and watch the lamps follow the gates, beside the truth table.</source>
        <translation>La finestra principale ricava le risposte con l&apos;algebra di Boole. Ciascuna apre il suo circuito, dove fai clic sui due interruttori e guardi le lampadine seguire le porte, accanto alla tabella di verità.</translation>
    </message>
    <message>
        <source>The ways to build an XOR gate, derived with Boolean algebra</source>
        <translation>I modi di costruire una porta XOR, ricavati con l&apos;algebra di Boole</translation>
    </message>
</context>
<context>
    <name>TfVoltwise</name>
    <message>
        <source>&quot;Voltwise&quot; Help</source>
        <translation>Guida di «Voltwise»</translation>
    </message>
    <message>
        <source>Click the switches to open/close them. If closed, the current flows; green LED &quot;on&quot; indicate high input. The yellow LED indicate the output state of the intermediate gates = the input state of the final gate. The red output LED goes on/off as previews the XOR logic.</source>
        <translation>Fai clic sugli interruttori per aprirli o chiuderli. Se un interruttore è chiuso, la corrente passa; un LED verde acceso indica un ingresso a 1. I LED gialli indicano lo stato d&apos;uscita delle porte intermedie, cioè lo stato d&apos;ingresso della porta finale. Il LED rosso d&apos;uscita si accende o si spegne secondo la logica XOR.</translation>
    </message>
    <message>
        <source>About &quot;Voltwise&quot;</source>
        <translation>Informazioni su «Voltwise»</translation>
    </message>
    <message>
        <source>Logic gates circuits:<byte value="xd"/>
Making XOR gates based on Boolean algebra.<byte value="xd"/>
<byte value="xd"/>
Version %1, by the Voltwise developers, December 2026.</source>
        <extracomment>%1 is the program&apos;s version number, such as 1.0.2. Screen readers speak the whole text when the About box opens.</extracomment>
        <translation>Circuiti di porte logiche:<byte value="xd"/>
Costruire porte XOR con l&apos;algebra di Boole.<byte value="xd"/>
<byte value="xd"/>
Versione %1, dagli sviluppatori di Voltwise, dicembre 2026.</translation>
    </message>
</context>
<context>
    <name>fVoltwise</name>
    <message>
        <source>Logic gates: XOR</source>
        <translation>Porte logiche: XOR</translation>
    </message>
    <message>
        <source>Making XOR gates based on Boolean algebra.</source>
        <translation>Costruire porte XOR con l&apos;algebra di Boole.</translation>
    </message>
    <message>
        <source>Implementation 1:</source>
        <translation>Soluzione 1:</translation>
    </message>
    <message>
        <source>Implementation 1</source>
        <translation>Soluzione 1</translation>
    </message>
    <message>
        <source>To get a high output, a XOR gate with 2 inputs A and B requires either A high while B is low, or B high while A is low. In algebraic terms, you can express this by:
               _         _
  A ⊕ B = (A · B) + (B · A)

To make the XOR, gate this means:
  - take an AND gate with inputs A and inverted B
  - take another AND gate with inputs inverted A and B
  - take the output of these two gates as inputs for an OR gate</source>
        <translation>Per avere un&apos;uscita 1, una porta XOR con 2 ingressi A e B richiede A a 1 e B a 0, oppure B a 1 e A a 0. In termini algebrici lo si può esprimere così:
               _         _
  A ⊕ B = (A · B) + (B · A)

Per costruire la porta XOR, questo significa:
  - prendere una porta AND con ingressi A e B invertito
  - prendere un&apos;altra porta AND con ingressi A invertito e B
  - usare le uscite di queste due porte come ingressi di una porta OR</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Implementation 2:</source>
        <translation>Soluzione 2:</translation>
    </message>
    <message>
        <source>Implementation 2</source>
        <translation>Soluzione 2</translation>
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
        <translation>Applicando l&apos;algebra di Boole:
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

Per costruire la porta XOR, questo significa:
  - prendere una porta OR con ingressi A e B
  - prendere una porta NAND con ingressi A e B
  - usare le uscite di queste due porte come ingressi di una porta AND</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>fXOR1</name>
    <message>
        <source>NOT gate</source>
        <translation>Porta NOT</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>Porta AND</translation>
    </message>
    <message>
        <source>Out1</source>
        <translation>U1</translation>
    </message>
    <message>
        <source>Out2</source>
        <translation>U2</translation>
    </message>
    <message>
        <source>OR gate</source>
        <translation>Porta OR</translation>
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
        <translation>Porta OR</translation>
    </message>
    <message>
        <source>NAND gate</source>
        <translation>Porta NAND</translation>
    </message>
    <message>
        <source>Out1</source>
        <translation>U1</translation>
    </message>
    <message>
        <source>Out2</source>
        <translation>U2</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>Porta AND</translation>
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
