// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "builtinfaces.h"

#include <QFontDatabase>

namespace BuiltInFaces {

void add(const QString &file)
{
    if (QFontDatabase::addApplicationFont(file) < 0)
        qFatal("Cannot load the font %s", qPrintable(file));
}

void addAll()
{
    for (const char *face :
         {"LiberationSans-Regular", "LiberationSans-Bold", "DejaVuSans", "DejaVuSans-Bold",
          "DejaVuSansMono", "NotoSansDevanagari-Regular", "NotoSansDevanagari-Bold"})
        add(QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(face)));
}

} // namespace BuiltInFaces
