// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuits.h"
#include "circuitwindow.h"
#include "voltwise.h"
#include "windowsettest.h"

#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

// Checks what the user sees and can do in the main window, in the circuit windows and in the
// message boxes opened from the menu. Most tests reach an element through findChild with its
// object name, so these names are part of what is tested: a renamed element is looked up as null.
// Each function ending in _data fills a table, and Qt Test runs the function of the same name once
// for each row. Qt Test runs the slots in the order declared here, which puts the test that leaves
// through Exit last.
class ExplanationWindowTest : public WindowSetTest
{
    Q_OBJECT

private slots:
    void startsWithOnlyTheMainWindowShown();
    void windowHasItsFrameButtons();
    void fontsHaveTheirPixelHeights_data();
    void fontsHaveTheirPixelHeights();
    void fontComesBackWhenAThemeChangesIt();
    void resizingMovesNothing();
    void memosAreReadOnlyAndShowTheirWholeText_data();
    void memosAreReadOnlyAndShowTheirWholeText();
    void memoTextsAreLineForLine();
    void negationBarsStandOverWhatTheyNegate_data();
    void negationBarsStandOverWhatTheyNegate();
    void focusStartsOnFirstShowAndTabStaysOnTheButtons();
    void menuHasNoAcceleratorsOrShortcuts();
    void messageBoxes_data();
    void messageBoxes();
    void exitEndsTheEventLoop();
};

void ExplanationWindowTest::startsWithOnlyTheMainWindowShown()
{
    for (const CircuitEntry &circuit : circuits) {
        // The pointer is looked up among the live top-level widgets before the next line follows
        // it, so a window that does not exist ends the test here.
        QVERIFY(QApplication::topLevelWidgets().contains(circuit.window()));
        QVERIFY(!circuit.window()->isVisible());
    }
    QVERIFY(fVoltwise->isVisible());
    QCOMPARE(fVoltwise->windowTitle(), QStringLiteral("Logic gates: XOR"));
    QVERIFY(!fVoltwise->windowIcon().isNull());
}

void ExplanationWindowTest::windowHasItsFrameButtons()
{
    // The flags also hold the window type and other hints, so each hint is tested by its own bit
    // and the whole value is not compared.
    const Qt::WindowFlags flags = fVoltwise->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
}

void ExplanationWindowTest::fontsHaveTheirPixelHeights_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");

    // pixelSize() is -1 for a font set in points. The button row therefore also requires the
    // application font to be set in pixels, since QFontInfo reports a real size and would not
    // match -1.
    const int defaultSize = QApplication::font().pixelSize();
    QTest::newRow("title") << "StaticText1" << 20 << true;
    QTest::newRow("labels") << "Label1" << 17 << false;
    QTest::newRow("second label") << "Label2" << 17 << false;
    QTest::newRow("memo") << "Memo1" << 15 << false;
    QTest::newRow("second memo") << "Memo2" << 15 << false;
    QTest::newRow("buttons keep the default font") << "btShow1" << defaultSize << false;
}

void ExplanationWindowTest::fontsHaveTheirPixelHeights()
{
    QFETCH(QString, name);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);

    auto *element = fVoltwise->findChild<QWidget *>(name);
    QVERIFY(element);
    // font() tells what was asked for and QFontInfo what the font system found for it. A face that
    // lacks the size, or is replaced by one that does, passes this line and fails the next.
    QCOMPARE(element->font().pixelSize(), pixelSize);
    QCOMPARE(QFontInfo(element->font()).pixelSize(), pixelSize);
    QCOMPARE(element->font().bold(), bold);
}

// A platform theme sets the application font of its own while the program
// runs (at start-up, once the event loop runs, and when the user picks
// another); every window looks as before, since every layout is measured in
// the program's font.
void ExplanationWindowTest::fontComesBackWhenAThemeChangesIt()
{
    QDialog *circuit = circuitWindow(1);
    circuit->show();
    QVERIFY(QTest::qWaitForWindowExposed(circuit));
    const QFont programFont = QApplication::font();
    // The pictures are taken before the font changes and compared pixel by pixel afterwards, which
    // also catches a shifted layout or a widget drawn in another font whose font() still looks
    // right.
    const QImage mainBefore = fVoltwise->grab().toImage();
    const QImage circuitBefore = circuit->grab().toImage();

    QFont themeFont(QStringLiteral("DejaVu Serif"));
    themeFont.setPointSize(12);
    // If the two fonts were equal, setFont would change nothing and the comparisons below would
    // prove nothing.
    QVERIFY(themeFont != programFont);
    QApplication::setFont(themeFont);
    // Whatever the font change has posted is handled here, before the results are compared.
    QCoreApplication::processEvents();

    QCOMPARE(QApplication::font(), programFont);
    QCOMPARE(fVoltwise->findChild<QWidget *>("btShow1")->font(), programFont);
    QCOMPARE(fVoltwise->grab().toImage(), mainBefore);
    QCOMPARE(circuit->grab().toImage(), circuitBefore);
}

void ExplanationWindowTest::resizingMovesNothing()
{
    auto *memo2 = fVoltwise->findChild<QPlainTextEdit *>("Memo2");
    // The geometry is relative to the parent widget, so an equal rectangle means that neither the
    // place nor the size of the memo follows the window.
    const QRect designed = memo2->geometry();
    fVoltwise->resize(400, 300);
    QCOMPARE(memo2->geometry(), designed);
    fVoltwise->resize(1200, 900);
    QCOMPARE(memo2->geometry(), designed);
    QVERIFY(!memo2->verticalScrollBar()->isVisible());
}

void ExplanationWindowTest::memosAreReadOnlyAndShowTheirWholeText_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << "Memo1";
    QTest::newRow("second") << "Memo2";
}

void ExplanationWindowTest::memosAreReadOnlyAndShowTheirWholeText()
{
    QFETCH(QString, name);
    auto *memo = fVoltwise->findChild<QPlainTextEdit *>(name);
    QVERIFY(memo);

    QVERIFY(memo->isReadOnly());
    QVERIFY(memo->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(!(memo->textInteractionFlags() & Qt::TextEditable));
    // ClickFocus keeps the memos out of the Tab order, which the test of the tab stops relies on.
    QCOMPARE(memo->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->wordWrapMode(), QTextOption::WordWrap);
    QCOMPARE(memo->palette().color(QPalette::Base), QColor(255, 251, 240));
    QVERIFY(!memo->verticalScrollBar()->isVisible());
    QVERIFY(!memo->horizontalScrollBar()->isVisible());

    // Typing changes nothing.
    const QString text = memo->toPlainText();
    // setFocus works whatever the focus policy is; the policy limits how the user can move the
    // focus.
    memo->setFocus();
    QTest::keyClicks(memo, "xyz");
    // One Backspace follows three letters: in an editable memo two of them would remain, so the
    // texts would still differ.
    QTest::keyClick(memo, Qt::Key_Backspace);
    QCOMPARE(memo->toPlainText(), text);

    // The last line ends inside the viewport: nothing is left to scroll to.
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    // cursorRect is in viewport coordinates and bottom() is the last row inside the rectangle. In
    // a viewport 100 pixels high the last row is 99, hence less than and not equal.
    QVERIFY2(memo->cursorRect(end).bottom() < memo->viewport()->height(),
             qPrintable(QString::number(memo->cursorRect(end).bottom())));
    QCOMPARE(memo->verticalScrollBar()->maximum(), 0);
}

void ExplanationWindowTest::memoTextsAreLineForLine()
{
    auto *memo1 = fVoltwise->findChild<QPlainTextEdit *>("Memo1");
    auto *memo2 = fVoltwise->findChild<QPlainTextEdit *>("Memo2");
    // split keeps empty parts, so a blank line counts and an index is the line's number from 0,
    // the same numbering as barLine in the test of the bars. A line wrapped on screen stays one
    // entry, while a newline at the end of the text would add one and fail the size check.
    const QStringList lines1 = memo1->toPlainText().split('\n');
    const QStringList lines2 = memo2->toPlainText().split('\n');
    QCOMPARE(lines1.size(), 8);
    QCOMPARE(lines2.size(), 16);
    QCOMPARE(lines1[2], QStringLiteral("  A \u2295 B = (A \u00b7 B) + (B \u00b7 A)"));
    QCOMPARE(lines1[3], QString());
    QCOMPARE(lines1[4], QStringLiteral("To make the XOR, gate this means:"));
    QCOMPARE(lines2[10], QStringLiteral("        = (A + B) \u00b7 (A \u00b7 B)"));
    QCOMPARE(lines2[15],
             QStringLiteral("  - take the outputs of these two gates as inputs for an AND gate"));
}

void ExplanationWindowTest::negationBarsStandOverWhatTheyNegate_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<int>("barLine");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QString>("negated");

    QTest::newRow("first memo, B and A") << "Memo1" << 1 << QList<int>{15, 25} << "BA";
    QTest::newRow("second memo, B and A") << "Memo2" << 1 << QList<int>{15, 25} << "BA";
    QTest::newRow("B, A, A, B") << "Memo2" << 3 << QList<int>{15, 25, 35, 45} << "BAAB";
    QTest::newRow("A, B, A, B") << "Memo2" << 5 << QList<int>{15, 19, 29, 33} << "ABAB";
    QTest::newRow("both brackets")
        << "Memo2" << 7 << QList<int>{15, 16, 17, 18, 19, 29, 30, 31, 32, 33}
        << "A \u00b7 BA \u00b7 B";
    QTest::newRow("second brackets")
        << "Memo2" << 9 << QList<int>{21, 22, 23, 24, 25} << "A \u00b7 B";
}

// The bars only line up in a face where every character is one column wide,
// so compare where the face really puts them on screen.
void ExplanationWindowTest::negationBarsStandOverWhatTheyNegate()
{
    QFETCH(QString, memo);
    QFETCH(int, barLine);
    QFETCH(QList<int>, columns);
    QFETCH(QString, negated);

    auto *edit = fVoltwise->findChild<QPlainTextEdit *>(memo);
    const QTextBlock bars = edit->document()->findBlockByNumber(barLine);
    const QTextBlock formula = bars.next();

    QString under;
    QList<int> barColumns;
    // A block's length counts the separator at its end, so one is taken off to stay within the
    // text.
    for (int column = 0; column < bars.length() - 1; ++column) {
        if (bars.text()[column] == QLatin1Char('_'))
            barColumns << column;
    }
    QCOMPARE(barColumns, columns);
    for (int column : columns) {
        under += formula.text()[column];
        QTextCursor bar(bars), below(formula);
        // A cursor stands between characters: position plus column is the left edge of the
        // character, and one further is its right edge. Comparing both edges shows that bar and
        // character start together and are equally wide.
        bar.setPosition(bars.position() + column);
        below.setPosition(formula.position() + column);
        QCOMPARE(edit->cursorRect(bar).x(), edit->cursorRect(below).x());
        bar.setPosition(bar.position() + 1);
        below.setPosition(below.position() + 1);
        QCOMPARE(edit->cursorRect(bar).x(), edit->cursorRect(below).x());
    }
    QCOMPARE(under, negated);

    const QFontMetrics metrics(edit->font());
    const int column = metrics.horizontalAdvance(QLatin1Char('A'));
    // Qt takes a character that a font lacks from another font, where its width may differ. Each
    // symbol must therefore be in this font and also as wide as the letter A.
    for (QChar symbol : {QChar(0x2295), QChar(0x00b7), QChar('_'), QChar(' ')}) {
        QVERIFY(metrics.inFont(symbol));
        QCOMPARE(metrics.horizontalAdvance(symbol), column);
    }
}

void ExplanationWindowTest::focusStartsOnFirstShowAndTabStaysOnTheButtons()
{
    // The Show buttons in the order of the circuits, the only tab stops.
    QList<QWidget *> shows;
    for (const CircuitEntry &circuit : circuits)
        shows << fVoltwise->findChild<QWidget *>(QLatin1String(circuit.showButton));
    // There is no focus widget while none of the program's windows is active, so the focus can be
    // read only after this wait.
    QVERIFY(QTest::qWaitForWindowActive(fVoltwise));
    QCOMPARE(QApplication::focusWidget(), shows.first());
    // The loop goes one step beyond a full round to show that Tab wraps. With three buttons the
    // expected indexes are 1, 2, 0, 1, and the Backtab below then leads from 1 back to 0.
    for (int tab = 1; tab <= shows.size() + 1; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), shows[tab % shows.size()]);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), shows.first());
}

void ExplanationWindowTest::menuHasNoAcceleratorsOrShortcuts()
{
    QMenuBar *bar = fVoltwise->menuBar();
    // A desktop's global menu would take the bar out of the window and change its size.
    QVERIFY(!bar->isNativeMenuBar());
    QStringList structure;
    for (QAction *top : bar->actions()) {
        // text() keeps the & that marks an accelerator, so the comparison below sees the raw text.
        // Two leading spaces tell an item from the menu that holds it.
        structure << top->text();
        for (QAction *item : top->menu()->actions()) {
            structure << "  " + item->text();
            QVERIFY(item->shortcut().isEmpty());
        }
    }
    QCOMPARE(structure, (QStringList{"File", "  Exit", "Help", "  Help", "  About"}));
    QVERIFY(!structure.join(QString()).contains(QLatin1Char('&')));
}

void ExplanationWindowTest::messageBoxes_data()
{
    // The last entry of lines is only the beginning of the last line shown; the entries before it
    // must match in full. The Help row has a single entry, so its text is checked by its beginning
    // alone.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("Help") << "mHelpHelp"
                          << "\"Voltwise\" Help"
                          << QStringList{
                                 "Click the switches to open/close them. If closed, the current "
                                 "flows; green LED \"on\" indicate high input. The yellow LED "
                                 "indicate the output state of the intermediate gates = the "
                                 "input state of the final gate. The red output LED goes "
                                 "on/off as previews the XOR logic."};
    QTest::newRow("About") << "mHelpAbout"
                           << "About \"Voltwise\""
                           << QStringList{"Logic gates circuits:",
                                          "Making XOR gates based on Boolean algebra.", QString(),
                                          "Version " PROJECT_VERSION ", "};
}

// Opens the box through its menu item and reads the box that appears.
void ExplanationWindowTest::messageBoxes()
{
    QFETCH(QString, action);
    QFETCH(QString, caption);
    QFETCH(QStringList, lines);

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton *> buttons;
    bool answered = false;
    // The timer captures this frame: it must end with it.
    QObject scope;
    // The timer fires inside the event loop that the modal box runs while trigger() has not yet
    // returned. If no message box is active, nothing is read and answered stays false.
    QTimer::singleShot(0, &scope, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons();
        // The click closes the box, so everything needed from it is copied before. Of the buttons,
        // just the count is used afterwards, because the pointers may not outlive the box.
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        answered = true;
    });
    fVoltwise->findChild<QAction *>(action)->trigger();

    QVERIFY(answered);
    QCOMPARE(title, caption);
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons.size(), 1);
    const QStringList shown = text.split(QStringLiteral("\r\n"));
    QCOMPARE(shown.size(), lines.size());
    for (int line = 0; line < lines.size() - 1; ++line)
        QCOMPARE(shown[line], lines[line]);
    QVERIFY(shown.last().startsWith(lines.last()));
    // The text is split at \r\n, so a lone \n would remain inside a line; here it would mean
    // further text after the last expected line.
    QVERIFY(!shown.last().contains(QLatin1Char('\n')));
    QVERIFY(fVoltwise->isVisible());
}

void ExplanationWindowTest::exitEndsTheEventLoop()
{
    QObject scope;
    QTimer::singleShot(0, &scope, [] { fVoltwise->findChild<QAction *>("mFileExit")->trigger(); });
    // A second timer stops a loop that Exit failed to end.
    QTimer::singleShot(5000, &scope, [] { QCoreApplication::exit(1); });
    // The exit code tells the two timers apart: 0 comes from Exit, 1 from the time limit. Leaving
    // the function destroys scope, which cancels the timer that has not fired.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!fVoltwise->isVisible());
}

WINDOWSET_TEST_MAIN(ExplanationWindowTest)
#include "tst_explanationwindow.moc"
