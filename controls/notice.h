// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef NOTICE_H
#define NOTICE_H

#include <QObject>
#include <QString>

// A message for screen readers alone, such as what a click has changed. It
// has no place on the screen: each say() shows it anew, and screen readers
// present it as a notification of the program, whichever control has the
// focus.
class Notice : public QObject
{
    Q_OBJECT

public:
    explicit Notice(QObject *parent);

    QString text() const { return m_text; }
    bool isShowing() const { return m_showing; }
    void say(const QString &text);

private:
    QString m_text;
    bool m_showing = false;
};

#endif
