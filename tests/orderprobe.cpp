// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Passes only in the order its functions are written: any-order.sh must
// catch it.

#include <QTest>

class OrderProbe : public QObject
{
    Q_OBJECT

private slots:
    void first() { m_firstRan = true; }
    void second() { QVERIFY(m_firstRan); }

private:
    bool m_firstRan = false;
};

QTEST_APPLESS_MAIN(OrderProbe)
#include "orderprobe.moc"
