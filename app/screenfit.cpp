// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenfit.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// The window manager answers at once; one that claims to but never does
// costs this much, once.
constexpr int frameAnswerMs = 500;
// Wider and higher than the frames of the window managers we know, title bar
// and borders together, also on screens that they scale by two.
constexpr QSize largestFrame(100, 100);

bool onX()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, false, std::strlen(name), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

QList<quint32> property32(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                          xcb_atom_t type, quint32 length)
{
    const auto cookie = xcb_get_property(connection, false, window, name, type, 0, length);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    QList<quint32> values;
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply));
        values = QList<quint32>(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

// Qt learns a window's frame on X only once the window manager has framed
// it, too late to choose its place and size; but a window manager tells the
// frame it will give a window not yet shown when asked (EWMH
// _NET_REQUEST_FRAME_EXTENTS). Without one that does, there is no frame.
QMargins requestFrame(QWidget *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11->connection();
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = atomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atomNamed(connection, "_NET_FRAME_EXTENTS");
    const xcb_atom_t supported = atomNamed(connection, "_NET_SUPPORTED");
    if (!property32(connection, root, supported, XCB_ATOM_ATOM, 4096).contains(request))
        return {};

    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    const QDeadlineTimer deadline(frameAnswerMs);
    do {
        // Left, right, top, bottom.
        const QList<quint32> frame = property32(connection, id, extents, XCB_ATOM_CARDINAL, 4);
        if (frame.size() == 4)
            return QMargins(frame[0], frame[2], frame[1], frame[3]);
        QThread::usleep(500);
    } while (!deadline.hasExpired());
    return {};
}

QScreen *screenOf(const QWidget *window)
{
    QScreen *screen = QGuiApplication::screenAt(window->pos());
    return screen ? screen : QGuiApplication::primaryScreen();
}

// Moves the elements of the window's form into a scroll area that fills the
// form. Moved within the window, they keep their places, their stacking and
// their tab order; the scroll area itself takes no focus, and brings each
// element that Tab reaches into sight.
void makeScrollable(QWidget *window)
{
    auto *mainWindow = qobject_cast<QMainWindow *>(window);
    QWidget *form = mainWindow ? mainWindow->centralWidget() : window;
    const QObjectList children = form->children();
    auto *content = new QWidget(form);
    content->resize(form->size());
    for (QObject *child : children) {
        auto *element = qobject_cast<QWidget *>(child);
        if (!element || element->isWindow())
            continue;
        const bool hidden = element->isHidden();
        element->setParent(content);
        element->setHidden(hidden);
    }
    auto *scrollArea = new QScrollArea(form);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setWidget(content);
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(QMargins());
    layout->addWidget(scrollArea);
    layout->activate();
}

} // namespace

ScreenFit::ScreenFit(const QList<QWidget *> &windows)
{
    for (QWidget *window : windows)
        window->installEventFilter(this);
}

QMargins ScreenFit::frameOf(QWidget *window)
{
    auto known = m_frames.constFind(window);
    if (known == m_frames.cend()) {
        // Elsewhere Qt draws the frame itself, or the platform has told it
        // the frame by the time the window exists.
        const QMargins frame = onX()
            ? requestFrame(window)
            : window->windowHandle()->frameMargins() * window->devicePixelRatioF();
        known = m_frames.insert(window, frame);
    }
    // In the window's own pixels, whole ones, none left out.
    const qreal ratio = window->devicePixelRatioF();
    return QMargins(std::ceil(known->left() / ratio), std::ceil(known->top() / ratio),
                    std::ceil(known->right() / ratio), std::ceil(known->bottom() / ratio));
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    // A window given back after being minimised stays as it was.
    if (event->type() == QEvent::Show && !event->spontaneous())
        fit(static_cast<QWidget *>(watched));
    return false;
}

void ScreenFit::fit(QWidget *window)
{
    const QRect room = screenOf(window)->availableGeometry();
    // Asking for the frame takes a few milliseconds; a window that would lie
    // inside with any frame there is needs no asking.
    if (room.contains(QRect(window->pos(), window->size() + largestFrame)))
        return;
    const QMargins frame = frameOf(window);
    const QSize most = room.size().shrunkBy(frame);
    QSize size = window->size();
    if (size.width() > most.width() || size.height() > most.height()) {
        if (!m_scrolling.contains(window)) {
            makeScrollable(window);
            m_scrolling.insert(window);
        }
        // Room for the scroll bar across the side that is cut, where there
        // is any, so that the other side need not scroll too.
        const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
        const QSize bars(size.height() > most.height() ? bar : 0,
                         size.width() > most.width() ? bar : 0);
        size = (size + bars).boundedTo(most);
    }
    // Where the compositor places the windows, as on native Wayland, the
    // place is not the program's to choose.
    if (!onX()) {
        window->resize(size);
        return;
    }
    const QSize outer = size.grownBy(frame);
    const QPoint place(qMax(room.left(), qMin(window->x(), room.right() + 1 - outer.width())),
                       qMax(room.top(), qMin(window->y(), room.bottom() + 1 - outer.height())));
    // Placed by its inside, which Qt hands to the window manager as it is,
    // since Qt knows no frame before the window is first framed.
    if (place != window->pos() || size != window->size())
        window->setGeometry(QRect(place + QPoint(frame.left(), frame.top()), size));
}
