// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef WINDOWSET_H
#define WINDOWSET_H

#include <new>

class QApplication;

// The program's windows live from start-up to exit and are only shown and
// hidden in between: first fVoltwise, the main window, then the circuit
// windows in the order of the table in circuits.h.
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

// Stores the window in its global variable before constructing it, so that
// code run by the constructor can already reach the window through it.
template<typename Form>
void createForm(Form *&instance)
{
    void *memory = ::operator new(sizeof(Form));
    instance = static_cast<Form *>(memory);
    try {
        new (memory) Form;
    } catch (...) {
        instance = nullptr;
        ::operator delete(memory);
        throw;
    }
}

#endif
