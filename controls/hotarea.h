// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef HOTAREA_H
#define HOTAREA_H

#include <QWidget>

// An invisible click target: it draws nothing, so whatever lies beneath shows
// through, yet it takes every click over its whole rectangle.
class HotArea : public QWidget
{
    Q_OBJECT

public:
    explicit HotArea(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

#endif
