// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef STARTUP_H
#define STARTUP_H

#include <QStringList>

class QApplication;

// The program's start-up, in the two steps on either side of the application
// object's birth. main() takes them, then builds the window set; the tests
// take the same, so that they work the program users start.

// Before the application object exists: every layout in device pixels, and
// the platform the windowing system prefers: X rather than native Wayland
// where a session offers both, Qt's FreeType engine on Windows.
void prepareStartUp(int argc, char *argv[]);

// Once it exists: the program's fonts where the system lacks them, the
// translation for the first of the user's languages that has one, and what
// all windows share: style, default font and icon. The
// style is fixed so that frames, and with them every element's place, are
// the same on every desktop.
void setUpProgram(QApplication &application, const QStringList &uiLanguages);

#endif
