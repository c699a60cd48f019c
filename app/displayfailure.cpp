// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displayfailure.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QMutex heldMutex;
QList<HeldMessage> held;
// Qt's own -platform and -display arguments, read before Qt takes them out of argv.
QByteArray platformArgument;
QByteArray displayArgument;

QByteArray argumentAfter(int argc, char *argv[], const char *name)
{
    for (int i = 1; i + 1 < argc; ++i) {
        // Qt takes "--platform" for "-platform" too.
        const char *arg = argv[i][0] == '-' && argv[i][1] == '-' ? argv[i] + 1 : argv[i];
        if (std::strcmp(arg, name) == 0)
            return argv[i + 1];
    }
    return {};
}

#if defined(Q_OS_WASM)
// A page has no displays to name: Qt could not start on it.
QByteArray failureLine()
{
    return "voltwise: Qt's platform plugin \"wasm\" cannot start on this page\n";
}
#else
QByteArray chosenPlatform()
{
    return platformArgument.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : platformArgument;
}

#if defined(Q_OS_WIN)
// Windows names its desktop by no variable: the line names the plugin.
QByteArray failureLine()
{
    const QByteArray platform = chosenPlatform();
    return "voltwise: Qt platform plugin \""
        + (platform.isEmpty() ? QByteArray("windows") : platform)
        + "\" cannot start on this desktop\n";
}
#else
QByteArray failureLine()
{
    const QByteArray platform = chosenPlatform();
    const QByteArray x11 = displayArgument.isEmpty() ? qgetenv("DISPLAY") : displayArgument;
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");

    // A platform asked for by name reaches only its own kind of display.
    QByteArrayList tried;
    if (!x11.isEmpty() && !platform.startsWith("wayland"))
        tried << "display \"" + x11 + '"';
    if (!wayland.isEmpty() && !platform.startsWith("xcb"))
        tried << "Wayland display \"" + wayland + '"';

    QByteArray line = "voltwise: ";
    if (!platform.isEmpty())
        line += "Qt platform plugin \"" + platform + "\" ";
    line += "cannot open ";
    if (tried.isEmpty())
        line += "a display: DISPLAY and WAYLAND_DISPLAY are unset";
    else
        line += tried.join(" or ");
    return line + '\n';
}
#endif
#endif

void holdOrReport(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs(failureLine().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    QMutexLocker locker(&heldMutex);
    held.append({type, context.category, text});
}

} // namespace

void reportDisplayFailure(int argc, char *argv[])
{
    platformArgument = argumentAfter(argc, argv, "-platform");
    displayArgument = argumentAfter(argc, argv, "-display");
    previousHandler = qInstallMessageHandler(holdOrReport);
}

void displayOpened()
{
    qInstallMessageHandler(previousHandler);
    QMutexLocker locker(&heldMutex);
    for (const HeldMessage &message : std::as_const(held)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previousHandler(message.type, context, message.text);
    }
    held.clear();
}
