<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Out</source>
        <translation>S</translation>
    </message>
    <message>
        <source>About XOR</source>
        <translation>La puerta XOR</translation>
    </message>
    <message>
        <source>The output of an XOR gate is high when either input is high, but not when both inputs are high.</source>
        <translation>La salida de una puerta XOR es 1 si una entrada es 1, pero no si ambas entradas son 1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Click on switch to open/close it</source>
        <translation>Haga clic en el interruptor para abrirlo o cerrarlo</translation>
    </message>
    <message>
        <source>switch A: open</source>
        <translation>interruptor A: abierto</translation>
    </message>
    <message>
        <source>Press A to open or close it</source>
        <translation>Pulse A para abrirlo o cerrarlo</translation>
    </message>
    <message>
        <source>switch B: open</source>
        <translation>interruptor B: abierto</translation>
    </message>
    <message>
        <source>Press B to open or close it</source>
        <translation>Pulse B para abrirlo o cerrarlo</translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation>Tabla de verdad</translation>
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
        <translation>Álgebra de Boole</translation>
    </message>
    <message>
        <source>switch %1: closed</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is closed, so make &quot;closed&quot; agree with your word for switch.</extracomment>
        <translation>interruptor %1: cerrado</translation>
    </message>
    <message>
        <source>switch %1: open</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is opened, so make &quot;open&quot; agree with your word for switch.</extracomment>
        <translation>interruptor %1: abierto</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Screen readers speak this between the parts of what changed after a switch moved (&quot;switch A: closed, A: on, Out: on&quot;): the mark your language writes between such short statements, with its spacing. English has a comma and a space; Japanese 、 and Chinese ， have none.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>XOR gate: Implementation 1</source>
        <translation>Puerta XOR: solución 1</translation>
    </message>
    <message>
        <source>XOR gate: Implementation 2</source>
        <translation>Puerta XOR: solución 2</translation>
    </message>
</context>
<context>
    <name>Lamp</name>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp lights, so make &quot;on&quot; agree with your word for lamp.</extracomment>
        <translation>%1: encendida</translation>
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
        <translation>Aprendizaje de puertas lógicas</translation>
    </message>
    <message>
        <source>Learn how to build an XOR gate from other gates</source>
        <translation>Aprenda a construir una puerta XOR con otras puertas</translation>
    </message>
    <message>
        <source>logic;gate;XOR;Boolean;circuit;truth table;</source>
        <extracomment>Search words for the desktop&apos;s menu, each followed by a semicolon.</extracomment>
        <translation>lógica;puerta;XOR;booleano;circuito;tabla de verdad;</translation>
    </message>
    <message>
        <source>Voltwise is a small program for people learning Boolean algebra. It answers one question: how do you build an XOR gate from other gates?</source>
        <translation>Voltwise es un pequeño programa para quienes aprenden álgebra de Boole. Responde a una sola pregunta: ¿cómo se construye una puerta XOR con otras puertas?</translation>
    </message>
    <message>
        <source>Implementation 1: inverters, AND gates and an OR gate, with switch A closed</source>
        <translation>Solución 1: inversores, puertas AND y una puerta OR, con el interruptor A cerrado</translation>
    </message>
    <message>
        <source>Implementation 2: an OR gate and a NAND gate feeding an AND gate, with switch A closed</source>
        <extracomment>&quot;Feeding&quot; as in logic circuits: the two gates&apos; outputs are connected to the AND gate&apos;s inputs. Not a word for supplying power.</extracomment>
        <translation>Solución 2: una puerta OR y una puerta NAND conectadas a las entradas de una puerta AND, con el interruptor A cerrado</translation>
    </message>
    <message>
        <source>The main window derives the answers with Boolean algebra. Each opens its circuit, where you click the two switches and watch the lamps follow the gates, beside the truth table.</source>
        <translation>La ventana principal deduce las respuestas con álgebra de Boole. Cada una abre su circuito, donde usted pulsa los dos interruptores y ve cómo las lámparas siguen a las puertas, junto a la tabla de verdad.</translation>
    </message>
    <message>
        <source>The ways to build an XOR gate, derived with Boolean algebra</source>
        <translation>Las formas de construir una puerta XOR, deducidas con álgebra de Boole</translation>
    </message>
</context>
<context>
    <name>TfVoltwise</name>
    <message>
        <source>&quot;Voltwise&quot; Help</source>
        <translation>Ayuda de «Voltwise»</translation>
    </message>
    <message>
        <source>Click the switches to open/close them. If closed, the current flows; green LED &quot;on&quot; indicate high input. The yellow LED indicate the output state of the intermediate gates = the input state of the final gate. The red output LED goes on/off as previews the XOR logic.</source>
        <translation>Haga clic en los interruptores para abrirlos o cerrarlos. Con el interruptor cerrado pasa la corriente; un LED verde encendido indica una entrada 1. Los LED amarillos indican el estado de salida de las puertas intermedias, es decir, el estado de entrada de la puerta final. El LED rojo de salida se enciende o se apaga según la lógica XOR.</translation>
    </message>
    <message>
        <source>About &quot;Voltwise&quot;</source>
        <translation>Acerca de «Voltwise»</translation>
    </message>
    <message>
        <source>Logic gates circuits:<byte value="xd"/>
Making XOR gates based on Boolean algebra.<byte value="xd"/>
<byte value="xd"/>
Version %1, by the Voltwise developers, December 2026.</source>
        <extracomment>%1 is the program&apos;s version number, such as 1.0.2. Screen readers speak the whole text when the About box opens.</extracomment>
        <translation>Circuitos de puertas lógicas:<byte value="xd"/>
Construir puertas XOR con álgebra de Boole.<byte value="xd"/>
<byte value="xd"/>
Versión %1, por los desarrolladores de Voltwise, diciembre de 2026.</translation>
    </message>
</context>
<context>
    <name>fVoltwise</name>
    <message>
        <source>Logic gates: XOR</source>
        <translation>Puertas lógicas: XOR</translation>
    </message>
    <message>
        <source>Making XOR gates based on Boolean algebra.</source>
        <translation>Construir puertas XOR con álgebra de Boole.</translation>
    </message>
    <message>
        <source>Implementation 1:</source>
        <translation>Solución 1:</translation>
    </message>
    <message>
        <source>Implementation 1</source>
        <translation>Solución 1</translation>
    </message>
    <message>
        <source>To get a high output, a XOR gate with 2 inputs A and B requires either A high while B is low, or B high while A is low. In algebraic terms, you can express this by:
               _         _
  A ⊕ B = (A · B) + (B · A)

To make the XOR, gate this means:
  - take an AND gate with inputs A and inverted B
  - take another AND gate with inputs inverted A and B
  - take the output of these two gates as inputs for an OR gate</source>
        <translation>Para obtener una salida 1, una puerta XOR de 2 entradas A y B requiere A en 1 y B en 0, o bien B en 1 y A en 0. En términos algebraicos se expresa así:
               _         _
  A ⊕ B = (A · B) + (B · A)

Para construir la puerta XOR, esto significa:
  - tomar una puerta AND con las entradas A y B invertida
  - tomar otra puerta AND con las entradas A invertida y B
  - tomar las salidas de estas dos puertas como entradas de una puerta OR</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Implementation 2:</source>
        <translation>Solución 2:</translation>
    </message>
    <message>
        <source>Implementation 2</source>
        <translation>Solución 2</translation>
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
        <translation>Aplicando el álgebra de Boole:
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

Para construir la puerta XOR, esto significa:
  - tomar una puerta OR con las entradas A y B
  - tomar una puerta NAND con las entradas A y B
  - tomar las salidas de estas dos puertas como entradas de una puerta AND</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>fXOR1</name>
    <message>
        <source>NOT gate</source>
        <translation>Puerta NOT</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>Puerta AND</translation>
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
        <translation>Puerta OR</translation>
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
        <translation>Puerta OR</translation>
    </message>
    <message>
        <source>NAND gate</source>
        <translation>Puerta NAND</translation>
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
        <translation>Puerta AND</translation>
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
