// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// X and Wayland, as Linux desktops have them.

#include "windowingsystem.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QGuiApplication>
#include <QList>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// The window manager answers at once; one that claims to but never does
// costs this much, once.
constexpr int frameAnswerMs = 500;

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

} // namespace

namespace WindowingSystem {

// In a Wayland session that also offers X (XWayland), run on X: there the
// windows keep their designed places and title bar buttons, which native
// Wayland leaves to the compositor. Should XWayland not answer, native
// Wayland is the fallback.
QByteArray preferredPlatform()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return {};
    return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "xcb;wayland";
}

// An X window manager keeps a modal window above all the program's windows.
void showModal(QDialog *window, QWidget *)
{
    window->exec();
}

QFont::HintingPreference textHinting()
{
    return QFont::PreferDefaultHinting;
}

// Debian's packages, which the program depends on, install them.
void provideFonts()
{
}

QMargins frameBeforeShown(QWidget *window)
{
    return current() == Kind::X ? requestFrame(window) : frameQtKnows(window);
}

} // namespace WindowingSystem
