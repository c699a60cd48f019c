// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "voltwise.h"

#include "circuits.h"
#include "circuitwindow.h"
#include "form.h"
#include "windowingsystem.h"

#include <QMessageBox>
#include <QMetaMethod>

TfVoltwise *fVoltwise = nullptr;

QString TfVoltwise::helpCaption()
{
    return tr("\"Voltwise\" Help");
}

QString TfVoltwise::helpText()
{
    return tr(
        "Click the switches to open/close them. If closed, the current flows; green LED \"on\" "
        "indicate high input. "
        "The yellow LED indicate the output state of the intermediate gates = the input state "
        "of the final gate. "
        "The red output LED goes on/off as previews the XOR logic.");
}

QString TfVoltwise::aboutCaption()
{
    return tr("About \"Voltwise\"");
}

QString TfVoltwise::aboutText()
{
    //: %1 is the program's version number, such as 1.0.2. Screen readers speak
    //: the whole text when the About box opens.
    return tr("Logic gates circuits:\r\n"
              "Making XOR gates based on Boolean algebra.\r\n\r\n"
              "Version %1, by the Voltwise developers, December 2026.")
        .arg(QStringLiteral(VOLTWISE_VERSION));
}

TfVoltwise::TfVoltwise(QWidget *parent)
    : QMainWindow(parent, Form::windowFlags)
{
    setupUi(this);
    Form::keepUnmaximized(this);
    Form::applyFontHeights(this);
    for (QPlainTextEdit *memo : {Memo1, Memo2}) {
        memo->setFont(Form::monospacedFontFor(memo->toPlainText(), memo->font()));
        Form::showMissingLettersInWindowFace(memo);
        Form::keepTextBlack(memo);
        Form::wrapAtWords(memo);
        Form::alignParagraphsToTheirDirection(memo);
    }
    for (QLabel *label : findChildren<QLabel *>())
        Form::keepInkInside(label);
    Label1->adjustSize();
    Label2->adjustSize();
    Form::mirrorPlaces(centralWidget(), width());
    // The form's size is the client area, which lies below the menu bar.
    resize(width(), height() + mMenu->sizeHint().height());
    Form::placeAsDesigned(this);

    for (const CircuitEntry &circuit : circuits)
        connectShowButton(circuit);
    connect(mFileExit, &QAction::triggered, this, &TfVoltwise::mFileExitClick);
    connect(mHelpHelp, &QAction::triggered, this, &TfVoltwise::mHelpHelpClick);
    connect(mHelpAbout, &QAction::triggered, this, &TfVoltwise::mHelpAboutClick);
}

// The help and the about box, as QMessageBox::information() makes them, but
// shown as the circuit windows are.
static void inform(QWidget *owner, const QString &caption, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Information, caption, text, QMessageBox::NoButton,
                                owner);
    box->setDefaultButton(box->addButton(QMessageBox::Ok));
    box->setAttribute(Qt::WA_DeleteOnClose);
    WindowingSystem::showModal(box, owner);
}

// A Show button's handler is named after the button, as every handler is
// named after its element and event: btShow1 clicks reach btShow1Click.
void TfVoltwise::connectShowButton(const CircuitEntry &circuit)
{
    auto *button = centralWidget()->findChild<QPushButton *>(QLatin1String(circuit.showButton));
    if (!button)
        qFatal("The explanation window has no Show button %s", circuit.showButton);
    const QByteArray handler = circuit.showButton + QByteArrayLiteral("Click()");
    const int slot = metaObject()->indexOfSlot(handler.constData());
    if (slot < 0)
        qFatal("The explanation window has no handler %s", handler.constData());
    connect(button, QMetaMethod::fromSignal(&QPushButton::clicked), this,
            metaObject()->method(slot));
}

void TfVoltwise::showCircuitOfButton(const QObject *button)
{
    for (const CircuitEntry &circuit : circuits) {
        if (button->objectName() == QLatin1String(circuit.showButton)) {
            WindowingSystem::showModal(circuit.window(), this);
            return;
        }
    }
    qFatal("No circuit has the Show button %s", qPrintable(button->objectName()));
}

void TfVoltwise::btShow1Click()
{
    showCircuitOfButton(sender());
}

void TfVoltwise::btShow2Click()
{
    showCircuitOfButton(sender());
}

void TfVoltwise::mFileExitClick()
{
    close();
}

void TfVoltwise::mHelpHelpClick()
{
    inform(this, helpCaption(), helpText());
}

void TfVoltwise::mHelpAboutClick()
{
    inform(this, aboutCaption(), aboutText());
}
