// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displayfailure.h"
#include "startup.h"
#include "voltwise.h"
#include "windowset.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    prepareStartUp(argc, argv);
    reportDisplayFailure(argc, argv);
    QApplication application(argc, argv);
    displayOpened();
    setUpProgram(application, QLocale::system().uiLanguages());
    WindowSet windows;
    fVoltwise->show();
    return application.exec();
}
