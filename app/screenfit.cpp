// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenfit.h"

#include "windowingsystem.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>

namespace {

// Wider and higher than the frames of the window managers we know, title bar
// and borders together, also on screens that they scale by two.
constexpr QSize largestFrame(100, 100);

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
        known = m_frames.insert(window, WindowingSystem::frameBeforeShown(window));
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
    if (!WindowingSystem::placesWindows()) {
        window->resize(size);
        return;
    }
    const QSize outer = size.grownBy(frame);
    const QPoint place(qMax(room.left(), qMin(window->x(), room.right() + 1 - outer.width())),
                       qMax(room.top(), qMin(window->y(), room.bottom() + 1 - outer.height())));
    // Placed by its inside, which Qt hands to an X window manager as it is,
    // since there Qt knows no frame before the window is first framed.
    if (place != window->pos() || size != window->size())
        window->setGeometry(QRect(place + QPoint(frame.left(), frame.top()), size));
}
