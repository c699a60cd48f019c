// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef WINDOWSETTEST_H
#define WINDOWSETTEST_H

#include <QObject>

#include <memory>

class WindowSet;

// The base of the widget tests that work the program's windows. Every test
// function gets a window set of its own, made as at start-up, so that it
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

protected slots:
    void initTestCase();
    void init();
    void cleanup();

private:
    const MainWindow m_mainWindow;
    std::unique_ptr<WindowSet> m_windows;
};

#endif
