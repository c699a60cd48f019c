#include "voltwise.h"
#include "windowset.h"
#include "xor_impl1.h"
#include "xor_impl2.h"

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

QDialog *circuitWindow(int implementation)
{
    return implementation == 1 ? static_cast<QDialog *>(fXOR1) : static_cast<QDialog *>(fXOR2);
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void everythingReadOrActedOnHasAName_data();
    void everythingReadOrActedOnHasAName();
    void lampsAndSwitchesTellTheirState_data();
    void lampsAndSwitchesTellTheirState();
    void pressingAHotAreaTogglesItsSwitch();

private:
    std::unique_ptr<WindowSet> m_windows;
};

void AccessibilityTest::initTestCase()
{
    setUpApplication(*qApp);
    m_windows = std::make_unique<WindowSet>();
}

void AccessibilityTest::everythingReadOrActedOnHasAName_data()
{
    QTest::addColumn<QWidget *>("window");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");

    const auto row = [](const char *tag, QWidget *window, const char *element, const char *name,
                        QAccessible::Role role) {
        QTest::newRow(tag) << window << element << name << int(role);
    };
    row("first explanation", fVoltwise, "Memo1", "Implementation 1", QAccessible::EditableText);
    row("second explanation", fVoltwise, "Memo2", "Implementation 2", QAccessible::EditableText);
    row("first Show", fVoltwise, "btShow1", "Show", QAccessible::Button);
    row("title", fVoltwise, "StaticText1", "Making XOR gates based on Boolean algebra.",
        QAccessible::StaticText);
    for (int implementation : {1, 2}) {
        QWidget *w = circuitWindow(implementation);
        const QByteArray prefix = QByteArray::number(implementation) + ": ";
        row(prefix + "switch A", w, "imSw1", "switch A: open", QAccessible::Button);
        row(prefix + "switch B", w, "imSw2", "switch B: open", QAccessible::Button);
        row(prefix + "lamp A", w, "shA", "A: off", QAccessible::Indicator);
        row(prefix + "lamp Out2", w, "shOut2", implementation == 1 ? "Out2: off" : "Out2: on",
            QAccessible::Indicator);
        row(prefix + "lamp Out", w, "shOut", "Out: off", QAccessible::Indicator);
        row(prefix + "final gate", w, "Image5", implementation == 1 ? "OR gate" : "AND gate",
            QAccessible::Graphic);
        row(prefix + "truth table", w, "StringGrid1", "Truth table", QAccessible::Table);
        row(prefix + "memo", w, "Memo1", "About XOR", QAccessible::EditableText);
        row(prefix + "Close", w, "btClose", "Close", QAccessible::Button);
        row(prefix + "label", w, "Label4", "Out1", QAccessible::StaticText);
    }
}

void AccessibilityTest::everythingReadOrActedOnHasAName()
{
    QFETCH(QWidget *, window);
    QFETCH(QString, element);
    QFETCH(QString, name);
    QFETCH(int, role);

    QAccessibleInterface *interface = accessible(window, qPrintable(element));
    QVERIFY(interface);
    QCOMPARE(interface->text(QAccessible::Name), name);
    QCOMPARE(int(interface->role()), role);
}

void AccessibilityTest::lampsAndSwitchesTellTheirState_data()
{
    QTest::addColumn<int>("implementation");
    QTest::newRow("implementation 1") << 1;
    QTest::newRow("implementation 2") << 2;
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
    window->hide();
}

void AccessibilityTest::pressingAHotAreaTogglesItsSwitch()
{
    QAccessibleInterface *area = accessible(fXOR2, "imSw2");
    QAccessibleActionInterface *actions = area->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(accessibleName(fXOR2, "imSw2"), QStringLiteral("switch B: closed"));
    QCOMPARE(accessibleName(fXOR2, "shB"), QStringLiteral("B: on"));
    QCOMPARE(accessibleName(fXOR1, "imSw2"), QStringLiteral("switch B: open"));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(accessibleName(fXOR2, "shB"), QStringLiteral("B: off"));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
