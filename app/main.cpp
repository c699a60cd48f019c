// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuits.h"
#include "circuitwindow.h"
#include "displayfailure.h"
#include "form.h"
#include "language.h"
#include "screenfit.h"
#include "voltwise.h"
#include "windowset.h"

#include <QApplication>
#include <QLocale>

// In a Wayland session that also offers X (XWayland), run on X unless the
// user has chosen a platform: there the windows keep their designed places
// and title bar buttons, which native Wayland leaves to the compositor. Should
// XWayland not answer, native Wayland is the fallback.
static void preferXWayland(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return;
    }
    qputenv("QT_QPA_PLATFORM",
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "xcb;wayland");
}

int main(int argc, char *argv[])
{
    Form::useDevicePixels();
    preferXWayland(argc, argv);

    reportDisplayFailure(argc, argv);
    QApplication application(argc, argv);
    displayOpened();
    installTranslations(QLocale::system().uiLanguages());
    setUpApplication(application);
    WindowSet windows;
    QList<QWidget *> all{fVoltwise};
    for (const CircuitEntry &circuit : circuits)
        all << circuit.window();
    ScreenFit fit(all);
    fVoltwise->show();
    return application.exec();
}
