// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form.h"

#include "windowingsystem.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QSet>

namespace Form {

namespace {

bool onNativeWayland()
{
    return WindowingSystem::current() == WindowingSystem::Kind::Wayland;
}

void unmaximize(QWidget *window)
{
    const auto restore = [window] {
        window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
    };
    // A Wayland compositor gives the window back its earlier size only once
    // the maximised state it sent has been taken on.
    if (onNativeWayland())
        QMetaObject::invokeMethod(window, restore, Qt::QueuedConnection);
    else
        restore();
}

class MaximizeGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::WindowStateChange) {
            if (window->windowState() & Qt::WindowMaximized)
                unmaximize(window);
        } else if (event->type() == QEvent::Show && onNativeWayland()) {
            // Wayland has no word for "no maximise button": a window that
            // cannot change its size is the one sign a compositor reads.
            window->setFixedSize(window->size());
        }
        return false;
    }
};

} // namespace

void useDevicePixels()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "96");
}

void keepUnmaximized(QWidget *window)
{
    window->installEventFilter(new MaximizeGuard(window));
}

void placeAsDesigned(QWidget *window)
{
    const QVariant position = window->property("windowPosition");
    if (!position.canConvert<QPoint>())
        qFatal("The form of %s gives no window position", qPrintable(window->objectName()));
    window->move(position.toPoint());
}

void applyFontHeights(QWidget *form)
{
    for (QWidget *element : form->findChildren<QWidget *>()) {
        const QVariant height = element->property("fontHeight");
        if (!height.isValid())
            continue;
        QFont font = element->font();
        font.setPixelSize(height.toInt());
        element->setFont(font);
    }
}

void keepTextBlack(QWidget *element)
{
    QPalette palette = element->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    element->setPalette(palette);
}

static bool hasOneColumnPerCharacter(const QFont &font, const QSet<QChar> &characters)
{
    const QFontMetrics metrics(font);
    const int column = metrics.horizontalAdvance(QLatin1Char('A'));
    for (QChar character : characters) {
        // A glyph borrowed from a fallback face may have any width.
        if (!metrics.inFont(character) || metrics.horizontalAdvance(character) != column)
            return false;
    }
    return true;
}

QFont monospacedFontFor(const QString &text, const QFont &preferred)
{
    QSet<QChar> characters(text.cbegin(), text.cend());
    characters.remove(QLatin1Char('\n'));

    // DejaVu Sans Mono comes with the program's dependencies; the rest is a last resort.
    QStringList families{preferred.family(), QStringLiteral("DejaVu Sans Mono")};
    families += QFontDatabase::families();
    QFont font = preferred;
    for (const QString &family : std::as_const(families)) {
        if (family != preferred.family() && !QFontDatabase::isFixedPitch(family))
            continue;
        font.setFamily(family);
        if (hasOneColumnPerCharacter(font, characters))
            return font;
    }
    qWarning("No monospaced face shows every character of the text in one column");
    return preferred;
}

} // namespace Form
