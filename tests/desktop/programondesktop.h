// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef PROGRAMONDESKTOP_H
#define PROGRAMONDESKTOP_H

#include "desktop.h"

#include <QObject>
#include <QProcess>
#include <QSize>

namespace Desktop {

// ---------------------------------------------------------------------------
// The circuit windows' drawing, in client coordinates of either window

struct Lamp
{
    const char *name;
    QPoint topLeft[2]; // in window 1 and window 2
    QRgb color;
};

const Lamp lamps[] = {
    {"A", {{167, 48}, {167, 48}}, qRgb(0, 255, 0)},
    {"B", {{167, 199}, {167, 199}}, qRgb(0, 255, 0)},
    {"Out1", {{558, 62}, {559, 62}}, qRgb(255, 255, 0)},
    {"Out2", {{558, 185}, {559, 185}}, qRgb(255, 255, 0)},
    {"Out", {{788, 122}, {788, 122}}, qRgb(255, 0, 0)},
};
constexpr int lampSize = 50;

struct Switch
{
    const char *name;
    QRect hotArea;
    int stemTop[2]; // open, closed
    int leverTop[2];
    int firstRow, lastRow; // the rows the moving pieces can cover, and a margin
    QPoint contacts[2];
};

const Switch switches[] = {
    {"A", {80, 40, 56, 28}, {46, 51}, {56, 61}, 44, 65, {{91, 66}, {116, 66}}},
    {"B", {80, 192, 56, 28}, {198, 204}, {208, 214}, 196, 218, {{91, 219}, {116, 219}}},
};
constexpr QRect stem(107, 0, 5, 10); // x and size; the top moves
constexpr QRect lever(92, 0, 35, 5);
// Only the lever crosses this column; the stem stands over both.
constexpr int leverColumn = 95;
constexpr int stemColumn = 109;

const QRect showButtons[] = {{712, 280, 94, 31}, {712, 656, 94, 31}}; // below the menu bar
const QRect closeButton(1088, 288, 94, 32);
const QSize circuitClientSize(1196, 338);
const QPoint circuitFramePlaces[] = {{215, 268}, {266, 152}};

// "open", "closed", or what is wrong with the switch's picture.
QString switchPicture(const QImage &client, const Switch &sw);

// "lit", "dark", or what the lamp's middle shows instead. Dark is a
// cross-hatch of diagonal lines: every coloured pixel continues along a
// diagonal, and none is the middle of three in a row or a column (which
// lines across or down, or a solid patch, would make).
QString lampPicture(const QImage &client, const Lamp &lamp, int window);

// Everything the switches and lamps show, as one line to compare.
QString circuitPicture(const Window &window, int which);

// `lit` names the lamps that are on.
QString expectedPicture(bool a, bool b, const QString &lit);

// A lamp or contact dot: its black outline touches the top and bottom of its
// square, centred between the sides. Only the middle of each row is looked
// at, since wires and labels come close to the sides.
QString circleFault(const QImage &client, const QRect &square);

// A push button's outline lies on its rectangle's edges, with the plain
// background just outside.
QString buttonFault(const QImage &client, const QRect &button, QRgb background);

} // namespace Desktop

// The base of the tests of the program's windows on the desktop. Every test
// function starts the program anew and finds its main window drawn, with
// the input focus, and its menu bar's height measured; the program is ended
// after it, and a failure leaves a picture of the screen behind.
class ProgramOnDesktop : public QObject
{
    Q_OBJECT

protected slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    QPoint belowMenu(QPoint p) const
    {
        return m_main.client.topLeft() + QPoint(0, m_menuHeight) + p;
    }
    QPoint showButton(int which) const;
    // Clicks the Show button and waits until the circuit window is drawn.
    std::optional<Desktop::Window> showCircuit(int which);
    // Opens a menu by clicking its title and checks that it holds exactly
    // these items; gives the items' centres on the screen, or nothing if it
    // fails.
    QList<QPoint> openMenu(const QString &title, const QStringList &items);
    // Finds the menu title by its text in the menu bar.
    QString menuTitleCentreFault(const QString &title, QPoint *centre);

    QProcess m_program;
    Desktop::Window m_main;
    int m_menuHeight = 0;

private:
    void saveScreen();
};

#endif
