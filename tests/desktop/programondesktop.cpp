// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programondesktop.h"

#include "circuits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#ifndef VOLTWISE_PROGRAM
#error "VOLTWISE_PROGRAM must name the program under test"
#endif

using namespace Desktop;

void ProgramOnDesktop::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
             "run through with-desktop.sh, which provides an X display");
    // Another build can stand in for the one this test was built with.
    const QString program = qEnvironmentVariable("VOLTWISE_PROGRAM",
                                                 QStringLiteral(VOLTWISE_PROGRAM));
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
    for (const char *tool : {"xdotool", "xwininfo", "xprop"}) {
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing (Debian packages xdotool, x11-utils)")
                                .arg(QString::fromLatin1(tool))));
    }
    m_screen = QGuiApplication::primaryScreen()->geometry();
    m_program.setProgram(program);
    m_program.setProcessChannelMode(QProcess::MergedChannels);
}

void ProgramOnDesktop::init()
{
    startProgram();
    if (!QTest::currentTestFailed() && underWine())
        measureWindowsFrame();
    // Qt Test calls no cleanup() after a failed init().
    if (QTest::currentTestFailed())
        cleanup();
}

void ProgramOnDesktop::startProgram()
{
    QVERIFY(hover(restingPlace()));
    m_program.start();
    QVERIFY2(m_program.waitForStarted(responseMs), qPrintable(m_program.errorString()));
    // In the language of a translation that the test has installed, if any.
    const auto main = waitForFramed(QCoreApplication::translate("fVoltwise", qPrintable(mainTitle)),
                                    underWine() ? wineStartMs : responseMs);
    QVERIFY2(main, "the main window never appeared");
    m_main = *main;
    QVERIFY2(waitUntilActive(m_main), "the main window never got the input focus");

    const auto menuBarDrawn = [&] {
        const QImage client = grab(m_main.client);
        m_menuHeight = menuHeightOf(client);
        return m_menuHeight > 10 && client.pixel(600, 0) != black;
    };
    QVERIFY2(QTest::qWaitFor(menuBarDrawn, responseMs), "the menu bar was never drawn");
}

// A title bar and borders as Windows draws them, scaled as far as 150 %,
// measured on the main window at its designed place: so only init() measures
// it, not a test that starts the program where the window may be moved.
void ProgramOnDesktop::measureWindowsFrame()
{
    m_windowsFrame = m_main.client.topLeft() - designed("fVoltwise", "fVoltwise").topLeft();
    QVERIFY2(m_windowsFrame.x() >= 0 && m_windowsFrame.x() <= 12 && m_windowsFrame.y() >= 18
                 && m_windowsFrame.y() <= 48,
             qPrintable(QStringLiteral("the main window's client lies %1,%2 from its place")
                            .arg(m_windowsFrame.x())
                            .arg(m_windowsFrame.y())));
}

QPoint ProgramOnDesktop::placeOf(const Window &window) const
{
    return underWine() ? window.client.topLeft() - m_windowsFrame : frameOf(window).topLeft();
}

void ProgramOnDesktop::cleanup()
{
    if (QTest::currentTestFailed()) {
        saveScreen();
        // A drag may have stopped half way.
        xdotool({"mouseup", "1"});
        const QByteArray output = m_program.readAll();
        if (!output.isEmpty())
            qInfo("The program said:\n%s", output.constData());
    }
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished(responseMs);
    }
    m_program.readAll();
    // The next test must not find this run's windows.
    QVERIFY(QTest::qWaitFor([] { return programWindows().isEmpty(); }, responseMs));
}

void ProgramOnDesktop::saveScreen()
{
    QString tag = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        tag += QLatin1Char('-') + QString::fromLatin1(QTest::currentDataTag());
    tag.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    // Runs on screens of other sizes may share the folder.
    const QString path = QDir::current().absoluteFilePath(
        QStringLiteral("%1-%2x%3-%4.png")
            .arg(QCoreApplication::applicationName())
            .arg(m_screen.width())
            .arg(m_screen.height())
            .arg(tag));
    if (grab(m_screen).save(path))
        qInfo("The screen at the failure: %s", qPrintable(path));
}

QPoint ProgramOnDesktop::showButton(int which) const
{
    return belowMenu(designed("fVoltwise", circuitEntry(which).showButton).center());
}

std::optional<Window> ProgramOnDesktop::showCircuit(int which)
{
    if (!click(showButton(which)))
        return std::nullopt;
    // In the language of a translation that the test has installed, if any.
    auto window = waitForWindow(
        QCoreApplication::translate("CircuitWindow", qPrintable(circuitTitle(which))));
    if (!window || !waitUntilActive(*window))
        return std::nullopt;
    // Shown means drawn: both switches can be told open or closed.
    const auto drawn = [&] {
        const QImage client = grab(window->client);
        for (int index : {0, 1}) {
            if (switchPicture(client, switchIn(which, index)).contains(QLatin1Char(' ')))
                return false;
        }
        return true;
    };
    if (!QTest::qWaitFor(drawn, responseMs))
        return std::nullopt;
    return window;
}

QString ProgramOnDesktop::menuTitleCentreFault(const QString &title, QPoint *centre)
{
    const QImage client = grab(m_main.client);
    const QRect bar(0, 2, client.width(), m_menuHeight - 4);
    const auto words = inkRuns(client, bar, Qt::Horizontal, 8);
    const QStringList titles{QStringLiteral("File"), QStringLiteral("Help")};
    if (words.size() != titles.size())
        return QStringLiteral("%1 titles in the menu bar instead of %2")
            .arg(words.size())
            .arg(titles.size());
    const int index = titles.indexOf(title);
    for (int i = 0; i < titles.size(); ++i) {
        const QRect area(words[i].first - 1, bar.top(), words[i].second - words[i].first + 3,
                         bar.height());
        const QString fault = textDifference(client, area, titles[i], programFont());
        if (!fault.isEmpty())
            return QStringLiteral("menu title %1: %2").arg(i + 1).arg(fault);
        if (i == index)
            *centre = m_main.client.topLeft() + area.center();
    }
    return {};
}

QList<QPoint> ProgramOnDesktop::openMenu(const QString &title, const QStringList &items)
{
    QPoint titleCentre;
    const QString titleFault = menuTitleCentreFault(title, &titleCentre);
    if (!titleFault.isEmpty()) {
        qWarning("%s", qPrintable(titleFault));
        return {};
    }
    if (!click(titleCentre))
        return {};
    std::optional<Window> popup;
    const bool opened = QTest::qWaitFor(
        [&] {
            for (const Window &window : programWindows()) {
                if (isPopup(window, "MENU"))
                    popup = window;
            }
            return bool(popup);
        },
        responseMs);
    if (!opened) {
        qWarning("no menu opened under \"%s\"", qPrintable(title));
        return {};
    }
    // A menu drops down from its title.
    if (qAbs(popup->client.top() - (m_main.client.top() + m_menuHeight)) > 2
        || popup->client.left() > titleCentre.x()) {
        qWarning("the \"%s\" menu opened away from its title, at %d,%d", qPrintable(title),
                 popup->client.left(), popup->client.top());
        return {};
    }
    QString fault;
    QList<QPoint> centres;
    const bool itemsShown = QTest::qWaitFor(
        [&] {
            const QImage menu = grab(popup->client);
            const QRect inside = menu.rect().adjusted(3, 3, -3, -3);
            const auto rows = inkRuns(menu, inside, Qt::Vertical, 4);
            if (rows.size() != items.size()) {
                fault = QStringLiteral("%1 items instead of %2").arg(rows.size()).arg(items.size());
                return false;
            }
            centres.clear();
            for (int i = 0; i < items.size(); ++i) {
                const QRect row(inside.left(), rows[i].first - 1, inside.width(),
                                rows[i].second - rows[i].first + 3);
                fault = textDifference(menu, row, items[i], programFont());
                if (!fault.isEmpty())
                    return false;
                centres << popup->client.topLeft() + row.center();
            }
            return true;
        },
        responseMs);
    if (!itemsShown) {
        qWarning("the \"%s\" menu: %s", qPrintable(title), qPrintable(fault));
        return {};
    }
    return centres;
}
