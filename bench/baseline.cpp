// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for bench/run.sh: Voltwise's own forms, compiled by uic from
// the same files, with the least stand-ins for the controls that Voltwise
// draws itself (bench/floor/), and nothing that Voltwise adds to them: no
// accessibility, no key bindings, no guards against themes or maximising, no
// measuring for a monospaced face. Like Voltwise it builds all its windows,
// one for each circuit in the program's table, before it shows the first, and
// it is set up as Voltwise is (style, fonts, device pixels, icon), so what it
// costs is what Qt itself costs for the same windows; whatever Voltwise costs
// beyond it is Voltwise's own.

// The forms need what Voltwise does to every form to look the same: its
// window flags, font heights and device pixels.
#include "../controls/form.h"
// The lamps' levels, as the program's gate networks give them.
#include "../circuit/circuitmodel.h"
#include "ui_circuitwindow.h"
#include "ui_voltwise.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

// A circuit window: its own elements, then the shared ones over them, and a
// truth table of the same 25 cells (which digit a cell holds costs nothing).
// Its lamps show the levels of the circuit's gate network, given for the
// input pairs 00, 01, 10 and 11.
template<typename OwnForm>
class CircuitWindow : public QDialog, public OwnForm, public Ui::CircuitWindow
{
public:
    explicit CircuitWindow(const QList<Circuit::Levels> &levels)
        : QDialog(nullptr, Form::windowFlags),
          m_levels(levels)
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
        showLevels(m_levels[0]);
        // What one click on switch A changes, the only switch the benchmark
        // clicks: the stem and lever move 5 pixels, and the lamps follow.
        imSw1->onClick = [this] {
            m_switchA = !m_switchA;
            const int travel = m_switchA ? 5 : -5;
            for (QWidget *piece : {shSw1a, shSw1b})
                piece->move(piece->x(), piece->y() + travel);
            // Switch B stays open: the input pairs 00 and 10.
            showLevels(m_levels[m_switchA ? 2 : 0]);
        };
    }

private:
    void showLevels(const Circuit::Levels &levels)
    {
        shA->setLit(levels.a);
        shB->setLit(levels.b);
        OwnForm::shOut1->setLit(levels.out1);
        OwnForm::shOut2->setLit(levels.out2);
        shOut->setLit(levels.out);
    }

    QList<Circuit::Levels> m_levels;
    bool m_switchA = false;
};

template<typename OwnForm>
QDialog *newCircuitWindow(const QList<Circuit::Levels> &levels)
{
    return new CircuitWindow<OwnForm>(levels);
}

// What the baseline takes of a row of the program's table of circuits: how to
// build its window, its title (the forms have none), the explanation
// window's button that shows it, and its lamps' levels.
struct BaselineCircuit
{
    QDialog *(*create)(const QList<Circuit::Levels> &levels);
    const char *title;
    const char *showButton;
    QList<Circuit::Levels> levels;
};

} // namespace

// The rows, which the build writes (baselinecircuits.cpp) with the forms
// they need.
#include "baselinecircuits.h"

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
    Ui::fVoltwise main;
    main.setupUi(&window);
    Form::applyFontHeights(&window);
    for (QPlainTextEdit *memo : {main.Memo1, main.Memo2}) {
        QFont memoFont = memo->font();
        memoFont.setFamily(QStringLiteral("DejaVu Sans Mono"));
        memo->setFont(memoFont);
        Form::wrapAtWords(memo);
    }
    // The form's size is the client area, which lies below the menu bar.
    window.resize(window.width(), window.height() + main.mMenu->sizeHint().height());
    // Where Qt's translation reads from the right, the places as a Qt layout
    // would mirror them, as Voltwise's are.
    Form::mirrorPlaces(window.centralWidget(), window.width());

    // Every circuit window, in the table's order, as Voltwise builds them.
    std::vector<std::unique_ptr<QDialog>> circuitWindows;
    for (const BaselineCircuit &circuit : baselineCircuits) {
        circuitWindows.emplace_back(circuit.create(circuit.levels));
        circuitWindows.back()->setWindowTitle(
            QCoreApplication::translate("CircuitWindow", circuit.title));
        const auto *show = window.findChild<QPushButton *>(QLatin1String(circuit.showButton));
        if (!show)
            qFatal("No Show button %s", circuit.showButton);
        QObject::connect(show, &QPushButton::clicked, circuitWindows.back().get(), &QDialog::exec);
    }
    QObject::connect(main.mFileExit, &QAction::triggered, &window, &QWidget::close);
    window.show();
    return application.exec();
}
