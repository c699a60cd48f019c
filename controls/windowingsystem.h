// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef WINDOWINGSYSTEM_H
#define WINDOWINGSYSTEM_H

#include <QByteArray>
#include <QFont>
#include <QMargins>

class QDialog;
class QWidget;

// Which windowing system the program is on, and what it can ask of it. The
// parts that only one system has are built only where it is: X's in
// windowingsystem_linux.cpp, Windows' in windowingsystem_windows.cpp, a web
// browser's in windowingsystem_browser.cpp.
namespace WindowingSystem {

enum class Kind { X, Wayland, Windows, Browser, Other };

// Asked of Qt's platform plugin, once the application object exists.
Kind current();

// X window managers, Windows and Qt in a browser put a window where the
// program says; a Wayland compositor places windows by itself.
bool placesWindows();

// The states a window is put in by others that the program takes back, so
// that it keeps its designed size: maximised, and in a browser, where Qt
// shows every main window full-screen, full-screen too.
Qt::WindowStates statesTakenBack();

// Before the application object is made: the platform Qt should start,
// where the program has a preference and the user has chosen none.
void choosePlatform(int argc, char *argv[]);

// That preference, empty for none; each system's file gives its own.
QByteArray preferredPlatform();

// The frame that the system will put around the window, title bar
// included, in the screen's own pixels; also before the window is first
// shown. An X window manager that cannot tell gives none.
QMargins frameBeforeShown(QWidget *window);

// Shows the window modally over the owner. On a desktop it returns once the
// window is closed. A page in a browser cannot wait inside a click, as its
// events come only while it returns to the browser, so there it returns at
// once and the window blocks the others until it is closed.
void showModal(QDialog *window, QWidget *owner);

// How the program's text is hinted, so that its glyphs have the same pixels
// on every system: as Debian's fontconfig settings have it on Linux.
QFont::HintingPreference textHinting();

// Once the application object exists: makes the faces that the layouts are
// measured in available where the system lacks them.
void provideFonts();

// The frame as Qt knows it, in the screen's own pixels: where Qt draws it
// itself, or where the system has told it by the time the window exists.
QMargins frameQtKnows(QWidget *window);

} // namespace WindowingSystem

#endif
