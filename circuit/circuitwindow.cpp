#include "circuitwindow.h"

#include "accessibility.h"
#include "form.h"

#include <QKeyEvent>

using namespace Circuit;

CircuitWindow::CircuitWindow(QWidget *parent)
    : QDialog(parent, Form::windowFlags)
{
    Form::keepUnmaximized(this);
}

void CircuitWindow::setupCommonElements(GateNetwork network)
{
    Ui::CircuitWindow::setupUi(this);
    // The panel is the circuit's background: everything else is drawn on it.
    Shape1->lower();
    Form::applyFontHeights(this);
    for (QLabel *label : {Label1, Label2, Label3, Label4, Label5})
        label->adjustSize();
    fillTruthTable(network);
}

static void placeSwitch(HotArea *area, Shape *stem, Shape *lever, const QString &name,
                        bool closed, SwitchTops tops)
{
    stem->move(stem->x(), tops.stem);
    lever->move(lever->x(), tops.lever);
    announceName(area, QStringLiteral("switch %1: %2").arg(name, closed ? "closed" : "open"));
}

void CircuitWindow::placeSwitchA(bool closed)
{
    placeSwitch(imSw1, shSw1a, shSw1b, QStringLiteral("A"), closed, switchATops(closed));
}

void CircuitWindow::placeSwitchB(bool closed)
{
    placeSwitch(imSw2, shSw2a, shSw2b, QStringLiteral("B"), closed, switchBTops(closed));
}

// Only Close and the title bar end a showing; Escape does not.
void CircuitWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        QWidget::keyPressEvent(event);
    else
        QDialog::keyPressEvent(event);
}

static QTableWidgetItem *cell(const QString &text, const QFont &font, const QBrush &background)
{
    auto *item = new QTableWidgetItem(text);
    item->setFont(font);
    item->setBackground(background);
    return item;
}

void CircuitWindow::fillTruthTable(GateNetwork network)
{
    static const QStringList titles{QStringLiteral("    A"), QStringLiteral("    B"),
                                    QStringLiteral(" Out1"), QStringLiteral(" Out2"),
                                    QStringLiteral("  Out")};
    QFont titleFont = StringGrid1->font();
    titleFont.setBold(true);
    const QBrush titleBackground = palette().button();
    for (int column = 0; column < titles.size(); ++column) {
        QTableWidgetItem *title = cell(titles[column], titleFont, titleBackground);
        // The title row is fixed, as in a spreadsheet: it cannot be selected.
        title->setFlags(Qt::ItemIsEnabled);
        StringGrid1->setItem(0, column, title);
    }

    const QBrush cellBackground = palette().base();
    const auto digit = [](bool level) { return QStringLiteral("    %1").arg(int(level)); };
    const QList<Levels> rows = truthTable(network);
    for (int row = 0; row < rows.size(); ++row) {
        const Levels &levels = rows[row];
        const bool values[] = {levels.a, levels.b, levels.out1, levels.out2, levels.out};
        for (int column = 0; column < titles.size(); ++column) {
            StringGrid1->setItem(row + 1, column,
                                 cell(digit(values[column]), StringGrid1->font(), cellBackground));
        }
    }
}
