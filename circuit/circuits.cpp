// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuits.h"

#include "form.h"
#include "xor_impl1.h"
#include "xor_impl2.h"

namespace {

template<typename Window, Window *&instance>
CircuitEntry entry(int number, const char *showButton, const char *title)
{
    return {number,
            showButton,
            title,
            [] { Form::create(instance); },
            [] {
                delete instance;
                instance = nullptr;
            },
            []() -> CircuitWindow * { return instance; }};
}

} // namespace

const QList<CircuitEntry> circuits{
    entry<TfXOR1, fXOR1>(1, "btShow1", "XOR gate: Implementation 1"),
    entry<TfXOR2, fXOR2>(2, "btShow2", "XOR gate: Implementation 2"),
};

CircuitWindow *circuitWindow(int number)
{
    for (const CircuitEntry &circuit : circuits) {
        if (circuit.number == number)
            return circuit.window();
    }
    qFatal("There is no circuit %d", number);
}
