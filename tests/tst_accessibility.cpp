// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuits.h"
#include "circuitwindow.h"
#include "voltwise.h"
#include "windowset.h"

#include <QAccessible>
#include <QTest>

#include <memory>

namespace {

QAccessibleInterface *accessible(QWidget *window, const char *name)
{
    QWidget *widget = window->findChild<QWidget *>(QLatin1String(name));
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

QString accessibleName(QWidget *window, const char *name)
{
    QAccessibleInterface *interface = accessible(window, name);
    return interface ? interface->text(QAccessible::Name) : QString();
}

// Circuit 0 stands for the explanation window.
QWidget *windowOf(int circuit)
{
    return circuit == 0 ? static_cast<QWidget *>(fVoltwise) : circuitWindow(circuit);
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everythingReadOrActedOnHasAName_data();
    void everythingReadOrActedOnHasAName();
    void lampsAndSwitchesTellTheirState_data();
    void lampsAndSwitchesTellTheirState();
    void pressingAHotAreaTogglesItsSwitch_data();
    void pressingAHotAreaTogglesItsSwitch();
    void switchesNameTheirKeys_data();
    void switchesNameTheirKeys();

private:
    std::unique_ptr<WindowSet> m_windows;
};

void AccessibilityTest::initTestCase()
{
    setUpApplication(*qApp);
}

// Every test function gets windows of its own.
void AccessibilityTest::init()
{
    m_windows = std::make_unique<WindowSet>();
}

void AccessibilityTest::cleanup()
{
    m_windows.reset();
}

void AccessibilityTest::everythingReadOrActedOnHasAName_data()
{
    QTest::addColumn<int>("circuit");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");

    const auto row = [](const char *tag, int circuit, const char *element, const char *name,
                        QAccessible::Role role) {
        QTest::newRow(tag) << circuit << element << name << int(role);
    };
    row("first explanation", 0, "Memo1", "Implementation 1", QAccessible::EditableText);
    row("second explanation", 0, "Memo2", "Implementation 2", QAccessible::EditableText);
    row("first Show", 0, "btShow1", "Show", QAccessible::Button);
    row("title", 0, "StaticText1", "Making XOR gates based on Boolean algebra.",
        QAccessible::StaticText);
    for (const CircuitEntry &circuit : circuits) {
        const int w = circuit.number;
        const QByteArray prefix = QByteArray::number(w) + ": ";
        row(prefix + "switch A", w, "imSw1", "switch A: open", QAccessible::Button);
        row(prefix + "switch B", w, "imSw2", "switch B: open", QAccessible::Button);
        row(prefix + "lamp A", w, "shA", "A: off", QAccessible::Indicator);
        row(prefix + "lamp Out2", w, "shOut2", w == 1 ? "Out2: off" : "Out2: on",
            QAccessible::Indicator);
        row(prefix + "lamp Out", w, "shOut", "Out: off", QAccessible::Indicator);
        row(prefix + "final gate", w, "Image5", w == 1 ? "OR gate" : "AND gate",
            QAccessible::Graphic);
        row(prefix + "truth table", w, "StringGrid1", "Truth table", QAccessible::Table);
        row(prefix + "memo", w, "Memo1", "About XOR", QAccessible::EditableText);
        row(prefix + "Close", w, "btClose", "Close", QAccessible::Button);
        row(prefix + "label", w, "Label4", "Out1", QAccessible::StaticText);
    }
}

void AccessibilityTest::everythingReadOrActedOnHasAName()
{
    QFETCH(int, circuit);
    QFETCH(QString, element);
    QFETCH(QString, name);
    QFETCH(int, role);

    QAccessibleInterface *interface = accessible(windowOf(circuit), qPrintable(element));
    QVERIFY(interface);
    QCOMPARE(interface->text(QAccessible::Name), name);
    QCOMPARE(int(interface->role()), role);
}

void AccessibilityTest::lampsAndSwitchesTellTheirState_data()
{
    QTest::addColumn<int>("implementation");
    for (const CircuitEntry &circuit : circuits)
        QTest::addRow("implementation %d", circuit.number) << circuit.number;
}

void AccessibilityTest::lampsAndSwitchesTellTheirState()
{
    QFETCH(int, implementation);
    QDialog *window = circuitWindow(implementation);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, {100, 50});
    QCOMPARE(accessibleName(window, "imSw1"), QStringLiteral("switch A: closed"));
    QCOMPARE(accessibleName(window, "shA"), QStringLiteral("A: on"));
    QCOMPARE(accessibleName(window, "shOut1"), QStringLiteral("Out1: on"));
    QCOMPARE(accessibleName(window, "shOut"), QStringLiteral("Out: on"));
    QCOMPARE(accessibleName(window, "shB"), QStringLiteral("B: off"));

    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, {100, 50});
    QCOMPARE(accessibleName(window, "imSw1"), QStringLiteral("switch A: open"));
    QCOMPARE(accessibleName(window, "shA"), QStringLiteral("A: off"));
}

void AccessibilityTest::pressingAHotAreaTogglesItsSwitch_data()
{
    lampsAndSwitchesTellTheirState_data();
}

// Pressing switch B in one window leaves every other window's switch B open.
void AccessibilityTest::pressingAHotAreaTogglesItsSwitch()
{
    QFETCH(int, implementation);
    QWidget *pressed = circuitWindow(implementation);
    QAccessibleInterface *area = accessible(pressed, "imSw2");
    QVERIFY(area);
    QAccessibleActionInterface *actions = area->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(accessibleName(pressed, "imSw2"), QStringLiteral("switch B: closed"));
    QCOMPARE(accessibleName(pressed, "shB"), QStringLiteral("B: on"));
    for (const CircuitEntry &circuit : circuits) {
        if (circuit.number != implementation)
            QCOMPARE(accessibleName(circuit.window(), "imSw2"), QStringLiteral("switch B: open"));
    }
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(accessibleName(pressed, "shB"), QStringLiteral("B: off"));
}

void AccessibilityTest::switchesNameTheirKeys_data()
{
    QTest::addColumn<int>("implementation");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("description");
    for (const CircuitEntry &circuit : circuits) {
        const int n = circuit.number;
        QTest::addRow("%d: switch A", n) << n << "imSw1"
                                         << "Press A to open or close it";
        QTest::addRow("%d: switch B", n) << n << "imSw2"
                                         << "Press B to open or close it";
    }
}

// The hint stays the one a mouse user sees; the key is told to screen
// readers only, and stays the same whatever the switch's state.
void AccessibilityTest::switchesNameTheirKeys()
{
    QFETCH(int, implementation);
    QFETCH(QString, element);
    QFETCH(QString, description);
    QDialog *window = circuitWindow(implementation);
    QAccessibleInterface *area = accessible(window, qPrintable(element));
    QVERIFY(area);
    QCOMPARE(area->text(QAccessible::Description), description);
    QCOMPARE(window->findChild<QWidget *>(element)->toolTip(),
             QStringLiteral("Click on switch to open/close it"));
    area->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(area->text(QAccessible::Description), description);
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
