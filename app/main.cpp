#include "displayfailure.h"
#include "voltwise.h"
#include "windowset.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Every layout is in device pixels: keep Qt from scaling windows and the
    // style's metrics to the screen's resolution.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "96");

    reportDisplayFailure(argc, argv);
    QApplication application(argc, argv);
    displayOpened();
    setUpApplication(application);
    WindowSet windows;
    fVoltwise->show();
    return application.exec();
}
