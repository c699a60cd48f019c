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
#include "windowsettest.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace Circuit;

namespace {

const QColor black(0, 0, 0), white(255, 255, 255), lime(0, 255, 0), yellow(255, 255, 0),
    red(255, 0, 0), cream(255, 251, 240);

QDialog *window(int implementation)
{
    return circuitWindow(implementation);
}

// What each circuit window must show, by its number in the table of circuits.
struct Expected
{
    GateNetwork network;
    QString caption;
};

Expected expected(int implementation)
{
    switch (implementation) {
    case 1:
        return {implementation1, "XOR gate: Implementation 1"};
    case 2:
        return {implementation2, "XOR gate: Implementation 2"};
    }
    qFatal("Nothing is known of circuit %d", implementation);
}

GateNetwork network(int implementation)
{
    return expected(implementation).network;
}

// Inside the hot areas of switch A and switch B.
const QPoint onSwitchA(100, 50), onSwitchB(100, 200);

template<typename T = QWidget>
T *element(int implementation, const char *name)
{
    T *found = window(implementation)->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("No element %s", name);
    return found;
}

bool switchClosed(int implementation, bool switchA)
{
    const int top = element(implementation, switchA ? "shSw1b" : "shSw2b")->y();
    return top == (switchA ? switchATops(true) : switchBTops(true)).lever;
}

void click(QDialog *dialog, QPoint point)
{
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, point);
}

// Whether the window system ever told the widget that it is maximised; it
// sees the news before the window's own filters can undo it.
class MaximizedWatch : public QObject
{
public:
    explicit MaximizedWatch(QWidget *widget)
        : m_widget(widget)
    {
        widget->installEventFilter(this);
    }

    bool seen = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange
            && m_widget->windowState() & Qt::WindowMaximized)
            seen = true;
        return false;
    }

private:
    QWidget *m_widget;
};

} // namespace

Q_DECLARE_METATYPE(QList<QPoint>)

class CircuitWindowsTest : public WindowSetTest
{
    Q_OBJECT

private slots:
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
    void showingIsModalAndEndsWithCancel_data();
    void showingIsModalAndEndsWithCancel();
    void reshowingKeepsPlaceAndState_data() { addCircuitRows(); }
    void reshowingKeepsPlaceAndState();
    void windowsKeepTheirOwnState();
    void noWindowStaysMaximized_data();
    void noWindowStaysMaximized();

private:
    static void addWindowColumn();
    static void addCircuitRows();
    void setSwitches(int implementation, bool a, bool b);
    void checkShowsTheModel(int implementation);
};

// Most test functions look at the circuit windows shown without modality, so
// that they need no nested event loop; modality has tests of its own.
void CircuitWindowsTest::init()
{
    WindowSetTest::init();
    for (const CircuitEntry &circuit : circuits) {
        circuit.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(circuit.window()));
    }
}

void CircuitWindowsTest::addWindowColumn()
{
    QTest::addColumn<int>("implementation");
}

void CircuitWindowsTest::addCircuitRows()
{
    addWindowColumn();
    for (const CircuitEntry &circuit : circuits)
        QTest::addRow("implementation %d", circuit.number) << circuit.number;
}

void CircuitWindowsTest::setSwitches(int implementation, bool a, bool b)
{
    if (switchClosed(implementation, true) != a)
        click(window(implementation), onSwitchA);
    if (switchClosed(implementation, false) != b)
        click(window(implementation), onSwitchB);
}

// Pieces, lamp styles and the pixels of a grab all agree with the model.
void CircuitWindowsTest::checkShowsTheModel(int implementation)
{
    const bool a = switchClosed(implementation, true);
    const bool b = switchClosed(implementation, false);
    const Levels levels = network(implementation)(a, b);
    const QImage grab = window(implementation)->grab().toImage();

    const struct
    {
        const char *stem, *lever;
        SwitchTops tops;
        int contactTop;
    } switches[] = {
        {"shSw1a", "shSw1b", switchATops(a), 66},
        {"shSw2a", "shSw2b", switchBTops(b), 219},
    };
    for (const auto &piece : switches) {
        QCOMPARE(element(implementation, piece.stem)->y(), piece.tops.stem);
        QCOMPARE(element(implementation, piece.lever)->y(), piece.tops.lever);
        // A column of the lever away from the stem: black over the lever's
        // rows, white in the gap above the contacts when open.
        for (int row = piece.tops.lever - 3; row < piece.contactTop; ++row) {
            const bool onLever = row >= piece.tops.lever && row < piece.tops.lever + 5;
            QCOMPARE(grab.pixelColor(95, row), onLever ? black : white);
        }
        QCOMPARE(grab.pixelColor(109, piece.tops.stem + 2), black);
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
        QCOMPARE(shape->isLit(), lamp.level);
        QCOMPARE(shape->brushStyle(), lamp.level ? Qt::SolidPattern : Qt::DiagCrossPattern);
        QSet<QRgb> colors;
        const QPoint centre = shape->geometry().center();
        for (int y = centre.y() - 8; y <= centre.y() + 8; ++y) {
            for (int x = centre.x() - 8; x <= centre.x() + 8; ++x)
                colors.insert(grab.pixel(x, y));
        }
        const QSet<QRgb> expected = lamp.level ? QSet<QRgb>{lamp.color.rgb()}
                                               : QSet<QRgb>{lamp.color.rgb(), white.rgb()};
        QVERIFY2(colors == expected, lamp.name);
        QCOMPARE(grab.pixelColor(centre.x(), shape->y()), black);
    }
}

// The rows are the circuits in order; each names its own window, Show button
// and title, and no two share one.
void CircuitWindowsTest::tableNamesEveryCircuitWindow()
{
    QCOMPARE(circuits.size(), 2);
    QSet<QWidget *> windows;
    QSet<QString> buttons, titles;
    for (int row = 0; row < circuits.size(); ++row) {
        const CircuitEntry &circuit = circuits[row];
        QCOMPARE(circuit.number, row + 1);
        QVERIFY(circuit.window());
        QCOMPARE(circuitWindow(circuit.number), circuit.window());
        QCOMPARE(circuit.window()->windowTitle(), QString::fromLatin1(circuit.title));
        auto *show = fVoltwise->findChild<QPushButton *>(QLatin1String(circuit.showButton));
        QVERIFY2(show, circuit.showButton);
        QCOMPARE(show->text(), QStringLiteral("Show"));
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
    QCOMPARE(dialog->windowTitle(), expected(implementation).caption);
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
    QVERIFY(!switchClosed(implementation, true));
    QVERIFY(!switchClosed(implementation, false));
    checkShowsTheModel(implementation);
    // Implementation 2's NAND of two lows is high from the start.
    QCOMPARE(element<Lamp>(implementation, "shOut2")->isLit(), implementation == 2);

    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QWidget *close = element(implementation, "btClose");
    QCOMPARE(QApplication::focusWidget(), close);
    QTest::keyClick(close, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), close);
    QTest::keyClick(close, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), close);
}

void CircuitWindowsTest::clicksToggleOnlyInsideTheHotAreas_data()
{
    addWindowColumn();
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("togglesA");
    QTest::addColumn<bool>("togglesB");

    const struct
    {
        const char *what;
        QPoint point;
        bool a, b;
    } cases[] = {
        {"A: top left of hot area", {80, 40}, true, false},
        {"A: bottom right of hot area", {135, 67}, true, false},
        {"A: where nothing is drawn", {84, 44}, true, false},
        {"A: on the lever", {95, 58}, true, false},
        {"A: top row of left contact", {96, 66}, true, false},
        {"A: second row of right contact", {121, 67}, true, false},
        {"B: top left of hot area", {80, 192}, false, true},
        {"B: bottom right of hot area", {135, 219}, false, true},
        {"B: on the stem", {109, 200}, false, true},
        {"B: top row of left contact", {96, 219}, false, true},
        {"A contact below the hot area", {96, 70}, false, false},
        {"B contact below the hot area", {121, 222}, false, false},
        {"just right of A's hot area", {136, 50}, false, false},
        {"just below A's hot area", {100, 68}, false, false},
        {"just above B's hot area", {100, 191}, false, false},
        {"supply lead", {60, 72}, false, false},
        {"wire to lamp A", {150, 72}, false, false},
        {"lamp A", {192, 73}, false, false},
        {"lamp Out", {813, 147}, false, false},
        {"gate picture", {500, 86}, false, false},
        {"label A", {148, 85}, false, false},
        {"label Out1", {540, 112}, false, false},
        {"panel", {400, 30}, false, false},
        {"window background", {870, 250}, false, false},
        {"truth table", {950, 150}, false, false},
    };
    for (const CircuitEntry &circuit : circuits) {
        for (const auto &c : cases) {
            QTest::addRow("%d: %s", circuit.number, c.what)
                << circuit.number << c.point << c.a << c.b;
        }
    }
}

void CircuitWindowsTest::clicksToggleOnlyInsideTheHotAreas()
{
    QFETCH(int, implementation);
    QFETCH(QPoint, point);
    QFETCH(bool, togglesA);
    QFETCH(bool, togglesB);

    // From each of the four states, so both directions of a toggle are seen.
    for (int state = 0; state < 4; ++state) {
        const bool a = state & 2, b = state & 1;
        setSwitches(implementation, a, b);
        click(window(implementation), point);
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
    QCOMPARE(QApplication::focusWidget(), close);
    for (int state = 0; state < 4; ++state) {
        const bool a = state & 2, b = state & 1;
        setSwitches(implementation, a, b);
        QTest::keyClick(dialog->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(switchClosed(implementation, true), a != togglesA);
        QCOMPARE(switchClosed(implementation, false), b != togglesB);
        QCOMPARE(QApplication::focusWidget(), close);
        QVERIFY(dialog->isVisible());
        const QImage byKey = dialog->grab().toImage();

        setSwitches(implementation, a, b);
        if (togglesA)
            click(dialog, onSwitchA);
        if (togglesB)
            click(dialog, onSwitchB);
        QCOMPARE(byKey, dialog->grab().toImage());
    }
}

void CircuitWindowsTest::everySwitchStateShowsTheModel_data()
{
    addWindowColumn();
    QTest::addColumn<QList<QPoint>>("clicks");
    QTest::addColumn<bool>("a");
    QTest::addColumn<bool>("b");

    for (const CircuitEntry &circuit : circuits) {
        const int n = circuit.number;
        QTest::addRow("%d: A closed", n) << n << QList<QPoint>{onSwitchA} << true << false;
        QTest::addRow("%d: B closed", n) << n << QList<QPoint>{onSwitchB} << false << true;
        QTest::addRow("%d: both closed", n)
            << n << QList<QPoint>{onSwitchA, onSwitchB} << true << true;
        QTest::addRow("%d: A twice", n)
            << n << QList<QPoint>{onSwitchA, onSwitchA} << false << false;
        QTest::addRow("%d: both closed, A opened", n)
            << n << QList<QPoint>{onSwitchB, onSwitchA, onSwitchA} << false << true;
    }
}

void CircuitWindowsTest::everySwitchStateShowsTheModel()
{
    QFETCH(int, implementation);
    QFETCH(QList<QPoint>, clicks);
    QFETCH(bool, a);
    QFETCH(bool, b);

    for (QPoint point : clicks)
        click(window(implementation), point);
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
    withHints.sort();
    QCOMPARE(withHints, (QStringList{"imSw1", "imSw2"}));
    QVERIFY(window(implementation)->toolTip().isEmpty());
}

void CircuitWindowsTest::gridShowsTheTruthTableAndNeverChanges()
{
    QFETCH(int, implementation);
    auto *grid = element<QTableWidget>(implementation, "StringGrid1");

    QCOMPARE(grid->rowCount(), 5);
    QCOMPARE(grid->columnCount(), 5);
    // Every cell shows, with nothing to scroll.
    QVERIFY(!grid->verticalScrollBar()->isVisible());
    QVERIFY(!grid->horizontalScrollBar()->isVisible());
    QCOMPARE(grid->verticalScrollBar()->maximum(), 0);
    QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
    QVERIFY(grid->showGrid());
    QCOMPARE(grid->focusPolicy(), Qt::ClickFocus);

    const auto texts = [grid] {
        QStringList all;
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 5; ++column)
                all << grid->item(row, column)->text();
        }
        return all;
    };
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
        QVERIFY(!grid->item(1, column)->font().bold());
        QCOMPARE(grid->item(1, column)->font().pixelSize(), 17);
    }

    // Selecting, double-clicking and typing never change a cell, nor do the switches.
    const QPoint cell = grid->visualItemRect(grid->item(2, 3)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::keyClicks(grid, "1");
    QTest::keyClick(grid, Qt::Key_Delete);
    QTest::keyClick(grid, Qt::Key_F2);
    click(window(implementation), onSwitchA);
    click(window(implementation), onSwitchB);
    QCOMPARE(texts(), expected);
    QVERIFY(!grid->findChild<QLineEdit *>());
}

void CircuitWindowsTest::memoAndTitle()
{
    QFETCH(int, implementation);
    auto *memo = element<QPlainTextEdit>(implementation, "Memo1");
    QCOMPARE(memo->toPlainText(),
             QStringLiteral("The output of an XOR gate is high when either input is high, "
                            "but not when both inputs are high."));
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(memo->font().pixelSize(), 17);
    QVERIFY(memo->font().bold());
    QCOMPARE(memo->palette().color(QPalette::Base), cream);
    QVERIFY(!memo->verticalScrollBar()->isVisible());
    // One line, whole.
    QTextCursor end(memo->document());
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
    QVERIFY(!others.isEmpty());
    int otherClicks = 0;
    // The connections and the timers capture this frame: they must end with it.
    QObject scope;
    for (QPushButton *other : std::as_const(others))
        connect(other, &QPushButton::clicked, &scope, [&] { ++otherClicks; });

    bool checked = false;
    QTimer::singleShot(0, &scope, [&] {
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        QVERIFY(dialog->isVisible());
        // The explanation window takes no input meanwhile.
        for (QPushButton *other : std::as_const(others)) {
            QTest::mouseClick(fVoltwise->windowHandle(), Qt::LeftButton, {},
                              other->mapTo(fVoltwise, other->rect().center()));
        }
        QCOMPARE(otherClicks, 0);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        checked = true;
        if (titleBar)
            dialog->windowHandle()->close();
        else
            QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, {1135, 304});
    });
    // A showing that does not end fails the test instead of hanging it.
    QTimer::singleShot(5000, &scope, [dialog] { dialog->done(QDialog::Accepted); });
    QTest::mouseClick(fVoltwise->windowHandle(), Qt::LeftButton, {},
                      showButton->mapTo(fVoltwise, showButton->rect().center()));

    QVERIFY(checked);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QVERIFY(fVoltwise->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// The same instance comes back where the user left it, as the user left it.
void CircuitWindowsTest::reshowingKeepsPlaceAndState()
{
    QFETCH(int, implementation);
    QDialog *dialog = window(implementation);
    dialog->hide();
    const QDialog *shown = nullptr;
    const auto showModally = [&](const std::function<void()> &whileShown) {
        // Whatever this showing leaves pending ends with it.
        QObject scope;
        QTimer::singleShot(0, &scope, [&] {
            shown = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            whileShown();
            element(implementation, "btClose")->setFocus();
            QTest::keyClick(element(implementation, "btClose"), Qt::Key_Space);
        });
        QTimer::singleShot(5000, &scope, [dialog] { dialog->done(QDialog::Accepted); });
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    };

    showModally([&] {
        click(dialog, onSwitchA);
        dialog->move(dialog->pos() + QPoint(40, 30));
    });
    const QPoint movedTo = dialog->pos();
    showModally([&] {
        QCOMPARE(dialog->pos(), movedTo);
        QVERIFY(switchClosed(implementation, true));
        QVERIFY(!switchClosed(implementation, false));
        checkShowsTheModel(implementation);
    });
    QCOMPARE(shown, dialog);
}

// Each window changes only by its own clicks. Odd-numbered windows work
// their switch A, even-numbered ones their switch B, closing them one after
// the other and then opening them again.
void CircuitWindowsTest::windowsKeepTheirOwnState()
{
    const auto worksA = [](const CircuitEntry &circuit) { return circuit.number % 2 == 1; };
    for (int round = 0; round < 3; ++round) {
        const bool closing = round % 2 == 0;
        for (int clicked = 0; clicked < circuits.size(); ++clicked) {
            click(circuits[clicked].window(), worksA(circuits[clicked]) ? onSwitchA : onSwitchB);
            for (int row = 0; row < circuits.size(); ++row) {
                const int implementation = circuits[row].number;
                const bool a = worksA(circuits[row]);
                QCOMPARE(switchClosed(implementation, a), row <= clicked ? closing : !closing);
                QCOMPARE(switchClosed(implementation, !a), false);
            }
        }
        for (const CircuitEntry &circuit : circuits) {
            circuit.window()->hide();
            circuit.window()->show();
            checkShowsTheModel(circuit.number);
        }
    }
}

void CircuitWindowsTest::noWindowStaysMaximized_data()
{
    addWindowColumn();
    QTest::newRow("main window") << 0;
    for (const CircuitEntry &circuit : circuits)
        QTest::addRow("implementation %d", circuit.number) << circuit.number;
}

// Asked to maximise (as Qt's own title bar on Wayland does from its button,
// which it always draws), every window comes back at its designed size. On
// native Wayland a window tells the compositor that it has no maximise button
// by having a single size; elsewhere its edges still size it.
void CircuitWindowsTest::noWindowStaysMaximized()
{
    QFETCH(int, implementation);
    QWidget *shown = implementation == 0 ? static_cast<QWidget *>(fVoltwise)
                                         : window(implementation);
    const QSize designed = shown->size();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        QCOMPARE(shown->minimumSize(), designed);
        QCOMPARE(shown->maximumSize(), designed);
    } else {
        QCOMPARE(shown->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    const MaximizedWatch watch(shown);
    shown->windowHandle()->setWindowStates(Qt::WindowMaximized);
    QTRY_VERIFY(watch.seen);
    QTRY_VERIFY(!(shown->windowHandle()->windowStates() & Qt::WindowMaximized));
    QTRY_COMPARE(shown->size(), designed);
}

QTEST_MAIN(CircuitWindowsTest)
#include "tst_circuitwindows.moc"
