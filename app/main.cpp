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
#include "windowingsystem.h"
#include "windowset.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    Form::useDevicePixels();
    WindowingSystem::choosePlatform(argc, argv);

    reportDisplayFailure(argc, argv);
    QApplication application(argc, argv);
    displayOpened();
    WindowingSystem::provideFonts();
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
