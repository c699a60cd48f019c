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
    // With a 1-pixel pen, this rectangle puts the outline on the widget's
    // outermost pixels, so the shape covers exactly its geometry.
    const QRect outline = rect().adjusted(0, 0, -1, -1);
    const auto draw = [&](const QBrush &brush) {
        painter.setBrush(brush);
        if (m_shape == Ellipse)
            painter.drawEllipse(outline);
        else
            painter.drawRect(outline);
    };

    painter.setPen(Qt::NoPen);
    if (m_brushStyle != Qt::SolidPattern)
        draw(Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    draw(QBrush(m_brushColor, m_brushStyle));
}
