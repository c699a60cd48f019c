// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef WINDOWSETTEST_H
#define WINDOWSETTEST_H

#include "circuits.h"
#include "formtable.h"
#include "startup.h"

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QObject>
#include <QPoint>
#include <QTest>

#include <memory>

class WindowSet;

// What the widget tests share of the running windows. Circuits are counted
// as the table of circuits numbers them, from 1.

// The colours that the forms fix: the circuit panel, wires and outlines, the
// lamps of the inputs, of the intermediate gates and of the output, the memos.
const QColor black(0, 0, 0), white(255, 255, 255), lime(0, 255, 0), yellow(255, 255, 0),
    red(255, 0, 0), cream(255, 251, 240);

// The circuit window with this number.
QDialog *window(int circuit);

// The element of that name in the circuit window, which must be there.
template<typename T = QWidget>
T *element(int circuit, const char *name)
{
    T *found = window(circuit)->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("No element %s in circuit window %d", name, circuit);
    return found;
}

// Any of the program's windows by its object name: "fVoltwise", "fXOR1".
QWidget *programWindow(const QString &name);

// The middle of the hot area of switch 'A' or 'B' in a circuit window: a
// click there works the switch, wherever the form puts it.
QPoint switchPoint(const QWidget *window, char name);

// The base of the widget tests that work the program's windows, started as
// main() starts them in English. Every test function gets a window set of
// its own, made as at start-up, screen fit and all, so that it
// passes alone and after any other (any-order.sh checks that). A test class
// that needs more adds its own initTestCase(), init() or cleanup() and calls
// these from it.
class WindowSetTest : public QObject
{
    Q_OBJECT

public:
    ~WindowSetTest() override;

protected:
    enum MainWindow { ShowMainWindow, KeepAllHidden };
    explicit WindowSetTest(MainWindow mainWindow = ShowMainWindow);

    // The column "implementation" of a _data() function, and one row per
    // circuit in it.
    static void addWindowColumn();
    static void addCircuitRows();
    // The column "window", every window's object name, and one row per window:
    // the explanation window, then the circuit windows.
    static void addProgramWindowRows();

protected slots:
    void initTestCase();
    void init();
    void cleanup();

private:
    const MainWindow m_mainWindow;
    std::unique_ptr<WindowSet> m_windows;
};

// The main() of a widget test: Qt starts as in the program's own main().
#define WINDOWSET_TEST_MAIN(TestObject) \
    int main(int argc, char *argv[]) \
    { \
        prepareStartUp(argc, argv); \
        QApplication application(argc, argv); \
        TestObject test; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&test, argc, argv); \
    }

#endif
