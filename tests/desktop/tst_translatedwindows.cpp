// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window in every language the program speaks, on a real X server: each
// text keeps to the place its form gives it. A translation that does not fit
// is shortened, never the layout; so the places are those of the forms, read
// from the same forms the windows are built from.

#include "circuits.h"
#include "circuitwindow.h"
#include "formtable.h"
#include "language.h"
#include "startup.h"
#include "ui_voltwise.h"
#include "voltwise.h"
#include "windowset.h"

#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTranslator>

#include <memory>

class TranslatedWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyTextFitsItsPlace_data();
    void everyTextFitsItsPlace();

private:
    std::unique_ptr<WindowSet> m_windows;
    // What each label's English text needs: the forms give a letter or two a
    // pixel less than that, and those letters are never translated.
    QHash<QString, QSize> m_englishNeeds;
};

static QList<QWidget *> allWindows()
{
    QList<QWidget *> windows{fVoltwise};
    for (const CircuitEntry &circuit : circuits)
        windows << circuit.window();
    return windows;
}

static QString key(const QWidget *window, const QWidget *element)
{
    return window->objectName() + QLatin1Char('.') + element->objectName();
}

static QSize needs(const QLabel *label)
{
    return label->fontMetrics().size(0, label->text());
}

void TranslatedWindowsTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    setUpProgram(*qApp, {QStringLiteral("en")});
    if (qgetenv("QT_QPA_PLATFORMTHEME") == "qt6ct")
        QVERIFY2(QApplication::palette().color(QPalette::Window).lightness() < 128,
                 "the dark scheme is not in force");
    WindowSet english;
    for (const QWidget *window : allWindows()) {
        for (const QLabel *label : window->findChildren<QLabel *>())
            m_englishNeeds.insert(key(window, label), needs(label));
    }
}

void TranslatedWindowsTest::cleanup()
{
    m_windows.reset();
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

static QHash<QString, QRect> rectanglesOf(const QWidget *form)
{
    QHash<QString, QRect> rectangles;
    for (const QWidget *element : form->findChildren<QWidget *>())
        rectangles.insert(element->objectName(), element->geometry());
    return rectangles;
}

// The elements' rectangles as the forms give them, before any label has been
// fitted to its text.
static QHash<QString, QRect> designedRectangles(const QWidget *window)
{
    if (window == fVoltwise) {
        QMainWindow form;
        Ui::TfVoltwise().setupUi(&form);
        return rectanglesOf(&form);
    }
    // A circuit window's labels, from the forms' table, which lists its own
    // form's and the common one's.
    QHash<QString, QRect> rectangles;
    for (const QLabel *label : window->findChildren<QLabel *>())
        rectangles.insert(label->objectName(), designed(window->objectName(), label->objectName()));
    return rectangles;
}

static bool isFormulaLine(const QString &line)
{
    return line.contains(QChar(0x2295)) || line.contains(QChar(0x00b7))
        || (line.contains(QLatin1Char('_'))
            && line.trimmed().remove(QLatin1Char('_')).trimmed().isEmpty());
}

static QStringList misfits(QWidget *window, const QHash<QString, QSize> &englishNeeds)
{
    QStringList faults;
    const auto fault = [&faults, window](const QWidget *element, const QString &what) {
        faults << QStringLiteral("%1: %2").arg(key(window, element), what);
    };
    const QHash<QString, QRect> designed = designedRectangles(window);

    for (const QLabel *label : window->findChildren<QLabel *>()) {
        const QSize place = designed.value(label->objectName())
                                .size()
                                .expandedTo(englishNeeds.value(key(window, label)));
        const QSize needed = needs(label);
        if (needed.width() > place.width() || needed.height() > place.height())
            fault(label,
                  QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
                      .arg(label->text())
                      .arg(needed.width())
                      .arg(needed.height())
                      .arg(place.width())
                      .arg(place.height()));
    }
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->sizeHint().width() > button->width())
            fault(button,
                  QStringLiteral("\"%1\" needs %2 pixels, has %3")
                      .arg(button->text())
                      .arg(button->sizeHint().width())
                      .arg(button->width()));
    }
    for (QPlainTextEdit *memo : window->findChildren<QPlainTextEdit *>()) {
        QTextCursor end(memo->document());
        end.movePosition(QTextCursor::End);
        if (memo->cursorRect(end).bottom() >= memo->viewport()->height()
            || memo->verticalScrollBar()->maximum() > 0)
            fault(memo, QStringLiteral("the text runs below the memo"));
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            if (isFormulaLine(block.text()) && block.layout()->lineCount() != 1)
                fault(memo, QStringLiteral("the formula line \"%1\" wraps").arg(block.text()));
        }
    }
    for (const QTableWidget *grid : window->findChildren<QTableWidget *>()) {
        QStyleOptionViewItem option;
        option.initFrom(grid);
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                const QModelIndex index = grid->model()->index(row, column);
                option.font = grid->item(row, column)->font();
                const QSize needed = grid->itemDelegate()->sizeHint(option, index);
                if (needed.width() > grid->columnWidth(column)
                    || needed.height() > grid->rowHeight(row))
                    fault(grid,
                          QStringLiteral("cell \"%1\" needs %2 pixels, has %3")
                              .arg(grid->item(row, column)->text())
                              .arg(needed.width())
                              .arg(grid->columnWidth(column)));
            }
        }
    }
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        if (main->menuBar()->sizeHint().width() > main->width())
            fault(main, QStringLiteral("the menu bar is wider than the window"));
    }
    // The window manager's title bar keeps room for the icon and three buttons.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    if (QFontMetrics(titleFont).horizontalAdvance(window->windowTitle()) > window->width() - 150)
        fault(window, QStringLiteral("the title \"%1\" is too long").arg(window->windowTitle()));
    return faults;
}

void TranslatedWindowsTest::everyTextFitsItsPlace_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*.qm")});
    QVERIFY(files.size() >= 10);
    for (QString file : files) {
        const QString language = file.mid(9, file.size() - 12)
                                     .replace(QLatin1Char('_'), QLatin1Char('-'));
        QTest::newRow(qPrintable(language)) << language;
    }
}

void TranslatedWindowsTest::everyTextFitsItsPlace()
{
    QFETCH(QString, language);
    installTranslations({language});
    m_windows = std::make_unique<WindowSet>();

    QStringList faults;
    for (QWidget *window : allWindows()) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        faults << misfits(window, m_englishNeeds);
        window->hide();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TranslatedWindowsTest)
#include "tst_translatedwindows.moc"
