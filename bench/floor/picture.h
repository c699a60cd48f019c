// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef FLOOR_PICTURE_H
#define FLOOR_PICTURE_H

#include <QLabel>

// A gate picture, read from the same resource when the form is built, as
// Voltwise reads it.
class Picture : public QLabel
{
public:
    explicit Picture(QWidget *parent)
        : QLabel(parent)
    {
    }

    void setSource(const QString &source) { setPixmap(QPixmap(source)); }
};

#endif
