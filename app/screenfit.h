// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef SCREENFIT_H
#define SCREENFIT_H

#include <QHash>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QSet>

class QWidget;

// Keeps every window wholly inside the available area of its screen, the
// part that panels and docks leave free, each time it is shown. A window that
// lies inside where it is, at its designed place or where the user moved it,
// stays there; one that would reach past an edge is moved just far enough to
// lie inside. A window too large for the area is made as large as the area
// holds, and its elements, at their designed places and sizes, scroll inside
// it.
class ScreenFit : public QObject
{
    Q_OBJECT

public:
    // Watches the windows' showings from now on.
    explicit ScreenFit(const QList<QWidget *> &windows);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMargins frameOf(QWidget *window);
    void fit(QWidget *window);

    // The window manager's frame of each window that has been asked about,
    // in the screen's own pixels; it does not change while the program runs.
    QHash<const QWidget *, QMargins> m_frames;
    QSet<const QWidget *> m_scrolling;
};

#endif
