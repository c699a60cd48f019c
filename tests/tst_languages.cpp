// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which language the program speaks, and that it speaks it the same way in
// every place: Qt's own texts beside the program's, and a lamp or switch
// named alike in its label, the truth table and what a screen reader hears.

#include "circuits.h"
#include "circuitwindow.h"
#include "language.h"
#include "notice.h"
#include "startup.h"
#include "voltwise.h"
#include "windowset.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <memory>

// A language that Qt knows and the program has no translation for, as the
// lists of QLocale::system().uiLanguages() give it ("af-ZA", "af-Latn-ZA",
// "af"): looked up, since any language named here may be translated one day.
static QStringList untranslatedLanguage()
{
    for (const QLocale &locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        if (locale.language() != QLocale::C && locale.language() != QLocale::English
            && translatedLanguage({locale.name()}).language() == QLocale::C)
            return locale.uiLanguages();
    }
    qFatal("The program translates every language Qt knows");
}

class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void takesTheFirstTranslatedLanguage_data();
    void takesTheFirstTranslatedLanguage();
    void englishInstallsNoTranslation_data();
    void englishInstallsNoTranslation();
    void qtsOwnTextsFollow_data();
    void qtsOwnTextsFollow();
    void layoutFollowsTheLanguage_data();
    void layoutFollowsTheLanguage();
    void namesAgreeEverywhere_data();
    void namesAgreeEverywhere();
    void switchKeysWorkInEveryLanguage_data() { namesAgreeEverywhere_data(); }
    void switchKeysWorkInEveryLanguage();
    void theNoticeJoinsItsPartsAsTheLanguageWrites_data();
    void theNoticeJoinsItsPartsAsTheLanguageWrites();

private:
    // Null until a test makes it, after installing its language; fVoltwise is read only once it
    // exists. The tests that need no window leave it null, and resetting it is then harmless.
    std::unique_ptr<WindowSet> m_windows;
};

void LanguagesTest::initTestCase()
{
    // English is named outright, so the language of the machine running the tests plays no part.
    setUpProgram(*qApp, {QStringLiteral("en")});
}

// Qt Test calls this after every data row, not only after every function, so no row sees the
// translators of the one before.
void LanguagesTest::cleanup()
{
    // The windows go first: removing a translator sends a language change to the application, and
    // no window should be left to react to it.
    m_windows.reset();
    // findChildren() returns a list of its own, so deleting the translators does not disturb the
    // loop.
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The lists as QLocale::system().uiLanguages() gives them for LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG.
void LanguagesTest::takesTheFirstTranslatedLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen"); // "C" for the English texts

    QTest::newRow("LANG=C") << QStringList{"C"} << "C";
    QTest::newRow("nothing") << QStringList{} << "C";
    QTest::newRow("LANG=en_GB") << QStringList{"en-GB", "en-Latn-GB"} << "C";
    QTest::newRow("LANG=de_DE") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de_DE";
    QTest::newRow("LANG=de_AT") << QStringList{"de-AT", "de-Latn-AT", "de"} << "de_AT";
    QTest::newRow("LANGUAGE=en:de")
        << QStringList{"en", "en-Latn-US", "en-US", "de", "de-Latn-DE", "de-DE"} << "C";
    const QStringList untranslated = untranslatedLanguage();
    QTest::newRow("LANGUAGE=untranslated:de")
        << untranslated + QStringList{"de", "de-Latn-DE", "de-DE"} << "de_DE";
    QTest::newRow("LANGUAGE=untranslated") << untranslated << "C";
    QTest::newRow("a tag Qt does not know, then French") << QStringList{"xx-YY", "fr"} << "fr_FR";
    QTest::newRow("LANG=pt_BR") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
    // Only Brazil's Portuguese is translated; Portugal's reads the English.
    QTest::newRow("LANG=pt_PT") << QStringList{"pt-PT", "pt-Latn-PT"} << "C";
    QTest::newRow("LANG=uk_UA") << QStringList{"uk-UA", "uk-Cyrl-UA", "uk"} << "uk_UA";
    // Debian's Portugal and Taiwan desktops add the bare language, which Qt
    // reads as Brazil's and mainland China's.
    QTest::newRow("LANGUAGE=pt_PT:pt")
        << QStringList{"pt-PT", "pt-Latn-PT", "pt", "pt", "pt-Latn-BR", "pt-BR"} << "C";
    QTest::newRow("LANGUAGE=zh_CN:zh")
        << QStringList{"zh-CN", "zh-Hans-CN", "zh", "zh", "zh-Hans-CN", "zh-CN"} << "zh_CN";
    QTest::newRow("LANGUAGE=zh") << QStringList{"zh", "zh-Hans-CN", "zh-CN"} << "zh_CN";
    QTest::newRow("LANGUAGE=zh_TW:zh")
        << QStringList{"zh-TW", "zh-Hant-TW", "zh", "zh-Hans-CN", "zh-CN"} << "C";
    QTest::newRow("LANG=zh_HK") << QStringList{"zh-HK", "zh-Hant-HK"} << "C";
    QTest::newRow("LANG=ar_EG") << QStringList{"ar-EG", "ar-Arab-EG", "ar"} << "ar_EG";
    QTest::newRow("LANG=he_IL") << QStringList{"he-IL", "he-Hebr-IL", "he"} << "he_IL";
    QTest::newRow("LANG=ja_JP") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << "ja_JP";
    QTest::newRow("LANGUAGE=ko") << QStringList{"ko", "ko-Kore-KR", "ko-KR"} << "ko_KR";
    QTest::newRow("LANG=tr_TR") << QStringList{"tr-TR", "tr-Latn-TR", "tr"} << "tr_TR";
    QTest::newRow("LANGUAGE=vi:fr") << QStringList{"vi", "vi-Latn-VN", "vi-VN", "fr"} << "vi_VN";
    QTest::newRow("LANG=hi_IN") << QStringList{"hi-IN", "hi-Deva-IN", "hi"} << "hi_IN";
    QTest::newRow("LANG=id_ID") << QStringList{"id-ID", "id-Latn-ID", "id"} << "id_ID";
}

void LanguagesTest::takesTheFirstTranslatedLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    // name() joins language and territory with an underscore and gives "C" for the C locale, so
    // one string covers both outcomes.
    QCOMPARE(translatedLanguage(uiLanguages).name(), chosen);
}

void LanguagesTest::englishInstallsNoTranslation_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::newRow("C") << QStringList{"C"};
    QTest::newRow("en-US, de") << QStringList{"en-US", "de"};
    QTest::newRow("untranslated") << untranslatedLanguage();
}

void LanguagesTest::englishInstallsNoTranslation()
{
    QFETCH(QStringList, uiLanguages);
    installTranslations(uiLanguages);
    // Qt's own translation must stay out as well, or German menus would stand beside English
    // windows in the row "en-US, de".
    QVERIFY(qApp->findChildren<QTranslator *>().isEmpty());
    m_windows = std::make_unique<WindowSet>();
    QCOMPARE(fVoltwise->windowTitle(), QStringLiteral("Logic gates: XOR"));
}

void LanguagesTest::qtsOwnTextsFollow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("selectAll");
    QTest::newRow("ar") << QStringLiteral("ar-EG") << QStringLiteral("حدّد الكلّ");
    QTest::newRow("de") << QStringLiteral("de-DE") << QStringLiteral("Alles auswählen");
    QTest::newRow("he") << QStringLiteral("he-IL") << QStringLiteral("בחר הכל");
    QTest::newRow("ja") << QStringLiteral("ja-JP") << QStringLiteral("すべてを選択");
    QTest::newRow("ko") << QStringLiteral("ko-KR") << QStringLiteral("모두 선택");
    QTest::newRow("zh_CN") << QStringLiteral("zh-CN") << QStringLiteral("全选");
    QTest::newRow("tr") << QStringLiteral("tr-TR") << QStringLiteral("Tümünü Seç");
}

// Debian's qt6-translations-l10n is one of the packages the tests need.
void LanguagesTest::qtsOwnTextsFollow()
{
    QFETCH(QString, language);
    QFETCH(QString, selectAll);
    installTranslations({language});
    // One translator carries the program's texts and the other Qt's.
    QVERIFY2(qApp->findChildren<QTranslator *>().size() == 2,
             "Qt's own translation is missing: install the Debian package "
             "qt6-translations-l10n");
    m_windows = std::make_unique<WindowSet>();
    // The caller owns the menu that createStandardContextMenu() returns. It is deleted on leaving
    // this function, before cleanup() destroys the editor it belongs to.
    std::unique_ptr<QMenu> menu(fVoltwise->Memo1->createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    // The shortcut follows the text, after a tab.
    const bool translated = std::any_of(texts.cbegin(), texts.cend(), [&](const QString &text) {
        // Asking for the tab as well rules out a longer text that merely begins with these words.
        return text.startsWith(selectAll + QLatin1Char('\t'));
    });
    QVERIFY2(translated, qPrintable(texts.join(", ")));
}

void LanguagesTest::layoutFollowsTheLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("ar") << QStringList{"ar-EG"} << Qt::RightToLeft;
    QTest::newRow("C after ar") << QStringList{"C"} << Qt::LeftToRight;
    QTest::newRow("he") << QStringList{"he-IL"} << Qt::RightToLeft;
    QTest::newRow("de after he") << QStringList{"de-DE"} << Qt::LeftToRight;
    QTest::newRow("ar again") << QStringList{"ar-EG"} << Qt::RightToLeft;
    QTest::newRow("sv after ar") << QStringList{"sv"} << Qt::LeftToRight;
    QTest::newRow("he again") << QStringList{"he-IL"} << Qt::RightToLeft;
    QTest::newRow("en, he after he") << QStringList{"en-US", "he-IL"} << Qt::LeftToRight;
}

// Qt reads the direction from its own translation, which a system may lack;
// and one language after another in one process must not keep the last one's.
void LanguagesTest::layoutFollowsTheLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(Qt::LayoutDirection, direction);
    installTranslations(uiLanguages);
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
    m_windows = std::make_unique<WindowSet>();
    QCOMPARE(fVoltwise->layoutDirection(), direction);
    // The truth table reads A, B, Out1, Out2, Out from the left in every language.
    for (const CircuitEntry &circuit : circuits)
        QCOMPARE(circuit.window()->StringGrid1->layoutDirection(), Qt::LeftToRight);
}

void LanguagesTest::namesAgreeEverywhere_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    // Listing the files gives a newly added translation its row without a change here.
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*.qm")});
    for (QString file : files) {
        // Cuts 9 characters of prefix and the 3 of ".qm", 12 in all. A name such as
        // voltwise_pt_BR.qm has 17 characters, so 5 are left, "pt_BR", which becomes the tag
        // "pt-BR".
        const QString language = file.mid(9, file.size() - 12)
                                     .replace(QLatin1Char('_'), QLatin1Char('-'));
        QTest::newRow(qPrintable(language)) << language;
    }
}

void LanguagesTest::namesAgreeEverywhere()
{
    QFETCH(QString, language);
    installTranslations({language});
    m_windows = std::make_unique<WindowSet>();
    if (language != QLatin1String("en"))
        QVERIFY(fVoltwise->windowTitle() != QStringLiteral("Logic gates: XOR"));

    for (const CircuitEntry &circuit : circuits) {
        CircuitWindow *window = circuit.window();
        // The title is the row's, in the language; no form gives another.
        QCOMPARE(window->windowTitle(), CircuitWindow::tr(circuit.title));
        if (language != QLatin1String("en"))
            QVERIFY(window->windowTitle() != QLatin1String(circuit.title));
        // Lamp, its label and its column of the truth table.
        const QList<std::pair<const Lamp *, const QLabel *>> outputs{
            {window->findChild<Lamp *>("shOut1"), window->Label4},
            {window->findChild<Lamp *>("shOut2"), window->Label3},
            {window->shOut, window->Label5},
        };
        for (int i = 0; i < outputs.size(); ++i) {
            const auto [lamp, label] = outputs[i];
            QCOMPARE(lamp->caption(), label->text());
            QCOMPARE(window->StringGrid1->item(0, i + 2)->text().trimmed(), label->text());
            QCOMPARE(window->StringGrid1->horizontalHeaderItem(i + 2)->text(), label->text());
            QVERIFY2(lamp->accessibleName().startsWith(label->text()),
                     qPrintable(lamp->accessibleName()));
        }
        // The form names each switch as the code does once it has been
        // closed and opened again.
        for (HotArea *area : {window->imSw1, window->imSw2}) {
            const QString before = area->accessibleName();
            emit area->clicked();
            QVERIFY(area->accessibleName() != before);
            emit area->clicked();
            QCOMPARE(area->accessibleName(), before);
        }
    }
    QVERIFY(TfVoltwise::aboutText().contains(QStringLiteral(VOLTWISE_VERSION)));
}

// The keys are the letters A and B in every language, with or without Shift:
// under tr_TR, where i and I are not each other's case, nothing compares
// their case by the language's rules.
void LanguagesTest::switchKeysWorkInEveryLanguage()
{
    QFETCH(QString, language);
    const QLocale before;
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale(language));
    installTranslations({language});
    m_windows = std::make_unique<WindowSet>();

    for (const CircuitEntry &circuit : circuits) {
        CircuitWindow *window = circuit.window();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        for (HotArea *area : {window->imSw1, window->imSw2}) {
            const Qt::Key key = area == window->imSw1 ? Qt::Key_A : Qt::Key_B;
            const QString open = area->accessibleName();
            QTest::keyClick(window->windowHandle(), key);
            QVERIFY2(area->accessibleName() != open, qPrintable(open));
            QTest::keyClick(window->windowHandle(), key, Qt::ShiftModifier);
            QCOMPARE(area->accessibleName(), open);
        }
        window->hide();
    }
}

void LanguagesTest::theNoticeJoinsItsPartsAsTheLanguageWrites_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("notice"); // after key A in the first circuit
    QTest::newRow("en") << QStringLiteral("en")
                        << QStringLiteral("switch A: closed, A: on, Out1: on, Out: on");
    QTest::newRow("de") << QStringLiteral("de-DE")
                        << QStringLiteral("Schalter A: geschlossen, A: an, Out1: an, Out: an");
    QTest::newRow("ja") << QStringLiteral("ja-JP")
                        << QStringLiteral("スイッチA：閉じている、A：点灯、Y1：点灯、Y：点灯");
    QTest::newRow("zh_CN") << QStringLiteral("zh-CN")
                           << QStringLiteral("开关 A：闭合，A：亮，Y1：亮，Y：亮");
}

void LanguagesTest::theNoticeJoinsItsPartsAsTheLanguageWrites()
{
    QFETCH(QString, language);
    QFETCH(QString, notice);
    installTranslations({language});
    m_windows = std::make_unique<WindowSet>();
    CircuitWindow *window = circuits.front().window();
    emit window->imSw1->clicked();
    QTRY_COMPARE(window->findChild<Notice *>()->text(), notice);
}

// Qt's plain main makes only the application; the windows must wait until a test has chosen its
// language.
QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
