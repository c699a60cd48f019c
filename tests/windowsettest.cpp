// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowsettest.h"

#include "circuitwindow.h"
#include "startup.h"
#include "voltwise.h"
#include "windowset.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

// Finds the program's windows and switches for the widget tests, and gives each test function a
// fresh WindowSet between init() and cleanup(). The program itself is set up once, in
// initTestCase(), before the first set is made.
QDialog *window(int circuit)
{
    return circuitWindow(circuit);
}

// An unknown name ends the test program through qFatal(), so callers need no check for it.
QWidget *programWindow(const QString &name)
{
    if (name == fVoltwise->objectName())
        return fVoltwise;
    for (const CircuitEntry &circuit : circuits) {
        if (name == QLatin1String(circuit.name))
            return circuit.window();
    }
    qFatal("The program has no window %s", qPrintable(name));
}

QPoint switchPoint(const QWidget *window, char name)
{
    const auto *area = window->findChild<const QWidget *>(name == 'A' ? "imSw1" : "imSw2");
    if (!area)
        qFatal("No hot area for switch %c", name);
    // A geometry at (10, 20) of 30 by 40 pixels gives (24, 39), in the coordinates of the area's
    // parent.
    return area->geometry().center();
}

WindowSetTest::WindowSetTest(MainWindow mainWindow)
    : m_mainWindow(mainWindow)
{
}

// Defaulted here, where WindowSet is a complete type, as the unique_ptr needs to delete it.
WindowSetTest::~WindowSetTest() = default;

void WindowSetTest::initTestCase()
{
    setUpProgram(*qApp, {QStringLiteral("en")});
}

void WindowSetTest::init()
{
    m_windows = std::make_unique<WindowSet>();
    if (m_mainWindow == ShowMainWindow) {
        fVoltwise->show();
        // On failure this leaves only init(); a derived init() that called it runs on.
        QVERIFY(QTest::qWaitForWindowExposed(fVoltwise));
    }
}

void WindowSetTest::cleanup()
{
    // Without this, init() would build the next set while the old one still existed.
    m_windows.reset();
}

void WindowSetTest::addWindowColumn()
{
    QTest::addColumn<int>("implementation");
}

void WindowSetTest::addCircuitRows()
{
    // Adds the column itself, so a _data() function calls this or addWindowColumn(), not both.
    addWindowColumn();
    for (const CircuitEntry &circuit : circuits)
        QTest::addRow("implementation %d", circuit.number) << circuit.number;
}

void WindowSetTest::addProgramWindowRows()
{
    QTest::addColumn<QString>("window");
    // Must equal the main window's object name, by which programWindow() finds it.
    QTest::newRow("explanation window") << QStringLiteral("fVoltwise");
    for (const CircuitEntry &circuit : circuits)
        QTest::addRow("implementation %d", circuit.number) << QString::fromLatin1(circuit.name);
}
