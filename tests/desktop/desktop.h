// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DESKTOP_H
#define DESKTOP_H

// What the desktop tests share: they are clients of the X display that
// with-desktop.sh provides, and from there they drive the program through the
// input devices, find its windows, grab what the screen shows and measure
// the ink of its texts.

#include <QFont>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace Desktop {

// What should follow an action at once may take this long on a busy machine.
constexpr int responseMs = 5000;
// Nothing we wait to not happen needs longer than this to happen.
constexpr int quietMs = 800;
// Wine's own start in a fresh prefix, beside other tests on two cores, took
// longer than responseMs before the program's first window could appear.
constexpr int wineStartMs = 4 * responseMs;

const QString mainTitle = QStringLiteral("Logic gates: XOR");

const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);

// Where the pointer rests between actions: near the screen's bottom right
// corner, outside every window, so that no hover effect or tooltip covers
// what is being read. It follows the screen that with-desktop.sh provides.
QPoint restingPlace();

// ---------------------------------------------------------------------------
// Other programs on the display

struct Tool
{
    bool ok = false;
    QString output;
};

// Runs a tool to its end, for at most responseMs.
Tool run(const QString &program, const QStringList &arguments);

bool xdotool(const QStringList &arguments);
// A point as xdotool's two arguments.
QStringList at(QPoint point);
// Real input through the X server; a click returns the pointer to its
// resting place.
bool click(QPoint screenPoint);
bool hover(QPoint screenPoint);
bool press(const QString &key);

// Whether some client holds the pointer: found by trying to take it.
bool pointerGrabbed();

// ---------------------------------------------------------------------------
// The program's windows

struct Window
{
    QString id;
    QString name;
    QRect client; // the X window itself, in screen coordinates
    bool overrideRedirect = false;
};

// Every mapped window of the program, whether the window manager frames it or
// not (menus and tooltips it does not).
QList<Window> programWindows();

// Sorted, so that the main window comes first.
QStringList namesOf(const QList<Window> &windows);

std::optional<Window> windowNamed(const QString &name);

std::optional<Window> waitForWindow(const QString &name);

// Once the window manager has framed it: until then it may still move the
// window.
std::optional<Window> waitForFramed(const QString &name, int ms = responseMs);

bool waitUntilGone(const QString &name);

// Left, right, top, bottom, as the window manager announces them.
QMargins frameExtents(const Window &window);

QRect frameOf(const Window &window);

// Openbox's title bar ends in the close button, a square that fills the bar's
// height less its padding; its centre lies half a bar's height in from the
// frame's right edge.
QPoint closeButtonOf(const Window &window);

QString activeWindowId();

bool waitUntilActive(const Window &window);

QString windowType(const Window &window);

// Whether the window is one of the program's pop-ups of a kind ("MENU",
// "TOOLTIP"). X tells the kind by the window's type; Wine gives its pop-ups
// no type of their own, so there every unframed window counts.
bool isPopup(const Window &window, const char *kind);

// Whether the program is the Windows build under Wine, as
// tests/windows/with-wine.sh runs it (VOLTWISE_UNDER_WINE set).
bool underWine();

// ---------------------------------------------------------------------------
// What the screen shows

QImage grab(const QRect &area);

// The height of the main window's menu bar in a grab of its client area,
// where the bar ends in a line across the window, right of its titles;
// 0 if none shows yet. At a scale of 2 everything is twice as large.
int menuHeightOf(const QImage &client, int scale = 1);

// The area as it shows once it holds still: a theme applies its last settings
// once the event loop runs, so a first picture may be about to change.
QImage settledGrab(const QRect &area);

QString rgb(QRgb color);

bool isInk(QRgb color);

// The text as this font draws it, dark on white, starting at a fraction of
// a pixel: glyphs are placed at fractional positions and come out different
// at each.
QImage rendered(const QString &text, const QFont &font, qreal phase);

QRect inkBounds(const QImage &image, const QRect &area);

// Empty if the ink in the area is the text in the font, else what differs.
// The program and this test draw with the same font files and the same
// rasteriser, so the same text at the same fraction of a pixel comes out as
// the same pixels, give or take a few at the anti-aliased edges.
QString textDifference(const QImage &image, const QRect &area, const QString &text,
                       const QFont &font);

// The font the program sets for all its windows.
QFont programFont();

// Spans of ink along one direction, split where the gap is wider than `gap`:
// words in a row of text, items in a column of a menu.
QList<QPair<int, int>> inkRuns(const QImage &image, const QRect &area, Qt::Orientation along,
                               int gap);

} // namespace Desktop

#endif
