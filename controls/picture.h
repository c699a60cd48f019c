// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef PICTURE_H
#define PICTURE_H

#include <QPixmap>
#include <QWidget>

// A gate picture drawn opaque at its natural size from the widget's top-left
// corner; on a scaled screen from a copy drawn at twice the size, named like
// the picture with "@2x" before its suffix. A picture that cannot be loaded
// stops the program: a circuit with a blank gate would teach the wrong thing.
class Picture : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)

public:
    explicit Picture(QWidget *parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString &source);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_source;
    QPixmap m_pixmap;
    QPixmap m_sharpPixmap;
};

#endif
