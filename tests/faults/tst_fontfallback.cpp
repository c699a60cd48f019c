// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's memos draw negation bars as a line of "_" over the symbols
// they negate, so they need a face in which every character, "⊕" and "·"
// among them, takes one column. The program prefers DejaVu Sans Mono; these
// tests take it away and see what the memos get instead.
//
// Fontconfig reads its configuration once per process, so each case runs the
// real main window in a child process (this program, started again) whose
// fontconfig sees only the font folders the case names, DejaVu Sans Mono
// rejected. The child reports what the memos got; the parent judges.

#include "startup.h"
#include "voltwise.h"
#include "windowset.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

const QChar circledPlus(0x2295);
const QChar middleDot(0x00B7);
const char childFlag[] = "--report-memo-fonts";

QStringList warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        warnings << message;
}

// In the child: one line per memo, "family|A|⊕|·|in font|warnings".
int reportMemoFonts(int argc, char **argv)
{
    // As the program starts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareStartUp(argc, argv);
    qInstallMessageHandler(collectWarnings);
    QApplication application(argc, argv);
    setUpProgram(application, {QStringLiteral("en")});
    WindowSet windows;
    QTextStream out(stdout);
    for (const char *name : {"Memo1", "Memo2"}) {
        const auto *memo = fVoltwise->findChild<QPlainTextEdit *>(QLatin1String(name));
        if (!memo)
            return 2;
        // What is drawn, not what was asked for: the face fontconfig matched.
        const QFont font = memo->font();
        const QFontMetrics metrics(font);
        const bool inFont = metrics.inFont(QLatin1Char('A')) && metrics.inFont(circledPlus)
            && metrics.inFont(middleDot);
        out << QFontInfo(font).family() << '|' << metrics.horizontalAdvance(QLatin1Char('A')) << '|'
            << metrics.horizontalAdvance(circledPlus) << '|' << metrics.horizontalAdvance(middleDot)
            << '|' << int(inFont) << '|' << warnings.join(QLatin1Char(' ')) << '\n';
    }
    return 0;
}

struct MemoFont
{
    QString family;
    int columnA = 0, columnPlus = 0, columnDot = 0;
    bool inFont = false;
    QString warnings;
};

} // namespace

class FontFallbackTest : public QObject
{
    Q_OBJECT

private slots:
    void memosWithoutDejaVuSansMono_data();
    void memosWithoutDejaVuSansMono();

private:
    QList<MemoFont> runWithFonts(const QStringList &folders);
};

// Runs the child with a fontconfig that knows only these folders and rejects
// DejaVu Sans Mono, with its cache in a scratch folder.
QList<MemoFont> FontFallbackTest::runWithFonts(const QStringList &folders)
{
    QTemporaryDir scratch;
    QString config = QStringLiteral("<?xml version=\"1.0\"?>\n"
                                    "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n");
    for (const QString &folder : folders)
        config += QStringLiteral("  <dir>%1</dir>\n").arg(folder);
    config += QStringLiteral("  <cachedir>%1/cache</cachedir>\n"
                             "  <selectfont><rejectfont><glob>*DejaVuSansMono*</glob>"
                             "</rejectfont></selectfont>\n</fontconfig>\n")
                  .arg(scratch.path());
    QFile file(scratch.filePath(QStringLiteral("fonts.conf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0)
        return {};
    file.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), file.fileName());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childFlag)});
    if (!child.waitForFinished(30000) || child.exitCode() != 0) {
        qWarning("The child failed: %s", child.readAllStandardError().constData());
        return {};
    }
    QList<MemoFont> memos;
    for (const QString &line : QString::fromUtf8(child.readAllStandardOutput()).split(u'\n')) {
        const QStringList fields = line.split(u'|');
        if (fields.size() == 6) {
            memos.append({fields[0], fields[1].toInt(), fields[2].toInt(), fields[3].toInt(),
                          fields[4] == QLatin1String("1"), fields[5]});
        }
    }
    return memos;
}

void FontFallbackTest::memosWithoutDejaVuSansMono_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<bool>("oneColumnFaceLeft");

    // The faces every installation of the program has (fonts-dejavu-core and
    // fonts-liberation2): Liberation Mono is left, and it has no "⊕".
    const QStringList required{QStringLiteral("/usr/share/fonts/truetype/dejavu"),
                               QStringLiteral("/usr/share/fonts/truetype/liberation2")};
    QTest::newRow("only the required fonts") << required << false;
    // Nimbus Mono PS (fonts-urw-base35) has both symbols in its one column.
    QTest::newRow("with the URW fonts")
        << (required + QStringList{QStringLiteral("/usr/share/fonts/opentype/urw-base35")}) << true;
}

void FontFallbackTest::memosWithoutDejaVuSansMono()
{
    QFETCH(QStringList, folders);
    QFETCH(bool, oneColumnFaceLeft);
    for (const QString &folder : std::as_const(folders)) {
        if (!QDir(folder).exists())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(folder)));
    }

    const QList<MemoFont> memos = runWithFonts(folders);
    QCOMPARE(memos.size(), 2);
    for (const MemoFont &memo : memos) {
        QVERIFY2(memo.family != QLatin1String("DejaVu Sans Mono"),
                 "fontconfig still offers the rejected face");
        const QString columns = QStringLiteral("%1: A %2, ⊕ %3, · %4 pixels")
                                    .arg(memo.family)
                                    .arg(memo.columnA)
                                    .arg(memo.columnPlus)
                                    .arg(memo.columnDot);
        if (oneColumnFaceLeft) {
            QVERIFY2(memo.inFont, qPrintable(columns));
            QVERIFY2(memo.columnPlus == memo.columnA && memo.columnDot == memo.columnA,
                     qPrintable(columns));
            QVERIFY2(!memo.warnings.contains(QLatin1String("No monospaced face")),
                     qPrintable(memo.warnings));
        } else {
            // No face can do it: the program must say so rather than pick a
            // face that only looks monospaced.
            QVERIFY2(memo.warnings.contains(QLatin1String("No monospaced face")),
                     qPrintable(columns));
        }
        qInfo("%s", qPrintable(columns));
    }
}

int main(int argc, char *argv[])
{
    if (argc == 2 && qstrcmp(argv[1], childFlag) == 0)
        return reportMemoFonts(argc, argv);
    QCoreApplication application(argc, argv);
    FontFallbackTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontfallback.moc"
