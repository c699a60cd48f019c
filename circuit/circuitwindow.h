// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CIRCUITWINDOW_H
#define CIRCUITWINDOW_H

#include "circuitmodel.h"
#include "ui_circuitwindow.h"

#include <QDialog>
#include <QStringList>

class Notice;

// What every circuit window has in common: the white panel, the switches
// with their contacts and hot areas, the input and output lamps, the memo, the
// truth table and the Close button, and the handlers of the switches and of
// Close with the switch state they work on. Each window adds the gates and
// wires of its own circuit from its own form, beneath these, and its own
// DisplayCircuit, which evaluates the gate network of its row in the table of
// circuits. The keys A and B work the switches too, and after each change a
// notice tells screen readers the switch's new state and the lamps that
// changed.
//
// Every circuit has the same shape, five lamps (Circuit::lampNames): A and B
// on the switches' lines, two intermediate gates whose outputs carry the
// lamps shOut1 and shOut2 and feed the final gate, Image5, whose output
// carries shOut. The common form (circuitwindow.ui) draws the switches with
// lamps A and B, their branch lines and junction dots (Shape6 to Shape10),
// the labels Out1, Out2 and Out, and lamp Out; a circuit's own form draws its
// gates (Image1 to Image5), the wires between them and lamps Out1 and Out2.
class CircuitWindow : public QDialog, public Ui::CircuitWindow
{
    Q_OBJECT

public:
    // The levels of the lamps by the window's gate network, its row's in the
    // table of circuits.
    Circuit::Levels levels(bool A, bool B) const;
    // Sets the five lamps in the order A, B, Out1, Out2, Out.
    void showLevels(const Circuit::Levels &levels);

protected:
    // The window unit's DisplayCircuit, which reaches the lamps through the
    // unit's global instance.
    using Display = void (*)(bool A, bool B);

    explicit CircuitWindow(QWidget *parent);

    // Builds the common elements over the circuit's own, which must exist,
    // takes the title and the gate network from the window's row in the table
    // of circuits, connects the handlers and runs FormCreate.
    void setupCircuit(Display display);

    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void imSw1Click();
    void imSw2Click();
    void btCloseClick();

private:
    void FormCreate();
    void placeSwitchA(bool closed);
    void placeSwitchB(bool closed);
    void fillTruthTable(Circuit::GateNetwork network);
    void noticeToggle(const HotArea *area);
    void sendNotice();
    QStringList lampNames() const;

    QList<Lamp *> m_lamps;
    Notice *m_notice = nullptr;
    const HotArea *m_toggled = nullptr;
    QStringList m_lampNamesBefore;
    Display m_display = nullptr;
    Circuit::GateNetwork m_network = nullptr;

    bool bSw1;
    bool bSw2;
};

#endif
