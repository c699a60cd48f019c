// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The circuit windows of the built program on a real X desktop, driven only
// through the input devices and judged only by what the screen shows: their
// modal showing at their places, the switches and lamps, and the hints.

#include "circuits.h"
#include "programondesktop.h"

#include <QTest>

using namespace Desktop;

namespace {

// Qt shows a tooltip once the pointer has rested this long.
constexpr int tooltipDelayMs = 700;

const QString tooltipText = QStringLiteral("Click on switch to open/close it");

} // namespace

class CircuitsDesktopTest : public ProgramOnDesktop
{
    Q_OBJECT

private slots:
    void showsCircuitModallyAtItsPlace_data() { addCircuitRows(); }
    void showsCircuitModallyAtItsPlace();
    void hidesCircuit_data();
    void hidesCircuit();
    void switchTogglesAnywhereInItsHotArea_data();
    void switchTogglesAnywhereInItsHotArea();
    void clicksOutsideHotAreasChangeNothing_data();
    void clicksOutsideHotAreasChangeNothing();
    void lampsFollowTheGates_data();
    void lampsFollowTheGates();
    void circuitComesBackWhereAndAsItWasLeft_data();
    void circuitComesBackWhereAndAsItWasLeft();
    void tooltipOnlyOverHotAreas_data() { addCircuitRows(); }
    void tooltipOnlyOverHotAreas();
};

void CircuitsDesktopTest::showsCircuitModallyAtItsPlace()
{
    QFETCH(int, which);
    // Found while the main window is active: Windows greys the menu bar of
    // a window that a modal one blocks.
    QPoint helpTitle;
    QVERIFY(menuTitleCentreFault(QStringLiteral("Help"), &helpTitle).isEmpty());
    const auto circuit = showCircuit(which);
    QVERIFY(circuit);
    QCOMPARE(namesOf(programWindows()), (QStringList{mainTitle, circuitTitle(which)}));
    const QRect designedWindow = designed(circuitForm(which), circuitForm(which));
    QCOMPARE(placeOf(*circuit), designedWindow.topLeft());
    QCOMPARE(circuit->client.size(), designedWindow.size());

    // Both switches open; only the second implementation's NAND output is high.
    QTRY_COMPARE_WITH_TIMEOUT(circuitPicture(*circuit, which),
                              expectedPicture(false, false, litLamps(which, false, false)),
                              responseMs);
    const QImage client = grab(circuit->client);
    for (const Lamp &lamp : lamps) {
        const QString fault = circleFault(client, designed(circuitForm(which), lamp.element));
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("lamp %1: %2").arg(lamp.name, fault)));
    }
    for (int index : {0, 1}) {
        for (const QRect &dot : switchIn(which, index).contacts) {
            const QString fault = circleFault(client, dot);
            QVERIFY2(fault.isEmpty(),
                     qPrintable(QStringLiteral("contact dot at %1,%2: %3")
                                    .arg(dot.x())
                                    .arg(dot.y())
                                    .arg(fault)));
        }
    }
    const QPoint background = designedPoint(circuitForm(which), "StringGrid1", BottomLeft,
                                            {112, 48});
    const QString closeFault = buttonFault(client, designed(circuitForm(which), "btClose"),
                                           client.pixel(background));
    QVERIFY2(closeFault.isEmpty(), qPrintable(QStringLiteral("Close button: %1").arg(closeFault)));

    // The main window ignores its other Show button and its menu meanwhile.
    QVERIFY(click(showButton(otherCircuit(which))));
    QVERIFY(click(helpTitle));
    const QStringList shown{mainTitle, circuitTitle(which)};
    QVERIFY2(!QTest::qWaitFor([&] { return namesOf(programWindows()) != shown; }, quietMs),
             qPrintable(namesOf(programWindows()).join(", ")));
    // A click on the circuit after them still works, and has been handled
    // after them: had they done anything, it would show by now.
    QVERIFY(click(circuit->client.topLeft() + switchIn(which, 0).hotArea.center()));
    QTRY_COMPARE_WITH_TIMEOUT(switchPicture(grab(circuit->client), switchIn(which, 0)),
                              QStringLiteral("closed"), responseMs);
    QCOMPARE(namesOf(programWindows()), shown);
    QCOMPARE(activeWindowId(), circuit->id);
}

enum Hiding { byCloseButton, byTitleBar, bySpace };

void CircuitsDesktopTest::hidesCircuit_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("how");
    const struct
    {
        Hiding how;
        const char *name;
    } ways[] = {
        {byCloseButton, "Close button"},
        {byTitleBar, "title bar close button"},
        {bySpace, "Space on the focused Close"},
    };
    for (const CircuitEntry &circuit : circuits) {
        for (const auto &way : ways)
            QTest::addRow("implementation %d, %s", circuit.number, way.name)
                << circuit.number << int(way.how);
    }
}

void CircuitsDesktopTest::hidesCircuit()
{
    QFETCH(int, which);
    QFETCH(int, how);
    const auto circuit = showCircuit(which);
    QVERIFY(circuit);
    switch (how) {
    case byCloseButton:
        QVERIFY(
            click(circuit->client.topLeft() + designed(circuitForm(which), "btClose").center()));
        break;
    case byTitleBar:
        QVERIFY(click(closeButtonOf(*circuit)));
        break;
    case bySpace:
        QVERIFY(press(QStringLiteral("space")));
        break;
    }
    QVERIFY2(waitUntilGone(circuitTitle(which)), "the circuit window stayed");
    QCOMPARE(namesOf(programWindows()), QStringList{mainTitle});
    QCOMPARE(m_program.state(), QProcess::Running);

    // The main window takes clicks again, and the next circuit opens at its
    // own place, not where this one was.
    QVERIFY(waitUntilActive(m_main));
    const auto other = showCircuit(otherCircuit(which));
    QVERIFY(other);
    QCOMPARE(
        placeOf(*other),
        designed(circuitForm(otherCircuit(which)), circuitForm(otherCircuit(which))).topLeft());
}

void CircuitsDesktopTest::switchTogglesAnywhereInItsHotArea_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("switchIndex");
    for (const CircuitEntry &circuit : circuits) {
        for (int sw : {0, 1})
            QTest::addRow("implementation %d, switch %s", circuit.number, sw == 0 ? "A" : "B")
                << circuit.number << sw;
    }
}

// Clicks the hot area's corners and middle in turn; every click flips the
// switch and leaves the other alone.
void CircuitsDesktopTest::switchTogglesAnywhereInItsHotArea()
{
    QFETCH(int, which);
    QFETCH(int, switchIndex);
    const Switch sw = switchIn(which, switchIndex);
    const Switch other = switchIn(which, 1 - switchIndex);
    const auto circuit = showCircuit(which);
    QVERIFY(circuit);

    const QRect area = sw.hotArea;
    const QPoint places[] = {area.topLeft(), area.bottomRight(), area.topRight(), area.bottomLeft(),
                             area.center()};
    bool closed = false;
    for (const QPoint &place : places) {
        QVERIFY(click(circuit->client.topLeft() + place));
        closed = !closed;
        const QString wanted = closed ? QStringLiteral("closed") : QStringLiteral("open");
        const bool flipped = QTest::qWaitFor(
            [&] { return switchPicture(grab(circuit->client), sw) == wanted; }, responseMs);
        QVERIFY2(flipped,
                 qPrintable(QStringLiteral("after a click at %1,%2 switch %3 is %4")
                                .arg(place.x())
                                .arg(place.y())
                                .arg(sw.name)
                                .arg(switchPicture(grab(circuit->client), sw))));
        QCOMPARE(switchPicture(grab(circuit->client), other), QStringLiteral("open"));
    }
}

void CircuitsDesktopTest::clicksOutsideHotAreasChangeNothing_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QPoint>("place");
    // Shape16 is switch A's supply lead, Shape13 its left contact.
    const struct
    {
        const char *what;
        const char *element;
        Anchor anchor;
        QPoint offset;
    } places[] = {
        {"wire", "Shape16", TopLeft, {9, 1}},
        {"lower part of a contact dot", "Shape13", TopMiddle, {0, 4}},
        {"lamp A", "shA", Centre, {1, 1}},
        {"gate picture", "Image3", TopLeft, {62, 35}},
        {"panel", "Shape1", TopLeft, {384, 14}},
        {"left of hot area A", "imSw1", TopLeft, {-1, 14}},
        {"right of hot area A", "imSw1", TopRight, {1, 14}},
        {"above hot area A", "imSw1", TopLeft, {28, -1}},
        {"below hot area A", "imSw1", BottomLeft, {28, 1}},
        {"left of hot area B", "imSw2", TopLeft, {-1, 14}},
        {"right of hot area B", "imSw2", TopRight, {1, 14}},
        {"above hot area B", "imSw2", TopLeft, {28, -1}},
        {"below hot area B", "imSw2", BottomLeft, {28, 1}},
    };
    for (const CircuitEntry &circuit : circuits) {
        for (const auto &p : places) {
            QTest::addRow("implementation %d, %s", circuit.number, p.what)
                << circuit.number
                << designedPoint(circuitForm(circuit.number), p.element, p.anchor, p.offset);
        }
    }
}

void CircuitsDesktopTest::clicksOutsideHotAreasChangeNothing()
{
    QFETCH(int, which);
    QFETCH(QPoint, place);
    const auto circuit = showCircuit(which);
    QVERIFY(circuit);
    QVERIFY(click(circuit->client.topLeft() + place));
    // Switch B's click is handled after the one under test: once B has moved,
    // whatever the first click did shows.
    QVERIFY(click(circuit->client.topLeft() + switchIn(which, 1).hotArea.center()));
    QTRY_COMPARE_WITH_TIMEOUT(circuitPicture(*circuit, which).section(", ", 1, 1),
                              QStringLiteral("switch B closed"), responseMs);
    QCOMPARE(circuitPicture(*circuit, which),
             expectedPicture(false, true, litLamps(which, false, true)));
    QCOMPARE(namesOf(programWindows()), (QStringList{mainTitle, circuitTitle(which)}));
}

void CircuitsDesktopTest::lampsFollowTheGates_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("a");
    QTest::addColumn<bool>("b");
    QTest::addColumn<QString>("lit");

    // The lamps the table's network lights, which the unit tests hold
    // against XOR and the windows' own logic.
    for (const CircuitEntry &circuit : circuits) {
        for (int state = 0; state < 4; ++state) {
            const bool a = state & 2, b = state & 1;
            QTest::addRow("%d: A %s, B %s", circuit.number, a ? "closed" : "open",
                          b ? "closed" : "open")
                << circuit.number << a << b << litLamps(circuit.number, a, b);
        }
    }
}

void CircuitsDesktopTest::lampsFollowTheGates()
{
    QFETCH(int, which);
    QFETCH(bool, a);
    QFETCH(bool, b);
    QFETCH(QString, lit);
    const auto circuit = showCircuit(which);
    QVERIFY(circuit);
    if (a)
        QVERIFY(click(circuit->client.topLeft() + switchIn(which, 0).hotArea.center()));
    if (b)
        QVERIFY(click(circuit->client.topLeft() + switchIn(which, 1).hotArea.center()));
    QTRY_COMPARE_WITH_TIMEOUT(circuitPicture(*circuit, which), expectedPicture(a, b, lit),
                              responseMs);
}

void CircuitsDesktopTest::circuitComesBackWhereAndAsItWasLeft_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<bool>("a");
    QTest::addColumn<bool>("b");
    QTest::addColumn<QString>("lit");
    QTest::addColumn<bool>("byTitleBar");
    // By turns by the Close button and by the title bar's.
    for (const CircuitEntry &circuit : circuits) {
        const bool byTitleBar = circuit.number % 2 == 0;
        const bool b = byTitleBar;
        QTest::addRow("implementation %d, %s", circuit.number,
                      byTitleBar ? "title bar close button" : "Close button")
            << circuit.number << (byTitleBar ? QPoint(-150, 230) : QPoint(100, 72)) << true << b
            << litLamps(circuit.number, true, b) << byTitleBar;
    }
}

void CircuitsDesktopTest::circuitComesBackWhereAndAsItWasLeft()
{
    QFETCH(int, which);
    QFETCH(QPoint, by);
    QFETCH(bool, a);
    QFETCH(bool, b);
    QFETCH(QString, lit);
    QFETCH(bool, byTitleBar);
    auto circuit = showCircuit(which);
    QVERIFY(circuit);
    const QRect frame = frameOf(*circuit);

    // A drag on the title bar, in steps as a hand makes it. Openbox starts
    // a move on one motion and follows the next; it folds all motion it has
    // queued into the latest, even motion queued after the button came up.
    // So the pointer nudges at the drop point until the window is there, and
    // once the button is up it waits for the move to end before it goes on.
    const QPoint origin = circuit->client.topLeft();
    const QPoint grip(frame.center().x(), frame.top() + frameExtents(*circuit).top() / 2);
    QStringList steps{"mousemove"};
    steps << at(grip) << "mousedown"
          << "1";
    for (int step = 1; step <= 4; ++step)
        steps << "mousemove" << at(grip + by * step / 4);
    QVERIFY(xdotool(steps));
    const auto dropped = [&] {
        return windowNamed(circuitTitle(which)).value_or(Window()).client.topLeft() == origin + by;
    };
    for (int nudge = 0; nudge < 10 && !QTest::qWaitFor(dropped, responseMs / 10); ++nudge) {
        QVERIFY(xdotool(QStringList{"mousemove"} + at(grip + by + QPoint(1, 0))
                        + QStringList{"mousemove"} + at(grip + by)));
    }
    QVERIFY(xdotool({"mouseup", "1"}));
    QTRY_VERIFY_WITH_TIMEOUT(!pointerGrabbed(), responseMs);
    QVERIFY(hover(restingPlace()));
    circuit = windowNamed(circuitTitle(which));
    QVERIFY(circuit);
    QCOMPARE(circuit->client.topLeft(), origin + by);
    if (a)
        QVERIFY(click(circuit->client.topLeft() + switchIn(which, 0).hotArea.center()));
    if (b)
        QVERIFY(click(circuit->client.topLeft() + switchIn(which, 1).hotArea.center()));
    QTRY_COMPARE_WITH_TIMEOUT(circuitPicture(*circuit, which), expectedPicture(a, b, lit),
                              responseMs);

    QVERIFY(click(byTitleBar ? closeButtonOf(*circuit)
                             : circuit->client.topLeft()
                          + designed(circuitForm(which), "btClose").center()));
    QVERIFY(waitUntilGone(circuitTitle(which)));
    circuit = showCircuit(which);
    QVERIFY(circuit);
    QCOMPARE(frameOf(*circuit).topLeft(), frame.topLeft() + by);
    QCOMPARE(circuit->client.size(), designed(circuitForm(which), circuitForm(which)).size());
    QTRY_COMPARE_WITH_TIMEOUT(circuitPicture(*circuit, which), expectedPicture(a, b, lit),
                              responseMs);
}

void CircuitsDesktopTest::tooltipOnlyOverHotAreas()
{
    QFETCH(int, which);
    const auto circuit = showCircuit(which);
    QVERIFY(circuit);

    const auto tooltip = [] {
        std::optional<Window> found;
        for (const Window &window : programWindows()) {
            if (isPopup(window, "TOOLTIP"))
                found = window;
        }
        return found;
    };
    // Over a hot area a tooltip appears, just below and right of the pointer,
    // and holds the hint in the program's font; elsewhere none appears. Each
    // place is reached from outside the window once the last tooltip has
    // gone, as a hand would: from one place with a tooltip straight to the
    // next, Qt may carry the tooltip over or drop it.
    const struct
    {
        const char *what;
        QPoint place;
        bool hint;
    } places[] = {
        {"hot area A", switchIn(which, 0).hotArea.center(), true},
        {"lamp A", designedPoint(circuitForm(which), "shA", Centre, {1, 1}), false},
        {"hot area B", switchIn(which, 1).hotArea.center() + QPoint(10, 5), true},
        {"gate picture", designedPoint(circuitForm(which), "Image3", TopLeft, {62, 35}), false},
    };
    for (const auto &p : places) {
        QVERIFY(hover(restingPlace()));
        QVERIFY2(QTest::qWaitFor([&] { return !tooltip(); }, responseMs), "a tooltip stayed");
        const QPoint pointer = circuit->client.topLeft() + p.place;
        // Arriving, a hand moves a last pixel; Wine may lose a single jump
        // from outside the window.
        QVERIFY(hover(pointer - QPoint(1, 1)));
        QVERIFY(hover(pointer));
        if (!p.hint) {
            QVERIFY2(!QTest::qWaitFor([&] { return bool(tooltip()); }, tooltipDelayMs + quietMs),
                     qPrintable(QStringLiteral("a tooltip appeared over %1").arg(p.what)));
            continue;
        }
        std::optional<Window> tip;
        QVERIFY2(QTest::qWaitFor([&] { return bool(tip = tooltip()); }, responseMs),
                 qPrintable(QStringLiteral("no tooltip over %1").arg(p.what)));
        const QPoint offset = tip->client.topLeft() - pointer;
        QVERIFY2(offset.x() >= 0 && offset.x() <= 32 && offset.y() >= 0 && offset.y() <= 32,
                 qPrintable(QStringLiteral("the tooltip over %1 is %2,%3 from the pointer")
                                .arg(p.what)
                                .arg(offset.x())
                                .arg(offset.y())));
        QString fault;
        const bool hintShown = QTest::qWaitFor(
            [&] {
                const QImage image = grab(tip->client);
                fault = textDifference(image, image.rect().adjusted(2, 2, -2, -2), tooltipText,
                                       programFont());
                return fault.isEmpty();
            },
            responseMs);
        QVERIFY2(hintShown, qPrintable(QStringLiteral("tooltip over %1: %2").arg(p.what, fault)));
    }
    QVERIFY(hover(restingPlace()));
}

QTEST_MAIN(CircuitsDesktopTest)
#include "tst_circuitsdesktop.moc"
