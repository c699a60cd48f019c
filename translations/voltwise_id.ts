<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Out</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>About XOR</source>
        <translation>Tentang gerbang XOR</translation>
    </message>
    <message>
        <source>The output of an XOR gate is high when either input is high, but not when both inputs are high.</source>
        <translation>Keluaran gerbang XOR bernilai 1 jika satu masukan bernilai 1, tetapi tidak jika keduanya bernilai 1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Click on switch to open/close it</source>
        <translation>Klik sakelar untuk membuka atau menutupnya</translation>
    </message>
    <message>
        <source>switch A: open</source>
        <translation>sakelar A: terbuka</translation>
    </message>
    <message>
        <source>Press A to open or close it</source>
        <translation>Tekan A untuk membuka atau menutupnya</translation>
    </message>
    <message>
        <source>switch B: open</source>
        <translation>sakelar B: terbuka</translation>
    </message>
    <message>
        <source>Press B to open or close it</source>
        <translation>Tekan B untuk membuka atau menutupnya</translation>
    </message>
    <message>
        <source>Truth table</source>
        <translation>Tabel kebenaran</translation>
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
        <translation>Aljabar Boolean</translation>
    </message>
    <message>
        <source>switch %1: closed</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is closed, so make &quot;closed&quot; agree with your word for switch.</extracomment>
        <translation>sakelar %1: tertutup</translation>
    </message>
    <message>
        <source>switch %1: open</source>
        <extracomment>%1 is the switch&apos;s letter, A or B. Screen readers speak this text when the switch is opened, so make &quot;open&quot; agree with your word for switch.</extracomment>
        <translation>sakelar %1: terbuka</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Screen readers speak this between the parts of what changed after a switch moved (&quot;switch A: closed, A: on, Out: on&quot;): the mark your language writes between such short statements, with its spacing. English has a comma and a space; Japanese 、 and Chinese ， have none.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>XOR gate: Implementation 1</source>
        <translation>Gerbang XOR: rangkaian 1</translation>
    </message>
    <message>
        <source>XOR gate: Implementation 2</source>
        <translation>Gerbang XOR: rangkaian 2</translation>
    </message>
</context>
<context>
    <name>Lamp</name>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp lights, so make &quot;on&quot; agree with your word for lamp.</extracomment>
        <translation>%1: menyala</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is the lamp&apos;s name as its label shows it (A, B, Out1, Out2 or Out, in your translation). Screen readers speak this text when the lamp goes dark, so make &quot;off&quot; agree with your word for lamp.</extracomment>
        <translation>%1: padam</translation>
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
        <translation>Belajar gerbang logika</translation>
    </message>
    <message>
        <source>Learn how to build an XOR gate from other gates</source>
        <translation>Pelajari cara menyusun gerbang XOR dari gerbang lain</translation>
    </message>
    <message>
        <source>logic;gate;XOR;Boolean;circuit;truth table;</source>
        <extracomment>Search words for the desktop&apos;s menu, each followed by a semicolon.</extracomment>
        <translation>logika;gerbang;gerbang logika;XOR;Boolean;rangkaian;tabel kebenaran;</translation>
    </message>
    <message>
        <source>Voltwise is a small program for people learning Boolean algebra. It answers one question: how do you build an XOR gate from other gates?</source>
        <translation>Voltwise adalah program kecil bagi siapa saja yang belajar aljabar Boolean. Program ini menjawab satu pertanyaan: bagaimana menyusun gerbang XOR dari gerbang lain?</translation>
    </message>
    <message>
        <source>Implementation 1: inverters, AND gates and an OR gate, with switch A closed</source>
        <translation>Rangkaian 1: inverter, gerbang AND, dan gerbang OR, dengan sakelar A tertutup</translation>
    </message>
    <message>
        <source>Implementation 2: an OR gate and a NAND gate feeding an AND gate, with switch A closed</source>
        <extracomment>&quot;Feeding&quot; as in logic circuits: the two gates&apos; outputs are connected to the AND gate&apos;s inputs. Not a word for supplying power.</extracomment>
        <translation>Rangkaian 2: gerbang OR dan gerbang NAND yang keluarannya masuk ke gerbang AND, dengan sakelar A tertutup</translation>
    </message>
    <message>
        <source>The main window derives the answers with Boolean algebra. Each opens its circuit, where you click the two switches and watch the lamps follow the gates, beside the truth table.</source>
        <translation>Jendela utama menurunkan jawaban-jawabannya dengan aljabar Boolean. Masing-masing membuka rangkaiannya: klik kedua sakelar dan lihat lampu menyala dan padam mengikuti gerbang, di samping tabel kebenaran.</translation>
    </message>
    <message>
        <source>The ways to build an XOR gate, derived with Boolean algebra</source>
        <translation>Cara-cara menyusun gerbang XOR, diturunkan dengan aljabar Boolean</translation>
    </message>
</context>
<context>
    <name>TfVoltwise</name>
    <message>
        <source>&quot;Voltwise&quot; Help</source>
        <translation>Bantuan “Voltwise”</translation>
    </message>
    <message>
        <source>Click the switches to open/close them. If closed, the current flows; green LED &quot;on&quot; indicate high input. The yellow LED indicate the output state of the intermediate gates = the input state of the final gate. The red output LED goes on/off as previews the XOR logic.</source>
        <translation>Klik sakelar untuk membuka atau menutupnya. Jika sakelar tertutup, arus mengalir; LED hijau yang menyala menandakan masukan 1. LED kuning menunjukkan keadaan keluaran gerbang perantara, yaitu keadaan masukan gerbang terakhir. LED keluaran merah menyala dan padam menurut logika XOR.</translation>
    </message>
    <message>
        <source>About &quot;Voltwise&quot;</source>
        <translation>Tentang “Voltwise”</translation>
    </message>
    <message>
        <source>Logic gates circuits:<byte value="xd"/>
Making XOR gates based on Boolean algebra.<byte value="xd"/>
<byte value="xd"/>
Version %1, by the Voltwise developers, December 2026.</source>
        <extracomment>%1 is the program&apos;s version number, such as 1.0.2. Screen readers speak the whole text when the About box opens.</extracomment>
        <translation>Rangkaian gerbang logika:<byte value="xd"/>
Menyusun gerbang XOR dengan aljabar Boolean.<byte value="xd"/>
<byte value="xd"/>
Versi %1, oleh para pengembang Voltwise, Desember 2026.</translation>
    </message>
</context>
<context>
    <name>fVoltwise</name>
    <message>
        <source>Logic gates: XOR</source>
        <translation>Gerbang logika: XOR</translation>
    </message>
    <message>
        <source>Making XOR gates based on Boolean algebra.</source>
        <translation>Menyusun gerbang XOR dengan aljabar Boolean.</translation>
    </message>
    <message>
        <source>Implementation 1:</source>
        <translation>Rangkaian 1:</translation>
    </message>
    <message>
        <source>Implementation 1</source>
        <translation>Rangkaian 1</translation>
    </message>
    <message>
        <source>To get a high output, a XOR gate with 2 inputs A and B requires either A high while B is low, or B high while A is low. In algebraic terms, you can express this by:
               _         _
  A ⊕ B = (A · B) + (B · A)

To make the XOR, gate this means:
  - take an AND gate with inputs A and inverted B
  - take another AND gate with inputs inverted A and B
  - take the output of these two gates as inputs for an OR gate</source>
        <translation>Agar keluarannya 1, gerbang XOR dengan 2 masukan A dan B memerlukan A bernilai 1 dan B bernilai 0, atau B bernilai 1 dan A bernilai 0. Secara aljabar, hal ini ditulis:
               _         _
  A ⊕ B = (A · B) + (B · A)

Jadi, untuk menyusun gerbang XOR:
  - ambil gerbang AND dengan masukan A dan B yang dibalik
  - ambil gerbang AND kedua dengan masukan A yang dibalik dan B
  - jadikan keluaran kedua gerbang itu masukan gerbang OR</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tampilkan</translation>
    </message>
    <message>
        <source>Implementation 2:</source>
        <translation>Rangkaian 2:</translation>
    </message>
    <message>
        <source>Implementation 2</source>
        <translation>Rangkaian 2</translation>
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
        <translation>Dengan aljabar Boolean:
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

Jadi, untuk menyusun gerbang XOR:
  - ambil gerbang OR dengan masukan A dan B
  - ambil gerbang NAND dengan masukan A dan B
  - jadikan keluaran kedua gerbang itu masukan gerbang AND</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Berkas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
</context>
<context>
    <name>fXOR1</name>
    <message>
        <source>NOT gate</source>
        <translation>Gerbang NOT</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>Gerbang AND</translation>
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
        <source>OR gate</source>
        <translation>Gerbang OR</translation>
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
        <translation>Gerbang OR</translation>
    </message>
    <message>
        <source>NAND gate</source>
        <translation>Gerbang NAND</translation>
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
        <source>AND gate</source>
        <translation>Gerbang AND</translation>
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
