// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef WINDOWSET_H
#define WINDOWSET_H

class QApplication;

// The program's windows live from start-up to exit and are only shown and
// hidden in between: first fVoltwise, the main window, then the circuit
// windows in the order of the table in circuit/circuits.h.
class WindowSet
{
public:
    WindowSet();
    ~WindowSet();

    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;
};

// Sets up what all windows share: style, default font and icon. The style is
// fixed so that frames, and with them every element's place, are the same on
// every desktop.
void setUpApplication(QApplication &application);

#endif
