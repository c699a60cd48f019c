// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef WINDOWSETTEST_H
#define WINDOWSETTEST_H

#include "formtable.h"
#include "startup.h"

#include <QApplication>
#include <QObject>
#include <QPoint>
#include <QTest>

#include <memory>

class QWidget;
class WindowSet;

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
