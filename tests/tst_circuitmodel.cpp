// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuitmodel.h"
#include "circuits.h"

#include <QTest>

using namespace Circuit;

// QTest::addColumn and QFETCH handle a value by its meta-type; this declaration gives GateNetwork
// one, so that a data row can carry the network itself.
Q_DECLARE_METATYPE(Circuit::GateNetwork)

class CircuitModelTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slot ending in _data first and then calls the slot of the same name once
    // for each row it added, so the two must keep matching names.
    void levelsFollowTheGateNetwork_data();
    void levelsFollowTheGateNetwork();
    void everyCircuitIsXor_data();
    void everyCircuitIsXor();
    void truthTablesListTheInputsInCountingOrder_data();
    void truthTablesListTheInputsInCountingOrder();
    void switchPiecesStandOnEachOther_data();
    void switchPiecesStandOnEachOther();
};

void CircuitModelTest::levelsFollowTheGateNetwork_data()
{
    QTest::addColumn<GateNetwork>("network");
    QTest::addColumn<bool>("a");
    QTest::addColumn<bool>("b");
    QTest::addColumn<bool>("out1");
    QTest::addColumn<bool>("out2");
    QTest::addColumn<bool>("out");

    // A value streamed into a row must have exactly the type of its column, so both networks are
    // first held as GateNetwork.
    const GateNetwork one = implementation1, two = implementation2;
    QTest::newRow("1: both open") << one << false << false << false << false << false;
    QTest::newRow("1: B closed") << one << false << true << false << true << true;
    QTest::newRow("1: A closed") << one << true << false << true << false << true;
    QTest::newRow("1: both closed") << one << true << true << false << false << false;
    // The second network gets its result by another path: out is high where out1 and out2 both
    // are. With both switches open out1 is low and out2 high, so out is low; with both closed it
    // is out2 that drops.
    QTest::newRow("2: both open, NAND high") << two << false << false << false << true << false;
    QTest::newRow("2: B closed") << two << false << true << true << true << true;
    QTest::newRow("2: A closed") << two << true << false << true << true << true;
    QTest::newRow("2: both closed") << two << true << true << true << false << false;
}

void CircuitModelTest::levelsFollowTheGateNetwork()
{
    QFETCH(GateNetwork, network);
    QFETCH(bool, a);
    QFETCH(bool, b);
    QFETCH(bool, out1);
    QFETCH(bool, out2);
    QFETCH(bool, out);

    // The network also hands back its inputs in the result, so swapped inputs would show in the
    // first two comparisons.
    const Levels levels = network(a, b);
    QCOMPARE(levels.a, a);
    QCOMPARE(levels.b, b);
    QCOMPARE(levels.out1, out1);
    QCOMPARE(levels.out2, out2);
    QCOMPARE(levels.out, out);
}

// Every circuit the table lists, with the network its window shows.
void CircuitModelTest::everyCircuitIsXor_data()
{
    QTest::addColumn<GateNetwork>("network");
    for (const CircuitEntry &circuit : circuits)
        QTest::addRow("implementation %d", circuit.number) << circuit.network;
}

void CircuitModelTest::everyCircuitIsXor()
{
    QFETCH(GateNetwork, network);
    for (bool a : {false, true}) {
        for (bool b : {false, true}) {
            const Levels levels = network(a, b);
            QCOMPARE(levels.a, a);
            QCOMPARE(levels.b, b);
            // For two bools, inequality is XOR, so this needs no table of expected values.
            QCOMPARE(levels.out, a != b);
        }
    }
}

void CircuitModelTest::truthTablesListTheInputsInCountingOrder_data()
{
    // The rows are borrowed by a direct call, so a circuit added to the table is tested here too.
    everyCircuitIsXor_data();
}

void CircuitModelTest::truthTablesListTheInputsInCountingOrder()
{
    QFETCH(GateNetwork, network);
    const QList<Levels> table = truthTable(network);
    QCOMPARE(table.size(), 4);
    for (int row = 0; row < 4; ++row) {
        // Bit 1 of the row number is A and bit 0 is B: row 2 is binary 10, which gives A high and
        // B low.
        const bool a = row & 2, b = row & 1;
        QCOMPARE(table[row], network(a, b));
    }
}

void CircuitModelTest::switchPiecesStandOnEachOther_data()
{
    QTest::addColumn<bool>("switchA");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("stem");
    QTest::addColumn<int>("lever");
    QTest::addColumn<int>("contactTop");
    QTest::addColumn<int>("gap");

    // Tops count downwards. A open has its lever at 56, which ends at 61 and leaves 5 rows to the
    // contacts at 66; closing moves stem and lever down by those 5. B moves by 6, from 208 to 214.
    QTest::newRow("A open") << true << false << 46 << 56 << 66 << 5;
    QTest::newRow("A closed") << true << true << 51 << 61 << 66 << 0;
    QTest::newRow("B open") << false << false << 198 << 208 << 219 << 6;
    QTest::newRow("B closed") << false << true << 204 << 214 << 219 << 0;
}

void CircuitModelTest::switchPiecesStandOnEachOther()
{
    QFETCH(bool, switchA);
    QFETCH(bool, closed);
    QFETCH(int, stem);
    QFETCH(int, lever);
    QFETCH(int, contactTop);
    QFETCH(int, gap);

    const SwitchTops tops = switchA ? switchATops(closed) : switchBTops(closed);
    QCOMPARE(tops.stem, stem);
    QCOMPARE(tops.lever, lever);
    const int stemHeight = 10, leverHeight = 5;
    // The heights are written out here, so a change to the size of a piece must be repeated in
    // these two numbers.
    QCOMPARE(tops.stem + stemHeight, tops.lever);
    QCOMPARE(contactTop - (tops.lever + leverHeight), gap);
}

// The tests call plain model functions and need neither an event loop nor a window, so no
// application object is made.
QTEST_APPLESS_MAIN(CircuitModelTest)
#include "tst_circuitmodel.moc"
