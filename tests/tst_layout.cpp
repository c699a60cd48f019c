// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The designed layout of every window: where each window opens, how large it
// is, and the rectangle of every element. The forms hold these numbers, and
// this test is the one other place that writes them down; every other test
// and script takes its places from the running windows or from the table of
// them that the build makes from the forms (formgeometry.txt), which this
// test holds against the same numbers.

#include "circuits.h"
#include "circuitwindow.h"
#include "hotarea.h"
#include "lamp.h"
#include "picture.h"
#include "voltwise.h"
#include "windowsettest.h"

#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

// Compares the running windows, and the table returned by formGeometry(), with positions and sizes
// written down here. Windows are looked up by object name, and designedElements() gives the
// elements of a circuit in creation order, those of implementation 2 being derived from
// implementation 1's. The data functions turn these lists into one row per element, and the tests
// find each widget by name and compare it. The order of the lists is itself part of the design,
// because the stacking test takes it as the order from bottom to top.
struct Designed
{
    QPoint position; // of the frame on the screen
    // Without the frame. In the main window it leaves out the menu bar too and is the size of the
    // central widget; in a circuit window it is the size of the whole dialog.
    QSize clientSize;
};

// Every window by its object name: the explanation window and then the
// circuit windows by their numbers.
const QHash<QString, Designed> designedWindows{
    {"fVoltwise", {{75, 18}, {814, 696}}},
    {"fXOR1", {{215, 268}, {1196, 338}}},
    {"fXOR2", {{266, 152}, {1196, 338}}},
};

// The explanation window's elements, below the menu bar.
const QList<QPair<const char *, QRect>> mainElements{
    {"StaticText1", {10, 10, 470, 38}}, {"Label1", {10, 56, 140, 23}},
    {"Memo1", {10, 88, 796, 176}},      {"btShow1", {712, 280, 94, 31}},
    {"Label2", {10, 304, 140, 23}},     {"Memo2", {10, 336, 796, 304}},
    {"btShow2", {712, 656, 94, 31}},
};

// The name is the widget's object name, by which the tests find it, and the geometry is relative
// to the circuit window.
struct Element
{
    const char *name;
    // Chooses the checks in circuitElementsStandAtTheirRectangles(). A kind with no branch there,
    // such as "memo", "button", "grid" or "title", has only its parent and rectangle checked.
    const char *kind;
    // Exact for everything but labels, which are held to the corner and, within 2 pixels, the
    // width. The table from the forms must match it in full for labels too.
    QRect geometry;
};

// Implementation 1's elements in the order they are created and painted;
// implementation 2's follow from them.
const QList<Element> implementation1Elements{
    {"Shape1", "panel", {16, 16, 836, 256}},      {"Image1", "picture", {298, 81, 120, 40}},
    {"Image2", "picture", {298, 177, 120, 40}},   {"Image3", "picture", {438, 51, 120, 70}},
    {"Image4", "picture", {438, 175, 120, 70}},   {"Shape2", "wire", {392, 99, 73, 3}},
    {"Shape3", "wire", {392, 195, 73, 3}},        {"Shape4", "wire", {217, 71, 248, 3}},
    {"Shape5", "wire", {217, 223, 248, 3}},       {"Shape6", "wire", {258, 99, 40, 3}},
    {"Shape7", "wire", {298, 73, 3, 123}},        {"Shape8", "wire", {258, 99, 3, 125}},
    {"Shape9", "dot", {294, 67, 12, 12}},         {"Shape10", "dot", {254, 219, 12, 12}},
    {"Shape11", "dot", {116, 219, 12, 12}},       {"Shape12", "dot", {91, 219, 12, 12}},
    {"Shape13", "dot", {91, 66, 12, 12}},         {"Shape14", "dot", {116, 66, 12, 12}},
    {"Shape15", "wire", {51, 223, 40, 3}},        {"Shape16", "wire", {51, 71, 40, 3}},
    {"Label1", "label", {144, 78, 12, 23}},       {"Label2", "label", {144, 229, 11, 23}},
    {"shOut1", "yellow", {558, 62, 50, 50}},      {"shB", "lime", {167, 199, 50, 50}},
    {"shA", "lime", {167, 48, 50, 50}},           {"Shape20", "wire", {127, 223, 40, 3}},
    {"Shape21", "wire", {127, 71, 40, 3}},        {"shOut2", "yellow", {558, 185, 50, 50}},
    {"Image5", "picture", {668, 112, 120, 70}},   {"Shape23", "wire", {608, 208, 31, 3}},
    {"Shape24", "wire", {608, 85, 31, 3}},        {"Shape25", "wire", {637, 86, 3, 47}},
    {"Shape26", "wire", {637, 162, 3, 47}},       {"Shape27", "wire", {638, 160, 58, 3}},
    {"Shape28", "wire", {638, 131, 58, 3}},       {"shOut", "red", {788, 122, 50, 50}},
    {"Memo1", "memo", {16, 288, 836, 32}},        {"btClose", "button", {1088, 288, 94, 32}},
    {"shSw1b", "piece", {92, 56, 35, 5}},         {"shSw2b", "piece", {92, 208, 35, 5}},
    {"shSw1a", "piece", {107, 46, 5, 10}},        {"shSw2a", "piece", {107, 198, 5, 10}},
    {"imSw1", "hot", {80, 40, 56, 28}},           {"imSw2", "hot", {80, 192, 56, 28}},
    {"StringGrid1", "grid", {888, 64, 294, 139}}, {"Label3", "label", {528, 229, 38, 23}},
    {"Label4", "label", {528, 104, 38, 23}},      {"Label5", "label", {756, 160, 30, 23}},
    {"StaticText1", "title", {939, 16, 192, 32}},
};

// Walks implementation 1's list, leaves out two pictures and swaps in the changed entries by name.
// What is not mentioned here is shared, so a change to such an entry in implementation 1's list
// changes both layouts.
QList<Element> implementation2Elements()
{
    // The order within this list does not matter, since an entry takes the place of its namesake.
    // Shape2, for example, goes from x 392 and width 73 to x 300 and width 163 but still follows
    // Image4.
    const QList<Element> changed{
        {"Image3", "picture", {438, 51, 120, 70}},  {"Image4", "picture", {438, 175, 120, 70}},
        {"Image5", "picture", {668, 112, 120, 70}}, {"Shape2", "wire", {300, 99, 163, 3}},
        {"Shape3", "wire", {300, 194, 163, 3}},     {"Shape4", "wire", {217, 70, 246, 3}},
        {"Shape5", "wire", {217, 223, 246, 3}},     {"shOut1", "yellow", {559, 62, 50, 50}},
        {"shOut2", "yellow", {559, 185, 50, 50}},   {"Shape23", "wire", {609, 208, 30, 3}},
        {"Shape24", "wire", {609, 85, 30, 3}},      {"Shape25", "wire", {637, 87, 3, 46}},
        {"Shape26", "wire", {637, 163, 3, 46}},     {"Shape27", "wire", {638, 160, 55, 3}},
        {"Shape28", "wire", {638, 132, 55, 3}},
    };
    QList<Element> elements;
    for (const Element &element : implementation1Elements) {
        // The names are C strings, so qstrcmp() compares their characters; == would compare
        // pointers.
        if (qstrcmp(element.name, "Image1") == 0 || qstrcmp(element.name, "Image2") == 0)
            continue;
        elements << element;
        for (const Element &other : changed) {
            // Overwrites the entry just appended and does not add another, which keeps the
            // creation order that the stacking test relies on.
            if (qstrcmp(other.name, element.name) == 0)
                elements.last() = other;
        }
    }
    return elements;
}

QList<Element> designedElements(int implementation)
{
    switch (implementation) {
    case 1:
        return implementation1Elements;
    case 2:
        return implementation2Elements();
    }
    // Stops the whole run, so a circuit added to the program cannot pass without a layout written
    // down here. qFatal() does not return, so no list is needed after it.
    qFatal("No designed layout of circuit %d is written down here", implementation);
}

// The brush colour a shape of this kind must have. A kind that is not in the table gives an
// invalid QColor, which the caller checks for.
QColor kindColor(const QString &kind)
{
    static const QHash<QString, QColor> colors{
        {"panel", white}, {"wire", black},    {"dot", black}, {"piece", black},
        {"lime", lime},   {"yellow", yellow}, {"red", red}};
    return colors.value(kind);
}

// Lamps are the kinds named after a colour. They must be of class Lamp and round, and their brush
// pattern is left open.
bool isLamp(const QString &kind)
{
    return kind == "lime" || kind == "yellow" || kind == "red";
}

// The element's place in its window's stacking order, 0 at the bottom.
int stackIndex(QWidget *element)
{
    // Qt keeps a widget's children in stacking order, and raising or lowering one moves it within
    // that list. Objects that are not widgets count too, so the number is only good for comparing
    // two elements of the same parent.
    return element->parentWidget()->children().indexOf(element);
}

} // namespace

// The base class supplies window(), element() and the helpers that add a row for each circuit,
// which the tests read back as "implementation".
class LayoutTest : public WindowSetTest
{
    Q_OBJECT

private slots:
    void mainWindowHasItsDesignedFrame();
    void mainWindowElementsStandAtTheirRectangles_data();
    void mainWindowElementsStandAtTheirRectangles();
    void circuitWindowsOpenAtTheirPlacesAndSizes_data() { addCircuitRows(); }
    void circuitWindowsOpenAtTheirPlacesAndSizes();
    void circuitElementsStandAtTheirRectangles_data();
    void circuitElementsStandAtTheirRectangles();
    void laterElementsArePaintedOverEarlierOnes_data() { addCircuitRows(); }
    void laterElementsArePaintedOverEarlierOnes();
    void truthTableShowsEveryCellWithoutScrolling_data() { addCircuitRows(); }
    void truthTableShowsEveryCellWithoutScrolling();
    void tableFromTheFormsHoldsTheDesign();
};

void LayoutTest::mainWindowHasItsDesignedFrame()
{
    const Designed designed = designedWindows.value("fVoltwise");
    // pos() includes the window frame, unlike geometry(), and so matches how the designed position
    // is given.
    QCOMPARE(fVoltwise->pos(), designed.position);
    // The menu bar's height is read from the running window because it depends on style and font.
    // The designed height of 696 starts below it.
    QCOMPARE(fVoltwise->centralWidget()->geometry(),
             QRect(QPoint(0, fVoltwise->menuBar()->height()), designed.clientSize));
}

void LayoutTest::mainWindowElementsStandAtTheirRectangles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    // Memo1 and Memo2 have no entry and get an empty string. It is never compared, because only
    // labels and buttons have their text checked.
    const QHash<QString, QString> texts{
        {"StaticText1", "Making XOR gates based on Boolean algebra."},
        {"Label1", "Implementation 1:"},
        {"Label2", "Implementation 2:"},
        {"btShow1", "Show"},
        {"btShow2", "Show"},
    };
    for (const auto &[name, rect] : mainElements)
        QTest::newRow(name) << name << rect << texts.value(name);
}

void LayoutTest::mainWindowElementsStandAtTheirRectangles()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    auto *element = fVoltwise->centralWidget()->findChild<QWidget *>(name);
    QVERIFY(element);
    // findChild() searches at every depth, so this makes sure that the element lies directly in
    // the central widget. Its position would otherwise be relative to something else.
    QCOMPARE(element->parentWidget(), fVoltwise->centralWidget());
    // Goes by the name and not the class: StaticText1 has a fixed rectangle and must match it
    // exactly.
    if (name.startsWith("Label")) {
        // Labels size themselves to their text, so only their corner is fixed.
        QCOMPARE(element->pos(), geometry.topLeft());
        QCOMPARE(element->size(), element->sizeHint());
    } else {
        QCOMPARE(element->geometry(), geometry);
    }
    if (auto *label = qobject_cast<QLabel *>(element)) {
        QCOMPARE(label->text(), text);
        // The mask leaves the horizontal alignment out of the comparison.
        QCOMPARE(label->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        // The whole text fits.
        QVERIFY(label->fontMetrics().horizontalAdvance(text) <= label->width());
    }
    if (auto *button = qobject_cast<QPushButton *>(element))
        QCOMPARE(button->text(), text);
}

void LayoutTest::circuitWindowsOpenAtTheirPlacesAndSizes()
{
    QFETCH(int, implementation);
    const Designed designed = designedWindows.value(window(implementation)->objectName());
    // A window that is missing from designedWindows yields a default Designed, whose size is
    // empty. This reports the missing entry before the comparisons below fail in a less telling
    // way.
    QVERIFY(!designed.clientSize.isEmpty());
    QCOMPARE(window(implementation)->pos(), designed.position);
    QCOMPARE(window(implementation)->size(), designed.clientSize);
}

void LayoutTest::circuitElementsStandAtTheirRectangles_data()
{
    addWindowColumn();
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    for (const CircuitEntry &circuit : circuits) {
        for (const Element &e : designedElements(circuit.number)) {
            // Puts the circuit's number in front, as in "1: Shape1", because both circuits use the
            // same element names.
            QTest::addRow("%d: %s", circuit.number, e.name)
                << circuit.number << e.name << e.kind << e.geometry;
        }
    }
}

void LayoutTest::circuitElementsStandAtTheirRectangles()
{
    QFETCH(int, implementation);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);

    QWidget *widget = element(implementation, qPrintable(name));
    QCOMPARE(widget->parentWidget(), window(implementation));
    if (kind == "label") {
        // Labels size themselves to their text.
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(widget->size(), widget->sizeHint());
        // Text widths vary a little with font rendering. Label1, designed 12 pixels wide, may come
        // out anywhere from 10 to 14.
        QVERIFY(qAbs(widget->width() - geometry.width()) <= 2);
        QCOMPARE(widget->font().pixelSize(), 17);
        // A label is no shape, picture or hot area, and its size is not fixed, so none of the
        // checks below apply.
        return;
    }
    QCOMPARE(widget->geometry(), geometry);

    if (auto *shape = qobject_cast<Shape *>(widget)) {
        // Fails for a shape listed under a kind without a colour, such as "memo".
        QVERIFY(kindColor(kind).isValid());
        QCOMPARE(shape->brushColor(), kindColor(kind));
        // Comparing the two as booleans catches both a lamp listed as something else and a plain
        // shape listed as a lamp.
        QCOMPARE(bool(qobject_cast<Lamp *>(shape)), isLamp(kind));
        const bool round = kind == "dot" || isLamp(kind);
        QCOMPARE(shape->shape(), round ? Shape::Ellipse : Shape::Rectangle);
        // A lamp's pattern shows its state, solid when lit and crossed when dark, so only the
        // other shapes must be solid.
        if (!isLamp(kind))
            QCOMPARE(shape->brushStyle(), Qt::SolidPattern);
    } else if (kind == "picture") {
        QVERIFY(qobject_cast<Picture *>(widget));
    } else if (kind == "hot") {
        QVERIFY(qobject_cast<HotArea *>(widget));
    }
}

// Where two elements overlap, the one created later lies on top: it is
// painted over the other and takes the clicks.
void LayoutTest::laterElementsArePaintedOverEarlierOnes()
{
    QFETCH(int, implementation);
    const QList<Element> elements = designedElements(implementation);
    int overlaps = 0;
    for (int lower = 0; lower < elements.size(); ++lower) {
        // Starting after lower visits each pair once, with the element created earlier always as
        // the lower one.
        for (int upper = lower + 1; upper < elements.size(); ++upper) {
            QWidget *below = element(implementation, elements[lower].name);
            QWidget *above = element(implementation, elements[upper].name);
            // Both rectangles are relative to the same window, so they can be compared directly.
            // Elements that only touch share no pixel and do not count.
            if (!below->geometry().intersects(above->geometry()))
                continue;
            ++overlaps;
            // The hot area imSw1, for example, comes after the switch pieces shSw1a and shSw1b and
            // covers them, so it must lie above them to get a click on the lever.
            QVERIFY2(
                stackIndex(below) < stackIndex(above),
                qPrintable(
                    QStringLiteral("%1 over %2").arg(elements[lower].name, elements[upper].name)));
        }
    }
    // Keeps the test from passing without having compared anything. The panel Shape1 alone lies
    // under more than 20 elements in either circuit.
    QVERIFY(overlaps > 20);
}

void LayoutTest::truthTableShowsEveryCellWithoutScrolling()
{
    QFETCH(int, implementation);
    auto *grid = element<QTableWidget>(implementation, "StringGrid1");
    // The grid is 294 by 139, and a border of 2 pixels on each side leaves 290 by 135. Five
    // columns of 58 and five rows of 27 fill that exactly, so a visible header or scroll bar would
    // break the sum.
    QCOMPARE(grid->viewport()->geometry(), QRect(2, 2, 290, 135));
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(grid->columnWidth(i), 58);
        QCOMPARE(grid->rowHeight(i), 27);
    }
}

// Every window and element has one row in the table, at its designed place;
// the labels at the size the forms give them, before they fit their text.
void LayoutTest::tableFromTheFormsHoldsTheDesign()
{
    // A copy to be used up: each row is taken out as it is matched, so whatever is left at the end
    // belongs to no designed element.
    QHash<QString, QRect> table = formGeometry();
    // A failed check returns from this lambda only, so the loops below go on and can report
    // further rows that differ.
    const auto take = [&](const QString &window, const QString &element, const QRect &designed) {
        // Window and element with a space between, as in "fXOR1 Shape1".
        const QString key = window + ' ' + element;
        QVERIFY2(table.contains(key), qPrintable("no row for " + key));
        // Removes the row, so an element listed twice in the design fails the second time.
        const QRect row = table.take(key);
        QVERIFY2(row == designed,
                 qPrintable(QStringLiteral("%1 is at %2,%3 %4x%5 in the table")
                                .arg(key)
                                .arg(row.x())
                                .arg(row.y())
                                .arg(row.width())
                                .arg(row.height())));
    };
    // A window's own row has its name in both places, as in "fXOR1 fXOR1", and joins the position
    // of the frame with the size of the client area.
    for (auto it = designedWindows.cbegin(); it != designedWindows.cend(); ++it)
        take(it.key(), it.key(), QRect(it->position, it->clientSize));
    for (const auto &[name, rect] : mainElements)
        take("fVoltwise", name, rect);
    for (const CircuitEntry &circuit : circuits) {
        for (const Element &e : designedElements(circuit.number))
            take(window(circuit.number)->objectName(), e.name, e.geometry);
    }
    // Catches the opposite case, an element added to a form but not written down here.
    QVERIFY2(table.isEmpty(), qPrintable("rows for no element: " + table.keys().join(", ")));
}

WINDOWSET_TEST_MAIN(LayoutTest)
#include "tst_layout.moc"
