// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef HOTAREA_H
#define HOTAREA_H

#include <QAbstractButton>

// An invisible click target: it draws nothing, so whatever lies beneath shows
// through, yet it takes every click over its whole rectangle. A button to Qt,
// which gives it a button's click rules: a left press and release both
// inside, where dragging off before letting go cancels. It takes no focus;
// the keys of the window it stands in work it instead.
class HotArea : public QAbstractButton
{
    Q_OBJECT

public:
    explicit HotArea(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override { }
};

#endif
