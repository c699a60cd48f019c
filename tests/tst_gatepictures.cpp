// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>
#include <QImage>
#include <QTest>

// The gate pictures are placed so that wires meet their pins, so the pins and
// outlines are checked pixel by pixel, after JPEG decoding: compression leaves
// some ringing, hence the gap between dark and light.

namespace {

// Compares the gate pictures with a table of expected pins, outlines and output rings, then checks
// their double-size copies, the header of the JPEG files and the program's icons. addGates
// supplies the same rows to every gate test, and each test fetches the columns it needs. Pictures
// are loaded through picture() and judged with isDark and isLight. The table gives the first row
// of a pin, and each pin is this many rows high, so a pin at 18 covers rows 18 to 20.
const int PinRows = 3;

bool isDark(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

// Not the opposite of isDark: a grey of 150 is neither dark nor light, so a blurred edge fails
// whichever of the two is required.
bool isLight(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) > 200;
}

// With a first row of 18, rows 18, 19 and 20 are on the pin and 21 is not. An empty list matches
// no row.
bool onPinRow(int y, const QList<int> &firstRows)
{
    for (int first : firstRows) {
        if (y >= first && y < first + PinRows)
            return true;
    }
    return false;
}

// Gives a null image if the file cannot be loaded, which the caller has to test for before reading
// pixels. Otherwise the format is the same whatever the decoder delivered.
QImage picture(const QString &path)
{
    QImage image(path);
    if (!image.isNull())
        image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

} // namespace

class GatePicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void hasItsSize_data() { addGates(); }
    void hasItsSize();
    void pinsRunFromTheEdgesToTheBody_data() { addGates(); }
    void pinsRunFromTheEdgesToTheBody();
    void bodyFillsItsBoxAsAnOutline_data() { addGates(); }
    void bodyFillsItsBoxAsAnOutline();
    void backAndBubbleSitWhereTheWiresExpect_data() { addGates(); }
    void backAndBubbleSitWhereTheWiresExpect();
    void sharpCopyIsTheDrawingAtTwiceTheSize_data() { addGates(); }
    void sharpCopyIsTheDrawingAtTwiceTheSize();
    void fileIsBaselineColourJfifAt120Dpi_data() { addGates(); }
    void fileIsBaselineColourJfifAt120Dpi();
    void iconLoads_data();
    void iconLoads();

private:
    static void addGates();
};

// back: for rows away from the pins, the first dark column of the row.
// bubble: the output ring's outer extent; empty for gates without one.
void GatePicturesTest::addGates()
{
    // The rows and columns are those of the picture at normal size; the test of the double-size
    // copy derives its own from them.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<int>>("inputs");
    QTest::addColumn<int>("output");
    QTest::addColumn<QRect>("body");
    QTest::addColumn<QList<QPoint>>("back");
    QTest::addColumn<QRect>("bubble");

    // A QRect made from two points includes both: this body is columns 33 to 92 and rows 0 to 39,
    // 60 by 40 pixels. The ring belongs to the body, so both end at column 92.
    QTest::newRow("NOT") << ":/gates/not.jpg" << QSize(120, 40) << QList<int>{18} << 18
                         << QRect(QPoint(33, 0), QPoint(92, 39))
                         << QList<QPoint>{{33, 0}, {33, 10}, {33, 30}, {33, 39}}
                         << QRect(QPoint(74, 13), QPoint(92, 26));
    QTest::newRow("AND") << ":/gates/and.jpg" << QSize(120, 70) << QList<int>{20, 48} << 34
                         << QRect(QPoint(27, 6), QPoint(92, 64))
                         << QList<QPoint>{{27, 6}, {27, 12}, {27, 35}, {27, 58}, {27, 64}}
                         << QRect();
    // The back of this gate is curved: it starts at column 23 at the top and bottom but at column
    // 29 in the middle.
    QTest::newRow("OR") << ":/gates/or.jpg" << QSize(120, 70) << QList<int>{19, 48} << 34
                        << QRect(QPoint(23, 4), QPoint(91, 65))
                        << QList<QPoint>{{23, 4}, {29, 35}, {23, 65}} << QRect();
    QTest::newRow("NAND") << ":/gates/nand.jpg" << QSize(120, 70) << QList<int>{19, 48} << 34
                          << QRect(QPoint(24, 5), QPoint(95, 65))
                          << QList<QPoint>{{24, 5}, {24, 12}, {24, 35}, {24, 58}, {24, 65}}
                          << QRect(QPoint(84, 28), QPoint(95, 41));
}

void GatePicturesTest::hasItsSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    const QImage image = picture(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
}

void GatePicturesTest::pinsRunFromTheEdgesToTheBody()
{
    QFETCH(QString, path);
    QFETCH(QList<int>, inputs);
    QFETCH(int, output);
    QFETCH(QRect, body);

    const QImage image = picture(path);
    QVERIFY(!image.isNull());
    const int lastColumn = image.width() - 1;

    // edge is the column where the pin meets the border of the picture; from and to are the first
    // and last columns that must be dark, both included.
    struct Pin
    {
        int firstRow, edge, from, to;
    };
    QList<Pin> pins;
    for (int first : inputs)
        pins.append({first, 0, 0, body.left() - 1});
    // For the NOT gate the input pin runs from column 0 to 32 and the output pin from 93 to 119,
    // so the pins touch the body box without overlapping it.
    pins.append({output, lastColumn, body.right() + 1, lastColumn});

    for (const Pin &pin : pins) {
        for (int y = pin.firstRow; y < pin.firstRow + PinRows; ++y) {
            for (int x = pin.from; x <= pin.to; ++x)
                QVERIFY2(isDark(image, x, y), qPrintable(QString("gap at %1,%2").arg(x).arg(y)));
        }
        // The rows just above and below must be light at the edge, so a pin that is too thick or
        // shifted by a row fails. For a pin at 18 these are rows 17 and 21.
        QVERIFY2(isLight(image, pin.edge, pin.firstRow - 1),
                 qPrintable(QString("row %1 at the edge").arg(pin.firstRow - 1)));
        QVERIFY2(isLight(image, pin.edge, pin.firstRow + PinRows),
                 qPrintable(QString("row %1 at the edge").arg(pin.firstRow + PinRows)));
    }
}

// Between the pins' ends only the body is drawn, so the dark pixels there
// must span exactly the body's box; beside it only the pins may be dark.
void GatePicturesTest::bodyFillsItsBoxAsAnOutline()
{
    QFETCH(QString, path);
    QFETCH(QList<int>, inputs);
    QFETCH(int, output);
    QFETCH(QRect, body);

    const QImage image = picture(path);
    QVERIFY(!image.isNull());

    QRect dark;
    // Must stay below a quarter of the area of the box: for the NOT gate below 60 * 40 / 4 = 600
    // pixels.
    int darkCount = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isDark(image, x, y))
                continue;
            if (x < body.left()) {
                QVERIFY2(onPinRow(y, inputs), qPrintable(QString("stray at %1,%2").arg(x).arg(y)));
            } else if (x > body.right()) {
                QVERIFY2(onPinRow(y, {output}),
                         qPrintable(QString("stray at %1,%2").arg(x).arg(y)));
            } else {
                // Uniting with a null rectangle gives the other one, so the box starts at the
                // first dark pixel and grows just enough to hold each further one.
                dark |= QRect(x, y, 1, 1);
                ++darkCount;
            }
        }
    }
    QCOMPARE(dark, body);
    // A line drawing, not a filled shape.
    QVERIFY2(darkCount < body.width() * body.height() / 4, qPrintable(QString::number(darkCount)));
}

void GatePicturesTest::backAndBubbleSitWhereTheWiresExpect()
{
    QFETCH(QString, path);
    QFETCH(QList<QPoint>, back);
    QFETCH(QRect, bubble);

    const QImage image = picture(path);
    QVERIFY(!image.isNull());

    for (const QPoint &p : back) {
        int x = 0;
        // The bound is tested first, so no pixel outside the picture is read. A row without a dark
        // pixel ends with x equal to the width, which matches no expected column. A row with an
        // input pin would stop at column 0, which is why the table avoids those rows.
        while (x < image.width() && !isDark(image, x, p.y()))
            ++x;
        QVERIFY2(
            x == p.x(),
            qPrintable(QString("row %1 starts at column %2, not %3").arg(p.y()).arg(x).arg(p.x())));
    }

    if (bubble.isNull())
        return;
    // The centre is rounded to whole pixels: for the NOT gate, columns 74 to 92 and rows 13 to 26
    // give 83, 19.
    const QPoint c = bubble.center();
    QVERIFY2(isLight(image, c.x(), c.y()), "the bubble is a ring, open in the middle");
    QVERIFY(isDark(image, c.x(), bubble.top()));
    QVERIFY(isDark(image, c.x(), bubble.bottom()));
    QVERIFY(isLight(image, c.x(), bubble.top() - 1));
    QVERIFY(isLight(image, c.x(), bubble.bottom() + 1));
}

// What a screen scaled by two shows: the pins cover exactly the doubled rows,
// so that the doubled wires meet them, and every pixel that is clearly dark
// or clearly light in the picture is so in its 2 x 2 block of the copy.
void GatePicturesTest::sharpCopyIsTheDrawingAtTwiceTheSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(QList<int>, inputs);
    QFETCH(int, output);
    QFETCH(QRect, body);

    const QImage image = picture(path);
    QString sharpPath = path;
    sharpPath.insert(sharpPath.lastIndexOf('.'), "@2x");
    const QImage sharp = picture(sharpPath);
    QVERIFY2(!sharp.isNull(), qPrintable(sharpPath));
    QCOMPARE(sharp.size(), size * 2);

    const int lastColumn = sharp.width() - 1;
    struct Pin
    {
        int firstRow, edge, from, to;
    };
    QList<Pin> pins;
    for (int first : inputs)
        pins.append({2 * first, 0, 0, 2 * body.left() - 1});
    // A column x becomes columns 2x and 2x + 1, so the first column right of the body is 2 *
    // (right + 1). For the NOT gate that is 186, and its pin rows 18 to 20 become 36 to 41.
    pins.append({2 * output, lastColumn, 2 * body.right() + 2, lastColumn});
    for (const Pin &pin : pins) {
        for (int y = pin.firstRow; y < pin.firstRow + 2 * PinRows; ++y) {
            for (int x = pin.from; x <= pin.to; ++x)
                QVERIFY2(isDark(sharp, x, y), qPrintable(QString("gap at %1,%2").arg(x).arg(y)));
        }
        QVERIFY(isLight(sharp, pin.edge, pin.firstRow - 1));
        QVERIFY(isLight(sharp, pin.edge, pin.firstRow + 2 * PinRows));
    }

    QStringList differing;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            int sum = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx)
                    sum += qGray(sharp.pixel(2 * x + dx, 2 * y + dy));
            }
            const int block = sum / 4;
            // Only a clear contradiction counts: a dark pixel whose block averages 150 is
            // accepted, one whose block averages 210 is not.
            if ((isDark(image, x, y) && block > 200) || (isLight(image, x, y) && block < 128))
                differing << QString("%1,%2").arg(x).arg(y);
        }
    }
    QVERIFY2(differing.isEmpty(), qPrintable(differing.mid(0, 10).join(' ')));
}

// Baseline with three components is the JPEG every decoder reads alike; the
// density gives the pictures their size when printed.
void GatePicturesTest::fileIsBaselineColourJfifAt120Dpi()
{
    QFETCH(QString, path);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // Reading past the end gives 0, so a file cut short fails a comparison instead of being read
    // out of bounds.
    const auto byte = [&data](int i) { return i < data.size() ? quint8(data.at(i)) : 0; };
    // JPEG stores numbers with the high byte first: 0x00 followed by 0x78 is 120.
    const auto word = [&byte](int i) { return byte(i) << 8 | byte(i + 1); };

    QCOMPARE(word(0), 0xFFD8);
    bool sawJfif = false;
    int frameMarker = 0;
    int components = 0;
    // Walks the segments after the two-byte start marker. Each begins with 0xFF, a marker byte and
    // a two-byte length, and the walk ends at the frame header, so the JFIF segment has to come
    // before it.
    for (int i = 2; i + 4 <= data.size() && !frameMarker;) {
        QCOMPARE(byte(i), 0xFF);
        const int marker = byte(i + 1);
        const int length = word(i + 2);
        const int body = i + 4;
        // The length of 5 takes in the zero byte that ends the identifier. Two version bytes
        // follow it, which puts the density unit at offset 7 and the two densities at 8 and 10.
        if (marker == 0xE0 && data.mid(body, 5) == QByteArray("JFIF", 5)) {
            sawJfif = true;
            QCOMPARE(byte(body + 7), 1); // density in dots per inch
            QCOMPARE(word(body + 8), 120);
            // The markers from 0xC0 to 0xCF start a frame, except for the three left out here,
            // which have other uses. In the frame header one byte of precision and two each for
            // height and width come before the number of components, hence offset 5.
            QCOMPARE(word(body + 10), 120);
        } else if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
                   && marker != 0xCC) {
            frameMarker = marker;
            components = byte(body + 5);
        } else if (marker == 0xDA) {
            // Compressed image data follows the scan header, not another segment, so the walk
            // cannot go on.
            break;
        }
        // The length counts its own two bytes but not the two of the marker: a segment at 2 with
        // length 16 is followed by one at 20.
        i += 2 + length;
    }
    QVERIFY(sawJfif);
    // 0xC0 is the baseline frame; a progressive file has 0xC2 and fails here.
    QCOMPARE(frameMarker, 0xC0);
    QCOMPARE(components, 3);
}

void GatePicturesTest::iconLoads_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64})
        QTest::addRow("%d", size) << size;
}

void GatePicturesTest::iconLoads()
{
    QFETCH(int, size);

    const QImage icon(QString(":/icon/voltwise-%1.png").arg(size));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0); // the tile's rounded corner

    const QImage rgb = icon.convertToFormat(QImage::Format_ARGB32);
    // One pixel that is opaque and nearly black is enough, and the search stops there. Without the
    // test for opacity, a transparent corner stored as black would count as drawn.
    bool drawn = false;
    for (int y = 0; y < size && !drawn; ++y) {
        for (int x = 0; x < size && !drawn; ++x)
            drawn = qAlpha(rgb.pixel(x, y)) == 255 && qGray(rgb.pixel(x, y)) < 64;
    }
    QVERIFY2(drawn, "no gate drawn on the tile");
}

// QImage needs no display, so a core application is enough here; QPixmap would need a GUI
// application.
QTEST_GUILESS_MAIN(GatePicturesTest)
#include "tst_gatepictures.moc"
