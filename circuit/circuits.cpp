// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuits.h"

#include "form.h"
#include "xor_impl1.h"
#include "xor_impl2.h"

namespace {

template<typename Window, Window *&instance>
CircuitEntry entry(int number, const char *name, const char *showButton, const char *title,
                   Circuit::GateNetwork network)
{
    return {number,
            name,
            showButton,
            title,
            network,
            [] { Form::create(instance); },
            [] {
                delete instance;
                instance = nullptr;
            },
            []() -> CircuitWindow * { return instance; }};
}

} // namespace

const QList<CircuitEntry> circuits{
    entry<TfXOR1, fXOR1>(1, "fXOR1", "btShow1",
                         QT_TRANSLATE_NOOP("CircuitWindow", "XOR gate: Implementation 1"),
                         Circuit::implementation1),
    entry<TfXOR2, fXOR2>(2, "fXOR2", "btShow2",
                         QT_TRANSLATE_NOOP("CircuitWindow", "XOR gate: Implementation 2"),
                         Circuit::implementation2),
};

const CircuitEntry &circuitEntry(int number)
{
    for (const CircuitEntry &circuit : circuits) {
        if (circuit.number == number)
            return circuit;
    }
    qFatal("There is no circuit %d", number);
}

const CircuitEntry &circuitEntry(const QString &name)
{
    for (const CircuitEntry &circuit : circuits) {
        if (name == QLatin1String(circuit.name))
            return circuit;
    }
    qFatal("There is no circuit window %s", qPrintable(name));
}

CircuitWindow *circuitWindow(int number)
{
    return circuitEntry(number).window();
}
