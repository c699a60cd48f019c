// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A web browser, through Qt's WebAssembly platform, which draws every window
// with its title bar on the page itself.

#include "windowingsystem.h"

#include "builtinfaces.h"

#include <QDialog>
#include <QFontDatabase>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QWindow>

namespace {

// Chinese, Japanese and Korean write many of the same characters, each in
// its own shapes: the Han characters take the face of the first of these
// languages that the browser asks for.
QString hanFamily()
{
    for (const QString &language : QLocale::system().uiLanguages()) {
        if (language.startsWith(QLatin1String("ja")))
            return QStringLiteral("Noto Sans CJK JP");
        if (language.startsWith(QLatin1String("ko")))
            return QStringLiteral("Noto Sans CJK KR");
        if (language.startsWith(QLatin1String("zh")))
            return QStringLiteral("Noto Sans CJK SC");
    }
    return QStringLiteral("Noto Sans CJK SC");
}

} // namespace

namespace WindowingSystem {

// The browser has one platform, Qt's own.
QByteArray preferredPlatform()
{
    return {};
}

// Qt keeps a modal window above the windows it blocks. Without a loop of its
// own the program needs no Asyncify, which made the page a quarter bigger
// and in Chromium lost clicks and keys now and then after a window closed.
void showModal(QDialog *window, QWidget *)
{
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}

// Qt draws the text with FreeType here too: hinted vertically only, as on
// Windows, its glyphs have the pixels of Qt's on Linux.
QFont::HintingPreference textHinting()
{
    return QFont::PreferVerticalHinting;
}

// A page lends Qt none of the browser's or the machine's fonts: the program
// brings the faces that Windows gets too, and for Chinese, Japanese and
// Korean a face cut down to the characters their translations use, which Qt
// falls back on for those scripts.
void provideFonts()
{
    BuiltInFaces::addAll();
    for (const char *language : {"zh_CN", "ja", "ko"})
        BuiltInFaces::add(
            QStringLiteral(":/fonts/NotoSansCJK-%1.otf").arg(QLatin1String(language)));
    QFontDatabase::addApplicationFallbackFontFamily(QChar::Script_Han, hanFamily());
    for (QChar::Script kana : {QChar::Script_Hiragana, QChar::Script_Katakana})
        QFontDatabase::addApplicationFallbackFontFamily(kana, QStringLiteral("Noto Sans CJK JP"));
    QFontDatabase::addApplicationFallbackFontFamily(QChar::Script_Hangul,
                                                    QStringLiteral("Noto Sans CJK KR"));
}

// Qt draws the title bar itself, and knows it once the window exists.
QMargins frameBeforeShown(QWidget *window)
{
    window->winId();
    return frameQtKnows(window);
}

} // namespace WindowingSystem
