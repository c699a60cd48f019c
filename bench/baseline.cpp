// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for bench/run.sh: the least a Qt Widgets program can be that
// looks like Voltwise's main window and opens a modal window with one lamp.
// It is set up as the program is (style, fonts, device pixels) and holds the
// same amount of text, so what it costs is what Qt itself costs; whatever
// Voltwise costs beyond it is Voltwise's own.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleFactory>

namespace {

// The main window's memo texts, so that both programs lay out the same text.
const char *const memoTexts[] = {
    "To get a high output, a XOR gate with 2 inputs A and B requires either A high while B is "
    "low, or B high while A is low. In algebraic terms, you can express this by:\n"
    "               _         _\n"
    "  A \u2295 B = (A \u00b7 B) + (B \u00b7 A)\n"
    "\n"
    "To make the XOR, gate this means:\n"
    "  - take an AND gate with inputs A and inverted B\n"
    "  - take another AND gate with inputs inverted A and B\n"
    "  - take the output of these two gates as inputs for an OR gate",
    "Applying Boolean algebra:\n"
    "               _         _\n"
    "  A \u2295 B = (A \u00b7 B) + (B \u00b7 A)\n"
    "               _         _         _         _\n"
    "        = (A \u00b7 B) + (B \u00b7 A) + (A \u00b7 A) + (B \u00b7 B)\n"
    "               _   _         _   _\n"
    "        = A \u00b7 (A + B) + B \u00b7 (A + B)\n"
    "               _____         _____\n"
    "        = A \u00b7 (A \u00b7 B) + B \u00b7 (A \u00b7 B)\n"
    "                     _____\n"
    "        = (A + B) \u00b7 (A \u00b7 B)\n"
    "\n"
    "To make the XOR gate, this means:\n"
    "  - take an OR gate with inputs A and B\n"
    "  - take a NAND gate with inputs A and B\n"
    "  - take the outputs of these two gates as inputs for an AND gate",
};

// Lit is solid lime, dark is lime hatching on white, as Voltwise's lamp A.
// A left click toggles it, counted on release inside, as Voltwise's switches.
class Lamp : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        m_pressed = event->button() == Qt::LeftButton;
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (m_pressed && event->button() == Qt::LeftButton
            && rect().contains(event->position().toPoint())) {
            m_lit = !m_lit;
            update();
        }
        m_pressed = false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect outline = rect().adjusted(0, 0, -1, -1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(outline);
        painter.setPen(Qt::black);
        painter.setBrush(
            QBrush(QColor(0, 255, 0), m_lit ? Qt::SolidPattern : Qt::DiagCrossPattern));
        painter.drawEllipse(outline);
    }

private:
    bool m_lit = false;
    bool m_pressed = false;
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "96");
    QApplication application(argc, argv);
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(15);
    application.setFont(font);

    QDialog dialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(QStringLiteral("Baseline dialog"));
    dialog.resize(1196, 338);
    auto *lamp = new Lamp(&dialog);
    lamp->setGeometry(167, 48, 50, 50);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("File"));
    QObject::connect(file->addAction(QStringLiteral("Exit")), &QAction::triggered, &window,
                     &QWidget::close);
    auto *central = new QWidget;
    window.setCentralWidget(central);

    QFont memoFont(QStringLiteral("DejaVu Sans Mono"));
    memoFont.setPixelSize(15);
    QPalette memoPalette;
    memoPalette.setColor(QPalette::Base, QColor(255, 251, 240));
    const QRect memoRects[] = {{10, 88, 796, 176}, {10, 336, 796, 304}};
    const int labelTops[] = {56, 304};
    const int buttonTops[] = {280, 656};
    for (int i = 0; i < 2; ++i) {
        auto *label = new QLabel(QStringLiteral("Implementation %1:").arg(i + 1), central);
        label->move(10, labelTops[i]);
        auto *memo = new QPlainTextEdit(QString::fromUtf8(memoTexts[i]), central);
        memo->setGeometry(memoRects[i]);
        memo->setReadOnly(true);
        memo->setFocusPolicy(Qt::ClickFocus);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setFont(memoFont);
        memo->setPalette(memoPalette);
        auto *button = new QPushButton(QStringLiteral("Show"), central);
        button->setGeometry(712, buttonTops[i], 94, 31);
        QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::exec);
    }
    // The client area below the menu bar is Voltwise's: 814 by 696.
    window.resize(814, 696 + window.menuBar()->sizeHint().height());
    window.show();
    return application.exec();
}
