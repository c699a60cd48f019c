#include "picture.h"

#include <QPainter>

Picture::Picture(QWidget *parent)
    : QWidget(parent)
{
}

void Picture::setSource(const QString &source)
{
    QPixmap pixmap(source);
    if (pixmap.isNull())
        qFatal("Cannot load the picture %s", qPrintable(source));
    m_source = source;
    m_pixmap = pixmap;
    update();
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, m_pixmap);
}
