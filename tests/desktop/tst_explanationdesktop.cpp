// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The explanation window of the built program on a real X desktop, driven
// only through the input devices and judged only by what the screen shows:
// the window alone at start-up, its menus and message boxes, and the ways the
// program ends.

#include "circuits.h"
#include "programondesktop.h"

#include <QTest>

using namespace Desktop;

// Checks the program's start-up, its Help menu boxes and its exits by reading window lists and
// screen pixels and by sending clicks and key presses. The base class supplies the main window,
// the running process and the menu bar's height, which the tests share. Expected places come from
// the form's design, whose rows begin below the menu bar, so the menu height is added wherever a
// form position is looked up in the client area. The two data-driven tests take one table row per
// run.
class ExplanationDesktopTest : public ProgramOnDesktop
{
    Q_OBJECT

private slots:
    void startsWithTheMainWindowAlone();
    void spaceOnStartShowsTheFirstCircuit();
    void menuOpensMessageBoxes_data();
    void menuOpensMessageBoxes();
    void exitsCleanly_data();
    void exitsCleanly();
};

void ExplanationDesktopTest::startsWithTheMainWindowAlone()
{
    QCOMPARE(namesOf(programWindows()), QStringList{mainTitle});
    const QRect designedWindow = designed("fVoltwise", "fVoltwise");
    QCOMPARE(placeOf(m_main), designedWindow.topLeft());
    QCOMPARE(m_main.client.size(), designedWindow.size() + QSize(0, m_menuHeight));

    QPoint centre;
    const QString titles = menuTitleCentreFault(QStringLiteral("File"), &centre);
    QVERIFY2(titles.isEmpty(), qPrintable(titles));

    const QImage client = grab(m_main.client);
    // The grab covers the whole client area, menu bar included, so the form point moves down by
    // the menu's height before its pixel is read.
    const QRgb background = client.pixel(
        designedPoint("fVoltwise", "StaticText1", TopRight, {121, 20}) + QPoint(0, m_menuHeight));
    for (const CircuitEntry &circuit : circuits) {
        const QRect button = designed("fVoltwise", circuit.showButton);
        const QString fault = buttonFault(client, button.translated(0, m_menuHeight), background);
        QVERIFY2(fault.isEmpty(),
                 qPrintable(QStringLiteral("Show button at %1,%2: %3")
                                .arg(button.x())
                                .arg(button.y())
                                .arg(fault)));
    }
}

void ExplanationDesktopTest::spaceOnStartShowsTheFirstCircuit()
{
    QVERIFY(press(QStringLiteral("space")));
    QVERIFY(waitForWindow(circuitTitle(circuits.first().number)));
    // Looked up without waiting, once the first circuit is up: this rules out only windows open at
    // that moment.
    for (const CircuitEntry &circuit : circuits.mid(1))
        QVERIFY(!windowNamed(circuitTitle(circuit.number)));
}

void ExplanationDesktopTest::menuOpensMessageBoxes_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Help > Help") << 0 << QStringLiteral("\"Voltwise\" Help");
    QTest::newRow("Help > About") << 1 << QStringLiteral("About \"Voltwise\"");
}

void ExplanationDesktopTest::menuOpensMessageBoxes()
{
    QFETCH(int, item);
    QFETCH(QString, caption);
    const QStringList items{QStringLiteral("Help"), QStringLiteral("About")};

    // The points come back in the order of the names passed, so the row's item number picks the
    // entry: 0 is Help, 1 is About.
    const QList<QPoint> menu = openMenu(QStringLiteral("Help"), items);
    QVERIFY(!menu.isEmpty());
    QVERIFY(click(menu[item]));

    const auto box = waitForWindow(caption);
    QVERIFY2(box, qPrintable(caption));
    QVERIFY(waitUntilActive(*box));

    // The buttons sit in the bottom row of the box: below the text, find the
    // spans that are not the box's background.
    QList<QPair<int, int>> buttons;
    int bottom = 0;
    // Grabs anew on each try, because the box can be listed before its contents are painted.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QImage image = grab(box->client);
            const QRgb background = image.pixel(2, image.height() - 2);
            // Zero means that no row differing from the background was found; the span loop below
            // then does not run and the wait goes on.
            bottom = 0;
            for (int y = image.height() - 1; y > 0 && !bottom; --y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixel(x, y) != background) {
                        bottom = y;
                        break;
                    }
                }
            }
            // Spans from an earlier try must not be counted again.
            buttons.clear();
            // Slightly above the lowest differing row, so the scan crosses the button rather than
            // its bottom edge.
            const int y = bottom - 3;
            for (int x = 0; bottom && x < image.width(); ++x) {
                if (image.pixel(x, y) == background)
                    continue;
                // A gap of even one background pixel starts a new span. Differing pixels at 100 to
                // 174 give the single span {100, 174}, which is 74 across and is clicked at x =
                // 137.
                if (buttons.isEmpty() || x > buttons.last().second + 1)
                    buttons.append({x, x});
                else
                    buttons.last().second = x;
            }
            return !buttons.isEmpty();
        },
        responseMs));
    QCOMPARE(buttons.size(), 1);
    QVERIFY2(buttons[0].second - buttons[0].first > 40, "the button is too narrow to be one");

    // Image coordinates count from the client area's corner, so adding that corner gives the
    // screen point.
    QVERIFY(click(box->client.topLeft()
                  + QPoint((buttons[0].first + buttons[0].second) / 2, bottom - 8)));
    QVERIFY2(waitUntilGone(caption), "OK did not close the box");
    QVERIFY(waitUntilActive(m_main));
    // The main window takes clicks again.
    QVERIFY(showCircuit(circuits.first().number));
}

void ExplanationDesktopTest::exitsCleanly_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("File > Exit") << true;
    QTest::newRow("title bar close button") << false;
}

void ExplanationDesktopTest::exitsCleanly()
{
    QFETCH(bool, fromMenu);
    if (fromMenu) {
        const QList<QPoint> menu = openMenu(QStringLiteral("File"), {QStringLiteral("Exit")});
        QVERIFY(!menu.isEmpty());
        QVERIFY(click(menu[0]));
    } else {
        QVERIFY(click(closeButtonOf(m_main)));
    }
    QVERIFY2(m_program.waitForFinished(2000), "still running two seconds later");
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);
}

QTEST_MAIN(ExplanationDesktopTest)
#include "tst_explanationdesktop.moc"
