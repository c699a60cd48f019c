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
// With --details, one JSON object per line instead, in English, with what the
// screen reader test hears of each circuit too: its gate pictures' names in
// the order of their names in the form, and its five lamps' levels for the
// input pairs 00, 01, 10 and 11.
//   {"number": 1, "name": "fXOR1", "title": "...", "gates": [...], "levels": [[0,0,0,0,0], ...]}

#include "circuits.h"
#include "circuitwindow.h"
#include "startup.h"
#include "voltwise.h"
#include "windowset.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPushButton>

#include <algorithm>

#include <cstdio>

static QJsonObject details(const CircuitEntry &circuit)
{
    QList<const QWidget *> pictures;
    for (const QWidget *widget : circuit.window()->findChildren<QWidget *>()) {
        if (widget->inherits("Picture"))
            pictures << widget;
    }
    std::sort(pictures.begin(), pictures.end(), [](const QWidget *one, const QWidget *other) {
        return one->objectName() < other->objectName();
    });
    QJsonArray gates;
    for (const QWidget *picture : pictures)
        gates << picture->accessibleName();
    QJsonArray levels;
    for (const Circuit::Levels &row : Circuit::truthTable(circuit.network))
        levels << QJsonArray{int(row.a), int(row.b), int(row.out1), int(row.out2), int(row.out)};
    return {{"number", circuit.number},
            {"name", circuit.name},
            {"title", circuit.title},
            {"gates", gates},
            {"levels", levels}};
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareStartUp(argc, argv);
    QApplication application(argc, argv);
    const bool detailed = application.arguments().contains(QStringLiteral("--details"));
    setUpProgram(application,
                 detailed ? QStringList{QStringLiteral("en")} : QLocale::system().uiLanguages());
    WindowSet windows;
    for (const CircuitEntry &circuit : circuits) {
        if (detailed) {
            std::printf("%s\n",
                        QJsonDocument(details(circuit)).toJson(QJsonDocument::Compact).constData());
            continue;
        }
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
