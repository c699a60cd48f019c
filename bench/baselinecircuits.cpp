// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the header from which the baseline (baseline.cpp) builds the
// program's circuit windows: one line per row of the program's table of
// circuits (circuit/circuits.cpp), in its order, with the class of the
// window's form, its English title, the name of its Show button and the
// levels that its gate network gives the five lamps for the input pairs 00,
// 01, 10 and 11. The baseline cannot link the table itself: each row builds
// one of the program's windows, whose controls have the same names as the
// stand-ins.
//   voltwise_baselinecircuits OUTPUT FORM_HEADER...

#include "circuits.h"

#include <QFile>
#include <QTextStream>

static const char *level(bool lit)
{
    return lit ? "true" : "false";
}

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 1;
    QTextStream out(&file);
    out << "// Written by bench/baselinecircuits.cpp from the program's table of circuits.\n";
    for (int i = 2; i < argc; ++i)
        out << "#include \"" << argv[i] << "\"\n";
    out << "\nconst QList<BaselineCircuit> baselineCircuits{\n";
    for (const CircuitEntry &circuit : circuits) {
        // A form's class is named after its window, as Qt Designer saves it.
        out << "    {newCircuitWindow<Ui::" << circuit.name << ">, \"" << circuit.title << "\", \""
            << circuit.showButton << "\",\n     {";
        const char *separator = "";
        for (const Circuit::Levels &row : Circuit::truthTable(circuit.network)) {
            out << separator << "{" << level(row.a) << ", " << level(row.b) << ", "
                << level(row.out1) << ", " << level(row.out2) << ", " << level(row.out) << "}";
            separator = ",\n      ";
        }
        out << "}},\n";
    }
    out << "};\n";
    out.flush();
    return file.error() == QFile::NoError ? 0 : 1;
}
