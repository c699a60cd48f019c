// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shape.h"

#include <QPainter>

Shape::Shape(QWidget *parent)
    : QWidget(parent)
{
}

void Shape::setShape(Kind shape)
{
    if (m_shape == shape)
        return;
    m_shape = shape;
    update();
}

void Shape::setBrushColor(const QColor &color)
{
    if (m_brushColor == color)
        return;
    m_brushColor = color;
    update();
}

void Shape::setBrushStyle(Qt::BrushStyle style)
{
    if (m_brushStyle == style)
        return;
    m_brushStyle = style;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QBrush fill(m_brushColor, m_brushStyle);
    if (m_shape == Rectangle) {
        // The outline is the outermost pixel of each side, whatever the
        // screen's scale, so that wires meet the pictures' pins without a seam.
        painter.fillRect(rect(), Qt::black);
        const QRect inside = rect().adjusted(1, 1, -1, -1);
        if (m_brushStyle != Qt::SolidPattern)
            painter.fillRect(inside, Qt::white);
        painter.fillRect(inside, fill);
        return;
    }

    // With a 1-pixel pen, this circle puts the outline on the widget's
    // outermost pixels, so the shape covers exactly its geometry. On a
    // scaled screen the pen is wider than a device pixel and is centred on
    // the half-pixel line instead.
    const QRectF outline = devicePixelRatioF() == 1 ? QRectF(rect().adjusted(0, 0, -1, -1))
                                                    : QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Qt::NoPen);
    if (m_brushStyle != Qt::SolidPattern) {
        painter.setBrush(Qt::white);
        painter.drawEllipse(outline);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(fill);
    painter.drawEllipse(outline);
}
