// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xor_impl1.h"

using namespace Circuit;

TfXOR1 *fXOR1 = nullptr;

// Reaches the lamps through fXOR1, which already refers to the window while
// FormCreate runs inside its constructor.
static void DisplayCircuit(bool A, bool B)
{
    const Levels levels = implementation1(A, B);
    fXOR1->shA->setLit(levels.a);
    fXOR1->shB->setLit(levels.b);
    fXOR1->shOut1->setLit(levels.out1);
    fXOR1->shOut2->setLit(levels.out2);
    fXOR1->shOut->setLit(levels.out);
}

TfXOR1::TfXOR1(QWidget *parent)
    : CircuitWindow(parent)
{
    Ui::TfXOR1::setupUi(this);
    setupCommonElements(implementation1);
    move(215, 268);

    connect(imSw1, &HotArea::clicked, this, &TfXOR1::imSw1Click);
    connect(imSw2, &HotArea::clicked, this, &TfXOR1::imSw2Click);
    connect(btClose, &QPushButton::clicked, this, &TfXOR1::btCloseClick);
    FormCreate();
}

void TfXOR1::FormCreate()
{
    bSw1 = false;
    bSw2 = false;
    DisplayCircuit(false, false);
}

void TfXOR1::imSw1Click()
{
    bSw1 = !bSw1;
    placeSwitchA(bSw1);
    DisplayCircuit(bSw1, bSw2);
}

void TfXOR1::imSw2Click()
{
    bSw2 = !bSw2;
    placeSwitchB(bSw2);
    DisplayCircuit(bSw1, bSw2);
}

void TfXOR1::btCloseClick()
{
    close();
}
