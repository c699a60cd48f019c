<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Out</source>
        <translation>S</translation>
    </message>
    <message>
        <source>About XOR</source>
        <translation>La porte XOR</translation>
    </message>
    <message>
        <source>The output of an XOR gate is high when either input is high, but not when both inputs are high.</source>
        <translation>Une porte XOR donne 1 en sortie si l&apos;une des entrées est à 1, mais pas si les deux le sont.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Click on switch to open/close it</source>
        <translation>Cliquez sur l&apos;interrupteur pour l&apos;ouvrir ou le fermer</translation>
    </message>
    <message>
        <source>switch A: open</source>
        <translation>interrupteur A&#xa0;: ouvert</translation>
    </message>
    <message>
        <source>Press A to open or close it</source>
        <translation>Appuyez sur A pour l&apos;ouvrir ou le fermer</translation>
    </message>
    <message>
        <source>switch B: open</source>
        <translation>interrupteur B&#xa0;: ouvert</translation>
    </message>
    <message>
        <source>Press B to open or close it</source>
        <translation>Appuyez sur B pour l&apos;ouvrir ou le fermer</translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation>Table de vérité</translation>
    </message>
    <message>
        <source>Out2</source>
        <translation>S2</translation>
    </message>
    <message>
        <source>Out1</source>
        <translation>S1</translation>
    </message>
    <message>
        <source>Boolean algebra</source>
        <translation>Algèbre de Boole</translation>
    </message>
    <message>
        <source>switch %1: closed</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is closed, so make &quot;closed&quot; agree with your word for switch.</extracomment>
        <translation>interrupteur %1&#xa0;: fermé</translation>
    </message>
    <message>
        <source>switch %1: open</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is opened, so make &quot;open&quot; agree with your word for switch.</extracomment>
        <translation>interrupteur %1&#xa0;: ouvert</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Screen readers speak this between the parts of what changed after a switch moved (&quot;switch A: closed, A: on, Out: on&quot;): the mark your language writes between such short statements, with its spacing. English has a comma and a space; Japanese 、 and Chinese ， have none.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>XOR gate: Implementation 1</source>
        <translation>Porte XOR&#xa0;: réalisation 1</translation>
    </message>
    <message>
        <source>XOR gate: Implementation 2</source>
        <translation>Porte XOR&#xa0;: réalisation 2</translation>
    </message>
</context>
<context>
    <name>Lamp</name>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp lights, so make &quot;on&quot; agree with your word for lamp.</extracomment>
        <translation>%1&#xa0;: allumée</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp goes dark, so make &quot;off&quot; agree with your word for lamp.</extracomment>
        <translation>%1&#xa0;: éteinte</translation>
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
        <translation>Tutoriel sur les portes logiques</translation>
    </message>
    <message>
        <source>Learn how to build an XOR gate from other gates</source>
        <translation>Apprendre à construire une porte XOR à partir d&apos;autres portes</translation>
    </message>
    <message>
        <source>logic;gate;XOR;Boolean;circuit;truth table;</source>
        <extracomment>Search words for the desktop&apos;s menu, each followed by a semicolon.</extracomment>
        <translation>logique;porte;XOR;booléen;circuit;table de vérité;</translation>
    </message>
    <message>
        <source>Voltwise is a small program for people learning Boolean algebra. It answers one question: how do you build an XOR gate from other gates?</source>
        <translation>Voltwise est un petit programme pour qui apprend l&apos;algèbre de Boole. Il répond à une seule question&#xa0;: comment construire une porte XOR à partir d&apos;autres portes&#x202f;?</translation>
    </message>
    <message>
        <source>Implementation 1: inverters, AND gates and an OR gate, with switch A closed</source>
        <translation>Réalisation 1&#xa0;: des inverseurs, des portes ET et une porte OU, interrupteur A fermé</translation>
    </message>
    <message>
        <source>Implementation 2: an OR gate and a NAND gate feeding an AND gate, with switch A closed</source>
        <extracomment>&quot;Feeding&quot; as in logic circuits: the two gates&apos; outputs are connected to the AND gate&apos;s inputs. Not a word for supplying power.</extracomment>
        <translation>Réalisation 2&#xa0;: une porte OU et une porte NON-ET reliées aux entrées d&apos;une porte ET, interrupteur A fermé</translation>
    </message>
    <message>
        <source>The main window derives the answers with Boolean algebra. Each opens its circuit, where you click the two switches and watch the lamps follow the gates, beside the truth table.</source>
        <translation>La fenêtre principale en déduit les réponses par l&apos;algèbre de Boole. Chacune ouvre son circuit&#xa0;: cliquez sur les deux interrupteurs et regardez les lampes suivre les portes, à côté de la table de vérité.</translation>
    </message>
    <message>
        <source>The ways to build an XOR gate, derived with Boolean algebra</source>
        <translation>Les façons de construire une porte XOR, déduites par l&apos;algèbre de Boole</translation>
    </message>
</context>
<context>
    <name>TfVoltwise</name>
    <message>
        <source>&quot;Voltwise&quot; Help</source>
        <translation>Aide de «&#xa0;Voltwise&#xa0;»</translation>
    </message>
    <message>
        <source>Click the switches to open/close them. If closed, the current flows; green LED &quot;on&quot; indicate high input. The yellow LED indicate the output state of the intermediate gates = the input state of the final gate. The red output LED goes on/off as previews the XOR logic.</source>
        <translation>Cliquez sur les interrupteurs pour les ouvrir ou les fermer. Fermé, un interrupteur laisse passer le courant&#x202f;; une LED verte allumée indique une entrée à 1. Les LED jaunes indiquent l&apos;état de sortie des portes intermédiaires, c&apos;est-à-dire l&apos;état d&apos;entrée de la porte finale. La LED rouge de sortie s&apos;allume ou s&apos;éteint selon la logique XOR.</translation>
    </message>
    <message>
        <source>About &quot;Voltwise&quot;</source>
        <translation>À propos de «&#xa0;Voltwise&#xa0;»</translation>
    </message>
    <message>
        <source>Logic gates circuits:<byte value="xd"/>
Making XOR gates based on Boolean algebra.<byte value="xd"/>
<byte value="xd"/>
Version %1, by the Voltwise developers, December 2026.</source>
        <extracomment>%1 is the program&apos;s version number, such as 1.0.2. Screen readers speak the whole text when the About box opens.</extracomment>
        <translation>Circuits de portes logiques&#xa0;:<byte value="xd"/>
Portes XOR déduites de l&apos;algèbre de Boole.<byte value="xd"/>
<byte value="xd"/>
Version %1, par les développeurs de Voltwise, décembre 2026.</translation>
    </message>
</context>
<context>
    <name>fVoltwise</name>
    <message>
        <source>Logic gates: XOR</source>
        <translation>Portes logiques&#xa0;: XOR</translation>
    </message>
    <message>
        <source>Making XOR gates based on Boolean algebra.</source>
        <translation>Portes XOR déduites de l&apos;algèbre de Boole.</translation>
    </message>
    <message>
        <source>Implementation 1:</source>
        <translation>Réalisation 1&#xa0;:</translation>
    </message>
    <message>
        <source>Implementation 1</source>
        <translation>Réalisation 1</translation>
    </message>
    <message>
        <source>To get a high output, a XOR gate with 2 inputs A and B requires either A high while B is low, or B high while A is low. In algebraic terms, you can express this by:
               _         _
  A ⊕ B = (A · B) + (B · A)

To make the XOR, gate this means:
  - take an AND gate with inputs A and inverted B
  - take another AND gate with inputs inverted A and B
  - take the output of these two gates as inputs for an OR gate</source>
        <translation>Pour avoir une sortie à 1, une porte XOR à 2 entrées A et B exige soit A à 1 et B à 0, soit B à 1 et A à 0. En termes algébriques, cela s&apos;écrit&#xa0;:
               _         _
  A ⊕ B = (A · B) + (B · A)

Pour construire la porte XOR, cela signifie&#xa0;:
  - prendre une porte ET ayant pour entrées A et B inversé
  - prendre une autre porte ET ayant pour entrées A inversé et B
  - prendre les sorties de ces deux portes comme entrées d&apos;une porte OU</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Implementation 2:</source>
        <translation>Réalisation 2&#xa0;:</translation>
    </message>
    <message>
        <source>Implementation 2</source>
        <translation>Réalisation 2</translation>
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
        <translation>En appliquant l&apos;algèbre de Boole&#xa0;:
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

Pour construire la porte XOR, cela signifie&#xa0;:
  - prendre une porte OU ayant pour entrées A et B
  - prendre une porte NON-ET ayant pour entrées A et B
  - prendre les sorties de ces deux portes comme entrées d&apos;une porte ET</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>fXOR1</name>
    <message>
        <source>NOT gate</source>
        <translation>Porte NON</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>Porte ET</translation>
    </message>
    <message>
        <source>Out1</source>
        <translation>S1</translation>
    </message>
    <message>
        <source>Out2</source>
        <translation>S2</translation>
    </message>
    <message>
        <source>OR gate</source>
        <translation>Porte OU</translation>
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
        <translation>Porte OU</translation>
    </message>
    <message>
        <source>NAND gate</source>
        <translation>Porte NON-ET</translation>
    </message>
    <message>
        <source>Out1</source>
        <translation>S1</translation>
    </message>
    <message>
        <source>Out2</source>
        <translation>S2</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>Porte ET</translation>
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
