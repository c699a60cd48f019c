// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef VOLTWISE_H
#define VOLTWISE_H

#include "ui_voltwise.h"

#include <QMainWindow>

struct CircuitEntry;

// The main window: explanations of how to build an XOR gate from other gates,
// each with a "Show" button that opens its circuit window modally. The buttons
// are those of the table of circuits, each connected to the handler named
// after it.
class TfVoltwise : public QMainWindow, public Ui::fVoltwise
{
    Q_OBJECT

public:
    explicit TfVoltwise(QWidget *parent = nullptr);

    static QString helpCaption();
    static QString helpText();
    static QString aboutCaption();
    static QString aboutText();

private slots:
    // Each shows the circuit of the table's row whose Show button was clicked.
    void btShow1Click();
    void btShow2Click();
    void mFileExitClick();
    void mHelpHelpClick();
    void mHelpAboutClick();

private:
    void connectShowButton(const CircuitEntry &circuit);
    void showCircuitOfButton(const QObject *button);
};

extern TfVoltwise *fVoltwise;

#endif
