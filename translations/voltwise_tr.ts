<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Out</source>
        <translation>Ç</translation>
    </message>
    <message>
        <source>About XOR</source>
        <translation>ÖZEL VEYA kapısı</translation>
    </message>
    <message>
        <source>The output of an XOR gate is high when either input is high, but not when both inputs are high.</source>
        <translation>ÖZEL VEYA kapısının çıkışı, girişlerden yalnızca biri 1 olduğunda 1&apos;dir; iki giriş de 1 olduğunda 0&apos;dır.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Click on switch to open/close it</source>
        <translation>Açmak ya da kapatmak için anahtara tıklayın</translation>
    </message>
    <message>
        <source>switch A: open</source>
        <translation>A anahtarı: açık</translation>
    </message>
    <message>
        <source>Press A to open or close it</source>
        <translation>Açmak ya da kapatmak için A tuşuna basın</translation>
    </message>
    <message>
        <source>switch B: open</source>
        <translation>B anahtarı: açık</translation>
    </message>
    <message>
        <source>Press B to open or close it</source>
        <translation>Açmak ya da kapatmak için B tuşuna basın</translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation>Doğruluk tablosu</translation>
    </message>
    <message>
        <source>Out2</source>
        <translation>Ç2</translation>
    </message>
    <message>
        <source>Out1</source>
        <translation>Ç1</translation>
    </message>
    <message>
        <source>Boolean algebra</source>
        <translation>Boole cebiri</translation>
    </message>
    <message>
        <source>switch %1: closed</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is closed, so make &quot;closed&quot; agree with your word for switch.</extracomment>
        <translation>%1 anahtarı: kapalı</translation>
    </message>
    <message>
        <source>switch %1: open</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is opened, so make &quot;open&quot; agree with your word for switch.</extracomment>
        <translation>%1 anahtarı: açık</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Screen readers speak this between the parts of what changed after a switch moved (&quot;switch A: closed, A: on, Out: on&quot;): the mark your language writes between such short statements, with its spacing. English has a comma and a space; Japanese 、 and Chinese ， have none.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>XOR gate: Implementation 1</source>
        <translation>ÖZEL VEYA kapısı: Çözüm 1</translation>
    </message>
    <message>
        <source>XOR gate: Implementation 2</source>
        <translation>ÖZEL VEYA kapısı: Çözüm 2</translation>
    </message>
</context>
<context>
    <name>Lamp</name>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp lights, so make &quot;on&quot; agree with your word for lamp.</extracomment>
        <translation>%1: yanıyor</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp goes dark, so make &quot;off&quot; agree with your word for lamp.</extracomment>
        <translation>%1: sönük</translation>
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
        <translation>Mantık kapıları eğitimi</translation>
    </message>
    <message>
        <source>Learn how to build an XOR gate from other gates</source>
        <translation>Başka kapılardan bir ÖZEL VEYA kapısı kurmayı öğrenin</translation>
    </message>
    <message>
        <source>logic;gate;XOR;Boolean;circuit;truth table;</source>
        <extracomment>Search words for the desktop&apos;s menu, each followed by a semicolon.</extracomment>
        <translation>mantık;kapı;mantık kapısı;XOR;ÖZEL VEYA;Boole;devre;doğruluk tablosu;</translation>
    </message>
    <message>
        <source>Voltwise is a small program for people learning Boolean algebra. It answers one question: how do you build an XOR gate from other gates?</source>
        <translation>Voltwise, Boole cebiri öğrenenler için küçük bir programdır. Tek bir soruyu yanıtlar: Başka kapılardan bir ÖZEL VEYA kapısı nasıl kurulur?</translation>
    </message>
    <message>
        <source>Implementation 1: inverters, AND gates and an OR gate, with switch A closed</source>
        <translation>Çözüm 1: DEĞİL kapıları, VE kapıları ve bir VEYA kapısı; A anahtarı kapalı</translation>
    </message>
    <message>
        <source>Implementation 2: an OR gate and a NAND gate feeding an AND gate, with switch A closed</source>
        <extracomment>&quot;Feeding&quot; as in logic circuits: the two gates&apos; outputs are connected to the AND gate&apos;s inputs. Not a word for supplying power.</extracomment>
        <translation>Çözüm 2: çıkışları bir VE kapısının girişlerine bağlı bir VEYA ve bir VE DEĞİL kapısı; A anahtarı kapalı</translation>
    </message>
    <message>
        <source>The main window derives the answers with Boolean algebra. Each opens its circuit, where you click the two switches and watch the lamps follow the gates, beside the truth table.</source>
        <translation>Ana pencere yanıtları Boole cebiriyle türetir. Her yanıt kendi devresini açar; orada iki anahtara tıklar, doğruluk tablosunun yanında lambaların kapılara göre yanıp söndüğünü görürsünüz.</translation>
    </message>
    <message>
        <source>The ways to build an XOR gate, derived with Boolean algebra</source>
        <translation>Boole cebiriyle türetilen, ÖZEL VEYA kapısı kurmanın yolları</translation>
    </message>
</context>
<context>
    <name>TfVoltwise</name>
    <message>
        <source>&quot;Voltwise&quot; Help</source>
        <translation>“Voltwise” yardımı</translation>
    </message>
    <message>
        <source>Click the switches to open/close them. If closed, the current flows; green LED &quot;on&quot; indicate high input. The yellow LED indicate the output state of the intermediate gates = the input state of the final gate. The red output LED goes on/off as previews the XOR logic.</source>
        <translation>Anahtarları açmak ya da kapatmak için üzerlerine tıklayın. Kapalı anahtardan akım geçer; yanan yeşil LED, girişin 1 olduğunu gösterir. Sarı LED&apos;ler ara kapıların çıkış durumunu, yani son kapının giriş durumunu gösterir. Kırmızı çıkış LED&apos;i ÖZEL VEYA mantığına göre yanar ve söner.</translation>
    </message>
    <message>
        <source>About &quot;Voltwise&quot;</source>
        <translation>“Voltwise” hakkında</translation>
    </message>
    <message>
        <source>Logic gates circuits:<byte value="xd"/>
Making XOR gates based on Boolean algebra.<byte value="xd"/>
<byte value="xd"/>
Version %1, by the Voltwise developers, December 2026.</source>
        <extracomment>%1 is the program&apos;s version number, such as 1.0.2. Screen readers speak the whole text when the About box opens.</extracomment>
        <translation>Mantık kapısı devreleri:<byte value="xd"/>
Boole cebiriyle ÖZEL VEYA kapısı kurmak.<byte value="xd"/>
<byte value="xd"/>
Sürüm %1, Voltwise geliştiricileri, Aralık 2026.</translation>
    </message>
</context>
<context>
    <name>fVoltwise</name>
    <message>
        <source>Logic gates: XOR</source>
        <translation>Mantık kapıları: ÖZEL VEYA</translation>
    </message>
    <message>
        <source>Making XOR gates based on Boolean algebra.</source>
        <translation>Boole cebiriyle ÖZEL VEYA kapısı kurmak.</translation>
    </message>
    <message>
        <source>Implementation 1:</source>
        <translation>Çözüm 1:</translation>
    </message>
    <message>
        <source>Implementation 1</source>
        <translation>Çözüm 1</translation>
    </message>
    <message>
        <source>To get a high output, a XOR gate with 2 inputs A and B requires either A high while B is low, or B high while A is low. In algebraic terms, you can express this by:
               _         _
  A ⊕ B = (A · B) + (B · A)

To make the XOR, gate this means:
  - take an AND gate with inputs A and inverted B
  - take another AND gate with inputs inverted A and B
  - take the output of these two gates as inputs for an OR gate</source>
        <translation>A ve B girişli bir ÖZEL VEYA kapısının çıkışının 1 olması için ya A 1 ve B 0 ya da B 1 ve A 0 olmalıdır. Cebirsel olarak bu şöyle yazılır:
               _         _
  A ⊕ B = (A · B) + (B · A)

Buna göre ÖZEL VEYA kapısını kurmak için:
  - girişleri A ve B&apos;nin tersi olan bir VE kapısı alın
  - girişleri A&apos;nın tersi ve B olan ikinci bir VE kapısı alın
  - bu iki kapının çıkışlarını bir VEYA kapısının girişlerine bağlayın</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Implementation 2:</source>
        <translation>Çözüm 2:</translation>
    </message>
    <message>
        <source>Implementation 2</source>
        <translation>Çözüm 2</translation>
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
        <translation>Boole cebiri uygulanırsa:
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

Buna göre ÖZEL VEYA kapısını kurmak için:
  - girişleri A ve B olan bir VEYA kapısı alın
  - girişleri A ve B olan bir VE DEĞİL kapısı alın
  - bu iki kapının çıkışlarını bir VE kapısının girişlerine bağlayın</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
</context>
<context>
    <name>fXOR1</name>
    <message>
        <source>NOT gate</source>
        <translation>DEĞİL kapısı</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>VE kapısı</translation>
    </message>
    <message>
        <source>Out1</source>
        <translation>Ç1</translation>
    </message>
    <message>
        <source>Out2</source>
        <translation>Ç2</translation>
    </message>
    <message>
        <source>OR gate</source>
        <translation>VEYA kapısı</translation>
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
        <translation>VEYA kapısı</translation>
    </message>
    <message>
        <source>NAND gate</source>
        <translation>VE DEĞİL kapısı</translation>
    </message>
    <message>
        <source>Out1</source>
        <translation>Ç1</translation>
    </message>
    <message>
        <source>Out2</source>
        <translation>Ç2</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>VE kapısı</translation>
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
