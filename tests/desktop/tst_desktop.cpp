// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program on a real X desktop, driven only through the input
// devices and judged only by what the screen shows. with-desktop.sh provides
// the display and the window manager; this test is one more client of that
// display, which is how it can move the pointer and read the root window.

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <climits>
#include <optional>

#ifndef VOLTWISE_PROGRAM
#error "VOLTWISE_PROGRAM must name the program under test"
#endif

namespace {

// What should follow an action at once may take this long on a busy machine.
constexpr int responseMs = 5000;
// Nothing we wait to not happen needs longer than this to happen.
constexpr int quietMs = 800;
// Qt shows a tooltip once the pointer has rested this long.
constexpr int tooltipDelayMs = 700;

const QString mainTitle = QStringLiteral("Logic gates: XOR");
const QString circuitTitles[] = {QStringLiteral("XOR gate: Implementation 1"),
                                 QStringLiteral("XOR gate: Implementation 2")};
const QString tooltipText = QStringLiteral("Click on switch to open/close it");

const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);

// Where the pointer rests between actions: outside every window, so that no
// hover effect or tooltip covers what is being read.
const QPoint restingPlace(1595, 995);

// ---------------------------------------------------------------------------
// Other programs on the display

struct Tool
{
    bool ok = false;
    QString output;
};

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
                   + QStringList{"click", "1", "mousemove"} + at(restingPlace));
}

bool hover(QPoint screenPoint)
{
    return xdotool(QStringList{"mousemove"} + at(screenPoint));
}

bool press(const QString &key)
{
    return xdotool({"key", key});
}

// Whether some client holds the pointer: found by trying to take it.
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

struct Window
{
    QString id;
    QString name;
    QRect client; // the X window itself, in screen coordinates
    bool overrideRedirect = false;
};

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

// Every mapped window of the program, whether the window manager frames it or
// not (menus and tooltips it does not).
QList<Window> programWindows()
{
    QList<Window> windows;
    const Tool search = run(QStringLiteral("xdotool"),
                            {"search", "--onlyvisible", "--class", "^voltwise$"});
    for (const QString &id : search.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (const auto window = describeWindow(id))
            windows << *window;
    }
    return windows;
}

// Sorted, so that the main window comes first.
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

bool waitUntilGone(const QString &name)
{
    return QTest::qWaitFor([&] { return !windowNamed(name); }, responseMs);
}

// Left, right, top, bottom, as the window manager announces them.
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

// Openbox's title bar ends in the close button, a square that fills the bar's
// height less its padding; its centre lies half a bar's height in from the
// frame's right edge.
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

// ---------------------------------------------------------------------------
// What the screen shows

QImage grab(const QRect &area)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QString rgb(QRgb color)
{
    return QStringLiteral("#%1").arg(color & 0xffffff, 6, 16, QLatin1Char('0'));
}

bool isInk(QRgb color)
{
    return qGray(color) < 128;
}

// The text as this font draws it, dark on white, starting at a fraction of
// a pixel: glyphs are placed at fractional positions and come out different
// at each.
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

// Empty if the ink in the area is the text in the font, else what differs.
// The program and this test draw with the same font files and the same
// rasteriser, so the same text at the same fraction of a pixel comes out as
// the same pixels, give or take a few at the anti-aliased edges.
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

// Spans of ink along one direction, split where the gap is wider than `gap`:
// words in a row of text, items in a column of a menu.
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

// ---------------------------------------------------------------------------
// The circuit windows' drawing, in client coordinates of either window

struct Lamp
{
    const char *name;
    QPoint topLeft[2]; // in window 1 and window 2
    QRgb color;
};

const Lamp lamps[] = {
    {"A", {{167, 48}, {167, 48}}, qRgb(0, 255, 0)},
    {"B", {{167, 199}, {167, 199}}, qRgb(0, 255, 0)},
    {"Out1", {{558, 62}, {559, 62}}, qRgb(255, 255, 0)},
    {"Out2", {{558, 185}, {559, 185}}, qRgb(255, 255, 0)},
    {"Out", {{788, 122}, {788, 122}}, qRgb(255, 0, 0)},
};
constexpr int lampSize = 50;

struct Switch
{
    const char *name;
    QRect hotArea;
    int stemTop[2]; // open, closed
    int leverTop[2];
    int firstRow, lastRow; // the rows the moving pieces can cover, and a margin
    QPoint contacts[2];
};

const Switch switches[] = {
    {"A", {80, 40, 56, 28}, {46, 51}, {56, 61}, 44, 65, {{91, 66}, {116, 66}}},
    {"B", {80, 192, 56, 28}, {198, 204}, {208, 214}, 196, 218, {{91, 219}, {116, 219}}},
};
constexpr QRect stem(107, 0, 5, 10); // x and size; the top moves
constexpr QRect lever(92, 0, 35, 5);
// Only the lever crosses this column; the stem stands over both.
constexpr int leverColumn = 95;
constexpr int stemColumn = 109;

const QRect showButtons[] = {{712, 280, 94, 31}, {712, 656, 94, 31}}; // below the menu bar
const QRect closeButton(1088, 288, 94, 32);
const QSize circuitClientSize(1196, 338);
const QPoint circuitFramePlaces[] = {{215, 268}, {266, 152}};

// "open", "closed", or what is wrong with the switch's picture.
QString switchPicture(const QImage &client, const Switch &sw)
{
    QStringList faults[2];
    for (int closed = 0; closed < 2; ++closed) {
        QStringList &fault = faults[closed];
        const int stemTop = sw.stemTop[closed], leverTop = sw.leverTop[closed];
        const auto expect = [&](int x, int y, bool dark) {
            const QRgb pixel = client.pixel(x, y);
            if (pixel != (dark ? black : white))
                fault << QStringLiteral("(%1,%2) is %3").arg(x).arg(y).arg(rgb(pixel));
        };
        for (int y = sw.firstRow; y <= sw.lastRow; ++y) {
            const bool onLever = y >= leverTop && y < leverTop + lever.height();
            const bool onStem = y >= stemTop && y < stemTop + stem.height();
            expect(leverColumn, y, onLever);
            expect(stemColumn, y, onLever || onStem);
        }
        const int leverRow = leverTop + lever.height() / 2;
        for (int x = lever.left() - 1; x <= lever.right() + 1; ++x)
            expect(x, leverRow, x >= lever.left() && x <= lever.right());
        const int stemRow = stemTop + stem.height() / 2;
        for (int x = stem.left() - 1; x <= stem.right() + 1; ++x)
            expect(x, stemRow, x >= stem.left() && x <= stem.right());
        if (fault.isEmpty())
            return closed ? QStringLiteral("closed") : QStringLiteral("open");
    }
    return QStringLiteral("neither open (%1) nor closed (%2)")
        .arg(faults[0].mid(0, 3).join(", "), faults[1].mid(0, 3).join(", "));
}

// "lit", "dark", or what the lamp's middle shows instead. Dark is a
// cross-hatch of diagonal lines: every coloured pixel continues along a
// diagonal, and none is the middle of three in a row or a column (which
// lines across or down, or a solid patch, would make).
QString lampPicture(const QImage &client, const Lamp &lamp, int window)
{
    const QRect patch(lamp.topLeft[window] + QPoint(lampSize / 2 - 8, lampSize / 2 - 8),
                      QSize(17, 17));
    const auto colored = [&](int x, int y) { return client.pixel(x, y) == lamp.color; };
    int colors = 0, whites = 0, others = 0, undiagonal = 0;
    QRgb other = 0;
    for (int y = patch.top(); y <= patch.bottom(); ++y) {
        for (int x = patch.left(); x <= patch.right(); ++x) {
            const QRgb pixel = client.pixel(x, y);
            if (pixel == lamp.color) {
                ++colors;
                const bool diagonal = colored(x - 1, y - 1) || colored(x + 1, y + 1)
                    || colored(x - 1, y + 1) || colored(x + 1, y - 1);
                const bool straight = (colored(x - 1, y) && colored(x + 1, y))
                    || (colored(x, y - 1) && colored(x, y + 1));
                undiagonal += !diagonal || straight;
            } else if (pixel == white) {
                ++whites;
            } else {
                ++others, other = pixel;
            }
        }
    }
    if (colors == patch.width() * patch.height())
        return QStringLiteral("lit");
    if (others == 0 && colors > 0 && undiagonal == 0)
        return QStringLiteral("dark");
    return QStringLiteral("%1 of %2 (%3 off the diagonals), %4 white, %5 other such as %6")
        .arg(colors)
        .arg(rgb(lamp.color))
        .arg(undiagonal)
        .arg(whites)
        .arg(others)
        .arg(rgb(other));
}

// Everything the switches and lamps show, as one line to compare.
QString circuitPicture(const Window &window, int which)
{
    const QImage client = grab(window.client);
    QStringList parts;
    for (const Switch &sw : switches)
        parts << QStringLiteral("switch %1 %2").arg(sw.name, switchPicture(client, sw));
    for (const Lamp &lamp : lamps)
        parts << QStringLiteral("%1 %2").arg(lamp.name, lampPicture(client, lamp, which));
    return parts.join(QStringLiteral(", "));
}

// `lit` names the lamps that are on.
QString expectedPicture(bool a, bool b, const QString &lit)
{
    const QStringList on = lit.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto state = [](bool closed) { return closed ? "closed" : "open"; };
    QStringList parts{QStringLiteral("switch A %1").arg(state(a)),
                      QStringLiteral("switch B %1").arg(state(b))};
    for (int i = 0; i < 5; ++i)
        parts << QStringLiteral("%1 %2").arg(lamps[i].name,
                                             on.contains(lamps[i].name) ? "lit" : "dark");
    return parts.join(QStringLiteral(", "));
}

// A lamp or contact dot: its black outline touches the top and bottom of its
// square, centred between the sides. Only the middle of each row is looked
// at, since wires and labels come close to the sides.
QString circleFault(const QImage &client, const QRect &square)
{
    const int margin = square.width() / 10;
    const auto blackRun = [&](int y) {
        int left = -1, right = -1;
        for (int x = square.left() + margin; x <= square.right() - margin; ++x) {
            if (client.pixel(x, y) == black) {
                if (left < 0)
                    left = x;
                right = x;
            }
        }
        return qMakePair(left, right);
    };
    const auto top = blackRun(square.top()), bottom = blackRun(square.bottom());
    if (top.first < 0 || bottom.first < 0)
        return QStringLiteral("no outline on the top or bottom row");
    if (blackRun(square.top() - 1).first >= 0 || blackRun(square.bottom() + 1).first >= 0)
        return QStringLiteral("black just above or below the square");
    const int twiceCentre = square.left() + square.right();
    if (top.first + top.second != twiceCentre || bottom.first + bottom.second != twiceCentre) {
        return QStringLiteral("outline spans x %1-%2 on top, %3-%4 at the bottom")
            .arg(top.first)
            .arg(top.second)
            .arg(bottom.first)
            .arg(bottom.second);
    }
    return {};
}

// A push button's outline lies on its rectangle's edges, with the plain
// background just outside.
QString buttonFault(const QImage &client, const QRect &button, QRgb background)
{
    const QPoint middle = button.center();
    const struct
    {
        QPoint edge, outside;
    } sides[] = {
        {{middle.x(), button.top()}, {middle.x(), button.top() - 1}},
        {{middle.x(), button.bottom()}, {middle.x(), button.bottom() + 1}},
        {{button.left(), middle.y()}, {button.left() - 1, middle.y()}},
        {{button.right(), middle.y()}, {button.right() + 1, middle.y()}},
    };
    for (const auto &side : sides) {
        const QRgb edge = client.pixel(side.edge), outside = client.pixel(side.outside);
        if (edge == background || outside != background) {
            return QStringLiteral("at %1,%2 the edge is %3 and outside it %4")
                .arg(side.edge.x())
                .arg(side.edge.y())
                .arg(rgb(edge), rgb(outside));
        }
    }
    return {};
}

} // namespace

// ---------------------------------------------------------------------------

class DesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithTheMainWindowAlone();
    void spaceOnStartShowsTheFirstCircuit();
    void menuOpensMessageBoxes_data();
    void menuOpensMessageBoxes();
    void exitsCleanly_data();
    void exitsCleanly();

    void showsCircuitModallyAtItsPlace_data();
    void showsCircuitModallyAtItsPlace();
    void hidesCircuit_data();
    void hidesCircuit();
    void switchTogglesAnywhereInItsHotArea_data();
    void switchTogglesAnywhereInItsHotArea();
    void clicksOutsideHotAreasChangeNothing_data();
    void clicksOutsideHotAreasChangeNothing();
    void lampsFollowTheGates_data();
    void lampsFollowTheGates();
    void circuitComesBackWhereAndAsItWasLeft_data();
    void circuitComesBackWhereAndAsItWasLeft();
    void tooltipOnlyOverHotAreas_data();
    void tooltipOnlyOverHotAreas();

private:
    QPoint belowMenu(QPoint p) const
    {
        return m_main.client.topLeft() + QPoint(0, m_menuHeight) + p;
    }
    QPoint showButton(int which) const;
    std::optional<Window> showCircuit(int which);
    QList<QPoint> openMenu(const QString &title, const QStringList &items);
    QString menuTitleCentreFault(const QString &title, QPoint *centre);
    void saveScreen();

    QProcess m_program;
    Window m_main;
    int m_menuHeight = 0;
};

void DesktopTest::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
             "run through with-desktop.sh, which provides an X display");
    // Another build can stand in for the one this test was built with.
    const QString program = qEnvironmentVariable("VOLTWISE_PROGRAM",
                                                 QStringLiteral(VOLTWISE_PROGRAM));
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
    for (const char *tool : {"xdotool", "xwininfo", "xprop"}) {
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing (Debian packages xdotool, x11-utils)")
                                .arg(QString::fromLatin1(tool))));
    }
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1600, 1000));
    m_program.setProgram(program);
    m_program.setProcessChannelMode(QProcess::MergedChannels);
}

void DesktopTest::init()
{
    QVERIFY(hover(restingPlace));
    m_program.start();
    QVERIFY2(m_program.waitForStarted(responseMs), qPrintable(m_program.errorString()));
    const auto main = waitForWindow(mainTitle);
    QVERIFY2(main, "the main window never appeared");
    m_main = *main;
    // Until the window manager has framed the window, it may still move it.
    QVERIFY(QTest::qWaitFor([&] { return !frameExtents(m_main).isNull(); }, responseMs));
    QVERIFY2(waitUntilActive(m_main), "the main window never got the input focus");

    // The menu bar ends in a line across the window, right of its titles.
    const auto menuBarDrawn = [&] {
        const QImage client = grab(m_main.client);
        m_menuHeight = 0;
        for (int y = 1; y < 60 && !m_menuHeight; ++y) {
            if (client.pixel(600, y) != client.pixel(600, 0))
                m_menuHeight = y + 1;
        }
        return m_menuHeight > 10 && client.pixel(600, 0) != black;
    };
    QVERIFY2(QTest::qWaitFor(menuBarDrawn, responseMs), "the menu bar was never drawn");
}

void DesktopTest::cleanup()
{
    if (QTest::currentTestFailed()) {
        saveScreen();
        // A drag may have stopped half way.
        xdotool({"mouseup", "1"});
        const QByteArray output = m_program.readAll();
        if (!output.isEmpty())
            qInfo("The program said:\n%s", output.constData());
    }
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished(responseMs);
    }
    m_program.readAll();
    // The next test must not find this run's windows.
    QVERIFY(QTest::qWaitFor([] { return programWindows().isEmpty(); }, responseMs));
}

void DesktopTest::saveScreen()
{
    QString tag = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        tag += QLatin1Char('-') + QString::fromLatin1(QTest::currentDataTag());
    tag.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    const QString path = QDir::current().absoluteFilePath(
        QStringLiteral("tst_desktop-%1.png").arg(tag));
    if (grab(QRect(0, 0, 1600, 1000)).save(path))
        qInfo("The screen at the failure: %s", qPrintable(path));
}

QPoint DesktopTest::showButton(int which) const
{
    return belowMenu(showButtons[which].center());
}

std::optional<Window> DesktopTest::showCircuit(int which)
{
    if (!click(showButton(which)))
        return std::nullopt;
    auto window = waitForWindow(circuitTitles[which]);
    if (!window || !waitUntilActive(*window))
        return std::nullopt;
    // Shown means drawn: both switches can be told open or closed.
    const auto drawn = [&] {
        const QImage client = grab(window->client);
        for (const Switch &sw : switches) {
            if (switchPicture(client, sw).contains(QLatin1Char(' ')))
                return false;
        }
        return true;
    };
    if (!QTest::qWaitFor(drawn, responseMs))
        return std::nullopt;
    return window;
}

// Finds the menu title by its text in the menu bar.
QString DesktopTest::menuTitleCentreFault(const QString &title, QPoint *centre)
{
    const QImage client = grab(m_main.client);
    const QRect bar(0, 2, client.width(), m_menuHeight - 4);
    const auto words = inkRuns(client, bar, Qt::Horizontal, 8);
    const QStringList titles{QStringLiteral("File"), QStringLiteral("Help")};
    if (words.size() != titles.size())
        return QStringLiteral("%1 titles in the menu bar instead of %2")
            .arg(words.size())
            .arg(titles.size());
    const int index = titles.indexOf(title);
    for (int i = 0; i < titles.size(); ++i) {
        const QRect area(words[i].first - 1, bar.top(), words[i].second - words[i].first + 3,
                         bar.height());
        const QString fault = textDifference(client, area, titles[i], programFont());
        if (!fault.isEmpty())
            return QStringLiteral("menu title %1: %2").arg(i + 1).arg(fault);
        if (i == index)
            *centre = m_main.client.topLeft() + area.center();
    }
    return {};
}

// Opens a menu by clicking its title and checks that it holds exactly these
// items; gives the items' centres on the screen, or nothing if it fails.
QList<QPoint> DesktopTest::openMenu(const QString &title, const QStringList &items)
{
    QPoint titleCentre;
    const QString titleFault = menuTitleCentreFault(title, &titleCentre);
    if (!titleFault.isEmpty()) {
        qWarning("%s", qPrintable(titleFault));
        return {};
    }
    if (!click(titleCentre))
        return {};
    std::optional<Window> popup;
    const bool opened = QTest::qWaitFor(
        [&] {
            for (const Window &window : programWindows()) {
                if (window.overrideRedirect && windowType(window).contains("MENU"))
                    popup = window;
            }
            return bool(popup);
        },
        responseMs);
    if (!opened) {
        qWarning("no menu opened under \"%s\"", qPrintable(title));
        return {};
    }
    // A menu drops down from its title.
    if (qAbs(popup->client.top() - (m_main.client.top() + m_menuHeight)) > 2
        || popup->client.left() > titleCentre.x()) {
        qWarning("the \"%s\" menu opened away from its title, at %d,%d", qPrintable(title),
                 popup->client.left(), popup->client.top());
        return {};
    }
    QString fault;
    QList<QPoint> centres;
    const bool itemsShown = QTest::qWaitFor(
        [&] {
            const QImage menu = grab(popup->client);
            const QRect inside = menu.rect().adjusted(3, 3, -3, -3);
            const auto rows = inkRuns(menu, inside, Qt::Vertical, 4);
            if (rows.size() != items.size()) {
                fault = QStringLiteral("%1 items instead of %2").arg(rows.size()).arg(items.size());
                return false;
            }
            centres.clear();
            for (int i = 0; i < items.size(); ++i) {
                const QRect row(inside.left(), rows[i].first - 1, inside.width(),
                                rows[i].second - rows[i].first + 3);
                fault = textDifference(menu, row, items[i], programFont());
                if (!fault.isEmpty())
                    return false;
                centres << popup->client.topLeft() + row.center();
            }
            return true;
        },
        responseMs);
    if (!itemsShown) {
        qWarning("the \"%s\" menu: %s", qPrintable(title), qPrintable(fault));
        return {};
    }
    return centres;
}

// ---------------------------------------------------------------------------
// The main window

void DesktopTest::startsWithTheMainWindowAlone()
{
    QCOMPARE(namesOf(programWindows()), QStringList{mainTitle});
    QCOMPARE(frameOf(m_main).topLeft(), QPoint(75, 18));
    QCOMPARE(m_main.client.size(), QSize(814, 696 + m_menuHeight));

    QPoint centre;
    const QString titles = menuTitleCentreFault(QStringLiteral("File"), &centre);
    QVERIFY2(titles.isEmpty(), qPrintable(titles));

    const QImage client = grab(m_main.client);
    const QRgb background = client.pixel(600, m_menuHeight + 30);
    for (const QRect &button : showButtons) {
        const QString fault = buttonFault(client, button.translated(0, m_menuHeight), background);
        QVERIFY2(fault.isEmpty(),
                 qPrintable(QStringLiteral("Show button at %1,%2: %3")
                                .arg(button.x())
                                .arg(button.y())
                                .arg(fault)));
    }
}

void DesktopTest::spaceOnStartShowsTheFirstCircuit()
{
    QVERIFY(press(QStringLiteral("space")));
    QVERIFY(waitForWindow(circuitTitles[0]));
    QVERIFY(!windowNamed(circuitTitles[1]));
}

void DesktopTest::menuOpensMessageBoxes_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Help > Help") << 0 << QStringLiteral("\"Voltwise\" Help");
    QTest::newRow("Help > About") << 1 << QStringLiteral("About \"Voltwise\"");
}

void DesktopTest::menuOpensMessageBoxes()
{
    QFETCH(int, item);
    QFETCH(QString, caption);
    const QStringList items{QStringLiteral("Help"), QStringLiteral("About")};

    const QList<QPoint> menu = openMenu(QStringLiteral("Help"), items);
    QVERIFY(!menu.isEmpty());
    QVERIFY(click(menu[item]));

    const auto box = waitForWindow(caption);
    QVERIFY2(box, qPrintable(caption));
    QVERIFY(waitUntilActive(*box));

    // The buttons sit in the bottom row of the box: below the text, find the
    // spans that are not the box's background.
    QList<QPair<int, int>> buttons;
    int bottom = 0;
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QImage image = grab(box->client);
            const QRgb background = image.pixel(2, image.height() - 2);
            bottom = 0;
            for (int y = image.height() - 1; y > 0 && !bottom; --y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixel(x, y) != background) {
                        bottom = y;
                        break;
                    }
                }
            }
            buttons.clear();
            const int y = bottom - 3;
            for (int x = 0; bottom && x < image.width(); ++x) {
                if (image.pixel(x, y) == background)
                    continue;
                if (buttons.isEmpty() || x > buttons.last().second + 1)
                    buttons.append({x, x});
                else
                    buttons.last().second = x;
            }
            return !buttons.isEmpty();
        },
        responseMs));
    QCOMPARE(buttons.size(), 1);
    QVERIFY2(buttons[0].second - buttons[0].first > 40, "the button is too narrow to be one");

    QVERIFY(click(box->client.topLeft()
                  + QPoint((buttons[0].first + buttons[0].second) / 2, bottom - 8)));
    QVERIFY2(waitUntilGone(caption), "OK did not close the box");
    QVERIFY(waitUntilActive(m_main));
    // The main window takes clicks again.
    QVERIFY(showCircuit(0));
}

void DesktopTest::exitsCleanly_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("File > Exit") << true;
    QTest::newRow("title bar close button") << false;
}

void DesktopTest::exitsCleanly()
{
    QFETCH(bool, fromMenu);
    if (fromMenu) {
        const QList<QPoint> menu = openMenu(QStringLiteral("File"), {QStringLiteral("Exit")});
        QVERIFY(!menu.isEmpty());
        QVERIFY(click(menu[0]));
    } else {
        QVERIFY(click(closeButtonOf(m_main)));
    }
    QVERIFY2(m_program.waitForFinished(2000), "still running two seconds later");
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);
}

// ---------------------------------------------------------------------------
// The circuit windows

void DesktopTest::showsCircuitModallyAtItsPlace_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("implementation 1") << 0;
    QTest::newRow("implementation 2") << 1;
}

void DesktopTest::showsCircuitModallyAtItsPlace()
{
    QFETCH(int, which);
    const auto circuit = showCircuit(which);
    QVERIFY(circuit);
    QCOMPARE(namesOf(programWindows()), (QStringList{mainTitle, circuitTitles[which]}));
    QCOMPARE(frameOf(*circuit).topLeft(), circuitFramePlaces[which]);
    QCOMPARE(circuit->client.size(), circuitClientSize);

    // Both switches open; only the second implementation's NAND output is high.
    QTRY_COMPARE_WITH_TIMEOUT(circuitPicture(*circuit, which),
                              expectedPicture(false, false, which == 0 ? "" : "Out2"), responseMs);
    const QImage client = grab(circuit->client);
    for (const Lamp &lamp : lamps) {
        const QString fault = circleFault(client,
                                          QRect(lamp.topLeft[which], QSize(lampSize, lampSize)));
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("lamp %1: %2").arg(lamp.name, fault)));
    }
    for (const Switch &sw : switches) {
        for (const QPoint &dot : sw.contacts) {
            const QString fault = circleFault(client, QRect(dot, QSize(12, 12)));
            QVERIFY2(fault.isEmpty(),
                     qPrintable(QStringLiteral("contact dot at %1,%2: %3")
                                    .arg(dot.x())
                                    .arg(dot.y())
                                    .arg(fault)));
        }
    }
    const QString closeFault = buttonFault(client, closeButton, client.pixel(1000, 250));
    QVERIFY2(closeFault.isEmpty(), qPrintable(QStringLiteral("Close button: %1").arg(closeFault)));

    // The main window ignores its other Show button and its menu meanwhile.
    QVERIFY(click(showButton(1 - which)));
    QPoint helpTitle;
    QVERIFY(menuTitleCentreFault(QStringLiteral("Help"), &helpTitle).isEmpty());
    QVERIFY(click(helpTitle));
    const QStringList shown{mainTitle, circuitTitles[which]};
    QVERIFY2(!QTest::qWaitFor([&] { return namesOf(programWindows()) != shown; }, quietMs),
             qPrintable(namesOf(programWindows()).join(", ")));
    // A click on the circuit after them still works, and has been handled
    // after them: had they done anything, it would show by now.
    QVERIFY(click(circuit->client.topLeft() + switches[0].hotArea.center()));
    QTRY_COMPARE_WITH_TIMEOUT(switchPicture(grab(circuit->client), switches[0]),
                              QStringLiteral("closed"), responseMs);
    QCOMPARE(namesOf(programWindows()), shown);
    QCOMPARE(activeWindowId(), circuit->id);
}

enum Hiding { byCloseButton, byTitleBar, bySpace };

void DesktopTest::hidesCircuit_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("how");
    const struct
    {
        Hiding how;
        const char *name;
    } ways[] = {
        {byCloseButton, "Close button"},
        {byTitleBar, "title bar close button"},
        {bySpace, "Space on the focused Close"},
    };
    for (int which : {0, 1}) {
        for (const auto &way : ways)
            QTest::addRow("implementation %d, %s", which + 1, way.name) << which << int(way.how);
    }
}

void DesktopTest::hidesCircuit()
{
    QFETCH(int, which);
    QFETCH(int, how);
    const auto circuit = showCircuit(which);
    QVERIFY(circuit);
    switch (how) {
    case byCloseButton:
        QVERIFY(click(circuit->client.topLeft() + closeButton.center()));
        break;
    case byTitleBar:
        QVERIFY(click(closeButtonOf(*circuit)));
        break;
    case bySpace:
        QVERIFY(press(QStringLiteral("space")));
        break;
    }
    QVERIFY2(waitUntilGone(circuitTitles[which]), "the circuit window stayed");
    QCOMPARE(namesOf(programWindows()), QStringList{mainTitle});
    QCOMPARE(m_program.state(), QProcess::Running);

    // The main window takes clicks again, and the other circuit opens at its
    // own place, not where this one was.
    QVERIFY(waitUntilActive(m_main));
    const auto other = showCircuit(1 - which);
    QVERIFY(other);
    QCOMPARE(frameOf(*other).topLeft(), circuitFramePlaces[1 - which]);
}

void DesktopTest::switchTogglesAnywhereInItsHotArea_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("switchIndex");
    for (int which : {0, 1}) {
        for (int sw : {0, 1})
            QTest::addRow("implementation %d, switch %s", which + 1, switches[sw].name)
                << which << sw;
    }
}

// Clicks the hot area's corners and middle in turn; every click flips the
// switch and leaves the other alone.
void DesktopTest::switchTogglesAnywhereInItsHotArea()
{
    QFETCH(int, which);
    QFETCH(int, switchIndex);
    const Switch &sw = switches[switchIndex];
    const Switch &other = switches[1 - switchIndex];
    const auto circuit = showCircuit(which);
    QVERIFY(circuit);

    const QRect area = sw.hotArea;
    const QPoint places[] = {area.topLeft(), area.bottomRight(), area.topRight(), area.bottomLeft(),
                             area.center()};
    bool closed = false;
    for (const QPoint &place : places) {
        QVERIFY(click(circuit->client.topLeft() + place));
        closed = !closed;
        const QString wanted = closed ? QStringLiteral("closed") : QStringLiteral("open");
        const bool flipped = QTest::qWaitFor(
            [&] { return switchPicture(grab(circuit->client), sw) == wanted; }, responseMs);
        QVERIFY2(flipped,
                 qPrintable(QStringLiteral("after a click at %1,%2 switch %3 is %4")
                                .arg(place.x())
                                .arg(place.y())
                                .arg(sw.name)
                                .arg(switchPicture(grab(circuit->client), sw))));
        QCOMPARE(switchPicture(grab(circuit->client), other), QStringLiteral("open"));
    }
}

void DesktopTest::clicksOutsideHotAreasChangeNothing_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QPoint>("place");
    const struct
    {
        const char *what;
        QPoint place;
    } places[] = {
        {"wire", {60, 72}},
        {"lower part of a contact dot", {96, 70}},
        {"lamp A", {192, 73}},
        {"gate picture", {500, 86}},
        {"panel", {400, 30}},
        {"left of hot area A", {79, 54}},
        {"right of hot area A", {136, 54}},
        {"above hot area A", {108, 39}},
        {"below hot area A", {108, 68}},
        {"left of hot area B", {79, 206}},
        {"right of hot area B", {136, 206}},
        {"above hot area B", {108, 191}},
        {"below hot area B", {108, 220}},
    };
    for (int which : {0, 1}) {
        for (const auto &p : places) {
            QTest::addRow("implementation %d, %s", which + 1, p.what) << which << p.place;
        }
    }
}

void DesktopTest::clicksOutsideHotAreasChangeNothing()
{
    QFETCH(int, which);
    QFETCH(QPoint, place);
    const auto circuit = showCircuit(which);
    QVERIFY(circuit);
    QVERIFY(click(circuit->client.topLeft() + place));
    // Switch B's click is handled after the one under test: once B has moved,
    // whatever the first click did shows.
    QVERIFY(click(circuit->client.topLeft() + switches[1].hotArea.center()));
    QTRY_COMPARE_WITH_TIMEOUT(circuitPicture(*circuit, which).section(", ", 1, 1),
                              QStringLiteral("switch B closed"), responseMs);
    const QString lit = which == 0 ? QStringLiteral("B Out2 Out")
                                   : QStringLiteral("B Out1 Out2 Out");
    QCOMPARE(circuitPicture(*circuit, which), expectedPicture(false, true, lit));
    QCOMPARE(namesOf(programWindows()), (QStringList{mainTitle, circuitTitles[which]}));
}

void DesktopTest::lampsFollowTheGates_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("a");
    QTest::addColumn<bool>("b");
    QTest::addColumn<QString>("lit");

    // Implementation 1: Out1 = A AND NOT B, Out2 = NOT A AND B, Out = Out1 OR Out2.
    QTest::newRow("1: A open, B open") << 0 << false << false << "";
    QTest::newRow("1: A open, B closed") << 0 << false << true << "B Out2 Out";
    QTest::newRow("1: A closed, B open") << 0 << true << false << "A Out1 Out";
    QTest::newRow("1: A closed, B closed") << 0 << true << true << "A B";
    // Implementation 2: Out1 = A OR B, Out2 = A NAND B, Out = Out1 AND Out2.
    QTest::newRow("2: A open, B open") << 1 << false << false << "Out2";
    QTest::newRow("2: A open, B closed") << 1 << false << true << "B Out1 Out2 Out";
    QTest::newRow("2: A closed, B open") << 1 << true << false << "A Out1 Out2 Out";
    QTest::newRow("2: A closed, B closed") << 1 << true << true << "A B Out1";
}

void DesktopTest::lampsFollowTheGates()
{
    QFETCH(int, which);
    QFETCH(bool, a);
    QFETCH(bool, b);
    QFETCH(QString, lit);
    const auto circuit = showCircuit(which);
    QVERIFY(circuit);
    if (a)
        QVERIFY(click(circuit->client.topLeft() + switches[0].hotArea.center()));
    if (b)
        QVERIFY(click(circuit->client.topLeft() + switches[1].hotArea.center()));
    QTRY_COMPARE_WITH_TIMEOUT(circuitPicture(*circuit, which), expectedPicture(a, b, lit),
                              responseMs);
}

void DesktopTest::circuitComesBackWhereAndAsItWasLeft_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<bool>("a");
    QTest::addColumn<bool>("b");
    QTest::addColumn<QString>("lit");
    QTest::addColumn<bool>("byTitleBar");
    QTest::newRow("implementation 1, Close button")
        << 0 << QPoint(100, 72) << true << false << "A Out1 Out" << false;
    QTest::newRow("implementation 2, title bar close button")
        << 1 << QPoint(-150, 230) << true << true << "A B Out1" << true;
}

void DesktopTest::circuitComesBackWhereAndAsItWasLeft()
{
    QFETCH(int, which);
    QFETCH(QPoint, by);
    QFETCH(bool, a);
    QFETCH(bool, b);
    QFETCH(QString, lit);
    QFETCH(bool, byTitleBar);
    auto circuit = showCircuit(which);
    QVERIFY(circuit);
    const QRect frame = frameOf(*circuit);

    // A drag on the title bar, in steps as a hand makes it. Openbox starts
    // a move on one motion and follows the next; it folds all motion it has
    // queued into the latest, even motion queued after the button came up.
    // So the pointer nudges at the drop point until the window is there, and
    // once the button is up it waits for the move to end before it goes on.
    const QPoint origin = circuit->client.topLeft();
    const QPoint grip(frame.center().x(), frame.top() + frameExtents(*circuit).top() / 2);
    QStringList steps{"mousemove"};
    steps << at(grip) << "mousedown"
          << "1";
    for (int step = 1; step <= 4; ++step)
        steps << "mousemove" << at(grip + by * step / 4);
    QVERIFY(xdotool(steps));
    const auto dropped = [&] {
        return windowNamed(circuitTitles[which]).value_or(Window()).client.topLeft() == origin + by;
    };
    for (int nudge = 0; nudge < 10 && !QTest::qWaitFor(dropped, responseMs / 10); ++nudge) {
        QVERIFY(xdotool(QStringList{"mousemove"} + at(grip + by + QPoint(1, 0))
                        + QStringList{"mousemove"} + at(grip + by)));
    }
    QVERIFY(xdotool({"mouseup", "1"}));
    QTRY_VERIFY_WITH_TIMEOUT(!pointerGrabbed(), responseMs);
    QVERIFY(hover(restingPlace));
    circuit = windowNamed(circuitTitles[which]);
    QVERIFY(circuit);
    QCOMPARE(circuit->client.topLeft(), origin + by);
    if (a)
        QVERIFY(click(circuit->client.topLeft() + switches[0].hotArea.center()));
    if (b)
        QVERIFY(click(circuit->client.topLeft() + switches[1].hotArea.center()));
    QTRY_COMPARE_WITH_TIMEOUT(circuitPicture(*circuit, which), expectedPicture(a, b, lit),
                              responseMs);

    QVERIFY(click(byTitleBar ? closeButtonOf(*circuit)
                             : circuit->client.topLeft() + closeButton.center()));
    QVERIFY(waitUntilGone(circuitTitles[which]));
    circuit = showCircuit(which);
    QVERIFY(circuit);
    QCOMPARE(frameOf(*circuit).topLeft(), frame.topLeft() + by);
    QCOMPARE(circuit->client.size(), circuitClientSize);
    QTRY_COMPARE_WITH_TIMEOUT(circuitPicture(*circuit, which), expectedPicture(a, b, lit),
                              responseMs);
}

void DesktopTest::tooltipOnlyOverHotAreas_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("implementation 1") << 0;
    QTest::newRow("implementation 2") << 1;
}

void DesktopTest::tooltipOnlyOverHotAreas()
{
    QFETCH(int, which);
    const auto circuit = showCircuit(which);
    QVERIFY(circuit);

    const auto tooltip = [] {
        std::optional<Window> found;
        for (const Window &window : programWindows()) {
            if (window.overrideRedirect && windowType(window).contains("TOOLTIP"))
                found = window;
        }
        return found;
    };
    // Over a hot area a tooltip appears, just below and right of the pointer,
    // and holds the hint in the program's font; elsewhere none appears. Each
    // place is reached from outside the window once the last tooltip has
    // gone, as a hand would: from one place with a tooltip straight to the
    // next, Qt may carry the tooltip over or drop it.
    const struct
    {
        const char *what;
        QPoint place;
        bool hint;
    } places[] = {
        {"hot area A", switches[0].hotArea.center(), true},
        {"lamp A", {192, 73}, false},
        {"hot area B", switches[1].hotArea.center() + QPoint(10, 5), true},
        {"gate picture", {500, 86}, false},
    };
    for (const auto &p : places) {
        QVERIFY(hover(restingPlace));
        QVERIFY2(QTest::qWaitFor([&] { return !tooltip(); }, responseMs), "a tooltip stayed");
        const QPoint pointer = circuit->client.topLeft() + p.place;
        QVERIFY(hover(pointer));
        if (!p.hint) {
            QVERIFY2(!QTest::qWaitFor([&] { return bool(tooltip()); }, tooltipDelayMs + quietMs),
                     qPrintable(QStringLiteral("a tooltip appeared over %1").arg(p.what)));
            continue;
        }
        std::optional<Window> tip;
        QVERIFY2(QTest::qWaitFor([&] { return bool(tip = tooltip()); }, responseMs),
                 qPrintable(QStringLiteral("no tooltip over %1").arg(p.what)));
        const QPoint offset = tip->client.topLeft() - pointer;
        QVERIFY2(offset.x() >= 0 && offset.x() <= 32 && offset.y() >= 0 && offset.y() <= 32,
                 qPrintable(QStringLiteral("the tooltip over %1 is %2,%3 from the pointer")
                                .arg(p.what)
                                .arg(offset.x())
                                .arg(offset.y())));
        QString fault;
        const bool hintShown = QTest::qWaitFor(
            [&] {
                const QImage image = grab(tip->client);
                fault = textDifference(image, image.rect().adjusted(2, 2, -2, -2), tooltipText,
                                       programFont());
                return fault.isEmpty();
            },
            responseMs);
        QVERIFY2(hintShown, qPrintable(QStringLiteral("tooltip over %1: %2").arg(p.what, fault)));
    }
    QVERIFY(hover(restingPlace));
}

QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
