// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture.h"

#include <QPainter>

static QPixmap loadPicture(const QString &path, qreal devicePixelRatio)
{
    QPixmap pixmap(path);
    if (pixmap.isNull())
        qFatal("Cannot load the picture %s", qPrintable(path));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

Picture::Picture(QWidget *parent)
    : QWidget(parent)
{
}

void Picture::setSource(const QString &source)
{
    m_pixmap = loadPicture(source, 1);
    m_source = source;
    m_sharpPixmap = QPixmap();
    update();
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (devicePixelRatioF() == 1) {
        painter.drawPixmap(0, 0, m_pixmap);
        return;
    }
    // On a scaled screen, the copy drawn at twice the size, named by Qt's
    // "@2x" rule; read only when first needed, since most screens never do.
    if (m_sharpPixmap.isNull()) {
        QString sharpSource = m_source;
        sharpSource.insert(sharpSource.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        m_sharpPixmap = loadPicture(sharpSource, 2);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, m_sharpPixmap);
}
