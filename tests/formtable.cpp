// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formtable.h"

#include <QFile>
#include <QStringList>

#ifndef VOLTWISE_FORM_GEOMETRY
#error "VOLTWISE_FORM_GEOMETRY must name the table that the build makes from the forms"
#endif

QHash<QString, QRect> formGeometry()
{
    QFile file(QStringLiteral(VOLTWISE_FORM_GEOMETRY));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("%s: %s", qPrintable(file.fileName()), qPrintable(file.errorString()));
    QHash<QString, QRect> rows;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char(' '));
        const QString key = fields.value(0) + QLatin1Char(' ') + fields.value(1);
        if (fields.size() != 6 || rows.contains(key))
            qFatal("Not a row of its own in %s: %s", qPrintable(file.fileName()), qPrintable(line));
        rows.insert(
            key, QRect(fields[2].toInt(), fields[3].toInt(), fields[4].toInt(), fields[5].toInt()));
    }
    return rows;
}

QRect designed(const QString &window, const QString &element)
{
    static const QHash<QString, QRect> table = formGeometry();
    const auto row = table.constFind(window + QLatin1Char(' ') + element);
    if (row == table.cend())
        qFatal("The forms place no %s in %s", qPrintable(element), qPrintable(window));
    return *row;
}

QPoint anchored(const QRect &rect, Anchor anchor, QPoint offset)
{
    const QPoint points[] = {rect.topLeft(),
                             rect.topRight(),
                             rect.bottomLeft(),
                             rect.bottomRight(),
                             {rect.center().x(), rect.top()},
                             rect.center()};
    return points[anchor] + offset;
}

QPoint designedPoint(const QString &window, const QString &element, Anchor anchor, QPoint offset)
{
    return anchored(designed(window, element), anchor, offset);
}
