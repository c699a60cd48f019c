// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuitmodel.h"
#include "circuits.h"
#include "circuitwindow.h"
#include "hotarea.h"
#include "lamp.h"
#include "picture.h"
#include "voltwise.h"
#include "windowingsystem.h"
#include "windowsettest.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace Circuit;

namespace {

// The network the table gives the circuit, which tst_circuitmodel holds
// against XOR.
GateNetwork network(int implementation)
{
    return circuitEntry(implementation).network;
}

bool switchClosed(int implementation, bool switchA)
{
    // The state is read from where the lever stands: for switch A, a top of 61 means closed. Any
    // other place counts as open, so a misplaced lever is caught by the position checks in
    // checkShowsTheModel and not here.
    const int top = element(implementation, switchA ? "shSw1b" : "shSw2b")->y();
    return top == (switchA ? switchATops(true) : switchBTops(true)).lever;
}

void click(QDialog *dialog, QPoint point)
{
    // The click goes to the native window, so Qt itself finds the widget under the point and
    // respects modality, as with a real mouse. The point is in window coordinates.
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, point);
}

// A click on switch 'A' or 'B'.
void clickSwitch(QDialog *dialog, char name)
{
    click(dialog, switchPoint(dialog, name));
}

// A point that follows the element, wherever the form puts it.
QPoint pointAt(QDialog *dialog, const QString &name, int anchor, QPoint offset)
{
    const auto *found = dialog->findChild<const QWidget *>(name);
    // QVERIFY returns without a value and so cannot be used in a function that returns a point; a
    // misspelt name ends the run instead.
    if (!found)
        qFatal("No element %s", qPrintable(name));
    // geometry() counts from the parent's corner while click() counts from the window's, so this
    // suits elements that lie directly in the dialog.
    return anchored(found->geometry(), Anchor(anchor), offset);
}

// Whether the window system ever told the widget that it is maximised; it
// sees the news before the window's own filters can undo it.
class MaximizedWatch : public QObject
{
public:
    explicit MaximizedWatch(QWidget *widget)
        : m_widget(widget)
    {
        // Qt calls the filter installed last first, so the watch must be created after the window
        // has installed its own.
        widget->installEventFilter(this);
    }

    // Once set it stays set, so a maximised state that lasts only a moment is still noticed.
    bool seen = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // When this event arrives, windowState() already gives the new state.
        if (event->type() == QEvent::WindowStateChange
            && m_widget->windowState() & Qt::WindowMaximized)
            seen = true;
        // The event is passed on, so the window reacts as it would without the watch.
        return false;
    }

private:
    QWidget *m_widget;
};

} // namespace

// Drives the circuit windows with real clicks and keys and compares what they show with the gate
// networks of the model. Tests bring a window into a wanted state with setSwitches, act on it, and
// then call checkShowsTheModel. The test object keeps no copy of the switch states: switchClosed
// reads them from the lever positions each time. Many tests run once per circuit, with its number
// fetched as "implementation".
class CircuitWindowsTest : public WindowSetTest
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before each of its data rows.
    void init();

    void tableNamesEveryCircuitWindow();
    void windowProperties_data() { addCircuitRows(); }
    void windowProperties();
    void firstShowingHasSwitchesOpenAndFocusOnClose_data() { addCircuitRows(); }
    void firstShowingHasSwitchesOpenAndFocusOnClose();
    void clicksToggleOnlyInsideTheHotAreas_data();
    void clicksToggleOnlyInsideTheHotAreas();
    void keysWorkTheSwitchesAsClicksDo_data();
    void keysWorkTheSwitchesAsClicksDo();
    void everySwitchStateShowsTheModel_data();
    void everySwitchStateShowsTheModel();
    void hintsOnlyOnTheHotAreas_data() { addCircuitRows(); }
    void hintsOnlyOnTheHotAreas();
    void gridShowsTheTruthTableAndNeverChanges_data() { addCircuitRows(); }
    void gridShowsTheTruthTableAndNeverChanges();
    void memoAndTitle_data() { addCircuitRows(); }
    void memoAndTitle();
    void titleRowFollowsAColourSchemeChangedWhileRunning_data() { addCircuitRows(); }
    void titleRowFollowsAColourSchemeChangedWhileRunning();
    void showingIsModalAndEndsWithCancel_data();
    void showingIsModalAndEndsWithCancel();
    void reshowingKeepsPlaceAndState_data() { addCircuitRows(); }
    void reshowingKeepsPlaceAndState();
    void windowsKeepTheirOwnState();
    void noWindowStaysMaximized_data();
    void noWindowStaysMaximized();

private:
    // Both helpers use test macros that return early on failure or depend on clicks having worked,
    // so callers compare the switch states themselves where these matter.
    void setSwitches(int implementation, bool a, bool b);
    void checkShowsTheModel(int implementation);
};

// Most test functions look at the circuit windows shown without modality, so
// that they need no nested event loop; modality has tests of its own.
void CircuitWindowsTest::init()
{
    // This init hides the one of the base class, which therefore has to be called by name, before
    // the windows are used.
    WindowSetTest::init();
    for (const CircuitEntry &circuit : circuits) {
        circuit.window()->show();
        // Clicks are sent to the native window and pixels are grabbed from it, so each window must
        // be on screen before a test begins.
        QVERIFY(QTest::qWaitForWindowExposed(circuit.window()));
    }
}

void CircuitWindowsTest::setSwitches(int implementation, bool a, bool b)
{
    // A click toggles, so it is sent only where the state differs. Going from A closed and B open
    // to both closed clicks B alone.
    if (switchClosed(implementation, true) != a)
        clickSwitch(window(implementation), 'A');
    if (switchClosed(implementation, false) != b)
        clickSwitch(window(implementation), 'B');
}

// Pieces, lamp styles and the pixels of a grab all agree with the model.
void CircuitWindowsTest::checkShowsTheModel(int implementation)
{
    // The states come from the levers and not from the caller. A switch that failed to move would
    // still agree with the model here, so tests of toggling must also compare switchClosed with
    // what they expect.
    const bool a = switchClosed(implementation, true);
    const bool b = switchClosed(implementation, false);
    const Levels levels = network(implementation)(a, b);
    QCOMPARE(levels.out, a != b);
    // One grab serves all the pixel checks below. Widget coordinates are used as pixel positions
    // in it, which needs a scale of one pixel per unit.
    const QImage grab = window(implementation)->grab().toImage();

    const struct
    {
        const char *stem, *lever, *contact;
        SwitchTops tops;
    } switches[] = {
        {"shSw1a", "shSw1b", "Shape13", switchATops(a)},
        {"shSw2a", "shSw2b", "Shape12", switchBTops(b)},
    };
    for (const auto &piece : switches) {
        const QWidget *stem = element(implementation, piece.stem);
        const QWidget *lever = element(implementation, piece.lever);
        QCOMPARE(stem->y(), piece.tops.stem);
        QCOMPARE(lever->y(), piece.tops.lever);
        // A column of the lever left of the stem: black over the lever's
        // rows, white in the gap above the contacts when open.
        const int leverColumn = lever->x() + 3;
        // The scan runs from three rows above the lever to the last row above the contact. With A
        // open, rows 53 to 55 are white, 56 to 60 black and 61 to 65 white; with A closed, 58 to
        // 60 are white and 61 to 65 black, so no gap is left.
        for (int row = lever->y() - 3; row < element(implementation, piece.contact)->y(); ++row) {
            const bool onLever = row >= lever->y() && row <= lever->geometry().bottom();
            QCOMPARE(grab.pixelColor(leverColumn, row), onLever ? black : white);
        }
        QCOMPARE(grab.pixelColor(stem->geometry().center()), black);
    }

    const struct
    {
        const char *name;
        bool level;
        QColor color;
    } lamps[] = {
        {"shA", levels.a, lime},         {"shB", levels.b, lime},
        {"shOut1", levels.out1, yellow}, {"shOut2", levels.out2, yellow},
        {"shOut", levels.out, red},
    };
    for (const auto &lamp : lamps) {
        auto *shape = element<Lamp>(implementation, lamp.name);
        // State, brush and pixels are checked separately, since a lamp could hold the right level
        // and still be drawn wrongly.
        QCOMPARE(shape->isLit(), lamp.level);
        QCOMPARE(shape->brushStyle(), lamp.level ? Qt::SolidPattern : Qt::DiagCrossPattern);
        QSet<QRgb> colors;
        const QPoint centre = shape->geometry().center();
        // Collects the colours of a square of 17 by 17 pixels round the centre. A lit lamp must
        // give its own colour alone, an unlit one that colour and the white between the lines of
        // its pattern; a blended shade fails either way.
        for (int y = centre.y() - 8; y <= centre.y() + 8; ++y) {
            for (int x = centre.x() - 8; x <= centre.x() + 8; ++x)
                colors.insert(grab.pixel(x, y));
        }
        const QSet<QRgb> expected = lamp.level ? QSet<QRgb>{lamp.color.rgb()}
                                               : QSet<QRgb>{lamp.color.rgb(), white.rgb()};
        // The lamp's name is the message, because a failure inside the loop would not tell which
        // lamp it was.
        QVERIFY2(colors == expected, lamp.name);
        // The topmost row in the middle column belongs to the lamp's black outline.
        QCOMPARE(grab.pixelColor(centre.x(), shape->y()), black);
    }
}

// The rows are the circuits in order; each names its own window, Show button
// and title, and no two share one.
void CircuitWindowsTest::tableNamesEveryCircuitWindow()
{
    // With an empty table the loop below would check nothing and the test would pass.
    QVERIFY(!circuits.isEmpty());
    QSet<QWidget *> windows;
    QSet<QString> buttons, titles;
    for (int row = 0; row < circuits.size(); ++row) {
        const CircuitEntry &circuit = circuits[row];
        // Numbers start at 1 and have no gaps, so row 0 holds circuit 1.
        QCOMPARE(circuit.number, row + 1);
        QVERIFY(circuit.window());
        QCOMPARE(circuitWindow(circuit.number), circuit.window());
        QCOMPARE(circuit.window()->objectName(), QString::fromLatin1(circuit.name));
        QCOMPARE(circuit.window()->windowTitle(), QString::fromLatin1(circuit.title));
        auto *show = fVoltwise->findChild<QPushButton *>(QLatin1String(circuit.showButton));
        QVERIFY2(show, circuit.showButton);
        QCOMPARE(show->text(), QStringLiteral("Show"));
        // A set drops duplicates, so its size equals the number of circuits at the end just when
        // no two share an entry.
        windows << circuit.window();
        buttons << circuit.showButton;
        titles << circuit.title;
    }
    QCOMPARE(windows.size(), circuits.size());
    QCOMPARE(buttons.size(), circuits.size());
    QCOMPARE(titles.size(), circuits.size());
}

void CircuitWindowsTest::windowProperties()
{
    QFETCH(int, implementation);

    QDialog *dialog = window(implementation);
    QCOMPARE(dialog->windowTitle(),
             QStringLiteral("XOR gate: Implementation %1").arg(implementation));
    // The maximise button is left out while the minimise button stays.
    QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!dialog->windowIcon().isNull());

    // Resizing moves and stretches nothing.
    const QRect grid = element(implementation, "StringGrid1")->geometry();
    dialog->resize(500, 200);
    QCOMPARE(element(implementation, "StringGrid1")->geometry(), grid);
}

void CircuitWindowsTest::firstShowingHasSwitchesOpenAndFocusOnClose()
{
    QFETCH(int, implementation);
    QDialog *dialog = window(implementation);
    // No click comes before this, so it sees the state in which init showed the window.
    QVERIFY(!switchClosed(implementation, true));
    QVERIFY(!switchClosed(implementation, false));
    checkShowsTheModel(implementation);
    // Implementation 2's NAND of two lows is high from the start.
    QCOMPARE(element<Lamp>(implementation, "shOut2")->isLit(),
             network(implementation)(false, false).out2);

    dialog->activateWindow();
    // QApplication::focusWidget() gives a widget only while one of the program's windows is
    // active, so the focus checks must wait for activation.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QWidget *close = element(implementation, "btClose");
    QCOMPARE(QApplication::focusWidget(), close);
    // Tab and Backtab both come back to Close because it is the one tab stop; the memo and the
    // grid take focus by click alone.
    QTest::keyClick(close, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), close);
    QTest::keyClick(close, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), close);
}

void CircuitWindowsTest::clicksToggleOnlyInsideTheHotAreas_data()
{
    addWindowColumn();
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("togglesA");
    QTest::addColumn<bool>("togglesB");

    // Shape13 and Shape14 are switch A's contacts, Shape12 and Shape11 B's.
    const struct
    {
        // A case names an element, one of its anchors and an offset from there, so the point
        // follows the element if the form changes. Pairs of cases pin an edge: the bottom right
        // corner of A's hot area toggles, one pixel right of its right edge does not.
        const char *what;
        const char *element;
        Anchor anchor;
        QPoint offset;
        bool a, b;
    } cases[] = {
        {"A: top left of hot area", "imSw1", TopLeft, {}, true, false},
        {"A: bottom right of hot area", "imSw1", BottomRight, {}, true, false},
        {"A: where nothing is drawn", "imSw1", TopLeft, {4, 4}, true, false},
        {"A: on the lever", "shSw1b", TopLeft, {3, 2}, true, false},
        {"A: top row of left contact", "Shape13", TopMiddle, {}, true, false},
        {"A: second row of right contact", "Shape14", TopMiddle, {0, 1}, true, false},
        {"B: top left of hot area", "imSw2", TopLeft, {}, false, true},
        {"B: bottom right of hot area", "imSw2", BottomRight, {}, false, true},
        {"B: on the stem", "shSw2a", TopLeft, {2, 2}, false, true},
        {"B: top row of left contact", "Shape12", TopMiddle, {}, false, true},
        {"A contact below the hot area", "Shape13", TopMiddle, {0, 4}, false, false},
        {"B contact below the hot area", "Shape11", TopMiddle, {0, 3}, false, false},
        {"just right of A's hot area", "imSw1", TopRight, {1, 10}, false, false},
        {"just below A's hot area", "imSw1", BottomLeft, {20, 1}, false, false},
        {"just above B's hot area", "imSw2", TopLeft, {20, -1}, false, false},
        {"supply lead", "Shape16", TopLeft, {9, 1}, false, false},
        {"wire to lamp A", "Shape21", TopLeft, {23, 1}, false, false},
        {"lamp A", "shA", Centre, {1, 1}, false, false},
        {"lamp Out", "shOut", Centre, {1, 1}, false, false},
        {"gate picture", "Image3", TopLeft, {62, 35}, false, false},
        {"label A", "Label1", TopLeft, {4, 7}, false, false},
        {"label Out1", "Label4", TopLeft, {12, 8}, false, false},
        {"panel", "Shape1", TopLeft, {384, 14}, false, false},
        {"window background", "Shape1", TopRight, {19, 234}, false, false},
        {"truth table", "StringGrid1", TopLeft, {62, 86}, false, false},
    };
    for (const CircuitEntry &circuit : circuits) {
        for (const auto &c : cases) {
            // The anchor is stored as an int to match its column, and pointAt turns it back into
            // an Anchor.
            QTest::addRow("%d: %s", circuit.number, c.what)
                << circuit.number << c.element << int(c.anchor) << c.offset << c.a << c.b;
        }
    }
}

void CircuitWindowsTest::clicksToggleOnlyInsideTheHotAreas()
{
    QFETCH(int, implementation);
    // This local hides the element() function within this test, so widgets are looked up through
    // pointAt here.
    QFETCH(QString, element);
    QFETCH(int, anchor);
    QFETCH(QPoint, offset);
    QFETCH(bool, togglesA);
    QFETCH(bool, togglesB);
    // The point is fixed before any click, while levers move with their switch. Two rows below the
    // top of A's open lever is row 58; once A is closed the lever starts at 61, and the same point
    // must still toggle the switch.
    const QPoint point = pointAt(window(implementation), element, anchor, offset);

    // From each of the four states, so both directions of a toggle are seen.
    for (int state = 0; state < 4; ++state) {
        // Bit 1 is switch A and bit 0 switch B, so state 2 starts with A closed and B open.
        const bool a = state & 2, b = state & 1;
        setSwitches(implementation, a, b);
        click(window(implementation), point);
        // Inequality of two bools flips the first when the second is true: a closed switch that
        // the click toggles is expected open, one that it leaves alone is expected closed.
        QCOMPARE(switchClosed(implementation, true), a != togglesA);
        QCOMPARE(switchClosed(implementation, false), b != togglesB);
        checkShowsTheModel(implementation);
    }
}

void CircuitWindowsTest::keysWorkTheSwitchesAsClicksDo_data()
{
    addWindowColumn();
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("togglesA");
    QTest::addColumn<bool>("togglesB");

    const struct
    {
        // Shift may accompany the letters, but Ctrl, Alt or Meta makes the key do nothing, even
        // together with Shift. Tab is included to show that it moves no focus and works no switch.
        const char *what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool a, b;
    } cases[] = {
        {"a", Qt::Key_A, Qt::NoModifier, true, false},
        {"A", Qt::Key_A, Qt::ShiftModifier, true, false},
        {"b", Qt::Key_B, Qt::NoModifier, false, true},
        {"B", Qt::Key_B, Qt::ShiftModifier, false, true},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, false, false},
        {"Alt+B", Qt::Key_B, Qt::AltModifier, false, false},
        {"Ctrl+Shift+B", Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier, false, false},
        {"Meta+A", Qt::Key_A, Qt::MetaModifier, false, false},
        {"c", Qt::Key_C, Qt::NoModifier, false, false},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, false, false},
    };
    for (const CircuitEntry &circuit : circuits) {
        for (const auto &c : cases) {
            QTest::addRow("%d: %s", circuit.number, c.what)
                << circuit.number << int(c.key) << int(c.modifiers) << c.a << c.b;
        }
    }
}

// A key that works a switch leaves the window as a click on the switch does,
// pixel for pixel, and the focus where it was.
void CircuitWindowsTest::keysWorkTheSwitchesAsClicksDo()
{
    QFETCH(int, implementation);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, togglesA);
    QFETCH(bool, togglesB);

    QDialog *dialog = window(implementation);
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QWidget *close = element(implementation, "btClose");
    // The loop expects the focus to stay on Close, so it has to start there.
    QCOMPARE(QApplication::focusWidget(), close);
    for (int state = 0; state < 4; ++state) {
        const bool a = state & 2, b = state & 1;
        setSwitches(implementation, a, b);
        // Sent to the native window, the key reaches whichever widget has the focus, as a typed
        // one would. Here that is Close, so the letter must take effect from there.
        QTest::keyClick(dialog->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(switchClosed(implementation, true), a != togglesA);
        QCOMPARE(switchClosed(implementation, false), b != togglesB);
        QCOMPARE(QApplication::focusWidget(), close);
        QVERIFY(dialog->isVisible());
        // Taken before the switches are put back, since the click below is compared with this
        // picture.
        const QImage byKey = dialog->grab().toImage();

        // Returns to the same starting state, so that key and click are applied to equal windows.
        // For a key that toggles nothing, the picture is compared with that untouched state.
        setSwitches(implementation, a, b);
        if (togglesA)
            clickSwitch(dialog, 'A');
        if (togglesB)
            clickSwitch(dialog, 'B');
        QCOMPARE(byKey, dialog->grab().toImage());
    }
}

void CircuitWindowsTest::everySwitchStateShowsTheModel_data()
{
    addWindowColumn();
    QTest::addColumn<QString>("clicks"); // the switches, in the order clicked
    QTest::addColumn<bool>("a");
    QTest::addColumn<bool>("b");

    for (const CircuitEntry &circuit : circuits) {
        const int n = circuit.number;
        QTest::addRow("%d: A closed", n) << n << "A" << true << false;
        QTest::addRow("%d: B closed", n) << n << "B" << false << true;
        QTest::addRow("%d: both closed", n) << n << "AB" << true << true;
        QTest::addRow("%d: A twice", n) << n << "AA" << false << false;
        // Switch A goes closed and open again while B stays closed, so the second click on A must
        // not disturb B.
        QTest::addRow("%d: both closed, A opened", n) << n << "BAA" << false << true;
    }
}

void CircuitWindowsTest::everySwitchStateShowsTheModel()
{
    QFETCH(int, implementation);
    QFETCH(QString, clicks);
    QFETCH(bool, a);
    QFETCH(bool, b);

    // The letters are clicked from left to right, each toggling its switch once.
    for (QChar name : clicks)
        clickSwitch(window(implementation), name.toLatin1());
    QCOMPARE(switchClosed(implementation, true), a);
    QCOMPARE(switchClosed(implementation, false), b);
    checkShowsTheModel(implementation);
}

void CircuitWindowsTest::hintsOnlyOnTheHotAreas()
{
    QFETCH(int, implementation);
    QStringList withHints;
    for (QWidget *widget : window(implementation)->findChildren<QWidget *>()) {
        if (!widget->toolTip().isEmpty()) {
            withHints << widget->objectName();
            QCOMPARE(widget->toolTip(), QStringLiteral("Click on switch to open/close it"));
        }
    }
    // Sorting makes the comparison independent of the order in which the form creates its
    // children.
    withHints.sort();
    QCOMPARE(withHints, (QStringList{"imSw1", "imSw2"}));
    // findChildren leaves out the window itself, so its own hint is checked apart.
    QVERIFY(window(implementation)->toolTip().isEmpty());
}

void CircuitWindowsTest::gridShowsTheTruthTableAndNeverChanges()
{
    QFETCH(int, implementation);
    auto *grid = element<QTableWidget>(implementation, "StringGrid1");

    // One title row and the four combinations of the inputs, with a column for each of the five
    // levels.
    QCOMPARE(grid->rowCount(), 5);
    QCOMPARE(grid->columnCount(), 5);
    // Every cell shows, with nothing to scroll.
    QVERIFY(!grid->verticalScrollBar()->isVisible());
    QVERIFY(!grid->horizontalScrollBar()->isVisible());
    QCOMPARE(grid->verticalScrollBar()->maximum(), 0);
    QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
    QVERIFY(grid->showGrid());
    // With focus by click alone the grid stays out of the Tab order, which the focus test relies
    // on.
    QCOMPARE(grid->focusPolicy(), Qt::ClickFocus);

    // Reads the 25 cells row by row, the order in which the expected list is built. It needs an
    // item in every cell.
    const auto texts = [grid] {
        QStringList all;
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 5; ++column)
                all << grid->item(row, column)->text();
        }
        return all;
    };
    // The leading spaces are part of the cell texts. After the titles comes one row per entry of
    // the truth table; for implementation 1 with B alone high it reads 0, 1, 0, 1, 1.
    QStringList expected{"    A", "    B", " Out1", " Out2", "  Out"};
    for (const Levels &levels : truthTable(network(implementation))) {
        for (bool level : {levels.a, levels.b, levels.out1, levels.out2, levels.out})
            expected << (level ? "    1" : "    0");
    }
    QCOMPARE(texts(), expected);

    for (int column = 0; column < 5; ++column) {
        QTableWidgetItem *title = grid->item(0, column);
        QVERIFY(title->font().bold());
        QCOMPARE(title->font().pixelSize(), 17);
        QCOMPARE(title->background().color(), grid->palette().color(QPalette::Button));
        // Row 1 stands for the ordinary cells: same size as the titles, but not bold.
        QVERIFY(!grid->item(1, column)->font().bold());
        QCOMPARE(grid->item(1, column)->font().pixelSize(), 17);
    }

    // Selecting, double-clicking and typing never change a cell, nor do the switches.
    const QPoint cell = grid->visualItemRect(grid->item(2, 3)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    // The cell clicked above is the current one, so typing, Delete and F2 would act on it if
    // editing were possible.
    QTest::keyClicks(grid, "1");
    QTest::keyClick(grid, Qt::Key_Delete);
    QTest::keyClick(grid, Qt::Key_F2);
    clickSwitch(window(implementation), 'A');
    clickSwitch(window(implementation), 'B');
    QCOMPARE(texts(), expected);
    // An open editor would leave the cell's text unchanged until it is committed, so the
    // comparison above cannot notice one.
    QVERIFY(!grid->findChild<QLineEdit *>());
}

// The truth table's title row is drawn in the button colours of the scheme
// in force, also one that the desktop changes while the program runs.
void CircuitWindowsTest::titleRowFollowsAColourSchemeChangedWhileRunning()
{
    QFETCH(int, implementation);
    auto *grid = element<QTableWidget>(implementation, "StringGrid1");
    const QPalette original = QApplication::palette();
    // The palette belongs to the whole application. The guard puts it back even when a failing
    // check returns early, so later tests start from the original colours.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(original); });

    QPalette dark = original;
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(240, 240, 240));
    // If the desktop already used this button colour, the test could not tell a title row that
    // follows the change from one that does not.
    QVERIFY(dark.color(QPalette::Button) != original.color(QPalette::Button));
    QApplication::setPalette(dark);
    // Lets pending events caused by the palette change be handled before the row is drawn.
    QCoreApplication::processEvents();

    const QRect cell = grid->visualItemRect(grid->item(0, 0));
    // The image holds just this cell, so the pixel positions below count from the cell's own
    // corner.
    const QImage drawn = grid->viewport()->grab(cell).toImage();
    // The left of the cell holds only its leading spaces.
    QCOMPARE(drawn.pixelColor(3, cell.height() / 2), dark.color(QPalette::Button));
    bool textInButtonText = false;
    for (int y = 0; y < drawn.height(); ++y) {
        // Smoothed letter edges are mixtures of both colours, so it is enough that one pixel
        // somewhere has the exact text colour.
        for (int x = 0; x < drawn.width(); ++x)
            textInButtonText |= drawn.pixelColor(x, y) == dark.color(QPalette::ButtonText);
    }
    QVERIFY(textInButtonText);
    // The drawing was checked for the first column; here the colours held by the items are
    // compared across the whole row.
    for (int column = 0; column < grid->columnCount(); ++column) {
        QCOMPARE(grid->item(0, column)->background().color(), dark.color(QPalette::Button));
        QCOMPARE(grid->item(0, column)->foreground().color(), dark.color(QPalette::ButtonText));
    }
}

void CircuitWindowsTest::memoAndTitle()
{
    QFETCH(int, implementation);
    auto *memo = element<QPlainTextEdit>(implementation, "Memo1");
    QCOMPARE(memo->toPlainText(),
             QStringLiteral("The output of an XOR gate is high when either input is high, "
                            "but not when both inputs are high."));
    QVERIFY(memo->isReadOnly());
    // Like the grid, the memo can be clicked into but is passed over by Tab.
    QCOMPARE(memo->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(memo->font().pixelSize(), 17);
    QVERIFY(memo->font().bold());
    QCOMPARE(memo->palette().color(QPalette::Base), cream);
    QVERIFY(!memo->verticalScrollBar()->isVisible());
    // One line, whole.
    QTextCursor end(memo->document());
    // The cursor rectangles at the start and the end have the same top only if the text does not
    // wrap; the end must also lie inside the viewport, or part of the line would be cut off.
    end.movePosition(QTextCursor::End);
    QCOMPARE(memo->cursorRect(end).top(), memo->cursorRect(QTextCursor(memo->document())).top());
    QVERIFY(memo->cursorRect(end).bottom() < memo->viewport()->height());
    QVERIFY(memo->cursorRect(end).right() < memo->viewport()->width());

    auto *title = element<QLabel>(implementation, "StaticText1");
    QCOMPARE(title->text(), QStringLiteral("Boolean algebra"));
    QCOMPARE(title->font().pixelSize(), 18);
    QVERIFY(title->font().bold());
    QCOMPARE(title->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QVERIFY(!title->autoFillBackground());

    auto *close = element<QPushButton>(implementation, "btClose");
    QCOMPARE(close->text(), QStringLiteral("Close"));
    QCOMPARE(close->font(), QApplication::font());
}

void CircuitWindowsTest::showingIsModalAndEndsWithCancel_data()
{
    addWindowColumn();
    QTest::addColumn<bool>("titleBar");
    for (const CircuitEntry &circuit : circuits) {
        // The flag chooses how the showing is ended, and both ways must give the same result.
        QTest::addRow("%d: Close button", circuit.number) << circuit.number << false;
        QTest::addRow("%d: title bar", circuit.number) << circuit.number << true;
    }
}

// Through the explanation window's Show button, as the user does it.
void CircuitWindowsTest::showingIsModalAndEndsWithCancel()
{
    QFETCH(int, implementation);
    QFETCH(bool, titleBar);

    QDialog *dialog = window(implementation);
    // init left the dialog showing without modality; it must be hidden first so that the Show
    // button can bring it up as a modal one.
    dialog->hide();
    QPushButton *showButton = nullptr;
    QList<QPushButton *> others;
    for (const CircuitEntry &circuit : circuits) {
        auto *button = fVoltwise->findChild<QPushButton *>(QLatin1String(circuit.showButton));
        QVERIFY(button);
        if (circuit.number == implementation)
            showButton = button;
        else
            others << button;
    }
    // Without another button the check that the explanation window is blocked would prove nothing.
    QVERIFY(!others.isEmpty());
    int otherClicks = 0;
    // The connections and the timers capture this frame: they must end with it.
    QObject scope;
    for (QPushButton *other : std::as_const(others))
        connect(other, &QPushButton::clicked, &scope, [&] { ++otherClicks; });

    // A failing check inside the timer's function returns from that function alone. This flag is
    // set after those checks, so the outer test can tell whether they all passed.
    bool checked = false;
    // The click on Show does not return until the dialog closes, so these checks are queued
    // beforehand and run in the dialog's own event loop.
    QTimer::singleShot(0, &scope, [&] {
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        QVERIFY(dialog->isVisible());
        // The explanation window takes no input meanwhile.
        for (QPushButton *other : std::as_const(others)) {
            // The position is mapped to the explanation window and sent through its native window,
            // where modality can hold it back. A click sent straight to the button would bypass
            // that.
            QTest::mouseClick(fVoltwise->windowHandle(), Qt::LeftButton, {},
                              other->mapTo(fVoltwise, other->rect().center()));
        }
        QCOMPARE(otherClicks, 0);
        // QDialog normally closes on Escape; this one must stay open.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        checked = true;
        // Closing the native window takes the path of the title bar's close button, the other
        // branch that of a user's click on Close.
        if (titleBar)
            dialog->windowHandle()->close();
        else
            click(dialog, element(implementation, "btClose")->geometry().center());
    });
    // A showing that does not end fails the test instead of hanging it.
    QTimer::singleShot(5000, &scope, [dialog] { dialog->done(QDialog::Accepted); });
    QTest::mouseClick(fVoltwise->windowHandle(), Qt::LeftButton, {},
                      showButton->mapTo(fVoltwise, showButton->rect().center()));

    QVERIFY(checked);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QVERIFY(fVoltwise->isVisible());
    // Nothing modal may remain, or the explanation window would stay blocked.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// The same instance comes back where the user left it, as the user left it.
void CircuitWindowsTest::reshowingKeepsPlaceAndState()
{
    QFETCH(int, implementation);
    QDialog *dialog = window(implementation);
    dialog->hide();
    const QDialog *shown = nullptr;
    // Runs one modal showing from start to end: the timer fires inside exec(), notes which dialog
    // is modal, lets the caller act and then closes it through the Close button.
    const auto showModally = [&](const std::function<void()> &whileShown) {
        // Whatever this showing leaves pending ends with it.
        QObject scope;
        QTimer::singleShot(0, &scope, [&] {
            shown = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            whileShown();
            // The caller may have moved the focus, and Space presses the button that has it.
            element(implementation, "btClose")->setFocus();
            QTest::keyClick(element(implementation, "btClose"), Qt::Key_Space);
        });
        QTimer::singleShot(5000, &scope, [dialog] { dialog->done(QDialog::Accepted); });
        // exec() returns after the dialog has closed, so the caller's function has run by then. A
        // failure here leaves this lambda but not the test around it.
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    };

    // The first showing changes one switch and the position, so that the second has something to
    // find again.
    showModally([&] {
        clickSwitch(dialog, 'A');
        dialog->move(dialog->pos() + QPoint(40, 30));
    });
    // Read after closing, so the place compared in the next showing is the one the dialog had when
    // it was hidden.
    const QPoint movedTo = dialog->pos();
    showModally([&] {
        QCOMPARE(dialog->pos(), movedTo);
        QVERIFY(switchClosed(implementation, true));
        QVERIFY(!switchClosed(implementation, false));
        checkShowsTheModel(implementation);
    });
    // The second showing has overwritten this pointer, so it tells that the same dialog came back.
    QCOMPARE(shown, dialog);
}

// Each window changes only by its own clicks. Odd-numbered windows work
// their switch A, even-numbered ones their switch B, closing them one after
// the other and then opening them again.
void CircuitWindowsTest::windowsKeepTheirOwnState()
{
    const auto worksA = [](const CircuitEntry &circuit) { return circuit.number % 2 == 1; };
    // Rounds 0 and 2 close the switches and round 1 opens them, so each window is also closed
    // again after having been opened.
    for (int round = 0; round < 3; ++round) {
        const bool closing = round % 2 == 0;
        for (int clicked = 0; clicked < circuits.size(); ++clicked) {
            clickSwitch(circuits[clicked].window(), worksA(circuits[clicked]) ? 'A' : 'B');
            for (int row = 0; row < circuits.size(); ++row) {
                const int implementation = circuits[row].number;
                const bool a = worksA(circuits[row]);
                // Windows up to the one just clicked have changed in this round; those after it
                // keep the state of the round before. After the first click of round 0, window 1
                // has its switch closed and window 2 still has its own open.
                QCOMPARE(switchClosed(implementation, a), row <= clicked ? closing : !closing);
                // The switch that a window does not work must stay open throughout.
                QCOMPARE(switchClosed(implementation, !a), false);
            }
        }
        for (const CircuitEntry &circuit : circuits) {
            // Hiding and showing again must not reset the pieces or the lamps.
            circuit.window()->hide();
            circuit.window()->show();
            checkShowsTheModel(circuit.number);
        }
    }
}

void CircuitWindowsTest::noWindowStaysMaximized_data()
{
    addProgramWindowRows();
}

// Asked to maximise (as Qt's own title bar on Wayland does from its button,
// which it always draws), every window comes back at its designed size. On
// native Wayland a window tells the compositor that it has no maximise button
// by having a single size; elsewhere its edges still size it.
void CircuitWindowsTest::noWindowStaysMaximized()
{
    // This local hides the window() function within this test; the widget is found by name through
    // programWindow, which covers more than the circuit windows.
    QFETCH(QString, window);
    QWidget *shown = programWindow(window);
    // Taken before the request, as the size the window has to return to.
    const QSize designed = shown->size();
    if (WindowingSystem::current() == WindowingSystem::Kind::Wayland) {
        QCOMPARE(shown->minimumSize(), designed);
        QCOMPARE(shown->maximumSize(), designed);
    } else {
        QCOMPARE(shown->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    // Created before the request and after the window's own filters, so that it sees the change
    // first.
    const MaximizedWatch watch(shown);
    // Goes through the native window, since the request is meant to arrive from outside the
    // widget.
    shown->windowHandle()->setWindowStates(Qt::WindowMaximized);
    // The order matters: the window is not maximised before the request has arrived, so the next
    // check could pass too early without this wait.
    QTRY_VERIFY(watch.seen);
    QTRY_VERIFY(!(shown->windowHandle()->windowStates() & Qt::WindowMaximized));
    // The window system may restore the size later than the state, so this too is waited for.
    QTRY_COMPARE(shown->size(), designed);
}

WINDOWSET_TEST_MAIN(CircuitWindowsTest)
#include "tst_circuitwindows.moc"
