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
    announceName(this, (m_lit ? tr("%1: on") : tr("%1: off")).arg(m_caption));
}
