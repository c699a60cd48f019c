// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef FLOOR_HOTAREA_H
#define FLOOR_HOTAREA_H

#include <QMouseEvent>
#include <QWidget>

#include <functional>

// An invisible area that counts a left-button release inside it as a click,
// as Voltwise's hot areas do.
class HotArea : public QWidget
{
public:
    explicit HotArea(QWidget *parent)
        : QWidget(parent)
    {
    }

    std::function<void()> onClick = [] {};

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        m_pressed = event->button() == Qt::LeftButton;
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const bool click = m_pressed && event->button() == Qt::LeftButton
            && rect().contains(event->position().toPoint());
        m_pressed = false;
        if (click)
            onClick();
    }

private:
    bool m_pressed = false;
};

#endif
