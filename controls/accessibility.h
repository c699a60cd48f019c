// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef ACCESSIBILITY_H
#define ACCESSIBILITY_H

// Lets screen readers see our own controls for what they are: lamps and
// pictures as graphics, hot areas as buttons that can be pressed, notices as
// notifications.
void installControlsAccessibility();

class QString;
class QWidget;

// Names the widget; screen readers hear of the name only when it changes, so
// that a lamp or switch tells each new state once.
void announceName(QWidget *widget, const QString &name);

#endif
