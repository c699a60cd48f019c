// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the program's table of circuits for the scripts that drive the
// program from outside, one line per circuit: its number, its window's name
// in the forms' table, the centre of its Show button in the explanation
// window below the menu bar, and its title.
//   1 fXOR1 758 295 XOR gate: Implementation 1
// The windows are built off screen, from the same forms the program uses, in
// the language the program would speak.

#include "circuits.h"
#include "circuitwindow.h"
#include "startup.h"
#include "voltwise.h"
#include "windowset.h"

#include <QApplication>
#include <QLocale>
#include <QPushButton>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareStartUp(argc, argv);
    QApplication application(argc, argv);
    setUpProgram(application, QLocale::system().uiLanguages());
    WindowSet windows;
    for (const CircuitEntry &circuit : circuits) {
        const auto *show = fVoltwise->centralWidget()->findChild<QPushButton *>(
            QLatin1String(circuit.showButton));
        if (!show)
            qFatal("No Show button %s", circuit.showButton);
        const QPoint centre = show->mapTo(fVoltwise->centralWidget(), show->rect().center());
        std::printf("%d %s %d %d %s\n", circuit.number, circuit.name, centre.x(), centre.y(),
                    qPrintable(circuit.window()->windowTitle()));
    }
    return 0;
}
