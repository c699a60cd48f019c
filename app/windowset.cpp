// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowset.h"

#include "circuits.h"
#include "circuitwindow.h"
#include "form.h"
#include "screenfit.h"
#include "voltwise.h"

WindowSet::WindowSet()
{
    Form::create(fVoltwise);
    QList<QWidget *> all{fVoltwise};
    for (const CircuitEntry &circuit : circuits) {
        circuit.create();
        all << circuit.window();
    }
    m_fit = std::make_unique<ScreenFit>(all);
}

WindowSet::~WindowSet()
{
    m_fit.reset();
    for (auto circuit = circuits.crbegin(); circuit != circuits.crend(); ++circuit)
        circuit->destroy();
    delete fVoltwise;
    fVoltwise = nullptr;
}
