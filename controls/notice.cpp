// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notice.h"

#include <QAccessible>

Notice::Notice(QObject *parent)
    : QObject(parent)
{
}

// Screen readers present a notification as it begins to show.
void Notice::say(const QString &text)
{
    if (m_showing) {
        m_showing = false;
        QAccessibleEvent hidden(this, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
    }
    // Screen readers keep the names they have read; a new text must replace
    // the last one there before the notice shows it.
    if (text != m_text) {
        m_text = text;
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    m_showing = true;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
