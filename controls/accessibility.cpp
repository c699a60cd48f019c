// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "hotarea.h"
#include "lamp.h"
#include "notice.h"
#include "picture.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>

namespace {

// Qt's own accessible button would do: its press action, though, animates a
// click that lands a tenth of a second later, with the area reported pressed
// meanwhile; a switch's press toggles it at once, as a click does.
class HotAreaAccessible : public QAccessibleWidget
{
public:
    explicit HotAreaAccessible(HotArea *area)
        : QAccessibleWidget(area, QAccessible::Button)
    {
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            emit static_cast<HotArea *>(widget())->clicked();
    }
};

// A notice belongs to the program rather than to a window: a screen reader
// then presents it alone, not after the name of the window around it.
class NoticeAccessible : public QAccessibleObject
{
public:
    explicit NoticeAccessible(Notice *notice)
        : QAccessibleObject(notice)
    {
    }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(qApp);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? notice()->text() : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !notice()->isShowing();
        return state;
    }

private:
    Notice *notice() const { return static_cast<Notice *>(object()); }
};

QAccessibleInterface *controlsFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("HotArea"))
        return new HotAreaAccessible(static_cast<HotArea *>(object));
    // Qt's Indicator role has no counterpart on Linux's accessibility bus,
    // where a lamp would have no role at all; a lamp is a small picture.
    if (className == QLatin1String("Lamp"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    if (className == QLatin1String("Notice"))
        return new NoticeAccessible(static_cast<Notice *>(object));
    if (className == QLatin1String("Picture"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installControlsAccessibility()
{
    QAccessible::installFactory(controlsFactory);
}

void announceName(QWidget *widget, const QString &name)
{
    // setAccessibleName() tells screen readers of every call, even one that
    // changes nothing.
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}
