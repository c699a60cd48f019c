// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for bench/run.sh: Voltwise's own forms, compiled by uic from
// the same files, with the least stand-ins for the controls that Voltwise
// draws itself (bench/floor/), and nothing that Voltwise adds to them: no
// accessibility, no key bindings, no guards against themes or maximising, no
// measuring for a monospaced face. Like Voltwise it builds all three windows
// before it shows the first, and it is set up as Voltwise is (style, fonts,
// device pixels, icon), so what it costs is what Qt itself costs for the same
// windows; whatever Voltwise costs beyond it is Voltwise's own.

// The forms need what Voltwise does to every form to look the same: its
// window flags, font heights and device pixels.
#include "../controls/form.h"
#include "ui_circuitwindow.h"
#include "ui_voltwise.h"
#include "ui_xor_impl1.h"
#include "ui_xor_impl2.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

namespace {

// A circuit window: its own elements, then the shared ones over them, and a
// truth table of the same 25 cells (which digit a cell holds costs nothing).
template<typename OwnForm>
class CircuitWindow : public QDialog, public OwnForm, public Ui::CircuitWindow
{
public:
    CircuitWindow()
        : QDialog(nullptr, Form::windowFlags)
    {
        OwnForm::setupUi(this);
        Ui::CircuitWindow::setupUi(this);
        Shape1->lower();
        Form::applyFontHeights(this);
        QFont titleFont = StringGrid1->font();
        titleFont.setBold(true);
        const QStringList titles{QStringLiteral("    A"), QStringLiteral("    B"),
                                 QStringLiteral(" Out1"), QStringLiteral(" Out2"),
                                 QStringLiteral("  Out")};
        for (int column = 0; column < titles.size(); ++column) {
            auto *title = new QTableWidgetItem(titles[column]);
            title->setFont(titleFont);
            StringGrid1->setItem(0, column, title);
            for (int row = 1; row < StringGrid1->rowCount(); ++row) {
                auto *cell = new QTableWidgetItem(QStringLiteral("    %1").arg(row % 2));
                cell->setFont(StringGrid1->font());
                StringGrid1->setItem(row, column, cell);
            }
        }
        connect(btClose, &QPushButton::clicked, this, &QWidget::close);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    Form::useDevicePixels();
    QApplication application(argc, argv);
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(15);
    application.setFont(font);
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icon/voltwise-%1.png").arg(size), QSize(size, size));
    application.setWindowIcon(icon);
    // The same windows in the desktop's language, loaded as any Qt program
    // loads its translation: what a script's fonts cost (a Chinese face is a
    // file of 20 MB) is then Qt's share, as it is for English.
    QTranslator own, qt;
    if (own.load(QLocale(), QStringLiteral("voltwise"), QStringLiteral("_"),
                 QStringLiteral(":/i18n")))
        application.installTranslator(&own);
    if (qt.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&qt);

    QMainWindow window(nullptr, Form::windowFlags);
    Ui::TfVoltwise main;
    main.setupUi(&window);
    Form::applyFontHeights(&window);
    for (QPlainTextEdit *memo : {main.Memo1, main.Memo2}) {
        QFont memoFont = memo->font();
        memoFont.setFamily(QStringLiteral("DejaVu Sans Mono"));
        memo->setFont(memoFont);
    }
    // The form's size is the client area, which lies below the menu bar.
    window.resize(window.width(), window.height() + main.mMenu->sizeHint().height());

    CircuitWindow<Ui::TfXOR1> implementation1;
    CircuitWindow<Ui::TfXOR2> implementation2;
    implementation2.shOut2->setLit(true);
    // What one click on switch A changes: the stem and lever move 5 pixels,
    // and lamps A, Out1 and Out turn on or off.
    implementation1.imSw1->onClick = [&implementation1, closed = false]() mutable {
        closed = !closed;
        const int travel = closed ? 5 : -5;
        for (QWidget *piece : {implementation1.shSw1a, implementation1.shSw1b})
            piece->move(piece->x(), piece->y() + travel);
        for (Lamp *lamp : {implementation1.shA, implementation1.shOut1, implementation1.shOut})
            lamp->setLit(closed);
    };

    QObject::connect(main.btShow1, &QPushButton::clicked, &implementation1, &QDialog::exec);
    QObject::connect(main.btShow2, &QPushButton::clicked, &implementation2, &QDialog::exec);
    QObject::connect(main.mFileExit, &QAction::triggered, &window, &QWidget::close);
    window.show();
    return application.exec();
}
