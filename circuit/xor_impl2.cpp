// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xor_impl2.h"

using namespace Circuit;

TfXOR2 *fXOR2 = nullptr;

// Reaches the lamps through fXOR2, which already refers to the window while
// FormCreate runs inside its constructor.
static void DisplayCircuit(bool A, bool B)
{
    const Levels levels = implementation2(A, B);
    fXOR2->shA->setLit(levels.a);
    fXOR2->shB->setLit(levels.b);
    fXOR2->shOut1->setLit(levels.out1);
    fXOR2->shOut2->setLit(levels.out2);
    fXOR2->shOut->setLit(levels.out);
}

TfXOR2::TfXOR2(QWidget *parent)
    : CircuitWindow(parent)
{
    Ui::TfXOR2::setupUi(this);
    setupCommonElements(implementation2);
    move(266, 152);

    connect(imSw1, &HotArea::clicked, this, &TfXOR2::imSw1Click);
    connect(imSw2, &HotArea::clicked, this, &TfXOR2::imSw2Click);
    connect(btClose, &QPushButton::clicked, this, &TfXOR2::btCloseClick);
    FormCreate();
}

void TfXOR2::FormCreate()
{
    bSw1 = false;
    bSw2 = false;
    DisplayCircuit(false, false);
}

void TfXOR2::imSw1Click()
{
    bSw1 = !bSw1;
    placeSwitchA(bSw1);
    DisplayCircuit(bSw1, bSw2);
}

void TfXOR2::imSw2Click()
{
    bSw2 = !bSw2;
    placeSwitchB(bSw2);
    DisplayCircuit(bSw1, bSw2);
}

void TfXOR2::btCloseClick()
{
    close();
}
