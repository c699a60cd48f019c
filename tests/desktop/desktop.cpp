// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <climits>

namespace Desktop {

namespace {

std::optional<Window> describeWindow(const QString &id)
{
    const Tool info = run(QStringLiteral("xwininfo"), {"-id", id});
    if (!info.ok || !info.output.contains(QLatin1String("Map State: IsViewable")))
        return std::nullopt;
    const auto number = [&](const char *label) {
        const QRegularExpression pattern(QString::fromLatin1(label)
                                         + QStringLiteral(":\\s*(-?\\d+)"));
        return pattern.match(info.output).captured(1).toInt();
    };
    Window window;
    window.id = id;
    window.name = QRegularExpression(QStringLiteral("Window id: \\S+ \"(.*)\"\\n"))
                      .match(info.output)
                      .captured(1);
    window.client = QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"),
                          number("Width"), number("Height"));
    window.overrideRedirect = info.output.contains(QLatin1String("Override Redirect State: yes"));
    return window;
}

// How many of the wanted ink pixels the image's ink misses or adds, with
// both aligned on their ink's top-left corner.
int inkDifference(const QImage &image, const QRect &shown, const QImage &expected,
                  const QRect &wanted, int *inkPixels)
{
    int differing = 0;
    *inkPixels = 0;
    const QSize size = wanted.size().expandedTo(shown.size());
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QPoint p(x, y);
            const bool want = wanted.contains(wanted.topLeft() + p)
                && isInk(expected.pixel(wanted.topLeft() + p));
            const bool have = shown.contains(shown.topLeft() + p)
                && isInk(image.pixel(shown.topLeft() + p));
            *inkPixels += want;
            differing += want != have;
        }
    }
    return differing;
}

} // namespace

QPoint restingPlace()
{
    return QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(4, 4);
}

Tool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    Tool tool;
    if (!process.waitForFinished(responseMs)) {
        process.kill();
        process.waitForFinished();
        return tool;
    }
    tool.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    tool.output = QString::fromUtf8(process.readAllStandardOutput());
    return tool;
}

bool xdotool(const QStringList &arguments)
{
    return run(QStringLiteral("xdotool"), arguments).ok;
}

QStringList at(QPoint point)
{
    return {QString::number(point.x()), QString::number(point.y())};
}

bool click(QPoint screenPoint)
{
    return xdotool(QStringList{"mousemove"} + at(screenPoint)
                   + QStringList{"click", "1", "mousemove"} + at(restingPlace()));
}

bool hover(QPoint screenPoint)
{
    return xdotool(QStringList{"mousemove"} + at(screenPoint));
}

bool press(const QString &key)
{
    return xdotool({"key", key});
}

bool pointerGrabbed()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto cookie = xcb_grab_pointer(connection, false, root, 0, XCB_GRAB_MODE_ASYNC,
                                         XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME);
    xcb_grab_pointer_reply_t *reply = xcb_grab_pointer_reply(connection, cookie, nullptr);
    const bool grabbed = !reply || reply->status != XCB_GRAB_STATUS_SUCCESS;
    if (!grabbed)
        xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    xcb_flush(connection);
    free(reply);
    return grabbed;
}

QList<Window> programWindows()
{
    QList<Window> windows;
    // Under Wine the windows' class is the program file's name.
    const QString windowClass = underWine() ? QStringLiteral("^voltwise\\.exe$")
                                            : QStringLiteral("^voltwise$");
    const Tool search = run(QStringLiteral("xdotool"),
                            {"search", "--onlyvisible", "--class", windowClass});
    for (const QString &id : search.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (const auto window = describeWindow(id))
            windows << *window;
    }
    return windows;
}

QStringList namesOf(const QList<Window> &windows)
{
    QStringList names;
    for (const Window &window : windows)
        names << (window.overrideRedirect ? QStringLiteral("(unframed)") : window.name);
    names.sort();
    return names;
}

std::optional<Window> windowNamed(const QString &name)
{
    for (const Window &window : programWindows()) {
        if (!window.overrideRedirect && window.name == name)
            return window;
    }
    return std::nullopt;
}

std::optional<Window> waitForWindow(const QString &name)
{
    std::optional<Window> window;
    if (!QTest::qWaitFor([&] { return bool(window = windowNamed(name)); }, responseMs))
        return std::nullopt;
    return window;
}

std::optional<Window> waitForFramed(const QString &name, int ms)
{
    std::optional<Window> window;
    const auto framed = [&] {
        return (window = windowNamed(name)) && !frameExtents(*window).isNull();
    };
    if (!QTest::qWaitFor(framed, ms))
        return std::nullopt;
    return window;
}

bool waitUntilGone(const QString &name)
{
    return QTest::qWaitFor([&] { return !windowNamed(name); }, responseMs);
}

QMargins frameExtents(const Window &window)
{
    const Tool property = run(QStringLiteral("xprop"), {"-id", window.id, "_NET_FRAME_EXTENTS"});
    const auto match = QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"))
                           .match(property.output);
    if (!match.hasMatch())
        return {};
    return QMargins(match.captured(1).toInt(), match.captured(3).toInt(), match.captured(2).toInt(),
                    match.captured(4).toInt());
}

QRect frameOf(const Window &window)
{
    return window.client.marginsAdded(frameExtents(window));
}

QPoint closeButtonOf(const Window &window)
{
    const QMargins extents = frameExtents(window);
    const QRect frame = window.client.marginsAdded(extents);
    return QPoint(frame.right() - extents.top() / 2, frame.top() + extents.top() / 2);
}

QString activeWindowId()
{
    const Tool property = run(QStringLiteral("xprop"), {"-root", "_NET_ACTIVE_WINDOW"});
    const auto match = QRegularExpression(QStringLiteral("# (0x[0-9a-f]+)")).match(property.output);
    return match.hasMatch() ? QString::number(match.captured(1).toULongLong(nullptr, 16))
                            : QString();
}

bool waitUntilActive(const Window &window)
{
    return QTest::qWaitFor([&] { return activeWindowId() == window.id; }, responseMs);
}

QString windowType(const Window &window)
{
    return run(QStringLiteral("xprop"), {"-id", window.id, "_NET_WM_WINDOW_TYPE"}).output;
}

bool isPopup(const Window &window, const char *kind)
{
    return window.overrideRedirect
        && (underWine() || windowType(window).contains(QLatin1String(kind)));
}

bool underWine()
{
    return qEnvironmentVariableIsSet("VOLTWISE_UNDER_WINE");
}

QImage grab(const QRect &area)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

int menuHeightOf(const QImage &client, int scale)
{
    const int x = 600 * scale;
    for (int y = 1; y < 60 * scale; ++y) {
        if (client.pixel(x, y) != client.pixel(x, 0))
            return y + 1;
    }
    return 0;
}

QImage settledGrab(const QRect &area)
{
    QImage last = grab(area);
    const bool settled = QTest::qWaitFor(
        [&] {
            QTest::qWait(100);
            const QImage now = grab(area);
            const bool still = now == last;
            last = now;
            return still;
        },
        responseMs);
    if (!settled)
        qWarning("The picture kept changing for %d ms", responseMs);
    return last;
}

QString rgb(QRgb color)
{
    return QStringLiteral("#%1").arg(color & 0xffffff, 6, 16, QLatin1Char('0'));
}

bool isInk(QRgb color)
{
    return qGray(color) < 128;
}

QImage rendered(const QString &text, const QFont &font, qreal phase)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(4 + phase, 4 + metrics.ascent()), text);
    return image;
}

QRect inkBounds(const QImage &image, const QRect &area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isInk(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QString textDifference(const QImage &image, const QRect &area, const QString &text,
                       const QFont &font)
{
    const QRect shown = inkBounds(image, area);
    if (shown.isEmpty())
        return QStringLiteral("no text where \"%1\" should be").arg(text);
    int best = INT_MAX, inkPixels = 0;
    QSize wantedSize;
    for (int eighth = 0; eighth < 8; ++eighth) {
        const QImage expected = rendered(text, font, eighth / 8.0);
        const QRect wanted = inkBounds(expected, expected.rect());
        wantedSize = wanted.size();
        if (qAbs(shown.width() - wanted.width()) > 1 || qAbs(shown.height() - wanted.height()) > 1)
            continue;
        int pixels = 0;
        const int differing = inkDifference(image, shown, expected, wanted, &pixels);
        if (differing < best)
            best = differing, inkPixels = pixels;
    }
    if (best == INT_MAX) {
        return QStringLiteral("text of %1x%2 pixels where \"%3\" takes %4x%5")
            .arg(shown.width())
            .arg(shown.height())
            .arg(text)
            .arg(wantedSize.width())
            .arg(wantedSize.height());
    }
    if (best * 10 > inkPixels)
        return QStringLiteral("the text differs from \"%1\" in %2 of its %3 pixels")
            .arg(text)
            .arg(best)
            .arg(inkPixels);
    return {};
}

QFont programFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(15);
    return font;
}

QList<QPair<int, int>> inkRuns(const QImage &image, const QRect &area, Qt::Orientation along,
                               int gap)
{
    QList<QPair<int, int>> runs;
    const int first = along == Qt::Horizontal ? area.left() : area.top();
    const int last = along == Qt::Horizontal ? area.right() : area.bottom();
    int lastInk = -1000;
    for (int i = first; i <= last; ++i) {
        const QRect line = along == Qt::Horizontal ? QRect(i, area.top(), 1, area.height())
                                                   : QRect(area.left(), i, area.width(), 1);
        if (inkBounds(image, line).isEmpty())
            continue;
        if (i - lastInk > gap + 1)
            runs.append({i, i});
        else
            runs.last().second = i;
        lastInk = i;
    }
    return runs;
}

} // namespace Desktop
