// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the desktop entry or the AppStream metadata with the translations the
// program is built with, so that the menu and the software centre speak the
// same language as the windows. The English texts stand only here, where
// lupdate finds them for the .ts files beside the windows' own; the files in
// packaging/ name each by its key, as {{summary}}, on a line of its own.
//   voltwise_packagingtexts desktop|metainfo TEMPLATE OUTPUT_FILE

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QTranslator>

#include <memory>
#include <vector>

static const char context[] = "Packaging";

struct Text
{
    const char *key;
    const char *english;
};

static const Text texts[] = {
    {"name", QT_TRANSLATE_NOOP("Packaging", "Voltwise")},
    {"genericName", QT_TRANSLATE_NOOP("Packaging", "Logic gate tutor")},
    {"summary", QT_TRANSLATE_NOOP("Packaging", "Learn how to build an XOR gate from other gates")},
    //: Search words for the desktop's menu, each followed by a semicolon.
    {"keywords", QT_TRANSLATE_NOOP("Packaging", "logic;gate;XOR;Boolean;circuit;truth table;")},
    {"question",
     QT_TRANSLATE_NOOP(
         "Packaging",
         "Voltwise is a small program for people learning Boolean algebra. It answers "
         "one question: how do you build an XOR gate from other gates?")},
    {"answers",
     QT_TRANSLATE_NOOP("Packaging",
                       "The main window derives the answers with Boolean algebra. Each opens its "
                       "circuit, where you click the two switches and watch the lamps follow the "
                       "gates, beside the truth table.")},
    {"explanationCaption",
     QT_TRANSLATE_NOOP("Packaging", "The ways to build an XOR gate, derived with Boolean algebra")},
    {"implementation1Caption",
     QT_TRANSLATE_NOOP(
         "Packaging",
         "Implementation 1: inverters, AND gates and an OR gate, with switch A closed")},
    //: "Feeding" as in logic circuits: the two gates' outputs are connected to the
    //: AND gate's inputs. Not a word for supplying power.
    {"implementation2Caption",
     QT_TRANSLATE_NOOP("Packaging",
                       "Implementation 2: an OR gate and a NAND gate feeding an AND gate, with "
                       "switch A closed")},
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

static const char *englishText(const QString &key)
{
    for (const Text &text : texts) {
        if (key == QLatin1String(text.key))
            return text.english;
    }
    fail(QStringLiteral("no text {{%1}} in %2").arg(key, QLatin1String(__FILE__)));
}

// The translation, or nothing where it is the English text itself. A text
// not yet translated is left English, so that a new language builds;
// tst_translationfiles fails on it, naming the text.
static QString translated(const Language &language, const char *english)
{
    const QString text = language.translator->translate(context, english);
    if (text.isEmpty())
        QTextStream(stderr) << "voltwise_packagingtexts: no " << language.code
                            << " translation of \"" << english << "\" yet: English it stays\n";
    return text == QLatin1String(english) ? QString() : text;
}

// A line that names a text, {{key}}, is written with the English text and
// then once more for each language that translates it, marked as the format
// marks a language: Key[de]= in a desktop entry, <tag xml:lang="de"> in the
// metadata, whose texts are escaped.
static QStringList fill(const QString &kind, const QStringList &lines,
                        const std::vector<Language> &languages)
{
    static const QRegularExpression named(QStringLiteral("\\{\\{([A-Za-z0-9]+)\\}\\}"));
    const bool desktop = kind == QLatin1String("desktop");
    const QRegularExpression marker(desktop ? QStringLiteral("^([A-Za-z]+)=")
                                            : QStringLiteral("^(\\s*<[a-z]+)>"));
    const auto written = [desktop](const QString &text) {
        return desktop ? text : text.toHtmlEscaped();
    };
    QStringList result;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = named.match(line);
        if (!match.hasMatch()) {
            if (line.contains(QLatin1String("{{")))
                fail(QStringLiteral("not a text's name: %1").arg(line));
            result << line;
            continue;
        }
        if (!marker.match(line).hasMatch())
            fail(QStringLiteral("no field or element for the text: %1").arg(line));
        const char *english = englishText(match.captured(1));
        result << QString(line).replace(match.capturedStart(), match.capturedLength(),
                                        written(QString::fromUtf8(english)));
        for (const Language &language : languages) {
            const QString text = translated(language, english);
            if (text.isEmpty())
                continue;
            if (match.captured(1) == QLatin1String("keywords") && !text.endsWith(QLatin1Char(';')))
                fail(
                    QStringLiteral("the %1 keywords must end with a semicolon").arg(language.code));
            QString translatedLine = QString(line).replace(match.capturedStart(),
                                                           match.capturedLength(), written(text));
            const QString mark = desktop
                ? QStringLiteral("\\1[%1]=").arg(language.code)
                : QStringLiteral("\\1 xml:lang=\"%1\">").arg(language.code);
            result << translatedLine.replace(marker, mark);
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
        fail(
            QStringLiteral("usage: voltwise_packagingtexts desktop|metainfo TEMPLATE OUTPUT_FILE"));

    QFile input(arguments[2]);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("cannot read %1").arg(input.fileName()));
    const QStringList lines = QString::fromUtf8(input.readAll()).split(QLatin1Char('\n'));

    const QStringList output = fill(kind, lines, languages());
    QFile file(arguments[3]);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)
        || file.write(output.join(QLatin1Char('\n')).toUtf8()) < 0)
        fail(QStringLiteral("cannot write %1").arg(file.fileName()));
    return 0;
}
