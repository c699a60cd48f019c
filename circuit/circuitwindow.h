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

// What the two circuit windows have in common: the white panel, the switches
// with their contacts and hot areas, the input and output lamps, the memo, the
// truth table and the Close button. Each window adds the gates and wires of its
// own circuit from its own form, beneath these, and keeps its own switch state.
// The keys A and B work the switches too, and after each change a notice
// tells screen readers the switch's new state and the lamps that changed.
class CircuitWindow : public QDialog, public Ui::CircuitWindow
{
    Q_OBJECT

protected:
    explicit CircuitWindow(QWidget *parent);

    // Builds the common elements over the circuit's own, which must exist.
    void setupCommonElements(Circuit::GateNetwork network);
    void placeSwitchA(bool closed);
    void placeSwitchB(bool closed);

    void keyPressEvent(QKeyEvent *event) override;

private:
    void fillTruthTable(Circuit::GateNetwork network);
    void noticeToggle(const HotArea *area);
    void sendNotice();
    QStringList lampNames() const;

    QList<const Lamp *> m_lamps;
    Notice *m_notice = nullptr;
    const HotArea *m_toggled = nullptr;
    QStringList m_lampNamesBefore;
};

#endif
