// SPDX-License-Identifier: GPL-3.0-or-later
// A session's score: the answers counted up to its length, and the systems
// that went wrong, each once, in the order they first did.
#include "practice/session.h"

#include <QTest>

using Missed = std::vector<std::pair<std::string, int>>;
// Feeds answers to a Session of a given length and compares its counts, whether it is over, and
// the systems missed. A data row writes each answer as a system id and a letter, which are split
// again just before recording. The Missed alias hides the comma in the pair type, which would
// otherwise split the macro's argument.
Q_DECLARE_METATYPE(Missed)

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void score_data();
    void score();
};

void TestSession::score_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("answers"); // "system:r" or "system:w"
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("over");
    QTest::addColumn<Missed>("missed");

    QTest::newRow("not begun") << 10 << QStringList{} << 0 << false << Missed{};
    QTest::newRow("all right") << 2 << QStringList{"roman:r", "egyptian:r"} << 2 << true << Missed{};
    QTest::newRow("one short of the end")
        << 3 << QStringList{"roman:r", "roman:w"} << 1 << false << Missed{{"roman", 1}};
    // egyptian fails first and again later: it stands once, with 2, ahead of roman.
    QTest::newRow("two systems wrong, one twice")
        << 5 << QStringList{"egyptian:w", "roman:r", "roman:w", "egyptian:w", "roman:r"} << 2 << true
        << Missed{{"egyptian", 2}, {"roman", 1}};
}

void TestSession::score()
{
    QFETCH(int, length);
    QFETCH(QStringList, answers);
    QFETCH(int, right);
    QFETCH(bool, over);
    QFETCH(Missed, missed);
    practice::Session session(length);
    for (const QString &answer : answers)
        session.record(answer.section(u':', 0, 0).toStdString(), answer.endsWith(u":r"));
    // No row gives more answers than its length, so each one must be counted.
    QCOMPARE(session.answered(), int(answers.size()));
    QCOMPARE(session.right(), right);
    QCOMPARE(session.over(), over);
    QCOMPARE(session.missed(), missed);
}

QTEST_GUILESS_MAIN(TestSession)
#include "test_session.moc"
