<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Out</source>
        <translation>S</translation>
    </message>
    <message>
        <source>About XOR</source>
        <translation>A porta XOR</translation>
    </message>
    <message>
        <source>The output of an XOR gate is high when either input is high, but not when both inputs are high.</source>
        <translation>A saída de uma porta XOR é 1 quando uma entrada é 1, mas não quando as duas são 1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Click on switch to open/close it</source>
        <translation>Clique na chave para abri-la ou fechá-la</translation>
    </message>
    <message>
        <source>switch A: open</source>
        <translation>chave A: aberta</translation>
    </message>
    <message>
        <source>Press A to open or close it</source>
        <translation>Pressione A para abri-la ou fechá-la</translation>
    </message>
    <message>
        <source>switch B: open</source>
        <translation>chave B: aberta</translation>
    </message>
    <message>
        <source>Press B to open or close it</source>
        <translation>Pressione B para abri-la ou fechá-la</translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation>Tabela-verdade</translation>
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
        <translation>Álgebra booleana</translation>
    </message>
    <message>
        <source>switch %1: closed</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is closed, so make &quot;closed&quot; agree with your word for switch.</extracomment>
        <translation>chave %1: fechada</translation>
    </message>
    <message>
        <source>switch %1: open</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is opened, so make &quot;open&quot; agree with your word for switch.</extracomment>
        <translation>chave %1: aberta</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Screen readers speak this between the parts of what changed after a switch moved (&quot;switch A: closed, A: on, Out: on&quot;): the mark your language writes between such short statements, with its spacing. English has a comma and a space; Japanese 、 and Chinese ， have none.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>XOR gate: Implementation 1</source>
        <translation>Porta XOR: solução 1</translation>
    </message>
    <message>
        <source>XOR gate: Implementation 2</source>
        <translation>Porta XOR: solução 2</translation>
    </message>
</context>
<context>
    <name>Lamp</name>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp lights, so make &quot;on&quot; agree with your word for lamp.</extracomment>
        <translation>%1: acesa</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp goes dark, so make &quot;off&quot; agree with your word for lamp.</extracomment>
        <translation>%1: apagada</translation>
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
        <translation>Tutorial de portas lógicas</translation>
    </message>
    <message>
        <source>Learn how to build an XOR gate from other gates</source>
        <translation>Aprenda a montar uma porta XOR com outras portas</translation>
    </message>
    <message>
        <source>logic;gate;XOR;Boolean;circuit;truth table;</source>
        <extracomment>Search words for the desktop&apos;s menu, each followed by a semicolon.</extracomment>
        <translation>lógica;porta;XOR;booleana;circuito;tabela-verdade;</translation>
    </message>
    <message>
        <source>Voltwise is a small program for people learning Boolean algebra. It answers one question: how do you build an XOR gate from other gates?</source>
        <translation>Voltwise é um pequeno programa para quem aprende álgebra booleana. Ele responde a uma única pergunta: como montar uma porta XOR com outras portas?</translation>
    </message>
    <message>
        <source>Implementation 1: inverters, AND gates and an OR gate, with switch A closed</source>
        <translation>Solução 1: inversores, portas AND e uma porta OR, com a chave A fechada</translation>
    </message>
    <message>
        <source>Implementation 2: an OR gate and a NAND gate feeding an AND gate, with switch A closed</source>
        <extracomment>&quot;Feeding&quot; as in logic circuits: the two gates&apos; outputs are connected to the AND gate&apos;s inputs. Not a word for supplying power.</extracomment>
        <translation>Solução 2: uma porta OR e uma porta NAND ligadas às entradas de uma porta AND, com a chave A fechada</translation>
    </message>
    <message>
        <source>The main window derives the answers with Boolean algebra. Each opens its circuit, where you click the two switches and watch the lamps follow the gates, beside the truth table.</source>
        <translation>A janela principal deduz as respostas com álgebra booleana. Cada uma abre o seu circuito, onde você clica nas duas chaves e vê as lâmpadas seguirem as portas, ao lado da tabela-verdade.</translation>
    </message>
    <message>
        <source>The ways to build an XOR gate, derived with Boolean algebra</source>
        <translation>As maneiras de montar uma porta XOR, deduzidas com álgebra booleana</translation>
    </message>
</context>
<context>
    <name>TfVoltwise</name>
    <message>
        <source>&quot;Voltwise&quot; Help</source>
        <translation>Ajuda do “Voltwise”</translation>
    </message>
    <message>
        <source>Click the switches to open/close them. If closed, the current flows; green LED &quot;on&quot; indicate high input. The yellow LED indicate the output state of the intermediate gates = the input state of the final gate. The red output LED goes on/off as previews the XOR logic.</source>
        <translation>Clique nas chaves para abri-las ou fechá-las. Com a chave fechada, a corrente passa; um LED verde aceso indica entrada 1. Os LEDs amarelos indicam o estado de saída das portas intermediárias, ou seja, o estado de entrada da porta final. O LED vermelho de saída acende ou apaga conforme a lógica XOR.</translation>
    </message>
    <message>
        <source>About &quot;Voltwise&quot;</source>
        <translation>Sobre o “Voltwise”</translation>
    </message>
    <message>
        <source>Logic gates circuits:<byte value="xd"/>
Making XOR gates based on Boolean algebra.<byte value="xd"/>
<byte value="xd"/>
Version %1, by the Voltwise developers, December 2026.</source>
        <extracomment>%1 is the program&apos;s version number, such as 1.0.2. Screen readers speak the whole text when the About box opens.</extracomment>
        <translation>Circuitos de portas lógicas:<byte value="xd"/>
Montando portas XOR com álgebra booleana.<byte value="xd"/>
<byte value="xd"/>
Versão %1, pelos desenvolvedores do Voltwise, dezembro de 2026.</translation>
    </message>
</context>
<context>
    <name>fVoltwise</name>
    <message>
        <source>Logic gates: XOR</source>
        <translation>Portas lógicas: XOR</translation>
    </message>
    <message>
        <source>Making XOR gates based on Boolean algebra.</source>
        <translation>Montando portas XOR com álgebra booleana.</translation>
    </message>
    <message>
        <source>Implementation 1:</source>
        <translation>Solução 1:</translation>
    </message>
    <message>
        <source>Implementation 1</source>
        <translation>Solução 1</translation>
    </message>
    <message>
        <source>To get a high output, a XOR gate with 2 inputs A and B requires either A high while B is low, or B high while A is low. In algebraic terms, you can express this by:
               _         _
  A ⊕ B = (A · B) + (B · A)

To make the XOR, gate this means:
  - take an AND gate with inputs A and inverted B
  - take another AND gate with inputs inverted A and B
  - take the output of these two gates as inputs for an OR gate</source>
        <translation>Para ter saída 1, uma porta XOR de 2 entradas A e B exige A em 1 e B em 0, ou B em 1 e A em 0. Em termos algébricos, isso pode ser expresso por:
               _         _
  A ⊕ B = (A · B) + (B · A)

Para montar a porta XOR, isso significa:
  - usar uma porta AND com a entrada A e a entrada B invertida
  - usar outra porta AND com a entrada A invertida e a entrada B
  - usar as saídas dessas duas portas como entradas de uma porta OR</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Implementation 2:</source>
        <translation>Solução 2:</translation>
    </message>
    <message>
        <source>Implementation 2</source>
        <translation>Solução 2</translation>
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
        <translation>Aplicando a álgebra booleana:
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

Para montar a porta XOR, isso significa:
  - usar uma porta OR com as entradas A e B
  - usar uma porta NAND com as entradas A e B
  - usar as saídas dessas duas portas como entradas de uma porta AND</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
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
        <translation>S1</translation>
    </message>
    <message>
        <source>Out2</source>
        <translation>S2</translation>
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
        <translation>S1</translation>
    </message>
    <message>
        <source>Out2</source>
        <translation>S2</translation>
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
