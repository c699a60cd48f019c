// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "hotarea.h"
#include "lamp.h"
#include "picture.h"

#include <QAccessibleWidget>

namespace {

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

QAccessibleInterface *controlsFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("HotArea"))
        return new HotAreaAccessible(static_cast<HotArea *>(object));
    // Qt's Indicator role has no counterpart on Linux's accessibility bus,
    // where a lamp would have no role at all; a lamp is a small picture.
    if (className == QLatin1String("Lamp"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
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
