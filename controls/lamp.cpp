// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lamp.h"

#include "accessibility.h"

Lamp::Lamp(QWidget *parent)
    : Shape(parent)
{
    setShape(Ellipse);
    setBrushStyle(Qt::DiagCrossPattern);
    connect(this, &Lamp::litChanged, this, &Lamp::describeState);
}

void Lamp::setCaption(const QString &caption)
{
    m_caption = caption;
    describeState();
}

void Lamp::setLit(bool lit)
{
    if (m_lit == lit)
        return;
    m_lit = lit;
    setBrushStyle(lit ? Qt::SolidPattern : Qt::DiagCrossPattern);
    emit litChanged();
}

void Lamp::describeState()
{
    if (m_caption.isEmpty())
        return;
    //: %1 is the lamp's name as its label shows it (A, B, Out1, Out2 or Out, in
    //: your translation). Screen readers speak this text when the lamp lights,
    //: so make "on" agree with your word for lamp.
    const QString onText = tr("%1: on");
    //: %1 is the lamp's name as its label shows it (A, B, Out1, Out2 or Out, in
    //: your translation). Screen readers speak this text when the lamp goes
    //: dark, so make "off" agree with your word for lamp.
    const QString offText = tr("%1: off");
    announceName(this, (m_lit ? onText : offText).arg(m_caption));
}
