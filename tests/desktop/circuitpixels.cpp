// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuitpixels.h"

#include "circuits.h"
#include "formtable.h"

#include <QStringList>
#include <QTest>

namespace Desktop {

// Reads the switches, lamps, dots and buttons of a circuit window from a screen grab and puts the
// result into words that a test can compare. The circuits table supplies names, titles and gate
// networks, and designed() supplies the places of the elements. circuitPicture() grabs the window
// and joins what switchPicture() and lampPicture() report; expectedPicture() builds the same line
// from the switch states and the lamp names that litLamps() returns. circleFault() and
// buttonFault() return an empty string if the outline is as expected.
QString circuitForm(int which)
{
    return QString::fromLatin1(circuitEntry(which).name);
}

QString circuitTitle(int which)
{
    return QString::fromLatin1(circuitEntry(which).title);
}

int otherCircuit(int which)
{
    // With two circuits, 1 gives 1 % 2 + 1 = 2, and 2 gives 0 + 1 = 1.
    return which % circuits.size() + 1;
}

void addCircuitRows()
{
    QTest::addColumn<int>("which");
    for (const CircuitEntry &circuit : circuits)
        QTest::addRow("implementation %d", circuit.number) << circuit.number;
}

QString litLamps(int which, bool a, bool b)
{
    const Circuit::Levels levels = circuitEntry(which).network(a, b);
    // The order must be that of lamps[], since the loop takes the name by the same index.
    const bool lit[] = {levels.a, levels.b, levels.out1, levels.out2, levels.out};
    QStringList names;
    for (int i = 0; i < 5; ++i) {
        if (lit[i])
            names << QLatin1String(lamps[i].name);
    }
    return names.join(QLatin1Char(' '));
}

Switch switchIn(int which, int index)
{
    const QString window = circuitForm(which);
    const auto place = [&](const char *a, const char *b) {
        return designed(window, QLatin1String(index == 0 ? a : b));
    };
    Switch sw;
    sw.name = index == 0 ? "A" : "B";
    sw.hotArea = place("imSw1", "imSw2");
    sw.stem = place("shSw1a", "shSw2a");
    sw.lever = place("shSw1b", "shSw2b");
    sw.contacts[0] = place("Shape13", "Shape12");
    sw.contacts[1] = place("Shape14", "Shape11");
    sw.stemTop[0] = sw.stem.top();
    sw.leverTop[0] = sw.lever.top();
    // The closed places are worked out upwards from the contacts, so the lever's comes before the
    // stem's. With contacts at row 100, a lever 6 high and a stem 20 high, the lever's top is at
    // 94 and the stem's at 74.
    sw.leverTop[1] = sw.contacts[0].top() - sw.lever.height();
    sw.stemTop[1] = sw.leverTop[1] - sw.stem.height();
    sw.firstRow = sw.stem.top() - 2;
    sw.lastRow = sw.contacts[0].top() - 1;
    return sw;
}

QString switchPicture(const QImage &client, const Switch &sw)
{
    // Each state collects its own faults, so that a picture matching neither can be described
    // against both.
    QStringList faults[2];
    for (int closed = 0; closed < 2; ++closed) {
        QStringList &fault = faults[closed];
        const int stemTop = sw.stemTop[closed], leverTop = sw.leverTop[closed];
        const QRect &stem = sw.stem, &lever = sw.lever;
        // Only the lever crosses the first column; the stem stands over both.
        const int leverColumn = lever.left() + 3, stemColumn = stem.left() + 2;
        // The pixel must be exactly black or exactly white; a blended shade is a fault in either
        // case.
        const auto expect = [&](int x, int y, bool dark) {
            const QRgb pixel = client.pixel(x, y);
            if (pixel != (dark ? black : white))
                fault << QStringLiteral("(%1,%2) is %3").arg(x).arg(y).arg(rgb(pixel));
        };
        for (int y = sw.firstRow; y <= sw.lastRow; ++y) {
            const bool onLever = y >= leverTop && y < leverTop + lever.height();
            const bool onStem = y >= stemTop && y < stemTop + stem.height();
            expect(leverColumn, y, onLever);
            expect(stemColumn, y, onLever || onStem);
        }
        const int leverRow = leverTop + lever.height() / 2;
        // The row runs one pixel past both ends, where white is expected, so a lever that is too
        // wide is noticed as well as one too narrow.
        for (int x = lever.left() - 1; x <= lever.right() + 1; ++x)
            expect(x, leverRow, x >= lever.left() && x <= lever.right());
        const int stemRow = stemTop + stem.height() / 2;
        for (int x = stem.left() - 1; x <= stem.right() + 1; ++x)
            expect(x, stemRow, x >= stem.left() && x <= stem.right());
        if (fault.isEmpty())
            return closed ? QStringLiteral("closed") : QStringLiteral("open");
    }
    // Three faults per state are enough for the message; a misplaced piece can cause dozens.
    return QStringLiteral("neither open (%1) nor closed (%2)")
        .arg(faults[0].mid(0, 3).join(", "), faults[1].mid(0, 3).join(", "));
}

QString lampPicture(const QImage &client, const Lamp &lamp, int window)
{
    const QRect disc = designed(circuitForm(window), lamp.element);
    // A square of 17 pixels around the disc's middle, clear of the outline. For a disc 33 wide it
    // starts 33 / 2 - 8 = 8 pixels in and ends at 24, with 8 pixels left on either side.
    const QRect patch(disc.topLeft() + QPoint(disc.width() / 2 - 8, disc.height() / 2 - 8),
                      QSize(17, 17));
    // Also asked about neighbours one pixel outside the patch, so that a diagonal cut off by the
    // patch's edge still counts as continuing.
    const auto colored = [&](int x, int y) { return client.pixel(x, y) == lamp.color; };
    int colors = 0, whites = 0, others = 0, undiagonal = 0;
    QRgb other = 0;
    for (int y = patch.top(); y <= patch.bottom(); ++y) {
        for (int x = patch.left(); x <= patch.right(); ++x) {
            const QRgb pixel = client.pixel(x, y);
            if (pixel == lamp.color) {
                ++colors;
                const bool diagonal = colored(x - 1, y - 1) || colored(x + 1, y + 1)
                    || colored(x - 1, y + 1) || colored(x + 1, y - 1);
                const bool straight = (colored(x - 1, y) && colored(x + 1, y))
                    || (colored(x, y - 1) && colored(x, y + 1));
                // Adds one at most per pixel, even if it both lacks a diagonal neighbour and lies
                // in the middle of three in line.
                undiagonal += !diagonal || straight;
            } else if (pixel == white) {
                ++whites;
            } else {
                ++others, other = pixel;
            }
        }
    }
    // Lit means that the whole patch, 17 * 17 = 289 pixels, has the lamp's colour.
    if (colors == patch.width() * patch.height())
        return QStringLiteral("lit");
    // At least one coloured pixel is required, so a plain white patch does not pass for a dark
    // lamp.
    if (others == 0 && colors > 0 && undiagonal == 0)
        return QStringLiteral("dark");
    return QStringLiteral("%1 of %2 (%3 off the diagonals), %4 white, %5 other such as %6")
        .arg(colors)
        .arg(rgb(lamp.color))
        .arg(undiagonal)
        .arg(whites)
        .arg(others)
        .arg(rgb(other));
}

QString circuitPicture(const Window &window, int which)
{
    // One grab serves every switch and lamp, so the line describes a single moment. Its top-left
    // pixel is the client area's, which makes form coordinates usable as they are.
    const QImage client = grab(window.client);
    QStringList parts;
    for (int index : {0, 1}) {
        const Switch sw = switchIn(which, index);
        parts << QStringLiteral("switch %1 %2").arg(sw.name, switchPicture(client, sw));
    }
    for (const Lamp &lamp : lamps)
        parts << QStringLiteral("%1 %2").arg(lamp.name, lampPicture(client, lamp, which));
    return parts.join(QStringLiteral(", "));
}

QString expectedPicture(bool a, bool b, const QString &lit)
{
    // An empty `lit` gives an empty list. Splitting into names also keeps "Out" from being found
    // inside "Out1".
    const QStringList on = lit.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto state = [](bool closed) { return closed ? "closed" : "open"; };
    // Wording, order and separators must stay as in circuitPicture(), because the two lines are
    // compared as text.
    QStringList parts{QStringLiteral("switch A %1").arg(state(a)),
                      QStringLiteral("switch B %1").arg(state(b))};
    for (int i = 0; i < 5; ++i)
        parts << QStringLiteral("%1 %2").arg(lamps[i].name,
                                             on.contains(lamps[i].name) ? "lit" : "dark");
    return parts.join(QStringLiteral(", "));
}

QString circleFault(const QImage &client, const QRect &square)
{
    const int margin = square.width() / 10;
    // The first and last black x in the row, or -1 for both if there is none. Gaps between them go
    // unnoticed.
    const auto blackRun = [&](int y) {
        int left = -1, right = -1;
        for (int x = square.left() + margin; x <= square.right() - margin; ++x) {
            if (client.pixel(x, y) == black) {
                if (left < 0)
                    left = x;
                right = x;
            }
        }
        return qMakePair(left, right);
    };
    const auto top = blackRun(square.top()), bottom = blackRun(square.bottom());
    if (top.first < 0 || bottom.first < 0)
        return QStringLiteral("no outline on the top or bottom row");
    if (blackRun(square.top() - 1).first >= 0 || blackRun(square.bottom() + 1).first >= 0)
        return QStringLiteral("black just above or below the square");
    // Sums are compared instead of halves, to stay exact in whole numbers. A square from 10 to 19
    // gives 29, and so does a centred run from 13 to 16.
    const int twiceCentre = square.left() + square.right();
    if (top.first + top.second != twiceCentre || bottom.first + bottom.second != twiceCentre) {
        return QStringLiteral("outline spans x %1-%2 on top, %3-%4 at the bottom")
            .arg(top.first)
            .arg(top.second)
            .arg(bottom.first)
            .arg(bottom.second);
    }
    return {};
}

QString buttonFault(const QImage &client, const QRect &button, QRgb background)
{
    const QPoint middle = button.center();
    const struct
    {
        QPoint edge, outside;
    } sides[] = {
        {{middle.x(), button.top()}, {middle.x(), button.top() - 1}},
        {{middle.x(), button.bottom()}, {middle.x(), button.bottom() + 1}},
        {{button.left(), middle.y()}, {button.left() - 1, middle.y()}},
        {{button.right(), middle.y()}, {button.right() + 1, middle.y()}},
    };
    for (const auto &side : sides) {
        const QRgb edge = client.pixel(side.edge), outside = client.pixel(side.outside);
        // The edge may have any colour but the background's, while the pixel outside must match
        // the background exactly.
        if (edge == background || outside != background) {
            return QStringLiteral("at %1,%2 the edge is %3 and outside it %4")
                .arg(side.edge.x())
                .arg(side.edge.y())
                .arg(rgb(edge), rgb(outside));
        }
    }
    return {};
}

} // namespace Desktop
