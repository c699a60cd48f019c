// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the gate pictures and the application icon into resources/.
//
//     drawgates <folder>
//
// writes <folder>/gates/{not,and,or,nand}.jpg, each also drawn at twice the
// size as {name}@2x.jpg for screens scaled by two, and
// <folder>/icon/voltwise-{16,32,48,64,128,256}.png. The files are committed;
// run this again only after changing a drawing.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// Wires are laid onto the pictures, so a pin covers whole rows, always three.
const int PinThickness = 3;

// A picture of width x height layout pixels, drawn with `scale` image pixels
// to each: the drawing below is in layout pixels at every scale.
QImage blankPicture(int width, int height, int scale)
{
    // RGB32 rather than a grey format: the JPEG then carries three colour
    // components, which is what every viewer expects of a JFIF file.
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(qRound(120 * scale / 0.0254));
    image.setDotsPerMeterY(qRound(120 * scale / 0.0254));
    return image;
}

// Pins are plain rectangles so that their rows stay exact.
void drawPin(QPainter &painter, int firstRow, int fromColumn, int toColumn)
{
    painter.fillRect(
        QRect(QPoint(fromColumn, firstRow), QPoint(toColumn, firstRow + PinThickness - 1)),
        Qt::black);
}

void startOutline(QPainter &painter, qreal penWidth)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
}

QImage notGate(int scale)
{
    QImage image = blankPicture(120, 40, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    drawPin(painter, 18, 0, 33);
    drawPin(painter, 18, 90, 119);
    painter.fillRect(QRect(33, 0, 3, 40), Qt::black);

    startOutline(painter, 3);
    QPainterPath triangle;
    triangle.moveTo(35, 1.5);
    triangle.lineTo(76.5, 19.5);
    triangle.lineTo(35, 38.5);
    painter.drawPath(triangle);
    painter.drawEllipse(QRectF(75.5, 14.5, 16, 11));
    return image;
}

QImage andGate(int scale)
{
    QImage image = blankPicture(120, 70, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    drawPin(painter, 20, 0, 27);
    drawPin(painter, 48, 0, 27);
    drawPin(painter, 34, 90, 119);
    painter.fillRect(QRect(27, 6, 2, 59), Qt::black);

    startOutline(painter, 2);
    QPainterPath body;
    body.moveTo(29, 7);
    body.lineTo(74, 7);
    body.arcTo(QRectF(56, 7, 36, 57), 90, -180);
    body.lineTo(29, 64);
    painter.drawPath(body);
    return image;
}

QImage orGate(int scale)
{
    QImage image = blankPicture(120, 70, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    drawPin(painter, 19, 0, 28);
    drawPin(painter, 48, 0, 28);
    drawPin(painter, 34, 88, 119);

    startOutline(painter, 2);
    QPainterPath body;
    body.moveTo(24, 5);
    body.cubicTo(55, 5, 79, 14, 91, 35);
    body.cubicTo(79, 56, 55, 65, 24, 65);
    body.quadTo(36, 35, 24, 5);
    painter.drawPath(body);
    return image;
}

QImage nandGate(int scale)
{
    QImage image = blankPicture(120, 70, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    drawPin(painter, 19, 0, 24);
    drawPin(painter, 48, 0, 24);
    drawPin(painter, 34, 93, 119);
    painter.fillRect(QRect(24, 5, 2, 61), Qt::black);

    startOutline(painter, 2);
    QPainterPath body;
    body.moveTo(26, 6);
    body.lineTo(66, 6);
    body.arcTo(QRectF(47, 6, 38, 59), 90, -180);
    body.lineTo(26, 65);
    painter.drawPath(body);
    painter.drawEllipse(QRectF(85, 29, 10, 12));
    return image;
}

// An XOR symbol on a white tile, drawn on a 64-unit grid. The pen is a whole
// number of device pixels and the pins lie on multiples of 8 units, so at
// every size the pins come out as crisp rows instead of grey pairs.
QImage icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal radius = size * 10 / 64.0;
    painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), radius, radius);

    const qreal scale = size / 64.0;
    const int penPixels = qMax(1, qRound(3 * scale));
    if (penPixels % 2)
        painter.translate(0.5, 0.5);
    painter.scale(scale, scale);
    painter.setPen(QPen(Qt::black, penPixels / scale, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);

    QPainterPath body;
    body.moveTo(22, 12);
    body.cubicTo(36, 12, 46, 20, 52, 32);
    body.cubicTo(46, 44, 36, 52, 22, 52);
    body.quadTo(30, 32, 22, 12);
    painter.drawPath(body);

    QPainterPath extraBack;
    extraBack.moveTo(13, 12);
    extraBack.quadTo(21, 32, 13, 52);
    painter.drawPath(extraBack);

    QPainterPath pins;
    pins.moveTo(4, 24);
    pins.lineTo(16.5, 24);
    pins.moveTo(4, 40);
    pins.lineTo(16.5, 40);
    pins.moveTo(52, 32);
    pins.lineTo(60, 32);
    painter.drawPath(pins);
    return image;
}

bool save(const QImage &image, const QString &path, const char *format, int quality)
{
    if (image.save(path, format, quality))
        return true;
    std::fprintf(stderr, "drawgates: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // The JPEG writer is a plugin; with an application object Qt also looks
    // for plugins beside the program, not only in the system's plugin folder.
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawgates <folder>\n");
        return 2;
    }

    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath("gates") || !out.mkpath("icon")) {
        std::fprintf(stderr, "drawgates: cannot create folders in %s\n", argv[1]);
        return 1;
    }

    // Quality 100 keeps the pin rows free of visible ringing.
    const struct
    {
        const char *name;
        QImage (*draw)(int scale);
    } gates[] = {
        {"not", notGate},
        {"and", andGate},
        {"or", orGate},
        {"nand", nandGate},
    };
    bool ok = true;
    for (const auto &gate : gates) {
        const QString path = out.filePath(QStringLiteral("gates/%1").arg(QLatin1String(gate.name)));
        ok = save(gate.draw(1), path + ".jpg", "JPEG", 100) && ok;
        ok = save(gate.draw(2), path + "@2x.jpg", "JPEG", 100) && ok;
    }
    for (int size : {16, 32, 48, 64, 128, 256})
        ok = save(icon(size), out.filePath(QString("icon/voltwise-%1.png").arg(size)), "PNG", -1)
            && ok;
    return ok ? 0 : 1;
}
