// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef WINDOWSET_H
#define WINDOWSET_H

#include <memory>

class ScreenFit;

// The program's windows live from start-up to exit and are only shown and
// hidden in between: first fVoltwise, the main window, then the circuit
// windows in the order of the table in circuit/circuits.h. Each is kept
// inside its screen whenever it is shown.
class WindowSet
{
public:
    WindowSet();
    ~WindowSet();

    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

private:
    std::unique_ptr<ScreenFit> m_fit;
};

#endif
