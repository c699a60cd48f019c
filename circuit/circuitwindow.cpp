// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuitwindow.h"

#include "accessibility.h"
#include "circuits.h"
#include "form.h"
#include "notice.h"

#include <QKeyEvent>
#include <QShortcut>

using namespace Circuit;

CircuitWindow::CircuitWindow(QWidget *parent)
    : QDialog(parent, Form::windowFlags)
{
    Form::keepUnmaximized(this);
}

// The key works the switch exactly as a click on it does, wherever the focus
// is, and moves no focus. Either case counts, with Shift as with Caps Lock;
// holding the key down toggles once.
static void bindSwitchKey(CircuitWindow *window, Qt::Key key, void (CircuitWindow::*toggle)())
{
    auto *shortcut = new QShortcut(window);
    shortcut->setKeys({QKeySequence(key), QKeySequence(Qt::SHIFT | key)});
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, window, toggle);
}

void CircuitWindow::setupCircuit(Display display)
{
    Ui::CircuitWindow::setupUi(this);
    const CircuitEntry &entry = circuitEntry(objectName());
    // The title stands in the row alone: the circuit's form has none.
    setWindowTitle(tr(entry.title));
    m_network = entry.network;
    // The panel is the circuit's background: everything else is drawn on it.
    Shape1->lower();
    Form::applyFontHeights(this);
    for (QLabel *label : findChildren<QLabel *>())
        Form::keepInkInside(label);
    for (QLabel *label : {Label1, Label2, Label3, Label4, Label5}) {
        label->adjustSize();
        Form::keepTextBlack(label);
    }
    Form::keepTextBlack(Memo1);
    Form::wrapAtWords(Memo1);
    Form::alignParagraphsToTheirDirection(Memo1);
    Form::fitMarginToText(Memo1);
    fillTruthTable(m_network);
    bindSwitchKey(this, Qt::Key_A, &CircuitWindow::imSw1Click);
    bindSwitchKey(this, Qt::Key_B, &CircuitWindow::imSw2Click);
    for (const char *name : Circuit::lampNames)
        m_lamps << findChild<Lamp *>(QLatin1String(name));
    m_notice = new Notice(this);
    m_display = display;

    connect(imSw1, &HotArea::clicked, this, &CircuitWindow::imSw1Click);
    connect(imSw2, &HotArea::clicked, this, &CircuitWindow::imSw2Click);
    connect(btClose, &QPushButton::clicked, this, &CircuitWindow::btCloseClick);
    FormCreate();
}

Levels CircuitWindow::levels(bool A, bool B) const
{
    return m_network(A, B);
}

void CircuitWindow::showLevels(const Levels &levels)
{
    const QList<bool> lit = lampLevels(levels);
    for (int i = 0; i < m_lamps.size(); ++i)
        m_lamps[i]->setLit(lit[i]);
}

void CircuitWindow::FormCreate()
{
    bSw1 = false;
    bSw2 = false;
    m_display(false, false);
}

void CircuitWindow::imSw1Click()
{
    bSw1 = !bSw1;
    placeSwitchA(bSw1);
    m_display(bSw1, bSw2);
}

void CircuitWindow::imSw2Click()
{
    bSw2 = !bSw2;
    placeSwitchB(bSw2);
    m_display(bSw1, bSw2);
}

void CircuitWindow::btCloseClick()
{
    close();
}

static void placeSwitch(HotArea *area, Shape *stem, Shape *lever, const QString &name, bool closed,
                        SwitchTops tops)
{
    stem->move(stem->x(), tops.stem);
    lever->move(lever->x(), tops.lever);
    //: %1 is the switch's letter, A or B. Screen readers speak this text when
    //: the switch is closed, so make "closed" agree with your word for switch.
    const QString closedText = CircuitWindow::tr("switch %1: closed");
    //: %1 is the switch's letter, A or B. Screen readers speak this text when
    //: the switch is opened, so make "open" agree with your word for switch.
    const QString openText = CircuitWindow::tr("switch %1: open");
    announceName(area, (closed ? closedText : openText).arg(name));
}

void CircuitWindow::placeSwitchA(bool closed)
{
    noticeToggle(imSw1);
    placeSwitch(imSw1, shSw1a, shSw1b, QStringLiteral("A"), closed, switchATops(closed));
}

void CircuitWindow::placeSwitchB(bool closed)
{
    noticeToggle(imSw2);
    placeSwitch(imSw2, shSw2a, shSw2b, QStringLiteral("B"), closed, switchBTops(closed));
}

// The lamps follow a switch after it has been placed, in the window's own gate
// logic; so the notice of a toggle goes out once the event that toggled it has
// been handled, or at the latest when the next toggle begins.
void CircuitWindow::noticeToggle(const HotArea *area)
{
    sendNotice();
    m_toggled = area;
    m_lampNamesBefore = lampNames();
    QMetaObject::invokeMethod(this, &CircuitWindow::sendNotice, Qt::QueuedConnection);
}

void CircuitWindow::sendNotice()
{
    if (!m_toggled)
        return;
    QStringList changes{m_toggled->accessibleName()};
    const QStringList now = lampNames();
    for (int i = 0; i < now.size(); ++i) {
        if (now[i] != m_lampNamesBefore[i])
            changes << now[i];
    }
    m_toggled = nullptr;
    //: Screen readers speak this between the parts of what changed after a
    //: switch moved ("switch A: closed, A: on, Out: on"): the mark your
    //: language writes between such short statements, with its spacing.
    //: English has a comma and a space; Japanese 、 and Chinese ， have none.
    m_notice->say(changes.join(tr(", ")));
}

QStringList CircuitWindow::lampNames() const
{
    QStringList names;
    for (const Lamp *lamp : m_lamps)
        names << lamp->accessibleName();
    return names;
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
    // Five columns wide, as the digits below them are.
    QStringList titles{QStringLiteral("A"), QStringLiteral("B"), tr("Out1"), tr("Out2"), tr("Out")};
    for (QString &title : titles)
        title = title.rightJustified(5);
    // The columns follow the formulas' order, A before B, in every language.
    StringGrid1->setLayoutDirection(Qt::LeftToRight);
    QFont titleFont = StringGrid1->font();
    titleFont.setBold(true);
    for (int column = 0; column < titles.size(); ++column) {
        auto *title = new TitleCell(titles[column]);
        title->setFont(titleFont);
        // The title row is fixed, as in a spreadsheet: it cannot be selected.
        title->setFlags(Qt::ItemIsEnabled);
        StringGrid1->setItem(0, column, title);
        // The header row stays hidden, since the title row shows the titles;
        // screen readers take the columns' headers from it.
        StringGrid1->setHorizontalHeaderItem(column,
                                             new QTableWidgetItem(titles[column].trimmed()));
    }

    const auto digit = [](bool level) { return QStringLiteral("    %1").arg(int(level)); };
    const QList<Levels> rows = truthTable(network);
    for (int row = 0; row < rows.size(); ++row) {
        const QList<bool> values = lampLevels(rows[row]);
        for (int column = 0; column < titles.size(); ++column) {
            auto *item = new QTableWidgetItem(digit(values[column]));
            item->setFont(StringGrid1->font());
            StringGrid1->setItem(row + 1, column, item);
        }
    }
}
