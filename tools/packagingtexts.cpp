// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the desktop entry or the AppStream metadata with the translations the
// program is built with, so that the menu and the software centre speak the
// same language as the windows. Translators find these texts in the .ts files
// beside the windows' own; the English files in packaging/ must use exactly
// the texts below, or the build stops.
//   voltwise_packagingtexts desktop|metainfo ENGLISH_FILE OUTPUT_FILE

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <vector>

static const char context[] = "Packaging";
static const char *const texts[] = {
    QT_TRANSLATE_NOOP("Packaging", "Voltwise"),
    QT_TRANSLATE_NOOP("Packaging", "Logic gate tutor"),
    QT_TRANSLATE_NOOP("Packaging", "Learn how to build an XOR gate from other gates"),
    //: Search words for the desktop's menu, each followed by a semicolon.
    QT_TRANSLATE_NOOP("Packaging", "logic;gate;XOR;Boolean;circuit;truth table;"),
    QT_TRANSLATE_NOOP("Packaging",
                      "Voltwise is a small program for people learning Boolean algebra. It answers "
                      "one question: how do you build an XOR gate from other gates?"),
    QT_TRANSLATE_NOOP("Packaging",
                      "The main window derives two answers, one from NOT, AND and OR gates and one "
                      "with a NAND gate. Each opens its circuit, where you click the two switches "
                      "and watch the lamps follow the gates, beside the truth table."),
    QT_TRANSLATE_NOOP("Packaging",
                      "The two ways to build an XOR gate, derived with Boolean algebra"),
    QT_TRANSLATE_NOOP(
        "Packaging", "Implementation 1: inverters, AND gates and an OR gate, with switch A closed"),
    //: "Feeding" as in logic circuits: the two gates' outputs are connected to the
    //: AND gate's inputs. Not a word for supplying power.
    QT_TRANSLATE_NOOP("Packaging",
                      "Implementation 2: an OR gate and a NAND gate feeding an AND gate, with "
                      "switch A closed"),
};

struct Language
{
    QString code; // as desktop entries and AppStream write it: de, pt_BR
    std::unique_ptr<QTranslator> translator;
};

[[noreturn]] static void fail(const QString &message)
{
    QTextStream(stderr) << "voltwise_packagingtexts: " << message << '\n';
    std::exit(1);
}

static std::vector<Language> languages()
{
    std::vector<Language> result;
    const QDir folder(QStringLiteral(":/i18n"));
    for (const QString &file : folder.entryList({QStringLiteral("voltwise_*.qm")})) {
        Language language{file.mid(9, file.size() - 12), std::make_unique<QTranslator>()};
        if (!language.translator->load(folder.filePath(file)))
            fail(QStringLiteral("cannot load %1").arg(file));
        result.push_back(std::move(language));
    }
    if (result.empty())
        fail(QStringLiteral("the program has no translations"));
    return result;
}

// The translation, or nothing where it is the English text itself.
static QString translated(const Language &language, const QString &english)
{
    if (std::find(std::begin(texts), std::end(texts), english) == std::end(texts))
        fail(QStringLiteral("\"%1\" is not a text translators know of; add it to %2")
                 .arg(english, QLatin1String(__FILE__)));
    const QString text = language.translator->translate(context, qPrintable(english));
    if (text.isEmpty())
        fail(QStringLiteral("no %1 translation of \"%2\"").arg(language.code, english));
    return text == english ? QString() : text;
}

// Name=, GenericName=, Comment= and Keywords= are followed by their
// translations, Key[de]=.
static QStringList desktopEntry(const QStringList &lines, const std::vector<Language> &languages)
{
    static const QRegularExpression translatable(
        QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.*)$"));
    QStringList result;
    for (const QString &line : lines) {
        result << line;
        const QRegularExpressionMatch match = translatable.match(line);
        if (!match.hasMatch())
            continue;
        for (const Language &language : languages) {
            const QString text = translated(language, match.captured(2));
            if (text.isEmpty())
                continue;
            if (match.captured(1) == QLatin1String("Keywords") && !text.endsWith(QLatin1Char(';')))
                fail(
                    QStringLiteral("the %1 keywords must end with a semicolon").arg(language.code));
            result << QStringLiteral("%1[%2]=%3").arg(match.captured(1), language.code, text);
        }
    }
    return result;
}

// The component's name and summary, the paragraphs of its description and the
// screenshots' captions are each followed by their translations, with
// xml:lang. A paragraph may run over several lines; the developer's name is
// not translated.
static QStringList metainfo(const QStringList &lines, const std::vector<Language> &languages)
{
    static const QRegularExpression oneLine(
        QStringLiteral("^(\\s*)<(name|summary|caption)>([^<]*)</\\2>$"));
    QStringList result;
    bool inDeveloper = false;
    QStringList paragraph;
    for (const QString &line : lines) {
        result << line;
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("<developer")))
            inDeveloper = true;
        if (trimmed == QLatin1String("</developer>"))
            inDeveloper = false;
        if (trimmed == QLatin1String("<p>") || !paragraph.isEmpty()) {
            paragraph << line;
            if (trimmed != QLatin1String("</p>"))
                continue;
        }
        QString indent, tag, english;
        if (!paragraph.isEmpty()) {
            indent = paragraph.first().left(paragraph.first().indexOf(QLatin1Char('<')));
            tag = QStringLiteral("p");
            english = paragraph.mid(1, paragraph.size() - 2).join(QLatin1Char(' ')).simplified();
            paragraph.clear();
        } else if (const QRegularExpressionMatch match = oneLine.match(line);
                   match.hasMatch() && !inDeveloper) {
            indent = match.captured(1);
            tag = match.captured(2);
            english = match.captured(3);
        } else {
            continue;
        }
        for (const Language &language : languages) {
            const QString text = translated(language, english);
            if (!text.isEmpty())
                result << QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>")
                              .arg(indent, tag, language.code, text.toHtmlEscaped());
        }
    }
    return result;
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const QString kind = arguments.value(1);
    if (arguments.size() != 4
        || (kind != QLatin1String("desktop") && kind != QLatin1String("metainfo")))
        fail(QStringLiteral(
            "usage: voltwise_packagingtexts desktop|metainfo ENGLISH_FILE OUTPUT_FILE"));

    QFile input(arguments[2]);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("cannot read %1").arg(input.fileName()));
    const QStringList lines = QString::fromUtf8(input.readAll()).split(QLatin1Char('\n'));

    const std::vector<Language> all = languages();
    const QStringList output = kind == QLatin1String("desktop") ? desktopEntry(lines, all)
                                                                : metainfo(lines, all);
    QFile file(arguments[3]);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)
        || file.write(output.join(QLatin1Char('\n')).toUtf8()) < 0)
        fail(QStringLiteral("cannot write %1").arg(file.fileName()));
    return 0;
}
