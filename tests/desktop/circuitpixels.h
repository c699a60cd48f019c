// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CIRCUITPIXELS_H
#define CIRCUITPIXELS_H

// The circuits as the desktop tests know them, and what a circuit window
// shows, read from the screen's pixels: the switches' pieces, the lamps, the
// contact dots and the buttons, at the places the forms give them.

#include "desktop.h"

#include <QImage>
#include <QRect>
#include <QString>

namespace Desktop {

// ---------------------------------------------------------------------------
// The circuits, by their numbers in the program's table of them
// (circuit/circuits.h), from 1 as the widget tests count them

// The circuit window's name in the forms' table ("fXOR1") and its title.
QString circuitForm(int which);
QString circuitTitle(int which);

// The next circuit after this one in the table, the first after the last.
int otherCircuit(int which);

// The column "which" of a _data() function, and one row per circuit in it.
void addCircuitRows();

// The lamps that the circuit's gate network lights for the switches, as
// expectedPicture() takes them: "A Out1 Out".
QString litLamps(int which, bool a, bool b);

// ---------------------------------------------------------------------------
// What the circuit windows show

// In client coordinates of any circuit window.

struct Lamp
{
    const char *name;
    const char *element;
    QRgb color;
};

const Lamp lamps[] = {
    {"A", "shA", qRgb(0, 255, 0)},         {"B", "shB", qRgb(0, 255, 0)},
    {"Out1", "shOut1", qRgb(255, 255, 0)}, {"Out2", "shOut2", qRgb(255, 255, 0)},
    {"Out", "shOut", qRgb(255, 0, 0)},
};

struct Switch
{
    const char *name;
    QRect hotArea;
    QRect stem, lever; // open, as designed; only their tops move
    int stemTop[2]; // open, closed
    int leverTop[2];
    int firstRow, lastRow; // the rows the moving pieces can cover, and a margin
    QRect contacts[2];
};

// Switch A (0) or B (1) of the circuit window, as the forms place it.
// Closed, the lever rests on the contacts and the stem on the lever.
Switch switchIn(int which, int index);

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

#endif
