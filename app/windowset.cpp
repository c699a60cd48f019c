#include "windowset.h"

#include "accessibility.h"
#include "voltwise.h"
#include "xor_impl1.h"
#include "xor_impl2.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

WindowSet::WindowSet()
{
    createForm(fVoltwise);
    createForm(fXOR1);
    createForm(fXOR2);
}

WindowSet::~WindowSet()
{
    delete fXOR2;
    fXOR2 = nullptr;
    delete fXOR1;
    fXOR1 = nullptr;
    delete fVoltwise;
    fVoltwise = nullptr;
}

void setUpApplication(QApplication &application)
{
    // Lets the desktop tie the windows to the installed menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.voltwise.Voltwise"));
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    installControlsAccessibility();

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(15);
    application.setFont(font);

    // Every size goes to the window manager for each window, decoded: the
    // large ones would cost more than everything else the icon is for.
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icon/voltwise-%1.png").arg(size), QSize(size, size));
    if (icon.pixmap(32).isNull())
        qFatal("Cannot load the application icon");
    application.setWindowIcon(icon);
}
