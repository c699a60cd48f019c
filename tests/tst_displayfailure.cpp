// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What Qt says while the program opens its display is held back, so that a
// missing display ends in one line of the program's own; once the display is
// open, all of it is passed on, in order and as it was said. (Without a
// display, tests/faults/no-display.sh.)

#include "displayfailure.h"

#include <QLoggingCategory>
#include <QTest>

namespace {

struct Message
{
    QtMsgType type;
    QString category;
    QString text;

    bool operator==(const Message &other) const
    {
        return type == other.type && category == other.category && text == other.text;
    }
};

QList<Message> passedOn;

void record(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    passedOn.append({type, QString::fromLatin1(context.category), text});
}

Q_LOGGING_CATEGORY(platform, "qt.qpa.test")

} // namespace

namespace QTest {
template<>
char *toString(const Message &message)
{
    return qstrdup(qPrintable(
        QStringLiteral("%1 %2: %3").arg(int(message.type)).arg(message.category, message.text)));
}
} // namespace QTest

class DisplayFailureTest : public QObject
{
    Q_OBJECT

private slots:
    void heldMessagesAreShownOnceTheDisplayIsOpen();
};

void DisplayFailureTest::heldMessagesAreShownOnceTheDisplayIsOpen()
{
    passedOn.clear();
    const QtMessageHandler before = qInstallMessageHandler(record);
    char name[] = "voltwise";
    char *argv[] = {name, nullptr};

    reportDisplayFailure(1, argv);
    qCWarning(platform, "could not find a font");
    qCInfo(platform, "using the fallback");
    qDebug("plain");
    QVERIFY(passedOn.isEmpty());

    displayOpened();
    const QList<Message> expected{
        {QtWarningMsg, "qt.qpa.test", "could not find a font"},
        {QtInfoMsg, "qt.qpa.test", "using the fallback"},
        {QtDebugMsg, "default", "plain"},
    };
    QCOMPARE(passedOn, expected);

    // From then on, nothing is held back, and nothing is shown twice.
    qCWarning(platform, "after");
    qInstallMessageHandler(before);
    QCOMPARE(passedOn.size(), expected.size() + 1);
    QCOMPARE(passedOn.last().text, QStringLiteral("after"));
}

QTEST_APPLESS_MAIN(DisplayFailureTest)
#include "tst_displayfailure.moc"
