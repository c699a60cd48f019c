// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef FLOOR_SHAPE_H
#define FLOOR_SHAPE_H

#include <QPainter>
#include <QWidget>

// The floor's stand-in for Voltwise's Shape: the same pixels (a rectangle or
// circle with a black outline, hatched over white or solid), none of the rest.
class Shape : public QWidget
{
public:
    enum Kind { Rectangle, Ellipse };

    explicit Shape(QWidget *parent)
        : QWidget(parent)
    {
    }

    void setShape(Kind shape) { m_shape = shape; }
    void setBrushColor(const QColor &color) { m_color = color; }
    void setBrushStyle(Qt::BrushStyle style)
    {
        m_style = style;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QBrush fill(m_color, m_style);
        if (m_shape == Rectangle) {
            painter.fillRect(rect(), Qt::black);
            painter.fillRect(rect().adjusted(1, 1, -1, -1), fill);
            return;
        }
        const QRect outline = rect().adjusted(0, 0, -1, -1);
        if (m_style != Qt::SolidPattern) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawEllipse(outline);
        }
        painter.setPen(Qt::black);
        painter.setBrush(fill);
        painter.drawEllipse(outline);
    }

private:
    Kind m_shape = Rectangle;
    QColor m_color = Qt::white;
    Qt::BrushStyle m_style = Qt::SolidPattern;
};

#endif
