// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef ACCESSIBILITY_H
#define ACCESSIBILITY_H

// Lets screen readers see our own controls for what they are: lamps as
// indicators, hot areas as buttons that can be pressed, pictures as graphics.
void installControlsAccessibility();

class QString;
class QWidget;

// Names the widget and, when the name changes, tells screen readers, so that
// a lamp or switch announces its new state.
void announceName(QWidget *widget, const QString &name);

#endif
