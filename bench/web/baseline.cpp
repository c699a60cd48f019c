// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the browser build's benchmark (bench/web/run.mjs): a bare
// Qt program built with the same Qt for WebAssembly, showing one window of
// the explanation window's shape, from the same form, at its place. Nothing
// of Voltwise's own: no fonts of its own (Qt's are enough for English), no
// translations and no circuit windows. What Voltwise costs beyond it is
// Voltwise's own.

#include "ui_voltwise.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    Ui::fVoltwise form;
    form.setupUi(&window);
    // The form's size is the client area, which lies below the menu bar.
    window.resize(window.width(), window.height() + form.mMenu->sizeHint().height());
    window.move(window.property("windowPosition").toPoint());
    // Qt in a browser shows a main window full-screen unless told otherwise.
    window.showNormal();
    return application.exec();
}
