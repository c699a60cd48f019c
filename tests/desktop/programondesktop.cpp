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

namespace Desktop {

QString circuitForm(int which)
{
    return QString::fromLatin1(circuitEntry(which).name);
}

QString circuitTitle(int which)
{
    return QString::fromLatin1(circuitEntry(which).title);
}

int otherCircuit(int which)
{
    return which % circuits.size() + 1;
}

void addCircuitRows()
{
    QTest::addColumn<int>("which");
    for (const CircuitEntry &circuit : circuits)
        QTest::addRow("implementation %d", circuit.number) << circuit.number;
}

QString litLamps(int which, bool a, bool b)
{
    const Circuit::Levels levels = circuitEntry(which).network(a, b);
    const bool lit[] = {levels.a, levels.b, levels.out1, levels.out2, levels.out};
    QStringList names;
    for (int i = 0; i < 5; ++i) {
        if (lit[i])
            names << QLatin1String(lamps[i].name);
    }
    return names.join(QLatin1Char(' '));
}

Switch switchIn(int which, int index)
{
    const QString window = circuitForm(which);
    const auto place = [&](const char *a, const char *b) {
        return designed(window, QLatin1String(index == 0 ? a : b));
    };
    Switch sw;
    sw.name = index == 0 ? "A" : "B";
    sw.hotArea = place("imSw1", "imSw2");
    sw.stem = place("shSw1a", "shSw2a");
    sw.lever = place("shSw1b", "shSw2b");
    sw.contacts[0] = place("Shape13", "Shape12");
    sw.contacts[1] = place("Shape14", "Shape11");
    sw.stemTop[0] = sw.stem.top();
    sw.leverTop[0] = sw.lever.top();
    sw.leverTop[1] = sw.contacts[0].top() - sw.lever.height();
    sw.stemTop[1] = sw.leverTop[1] - sw.stem.height();
    sw.firstRow = sw.stem.top() - 2;
    sw.lastRow = sw.contacts[0].top() - 1;
    return sw;
}

QString switchPicture(const QImage &client, const Switch &sw)
{
    QStringList faults[2];
    for (int closed = 0; closed < 2; ++closed) {
        QStringList &fault = faults[closed];
        const int stemTop = sw.stemTop[closed], leverTop = sw.leverTop[closed];
        const QRect &stem = sw.stem, &lever = sw.lever;
        // Only the lever crosses the first column; the stem stands over both.
        const int leverColumn = lever.left() + 3, stemColumn = stem.left() + 2;
        const auto expect = [&](int x, int y, bool dark) {
            const QRgb pixel = client.pixel(x, y);
            if (pixel != (dark ? black : white))
                fault << QStringLiteral("(%1,%2) is %3").arg(x).arg(y).arg(rgb(pixel));
        };
        for (int y = sw.firstRow; y <= sw.lastRow; ++y) {
            const bool onLever = y >= leverTop && y < leverTop + lever.height();
            const bool onStem = y >= stemTop && y < stemTop + stem.height();
            expect(leverColumn, y, onLever);
            expect(stemColumn, y, onLever || onStem);
        }
        const int leverRow = leverTop + lever.height() / 2;
        for (int x = lever.left() - 1; x <= lever.right() + 1; ++x)
            expect(x, leverRow, x >= lever.left() && x <= lever.right());
        const int stemRow = stemTop + stem.height() / 2;
        for (int x = stem.left() - 1; x <= stem.right() + 1; ++x)
            expect(x, stemRow, x >= stem.left() && x <= stem.right());
        if (fault.isEmpty())
            return closed ? QStringLiteral("closed") : QStringLiteral("open");
    }
    return QStringLiteral("neither open (%1) nor closed (%2)")
        .arg(faults[0].mid(0, 3).join(", "), faults[1].mid(0, 3).join(", "));
}

QString lampPicture(const QImage &client, const Lamp &lamp, int window)
{
    const QRect disc = designed(circuitForm(window), lamp.element);
    const QRect patch(disc.topLeft() + QPoint(disc.width() / 2 - 8, disc.height() / 2 - 8),
                      QSize(17, 17));
    const auto colored = [&](int x, int y) { return client.pixel(x, y) == lamp.color; };
    int colors = 0, whites = 0, others = 0, undiagonal = 0;
    QRgb other = 0;
    for (int y = patch.top(); y <= patch.bottom(); ++y) {
        for (int x = patch.left(); x <= patch.right(); ++x) {
            const QRgb pixel = client.pixel(x, y);
            if (pixel == lamp.color) {
                ++colors;
                const bool diagonal = colored(x - 1, y - 1) || colored(x + 1, y + 1)
                    || colored(x - 1, y + 1) || colored(x + 1, y - 1);
                const bool straight = (colored(x - 1, y) && colored(x + 1, y))
                    || (colored(x, y - 1) && colored(x, y + 1));
                undiagonal += !diagonal || straight;
            } else if (pixel == white) {
                ++whites;
            } else {
                ++others, other = pixel;
            }
        }
    }
    if (colors == patch.width() * patch.height())
        return QStringLiteral("lit");
    if (others == 0 && colors > 0 && undiagonal == 0)
        return QStringLiteral("dark");
    return QStringLiteral("%1 of %2 (%3 off the diagonals), %4 white, %5 other such as %6")
        .arg(colors)
        .arg(rgb(lamp.color))
        .arg(undiagonal)
        .arg(whites)
        .arg(others)
        .arg(rgb(other));
}

QString circuitPicture(const Window &window, int which)
{
    const QImage client = grab(window.client);
    QStringList parts;
    for (int index : {0, 1}) {
        const Switch sw = switchIn(which, index);
        parts << QStringLiteral("switch %1 %2").arg(sw.name, switchPicture(client, sw));
    }
    for (const Lamp &lamp : lamps)
        parts << QStringLiteral("%1 %2").arg(lamp.name, lampPicture(client, lamp, which));
    return parts.join(QStringLiteral(", "));
}

QString expectedPicture(bool a, bool b, const QString &lit)
{
    const QStringList on = lit.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto state = [](bool closed) { return closed ? "closed" : "open"; };
    QStringList parts{QStringLiteral("switch A %1").arg(state(a)),
                      QStringLiteral("switch B %1").arg(state(b))};
    for (int i = 0; i < 5; ++i)
        parts << QStringLiteral("%1 %2").arg(lamps[i].name,
                                             on.contains(lamps[i].name) ? "lit" : "dark");
    return parts.join(QStringLiteral(", "));
}

QString circleFault(const QImage &client, const QRect &square)
{
    const int margin = square.width() / 10;
    const auto blackRun = [&](int y) {
        int left = -1, right = -1;
        for (int x = square.left() + margin; x <= square.right() - margin; ++x) {
            if (client.pixel(x, y) == black) {
                if (left < 0)
                    left = x;
                right = x;
            }
        }
        return qMakePair(left, right);
    };
    const auto top = blackRun(square.top()), bottom = blackRun(square.bottom());
    if (top.first < 0 || bottom.first < 0)
        return QStringLiteral("no outline on the top or bottom row");
    if (blackRun(square.top() - 1).first >= 0 || blackRun(square.bottom() + 1).first >= 0)
        return QStringLiteral("black just above or below the square");
    const int twiceCentre = square.left() + square.right();
    if (top.first + top.second != twiceCentre || bottom.first + bottom.second != twiceCentre) {
        return QStringLiteral("outline spans x %1-%2 on top, %3-%4 at the bottom")
            .arg(top.first)
            .arg(top.second)
            .arg(bottom.first)
            .arg(bottom.second);
    }
    return {};
}

QString buttonFault(const QImage &client, const QRect &button, QRgb background)
{
    const QPoint middle = button.center();
    const struct
    {
        QPoint edge, outside;
    } sides[] = {
        {{middle.x(), button.top()}, {middle.x(), button.top() - 1}},
        {{middle.x(), button.bottom()}, {middle.x(), button.bottom() + 1}},
        {{button.left(), middle.y()}, {button.left() - 1, middle.y()}},
        {{button.right(), middle.y()}, {button.right() + 1, middle.y()}},
    };
    for (const auto &side : sides) {
        const QRgb edge = client.pixel(side.edge), outside = client.pixel(side.outside);
        if (edge == background || outside != background) {
            return QStringLiteral("at %1,%2 the edge is %3 and outside it %4")
                .arg(side.edge.x())
                .arg(side.edge.y())
                .arg(rgb(edge), rgb(outside));
        }
    }
    return {};
}

} // namespace Desktop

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
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1600, 1000));
    m_program.setProgram(program);
    m_program.setProcessChannelMode(QProcess::MergedChannels);
}

void ProgramOnDesktop::init()
{
    QVERIFY(hover(restingPlace));
    m_program.start();
    QVERIFY2(m_program.waitForStarted(responseMs), qPrintable(m_program.errorString()));
    const auto main = waitForWindow(mainTitle);
    QVERIFY2(main, "the main window never appeared");
    m_main = *main;
    // Until the window manager has framed the window, it may still move it.
    QVERIFY(QTest::qWaitFor([&] { return !frameExtents(m_main).isNull(); }, responseMs));
    QVERIFY2(waitUntilActive(m_main), "the main window never got the input focus");

    // The menu bar ends in a line across the window, right of its titles.
    const auto menuBarDrawn = [&] {
        const QImage client = grab(m_main.client);
        m_menuHeight = 0;
        for (int y = 1; y < 60 && !m_menuHeight; ++y) {
            if (client.pixel(600, y) != client.pixel(600, 0))
                m_menuHeight = y + 1;
        }
        return m_menuHeight > 10 && client.pixel(600, 0) != black;
    };
    QVERIFY2(QTest::qWaitFor(menuBarDrawn, responseMs), "the menu bar was never drawn");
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
    const QString path = QDir::current().absoluteFilePath(
        QStringLiteral("%1-%2.png").arg(QCoreApplication::applicationName(), tag));
    if (grab(QRect(0, 0, 1600, 1000)).save(path))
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
    auto window = waitForWindow(circuitTitle(which));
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
                if (window.overrideRedirect && windowType(window).contains("MENU"))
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
