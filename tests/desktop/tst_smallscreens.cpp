// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program on the screens of small laptops, and on a large one, on
// a real X server with openbox (with-desktop.sh; VOLTWISE_SCREEN sets the
// size): every window lies wholly inside the area that panels leave free,
// keeps its designed place and size wherever they fit, and works there as on
// a large screen. Each case runs once on the bare screen and once with a
// panel across the top, a window of this test's own that reserves its rows
// as panels do (_NET_WM_STRUT_PARTIAL). The program starts as for the other
// desktop tests (programondesktop.h), once the panel is in place.

#include "circuitpixels.h"
#include "circuits.h"
#include "desktop.h"
#include "formtable.h"
#include "programondesktop.h"

#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstring>
#include <memory>

using namespace Desktop;

namespace {

constexpr int panelHeight = 32;

const QString helpCaption = QStringLiteral("\"Voltwise\" Help");

// As the forms design them: places of the frames, sizes of the client areas;
// the main window's client area holds its menu bar above its form's rows.
const QPoint mainPlace = designed("fVoltwise", "fVoltwise").topLeft();
const QSize mainFormSize = designed("fVoltwise", "fVoltwise").size();

// A circuit window's frame place and client size.
QRect circuitDesign(int which)
{
    return designed(circuitForm(which), circuitForm(which));
}

const QRgb lampGreen = qRgb(0, 255, 0);

// Wheel clicks over a point: 4 up, 5 down, 6 left, 7 right.
bool wheel(QPoint point, int button, int clicks)
{
    return xdotool(QStringList{"mousemove"} + at(point)
                   + QStringList{"click", "--repeat", QString::number(clicks), "--delay", "10",
                                 QString::number(button)});
}

QList<int> numbersIn(const QString &text)
{
    QList<int> numbers;
    const QRegularExpression number(QStringLiteral("-?\\d+"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        numbers << it.next().captured().toInt();
    return numbers;
}

// What the window manager leaves free of panels, as it tells the clients.
QRect workArea()
{
    const QList<int> area = numbersIn(
        run(QStringLiteral("xprop"), {"-root", "_NET_WORKAREA"}).output.section('=', 1));
    return area.size() >= 4 ? QRect(area[0], area[1], area[2], area[3]) : QRect();
}

// A lit lamp is solid; a dark one is hatched on white.
bool lampLit(const Window &circuit, QPoint centre)
{
    const QImage patch = grab(
        QRect(circuit.client.topLeft() + centre - QPoint(6, 6), QSize(13, 13)));
    for (int y = 0; y < patch.height(); ++y) {
        for (int x = 0; x < patch.width(); ++x) {
            if (patch.pixel(x, y) != lampGreen)
                return false;
        }
    }
    return true;
}

// A dock across the top of the screen that reserves its rows, as a desktop's
// panel does.
class TopPanel
{
public:
    explicit TopPanel(int height)
    {
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        m_connection = x11->connection();
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        const quint32 grey = 0x808080;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0,
                          screen->width_in_pixels, height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_BACK_PIXEL, &grey);
        // At the place it asks for (USPosition), not where openbox would put it.
        quint32 hints[18] = {1, 0, 0, screen->width_in_pixels, quint32(height)};
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
        const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window,
                            atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
        // Left, right, top, bottom, then where along each edge.
        const quint32 strut[12] = {
            0, 0, quint32(height), 0, 0, 0, 0, 0, 0, quint32(screen->width_in_pixels - 1), 0, 0};
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window,
                            atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12, strut);
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, atom("_NET_WM_STRUT"),
                            XCB_ATOM_CARDINAL, 32, 4, strut);
        xcb_map_window(m_connection, m_window);
        xcb_flush(m_connection);
    }

    ~TopPanel()
    {
        xcb_destroy_window(m_connection, m_window);
        xcb_flush(m_connection);
    }

    TopPanel(const TopPanel &) = delete;
    TopPanel &operator=(const TopPanel &) = delete;

private:
    xcb_atom_t atom(const char *name)
    {
        const auto cookie = xcb_intern_atom(m_connection, false, std::strlen(name), name);
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(m_connection, cookie, nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return atom;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_window = 0;
};

} // namespace

class SmallScreensTest : public ProgramOnDesktop
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowsLieInsideTheFreeArea_data();
    void windowsLieInsideTheFreeArea();
    void circuitWorksWholly_data();
    void circuitWorksWholly();

private:
    void start(bool panel);
    void checkPlaced(const Window &window, QPoint designedPlace, QSize designedSize);
    std::optional<Window> showByKeys(int which, bool again = false);

    std::unique_ptr<TopPanel> m_panel;
    QRect m_free;
};

// Every case runs on the bare screen and under the panel, which must be in
// place before the program starts.
void SmallScreensTest::init()
{
    QFETCH(bool, panel);
    start(panel);
    // Qt Test calls no cleanup() after a failed init().
    if (QTest::currentTestFailed())
        cleanup();
}

void SmallScreensTest::start(bool panel)
{
    if (panel)
        m_panel = std::make_unique<TopPanel>(panelHeight);
    // Until the window manager has told its first work area, there is none.
    const QRect expected = m_screen.adjusted(0, panel ? panelHeight : 0, 0, 0);
    QTest::qWaitFor([&] { return workArea() == expected; }, responseMs);
    m_free = workArea();
    QCOMPARE(m_free, expected);
    startProgram();
}

void SmallScreensTest::cleanup()
{
    ProgramOnDesktop::cleanup();
    m_panel.reset();
    QVERIFY(QTest::qWaitFor([&] { return workArea() == m_screen; }, responseMs));
}

// Inside the free area; at its designed place and size where that lies
// inside; moved just far enough in where it reaches past an edge, at its
// designed size; and where that size cannot fit, as wide or as high as the
// free area holds.
void SmallScreensTest::checkPlaced(const Window &window, QPoint designedPlace, QSize designedSize)
{
    const QRect outer = frameOf(window);
    QVERIFY2(m_free.contains(outer),
             qPrintable(QStringLiteral("frame %1,%2 %3x%4 reaches past the free area")
                            .arg(outer.x())
                            .arg(outer.y())
                            .arg(outer.width())
                            .arg(outer.height())));
    const QSize designedOuter = designedSize.grownBy(frameExtents(window));
    const bool wideEnough = designedOuter.width() <= m_free.width();
    const bool highEnough = designedOuter.height() <= m_free.height();
    if (wideEnough && highEnough) {
        QCOMPARE(window.client.size(), designedSize);
        const QRect designed(designedPlace, designedOuter);
        const QPoint moved(
            qMin(designed.x(), m_free.right() + 1 - designedOuter.width()),
            qMax(qMin(designed.y(), m_free.bottom() + 1 - designedOuter.height()), m_free.top()));
        QCOMPARE(outer.topLeft(), m_free.contains(designed) ? designedPlace : moved);
        return;
    }
    if (!wideEnough)
        QCOMPARE(outer.width(), m_free.width());
    if (!highEnough)
        QCOMPARE(outer.height(), m_free.height());
}

// The focus starts on the first Show button, Tab leads to the next, and the
// focus stays on the button that showed a circuit; shown again, a circuit
// takes no Tab.
std::optional<Window> SmallScreensTest::showByKeys(int which, bool again)
{
    for (int tab = 1; tab < which && !again; ++tab) {
        if (!press(QStringLiteral("Tab")))
            return std::nullopt;
    }
    if (!press(QStringLiteral("space")))
        return std::nullopt;
    return waitForFramed(circuitTitle(which));
}

void SmallScreensTest::windowsLieInsideTheFreeArea_data()
{
    QTest::addColumn<bool>("panel");
    QTest::newRow("bare screen") << false;
    QTest::newRow("top panel") << true;
}

void SmallScreensTest::windowsLieInsideTheFreeArea()
{
    // Where it lies now that it is drawn.
    const auto main = windowNamed(mainTitle);
    QVERIFY(main);
    checkPlaced(*main, mainPlace, mainFormSize + QSize(0, m_menuHeight));
    if (QTest::currentTestFailed())
        return;
    for (const CircuitEntry &entry : circuits) {
        const QString title = QString::fromLatin1(entry.title);
        // The focus is on the Show button of the circuit before.
        if (entry.number > 1)
            QVERIFY(press(QStringLiteral("Tab")));
        const auto circuit = showByKeys(entry.number, entry.number > 1);
        QVERIFY2(circuit, qPrintable(title));
        checkPlaced(*circuit, circuitDesign(entry.number).topLeft(),
                    circuitDesign(entry.number).size());
        if (QTest::currentTestFailed())
            return;
        // The focus is on Close.
        QVERIFY(press(QStringLiteral("space")));
        QVERIFY(waitUntilGone(title));
    }

    // The Help box from the menu, by the pointer and the keys.
    QVERIFY(click(main->client.topLeft() + QPoint(64, m_menuHeight / 2)));
    QTest::qWait(300);
    QVERIFY(press(QStringLiteral("Down")));
    QVERIFY(press(QStringLiteral("Return")));
    const auto box = waitForFramed(helpCaption);
    QVERIFY2(box, "the Help box never appeared");
    QVERIFY(m_free.contains(frameOf(*box)));
    QVERIFY(press(QStringLiteral("Return")));
    QVERIFY(waitUntilGone(helpCaption));
}

void SmallScreensTest::circuitWorksWholly_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("panel");
    for (bool panel : {false, true}) {
        for (const CircuitEntry &circuit : circuits)
            QTest::addRow("implementation %d, %s", circuit.number,
                          panel ? "top panel" : "bare screen")
                << circuit.number << panel;
    }
}

void SmallScreensTest::circuitWorksWholly()
{
    QFETCH(int, which);
    const auto circuit = showByKeys(which);
    QVERIFY(circuit);
    // Taken while it shows: a closed window has no frame to ask about.
    const QRect frame = frameOf(*circuit);

    // In the client area, while it is not scrolled.
    const QString form = circuitForm(which);
    const QRect switchAHotArea = designed(form, "imSw1");
    const QPoint lampACentre = designedPoint(form, "shA", Centre, {1, 1});
    const QPoint lampBCentre = designedPoint(form, "shB", Centre, {1, 1});
    // Inside the Close button's frame.
    const QRect closeButton = designed(form, "btClose") - QMargins(4, 4, 4, 4);
    // Where a wheel scrolls the window, not an element: the circuit panel.
    const QPoint onPanel = designedPoint(form, "Shape1", TopLeft, {384, 134});

    // A switch by the pointer, the other by its key.
    QVERIFY(!lampLit(*circuit, lampACentre));
    QVERIFY(click(circuit->client.topLeft() + switchAHotArea.center()));
    QTRY_VERIFY_WITH_TIMEOUT(lampLit(*circuit, lampACentre), responseMs);
    QVERIFY(press(QStringLiteral("b")));
    QTRY_VERIFY_WITH_TIMEOUT(lampLit(*circuit, lampBCentre), responseMs);

    // Close, which a window too narrow for it shows once scrolled to the end.
    const int hidden = circuitDesign(which).width() - circuit->client.width();
    if (hidden > 0)
        QVERIFY(wheel(circuit->client.topLeft() + onPanel, 7, 40));
    const QPoint close = circuit->client.topLeft() + closeButton.center() - QPoint(hidden, 0);
    QVERIFY(circuit->client.contains(close));
    QTest::qWait(300);
    QVERIFY(click(close));
    QVERIFY2(waitUntilGone(circuitTitle(which)), "Close did not close the circuit window");

    // Shown again, where it was and as it was left.
    const auto again = showByKeys(which, true);
    QVERIFY(again);
    QCOMPARE(frameOf(*again), frame);
    if (hidden > 0)
        QVERIFY(wheel(again->client.topLeft() + onPanel, 6, 40));
    QTRY_VERIFY_WITH_TIMEOUT(lampLit(*again, lampACentre), responseMs);
    QVERIFY(lampLit(*again, lampBCentre));
}

QTEST_MAIN(SmallScreensTest)
#include "tst_smallscreens.moc"
