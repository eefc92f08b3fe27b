// SPDX-License-Identifier: GPL-3.0-or-later
// The practice's cycle as the window and the page run it: what a sequence of
// answers, nexts and new sessions leaves in the boxes, the score and the
// question asked. Every answer is recorded once, only while a question waits
// for it, and a session ends at the score until the next one begins.
#include "practice/question_cycle.h"
#include "rows/practice_system.h"
#include "rows/row_table.h"

#include <QTest>

#include <cstdint>
#include <string>

using practice::Direction;
using practice::Progress;
using practice::QuestionCycle;

// Drives a QuestionCycle through a line of step words and compares what it holds afterwards. Each
// data row gives the systems, the range, the session length and the boxes to begin with; the cycle
// is started from a fixed seed, and Perform turns each word into a call. Asked is taken before and
// after every step to count how often the question changed. The macro makes Progress known to Qt's
// meta-type system, which test columns of that type need.
Q_DECLARE_METATYPE(practice::Progress)

namespace {

// The boxes with only the Roman numerals' reading asked.
Progress RomanRead(int box, int right, int wrong)
{
    // The record reads box, right answers, wrong answers: {2, 1, 0} is the second box after one
    // right answer.
    return {{{"roman", Direction::Read}, {box, right, wrong}}};
}

// Names the state by the first check that holds, so the order matters: a judgement hides the
// score, and "score" is given only when no judgement stands. The question is still there at the
// score, so having one does not by itself mean "asking".
QString StateOf(const QuestionCycle &cycle)
{
    if (!cycle.question())
        return QStringLiteral("none");
    if (cycle.judgement())
        return cycle.judgement()->right ? QStringLiteral("right") : QStringLiteral("wrong");
    if (cycle.atScore())
        return QStringLiteral("score");
    return QStringLiteral("asking");
}

// What tells one question from the next: with one pair, each one drawn is a
// number other than the last, unless the range holds only one.
std::string Asked(const QuestionCycle &cycle)
{
    // No question gives an empty text, so a step that neither finds nor leaves one counts as no
    // change.
    return cycle.question() ? std::string(cycle.question()->system.id) + ' ' + std::to_string(cycle.question()->number)
                            : std::string();
}

// The first start and the "restart" step share this seed, which is why the restart row can expect
// the same question again.
constexpr std::uint32_t kSeed = 7;

// QFAIL returns from this function only: the loop in steps goes on after an unknown word, but the
// row is already marked as failed.
void Perform(QuestionCycle &cycle, QStringView step)
{
    // A right answer is the asked number in digits. With no question "1" is passed all the same,
    // so that the row without systems can show that nothing is recorded. The "0" of a wrong answer
    // is below the range, which begins at 1.
    if (step == u"right")
        cycle.answer(cycle.question() ? std::to_string(cycle.question()->number) : std::string("1"));
    else if (step == u"wrong")
        cycle.answer("0");
    else if (step == u"blank")
        cycle.answer("  ");
    else if (step == u"next")
        cycle.next();
    else if (step == u"again")
        cycle.nextSession();
    else if (step == u"choose")
        cycle.choose(cycle.choice());
    else if (step == u"restart")
        cycle.start(cycle.choice(), kSeed);
    else
        QFAIL(qPrintable(QStringLiteral("no such step: ") + step.toString()));
}

} // namespace

class TestQuestionCycle : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
};

void TestQuestionCycle::steps_data()
{
    QTest::addColumn<QStringList>("systems");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("length");
    QTest::addColumn<Progress>("given");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<Progress>("progress");
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("changes"); // how often the question asked changed

    const QStringList roman{QStringLiteral("roman")};
    QTest::newRow("a right answer moves its box up")
        << roman << 100 << 10 << Progress() << "right" << RomanRead(2, 1, 0) << 1 << 1 << "right" << 0;
    // A wrong answer goes to the first box, not one box down: {3, 2, 0} becomes {1, 2, 1}.
    QTest::newRow("a wrong one sends the given box back")
        << roman << 100 << 10 << RomanRead(3, 2, 0) << "wrong" << RomanRead(1, 2, 1) << 1 << 0 << "wrong" << 0;
    QTest::newRow("blanks are judged, wrong")
        << roman << 100 << 10 << Progress() << "blank" << RomanRead(1, 0, 1) << 1 << 0 << "wrong" << 0;
    QTest::newRow("an answer given twice counts once")
        << roman << 100 << 10 << Progress() << "right wrong" << RomanRead(2, 1, 0) << 1 << 1 << "right" << 0;
    QTest::newRow("next before an answer asks nothing new")
        << roman << 100 << 10 << Progress() << "next next" << Progress() << 0 << 0 << "asking" << 0;
    // The box goes 1, 2, 1, 2 over the three answers, and each of the two nexts counts as one
    // change.
    QTest::newRow("each next asks another number") << roman << 100 << 10 << Progress() << "right next wrong next right"
                                                   << RomanRead(2, 2, 1) << 3 << 2 << "right" << 2;
    // Both nexts draw again but can only find 1, so the text from Asked stays the same and no
    // change is counted.
    QTest::newRow("a range of one number asks it again")
        << roman << 1 << 10 << Progress() << "right next right next" << RomanRead(3, 2, 0) << 2 << 2 << "asking" << 0;
    // With a length of 2 the second next leads to the score instead of a new question, so only the
    // first one counts as a change.
    QTest::newRow("the last answer leads to the score, the question kept")
        << roman << 100 << 2 << Progress() << "right next wrong next" << RomanRead(1, 1, 1) << 2 << 1 << "score" << 1;
    QTest::newRow("at the score answers and next change nothing")
        << roman << 100 << 2 << Progress() << "right next right next right next" << RomanRead(3, 2, 0) << 2 << 2
        << "score" << 1;
    // One change comes from the first next, the other from the new session; the boxes keep {3, 2,
    // 0} while the session's counts return to 0.
    QTest::newRow("the next session counts from nothing, its question another")
        << roman << 100 << 2 << Progress() << "right next right next again" << RomanRead(3, 2, 0) << 0 << 0 << "asking"
        << 2;
    // With a range of 1 the new session cannot ask another number, so the expected 0 changes do
    // not depend on the draw.
    QTest::newRow("a new choice starts a new session, the boxes kept")
        << roman << 1 << 2 << Progress() << "right next right choose" << RomanRead(3, 2, 0) << 0 << 0 << "asking" << 0;
    QTest::newRow("a start from the same seed asks the same, whatever was asked before")
        << roman << 100 << 10 << Progress() << "right restart" << RomanRead(2, 1, 0) << 0 << 0 << "asking" << 0;
    QTest::newRow("no system: nothing is asked or recorded")
        << QStringList() << 100 << 10 << Progress() << "right next again wrong" << Progress() << 0 << 0 << "none" << 0;
}

void TestQuestionCycle::steps()
{
    QFETCH(QStringList, systems);
    QFETCH(int, range);
    QFETCH(int, length);
    QFETCH(Progress, given);
    QFETCH(QString, steps);
    QFETCH(Progress, progress);
    QFETCH(int, answered);
    QFETCH(int, right);
    QFETCH(QString, state);
    QFETCH(int, changes);

    practice::Choice choice;
    for (const QString &id : systems)
        choice.systems.push_back(rows::PracticeSystemOf(*rows::FindRowById(id.toStdString())));
    choice.range = range;
    choice.sessionLength = length;
    QuestionCycle cycle(given);
    cycle.start(choice, kSeed);
    int changed = 0;
    for (const QStringView step : QStringView(steps).split(u' ')) {
        const std::string before = Asked(cycle);
        Perform(cycle, step);
        changed += Asked(cycle) != before;
        // Checked after every step, so a number out of range is caught even if a later step
        // replaces it.
        if (cycle.question())
            QVERIFY(cycle.question()->number >= 1 && cycle.question()->number <= range);
    }

    QCOMPARE(cycle.progress(), progress);
    QCOMPARE(cycle.session().answered(), answered);
    QCOMPARE(cycle.session().right(), right);
    QCOMPARE(StateOf(cycle), state);
    // The cycle's own asking() has to agree with StateOf: a question is there, not yet judged, and
    // the score is not reached.
    QCOMPARE(cycle.asking(), state == u"asking");
    QCOMPARE(changed, changes);
}

QTEST_GUILESS_MAIN(TestQuestionCycle)
#include "test_question_cycle.moc"
