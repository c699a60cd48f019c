// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowingsystem.h"

#include "builtinfaces.h"

#include <QDialog>
#include <QString>
#include <QWidget>
#include <QWindow>

namespace WindowingSystem {

// Qt's FreeType engine, hinting vertically only, draws every glyph with the
// same pixels as Qt on Linux does (with Debian's fontconfig, which hints
// slightly); Windows' own engine hints and smooths its own way.
QByteArray preferredPlatform()
{
    return "windows:fontengine=freetype";
}

// Windows keeps a window above those it blocks only if one of them owns it.
void showModal(QDialog *window, QWidget *owner)
{
    window->winId();
    window->windowHandle()->setTransientParent(owner->windowHandle());
    window->exec();
}

QFont::HintingPreference textHinting()
{
    return QFont::PreferVerticalHinting;
}

// Windows has none of the program's faces: it brings them, built in, so that
// every machine lays the text out in the same places as the others and as
// Linux does.
void provideFonts()
{
    BuiltInFaces::addAll();
}

// Windows tells Qt the frame of its style as soon as the window exists.
QMargins frameBeforeShown(QWidget *window)
{
    return frameQtKnows(window);
}

} // namespace WindowingSystem
