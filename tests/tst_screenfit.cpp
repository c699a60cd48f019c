// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real windows on a screen too small for any of them: the offscreen
// platform's own, 800 pixels wide, where the other widget tests have a large
// one. Each must come out as large as the screen
// holds, frame and all, with its elements scrolling inside it exactly as they
// were: at their places, in their stacking and tab order, and working as
// before. Where windows are placed is for the tests on a real X server.

#include "circuits.h"
#include "circuitwindow.h"
#include "lamp.h"
#include "voltwise.h"
#include "windowsettest.h"

#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTest>

namespace {

struct Form
{
    QStringList stacking; // bottom to top
    QStringList tabOrder;
    QHash<QString, QRect> places;
};

// The window's elements, which scroll in a scroll area three levels up:
// they lie in its widget, which lies in its viewport.
QScrollArea *scrollAreaOf(QWidget *element)
{
    QWidget *content = element->parentWidget();
    return content && content->parentWidget()
        ? qobject_cast<QScrollArea *>(content->parentWidget()->parentWidget())
        : nullptr;
}

// The window's elements: the children of its form, which for the main
// window is its central widget.
QWidget *formOf(QWidget *window)
{
    auto *mainWindow = qobject_cast<QMainWindow *>(window);
    return mainWindow ? mainWindow->centralWidget() : window;
}

Form describe(QWidget *window, const QList<QWidget *> &elements)
{
    Form form;
    for (QObject *child : elements.first()->parent()->children()) {
        if (elements.contains(qobject_cast<QWidget *>(child)))
            form.stacking << child->objectName();
    }
    for (QWidget *element : elements)
        form.places.insert(element->objectName(), element->geometry());
    for (QWidget *widget = window->nextInFocusChain(); widget != window;
         widget = widget->nextInFocusChain()) {
        // Whatever else takes the focus by Tab, such as a scroll area, counts too.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled())
            form.tabOrder << widget->metaObject()->className() + QLatin1Char(' ')
                    + widget->objectName();
    }
    return form;
}

QList<QWidget *> elementsOf(QWidget *window)
{
    return formOf(window)->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

bool inSight(QWidget *element)
{
    const QScrollArea *scrollArea = scrollAreaOf(element);
    if (!scrollArea)
        return false;
    const QRect shown(element->mapTo(scrollArea->viewport(), QPoint()), element->size());
    return scrollArea->viewport()->rect().contains(shown);
}

} // namespace

class ScreenFitTest : public WindowSetTest
{
    Q_OBJECT

public:
    ScreenFitTest()
        : WindowSetTest(KeepAllHidden)
    {
    }

private slots:
    void initTestCase();

    void windowScrollsItsElementsAsTheyWere_data();
    void windowScrollsItsElementsAsTheyWere();
    void tabBringsTheNextButtonIntoSight();
    void switchKeysAndCloseStillWork_data();
    void switchKeysAndCloseStillWork();

private:
    QRect m_room;
};

void ScreenFitTest::initTestCase()
{
    WindowSetTest::initTestCase();
    m_room = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(m_room.width() < 814, "no window may fit on the screen");
}

void ScreenFitTest::windowScrollsItsElementsAsTheyWere_data()
{
    addProgramWindowRows();
}

void ScreenFitTest::windowScrollsItsElementsAsTheyWere()
{
    QFETCH(QString, window);
    QWidget *shown = programWindow(window);
    const QList<QWidget *> elements = elementsOf(shown);
    QVERIFY(elements.size() > 5);
    const Form before = describe(shown, elements);
    const QSize designed = shown->size();

    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    // As large as the screen holds, with room for the scroll bar across the
    // side that is cut where there is any.
    const int bar = shown->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize bars(designed.height() > m_room.height() ? bar : 0,
                     designed.width() > m_room.width() ? bar : 0);
    const QSize frame = shown->frameGeometry().size() - shown->size();
    QCOMPARE(shown->size(), (designed + bars).boundedTo(m_room.size() - frame));
    for (QWidget *element : elements) {
        QVERIFY2(scrollAreaOf(element), qPrintable(element->objectName()));
        QVERIFY2(element->isVisibleTo(shown), qPrintable(element->objectName()));
    }
    const Form after = describe(shown, elements);
    QCOMPARE(after.places, before.places);
    QCOMPARE(after.stacking, before.stacking);
    QCOMPARE(after.tabOrder, before.tabOrder);
}

void ScreenFitTest::tabBringsTheNextButtonIntoSight()
{
    fVoltwise->show();
    QVERIFY(QTest::qWaitForWindowActive(fVoltwise));
    QCOMPARE(QApplication::focusWidget(), fVoltwise->btShow1);
    QVERIFY(!inSight(fVoltwise->btShow2));
    QTest::keyClick(fVoltwise->btShow1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), fVoltwise->btShow2);
    QVERIFY(inSight(fVoltwise->btShow2));
}

void ScreenFitTest::switchKeysAndCloseStillWork_data()
{
    addCircuitRows();
}

void ScreenFitTest::switchKeysAndCloseStillWork()
{
    QFETCH(int, implementation);
    CircuitWindow *circuit = circuitWindow(implementation);
    circuit->show();
    QVERIFY(QTest::qWaitForWindowActive(circuit));
    auto *lampA = circuit->findChild<const Lamp *>(QStringLiteral("shA"));
    auto *lampB = circuit->findChild<const Lamp *>(QStringLiteral("shB"));
    QTest::keyClick(circuit, Qt::Key_A);
    QVERIFY(lampA->isLit());
    QTest::keyClick(circuit, Qt::Key_B);
    QVERIFY(lampB->isLit());
    // The focus is on Close, out of sight to the right, and Space works it.
    QCOMPARE(QApplication::focusWidget(), circuit->btClose);
    QTest::keyClick(circuit->btClose, Qt::Key_Space);
    QTRY_VERIFY(!circuit->isVisible());
}

WINDOWSET_TEST_MAIN(ScreenFitTest)
#include "tst_screenfit.moc"
