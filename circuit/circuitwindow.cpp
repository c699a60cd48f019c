// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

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
    for (QLabel *label : {Label1, Label2, Label3, Label4, Label5}) {
        label->adjustSize();
        Form::keepTextBlack(label);
    }
    Form::keepTextBlack(Memo1);
    fillTruthTable(network);
}

static void placeSwitch(HotArea *area, Shape *stem, Shape *lever, const QString &name, bool closed,
                        SwitchTops tops)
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

namespace {

// The title row is button-face with the button text colour. Taken from the
// grid's palette whenever a cell is drawn, so that a colour scheme changed
// while the program runs reaches it too; the other cells are drawn in the
// grid's own window colours anyway.
class TitleCell : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;

    QVariant data(int role) const override
    {
        if (tableWidget() && role == Qt::BackgroundRole)
            return tableWidget()->palette().button();
        if (tableWidget() && role == Qt::ForegroundRole)
            return tableWidget()->palette().buttonText();
        return QTableWidgetItem::data(role);
    }
};

} // namespace

void CircuitWindow::fillTruthTable(GateNetwork network)
{
    static const QStringList titles{QStringLiteral("    A"), QStringLiteral("    B"),
                                    QStringLiteral(" Out1"), QStringLiteral(" Out2"),
                                    QStringLiteral("  Out")};
    QFont titleFont = StringGrid1->font();
    titleFont.setBold(true);
    for (int column = 0; column < titles.size(); ++column) {
        auto *title = new TitleCell(titles[column]);
        title->setFont(titleFont);
        // The title row is fixed, as in a spreadsheet: it cannot be selected.
        title->setFlags(Qt::ItemIsEnabled);
        StringGrid1->setItem(0, column, title);
    }

    const auto digit = [](bool level) { return QStringLiteral("    %1").arg(int(level)); };
    const QList<Levels> rows = truthTable(network);
    for (int row = 0; row < rows.size(); ++row) {
        const Levels &levels = rows[row];
        const bool values[] = {levels.a, levels.b, levels.out1, levels.out2, levels.out};
        for (int column = 0; column < titles.size(); ++column) {
            auto *item = new QTableWidgetItem(digit(values[column]));
            item->setFont(StringGrid1->font());
            StringGrid1->setItem(row + 1, column, item);
        }
    }
}
