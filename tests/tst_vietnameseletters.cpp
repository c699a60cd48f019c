// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every Vietnamese letter reads as itself in every face and size that the
// Vietnamese windows draw text in: a hook above is not taken for an acute
// ("cổng", gate, for "cống"), nor a tilde for a breve. Each letter is drawn as
// the program draws it, and two letters whose pictures differ in fewer than
// two clearly inked pixels read alike.

#include "circuits.h"
#include "circuitwindow.h"
#include "form.h"
#include "startup.h"
#include "voltwise.h"
#include "windowset.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <memory>

using DrawLetter = std::function<void(QPainter &, const QString &)>;

// The twelve vowels with each of the six tones, in both cases, and đ, Đ.
static QStringList vietnameseLetters()
{
    const QString vowels = QStringLiteral("aăâeêioôơuưyAĂÂEÊIOÔƠUƯY");
    const QList<char16_t> tones{0, 0x0300, 0x0309, 0x0303, 0x0301, 0x0323};
    QStringList letters{QStringLiteral("đ"), QStringLiteral("Đ")};
    for (QChar vowel : vowels) {
        for (char16_t tone : tones) {
            QString letter(vowel);
            if (tone)
                letter += QChar(tone);
            letters << letter.normalized(QString::NormalizationForm_C);
        }
    }
    return letters;
}

static QImage picture(const QString &letter, const DrawLetter &draw)
{
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    draw(painter, letter);
    painter.end();
    return image.convertToFormat(QImage::Format_Grayscale8);
}

// Pixels whose grey differs by at least this much are told apart at a glance.
static const int clearDifference = 96;

static int clearlyDifferentPixels(const QImage &one, const QImage &other)
{
    int count = 0;
    for (int y = 0; y < one.height(); ++y) {
        const uchar *a = one.constScanLine(y);
        const uchar *b = other.constScanLine(y);
        for (int x = 0; x < one.width(); ++x)
            count += qAbs(a[x] - b[x]) >= clearDifference;
    }
    return count;
}

// The pairs of letters that read alike, as "ổ/ố".
static QStringList lettersAlike(const DrawLetter &draw)
{
    const QStringList letters = vietnameseLetters();
    QList<QImage> pictures;
    for (const QString &letter : letters)
        pictures << picture(letter, draw);
    QStringList alike;
    for (int i = 0; i < letters.size(); ++i) {
        for (int j = i + 1; j < letters.size(); ++j) {
            if (clearlyDifferentPixels(pictures[i], pictures[j]) < 2)
                alike << letters[i] + QLatin1Char('/') + letters[j];
        }
    }
    return alike;
}

static DrawLetter inFont(const QFont &font)
{
    return [font](QPainter &painter, const QString &letter) {
        painter.setFont(font);
        painter.drawText(QPointF(8, 34), letter);
    };
}

// As the memo shows the letter: in its face, or in the window's where the
// memo's face lacks it, as the program formats a memo's letters
// (memosDrawEachLetterInAFaceThatHasIt holds that the program's memos are so).
static DrawLetter inMemo(const QPlainTextEdit *memo)
{
    const QFont font = memo->font();
    return [font](QPainter &painter, const QString &letter) {
        QPlainTextEdit probe;
        probe.setFont(font);
        probe.setPlainText(letter);
        Form::showMissingLettersInWindowFace(&probe);
        QTextLayout layout(letter, font);
        layout.setFormats(probe.document()->firstBlock().textFormats());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        layout.draw(&painter, QPointF(8, 8));
    };
}

static QString describe(const QFont &font)
{
    return QStringLiteral("%1 %2 px%3")
        .arg(font.families().join(QLatin1Char(',')))
        .arg(font.pixelSize())
        .arg(font.bold() ? QStringLiteral(" bold") : QString());
}

class VietnameseLettersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyLetterReadsAsItself_data();
    void everyLetterReadsAsItself();
    void memosDrawEachLetterInAFaceThatHasIt();
    void theCheckSeesLiberationsHookAsAnAcute_data();
    void theCheckSeesLiberationsHookAsAnAcute();

private:
    std::unique_ptr<WindowSet> m_windows;
};

void VietnameseLettersTest::initTestCase()
{
    setUpProgram(*qApp, {QStringLiteral("vi")});
    m_windows = std::make_unique<WindowSet>();
}

static bool beyondAscii(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0x7F; });
}

// One row for each font that a text with Vietnamese letters is drawn in (the
// Help and About boxes take the application's), and one for each memo with
// the formulas. The inputs' letters A and B keep the English face.
void VietnameseLettersTest::everyLetterReadsAsItself_data()
{
    QTest::addColumn<DrawLetter>("draw");
    QList<QWidget *> windows{fVoltwise};
    for (const CircuitEntry &circuit : circuits)
        windows << circuit.window();

    QList<QFont> fonts{QApplication::font()};
    const auto add = [&fonts](const QFont &font, const QString &text) {
        if (beyondAscii(text))
            fonts << font;
    };
    for (QWidget *window : std::as_const(windows)) {
        add(window->font(), window->windowTitle());
        for (QWidget *element : window->findChildren<QWidget *>()) {
            if (auto *label = qobject_cast<QLabel *>(element))
                add(label->font(), label->text());
            if (auto *button = qobject_cast<QAbstractButton *>(element))
                add(button->font(), button->text());
            if (auto *menu = qobject_cast<QMenuBar *>(element)) {
                for (const QAction *action : menu->actions())
                    add(menu->font(), action->text());
            }
            if (auto *table = qobject_cast<QTableWidget *>(element)) {
                for (int row = 0; row < table->rowCount(); ++row) {
                    for (int column = 0; column < table->columnCount(); ++column)
                        add(table->item(row, column)->font(), table->item(row, column)->text());
                }
            }
            if (auto *memo = qobject_cast<QPlainTextEdit *>(element)) {
                if (memo->toPlainText().contains(QChar(0x2295)))
                    QTest::newRow(
                        qPrintable(window->objectName() + QLatin1Char('.') + memo->objectName()))
                        << inMemo(memo);
                else
                    add(memo->font(), memo->toPlainText());
            }
        }
    }
    QStringList seen;
    for (const QFont &font : std::as_const(fonts)) {
        if (seen.contains(describe(font)))
            continue;
        seen << describe(font);
        QTest::newRow(qPrintable(describe(font))) << inFont(font);
    }
}

void VietnameseLettersTest::everyLetterReadsAsItself()
{
    QFETCH(DrawLetter, draw);
    const QStringList alike = lettersAlike(draw);
    QVERIFY2(alike.isEmpty(), qPrintable(QStringLiteral("read alike: ") + alike.join(u' ')));
}

// A letter drawn in a face that lacks it is put together from a letter and
// marks, which is where ổ and ố come to read alike; the memos' face lacks some
// of the letters their texts hold.
void VietnameseLettersTest::memosDrawEachLetterInAFaceThatHasIt()
{
    QList<QPlainTextEdit *> memos = fVoltwise->findChildren<QPlainTextEdit *>();
    for (const CircuitEntry &circuit : circuits)
        memos << circuit.window()->findChildren<QPlainTextEdit *>();
    int lackedByTheMemoFace = 0;
    for (const QPlainTextEdit *memo : std::as_const(memos)) {
        const QRawFont memoFace = QRawFont::fromFont(memo->font());
        const QString text = memo->toPlainText();
        for (int i = 0; i < text.size(); ++i) {
            const QChar letter = text.at(i);
            if (letter.unicode() <= 0x7F || letter.isSpace())
                continue;
            lackedByTheMemoFace += !memoFace.supportsCharacter(letter);
            QTextCursor cursor(memo->document());
            cursor.setPosition(i + 1);
            const QFont font = cursor.charFormat().font().resolve(memo->font());
            QVERIFY2(QRawFont::fromFont(font).supportsCharacter(letter),
                     qPrintable(QStringLiteral("%1: %2 (U+%3, at %4) in %5")
                                    .arg(memo->objectName(), letter)
                                    .arg(letter.unicode(), 4, 16, QLatin1Char('0'))
                                    .arg(i)
                                    .arg(describe(font))));
        }
    }
    QVERIFY2(lackedByTheMemoFace > 0, "no memo holds a letter its face lacks: nothing was checked");
}

// The faces the Vietnamese windows had before: Liberation Sans for the
// windows, Liberation Mono for the memos.
void VietnameseLettersTest::theCheckSeesLiberationsHookAsAnAcute_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("pair");
    QTest::newRow("Liberation Sans: cổng, cống") << "Liberation Sans"
                                                 << "ổ/ố";
    QTest::newRow("Liberation Sans: để, đế") << "Liberation Sans"
                                             << "ể/ế";
    QTest::newRow("Liberation Mono: cổng, cống") << "Liberation Mono"
                                                 << "ổ/ố";
}

void VietnameseLettersTest::theCheckSeesLiberationsHookAsAnAcute()
{
    QFETCH(QString, family);
    QFETCH(QString, pair);
    QFont font(family);
    font.setPixelSize(15);
    const QStringList alike = lettersAlike(inFont(font));
    QVERIFY2(alike.contains(pair), qPrintable(alike.join(u' ')));
}

QTEST_MAIN(VietnameseLettersTest)
#include "tst_vietnameseletters.moc"
