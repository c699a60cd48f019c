// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowsettest.h"

#include "voltwise.h"
#include "windowset.h"

#ifndef VOLTWISE_FORM_GEOMETRY
#error "VOLTWISE_FORM_GEOMETRY must name the table that the build makes from the forms"
#endif

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QRect>
#include <QTest>
#include <QWidget>

QHash<QString, QRect> formGeometry()
{
    QFile file(QStringLiteral(VOLTWISE_FORM_GEOMETRY));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("%s: %s", qPrintable(file.fileName()), qPrintable(file.errorString()));
    QHash<QString, QRect> rows;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char(' '));
        const QString key = fields.value(0) + QLatin1Char(' ') + fields.value(1);
        if (fields.size() != 6 || rows.contains(key))
            qFatal("Not a row of its own in %s: %s", qPrintable(file.fileName()), qPrintable(line));
        rows.insert(
            key, QRect(fields[2].toInt(), fields[3].toInt(), fields[4].toInt(), fields[5].toInt()));
    }
    return rows;
}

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
    setUpApplication(*qApp);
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
