// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowsettest.h"

#include "circuits.h"
#include "startup.h"
#include "voltwise.h"
#include "windowset.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

QPoint switchPoint(const QWidget *window, char name)
{
    const auto *area = window->findChild<const QWidget *>(name == 'A' ? "imSw1" : "imSw2");
    if (!area)
        qFatal("No hot area for switch %c", name);
    return area->geometry().center();
}

WindowSetTest::WindowSetTest(MainWindow mainWindow)
    : m_mainWindow(mainWindow)
{
}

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
        QVERIFY(QTest::qWaitForWindowExposed(fVoltwise));
    }
}

void WindowSetTest::cleanup()
{
    m_windows.reset();
}

void WindowSetTest::addWindowColumn()
{
    QTest::addColumn<int>("implementation");
}

void WindowSetTest::addCircuitRows()
{
    addWindowColumn();
    for (const CircuitEntry &circuit : circuits)
        QTest::addRow("implementation %d", circuit.number) << circuit.number;
}
