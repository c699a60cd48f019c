// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CIRCUITMODEL_H
#define CIRCUITMODEL_H

#include <QList>

// The logic behind the circuit windows, free of widgets: the levels of the
// five lamps for a pair of switch states, and where the moving switch pieces
// stand. Each window keeps its own switch states and applies these results to
// its lamps and pieces.
//
// Every circuit has one shape, and the model has room for no other: switches
// A and B with their lamps A and B, two intermediate gates whose outputs carry
// the lamps Out1 and Out2, and the final gate they feed, whose output carries
// the lamp Out. So a gate network gives five levels, and the truth table has
// five columns. How to add a circuit: README.md, "Adding a circuit".
namespace Circuit {

// The levels of the five lamps: the inputs, the two intermediate gates'
// outputs (which are also the final gate's inputs) and the final output.
struct Levels
{
    bool a = false;
    bool b = false;
    bool out1 = false;
    bool out2 = false;
    bool out = false;

    bool operator==(const Levels &other) const;
};

// The lamps' object names in every circuit window's forms, in the order of
// Levels: the inputs' lamps in the common form, Out1 and Out2 on the
// intermediate gates' outputs in the circuit's own form, and Out in the
// common form, on the final gate's output.
inline const char *const lampNames[] = {"shA", "shB", "shOut1", "shOut2", "shOut"};

// The levels in the order of lampNames.
QList<bool> lampLevels(const Levels &levels);

using GateNetwork = Levels (*)(bool a, bool b);

// (A AND NOT B) OR (NOT A AND B)
Levels implementation1(bool a, bool b);
// (A OR B) AND NOT (A AND B)
Levels implementation2(bool a, bool b);

// The four input pairs in counting order (A, B) = 00, 01, 10, 11.
QList<Levels> truthTable(GateNetwork network);

// Tops of a switch's two moving pieces in the window. The stem stands on the
// lever; closed, the lever rests on the contact dots.
struct SwitchTops
{
    int stem;
    int lever;
};

SwitchTops switchATops(bool closed);
SwitchTops switchBTops(bool closed);

} // namespace Circuit

#endif
