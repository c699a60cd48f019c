#include "lamp.h"

#include "accessibility.h"

Lamp::Lamp(QWidget *parent)
    : Shape(parent)
{
    setShape(Ellipse);
    connect(this, &Shape::brushStyleChanged, this, &Lamp::describeState);
}

void Lamp::setCaption(const QString &caption)
{
    m_caption = caption;
    describeState();
}

void Lamp::describeState()
{
    if (m_caption.isEmpty())
        return;
    const bool lit = brushStyle() == Qt::SolidPattern;
    announceName(this, m_caption + (lit ? QStringLiteral(": on") : QStringLiteral(": off")));
}
