// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CIRCUITS_H
#define CIRCUITS_H

#include <QList>

class CircuitWindow;

// One row per circuit window, in the order the window set creates them after
// the explanation window. A new circuit is a new row here, its window class
// and form, and in the explanation window a Show button with its slot.
struct CircuitEntry
{
    int number; // as in "Implementation 1"
    const char *showButton; // the explanation window's button that shows it
    const char *title;
    // The window through its global instance, which create() sets before the
    // window is constructed and destroy() clears.
    void (*create)();
    void (*destroy)();
    CircuitWindow *(*window)();
};

extern const QList<CircuitEntry> circuits;

// The window of the circuit with this number, which must exist.
CircuitWindow *circuitWindow(int number);

#endif
