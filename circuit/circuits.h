// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CIRCUITS_H
#define CIRCUITS_H

#include "circuitmodel.h"

#include <QList>
#include <QString>

class CircuitWindow;

// One row per circuit window, in the order the window set creates them after
// the explanation window; the windows take their titles and networks from
// here, the explanation window connects its Show buttons from here, and the
// tests and the scripts that drive the program from outside take the circuits
// from here too. How to add a circuit: README.md, "Adding a circuit".
struct CircuitEntry
{
    int number; // as in "Implementation 1"
    const char *name; // the window's object name, as in its form: "fXOR1"
    // The explanation window's button that shows it; the button's click
    // handler is named after it, as btShow1Click.
    const char *showButton;
    const char *title; // in English, translated in the context CircuitWindow
    Circuit::GateNetwork network; // which its window's DisplayCircuit evaluates
    // The window through its global instance, which create() sets before the
    // window is constructed and destroy() clears.
    void (*create)();
    void (*destroy)();
    CircuitWindow *(*window)();
};

extern const QList<CircuitEntry> circuits;

// The row and the window of the circuit with this number, which must exist.
const CircuitEntry &circuitEntry(int number);
// The row of the circuit whose window has this object name, which must exist.
const CircuitEntry &circuitEntry(const QString &name);
CircuitWindow *circuitWindow(int number);

#endif
