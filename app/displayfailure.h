// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DISPLAYFAILURE_H
#define DISPLAYFAILURE_H

// Qt ends a program whose platform plugin cannot start with abort(), and so a
// core file, after advising to reinstall it. Nothing is broken when there is
// no display to open: then the program says in one line which display it
// could not open and exits with status 1. Call reportDisplayFailure() just
// before the QApplication is made and displayOpened() just after; Qt's
// messages in between are held back, and passed on once a display is open.
void reportDisplayFailure(int argc, char *argv[]);
void displayOpened();

#endif
