// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes a sequence of answers leads to, what two sessions on one progress
// keep together, how often the boxes are asked, and a seeded session that
// comes out the same on every platform.
#include "practice/questions.h"
#include "rows/practice_system.h"
#include "rows/row_table.h"

#include <QTest>

#include <map>
#include <optional>
#include <set>

using practice::Direction;
using practice::PairKey;
using practice::Progress;

Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(practice::Progress)

namespace {

practice::PracticeSystem System(const char *id)
{
    return rows::PracticeSystemOf(*rows::FindRowById(id));
}

} // namespace

class TestScheduler : public QObject
{
    Q_OBJECT

private slots:
    void boxes_data();
    void boxes();
    void countsStopAtTheLargest();
    void merged_data();
    void merged();
    void frequencies_data();
    void frequencies();
    void randomSourceIsTheSameEverywhere();
    void seededSessionRepeats();
    void numbersStayInRangeAndDoNotRepeat_data();
    void numbersStayInRangeAndDoNotRepeat();
    void nextToPractise_data();
    void nextToPractise();
};

void TestScheduler::boxes_data()
{
    QTest::addColumn<QString>("answers"); // r: right, w: wrong
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");

    QTest::newRow("never asked") << "" << 1 << 0 << 0;
    QTest::newRow("one right moves up") << "r" << 2 << 1 << 0;
    QTest::newRow("one wrong stays in the first") << "w" << 1 << 0 << 1;
    QTest::newRow("four right reach the top") << "rrrr" << 5 << 4 << 0;
    QTest::newRow("the top box holds") << "rrrrrrr" << 5 << 7 << 0;
    QTest::newRow("a wrong answer at the top falls to the first") << "rrrrw" << 1 << 4 << 1;
    QTest::newRow("climbing again after a fall") << "rrwrr" << 3 << 4 << 1;
    QTest::newRow("alternating") << "rwrwr" << 2 << 3 << 2;
}

void TestScheduler::boxes()
{
    QFETCH(QString, answers);
    QFETCH(int, box);
    QFETCH(int, right);
    QFETCH(int, wrong);
    const PairKey pair{"roman", Direction::Read};
    Progress progress;
    for (QChar answer : answers)
        practice::RecordAnswer(progress, pair, answer == u'r');
    QCOMPARE(practice::BoxOf(progress, pair), box);
    QCOMPARE(progress[pair].right, right);
    QCOMPARE(progress[pair].wrong, wrong);
    // The other direction of the system is apart.
    QCOMPARE(practice::BoxOf(progress, {"roman", Direction::Write}), 1);
}

void TestScheduler::countsStopAtTheLargest()
{
    const PairKey pair{"roman", Direction::Read};
    Progress progress{{pair, {5, practice::kMostAnswers, practice::kMostAnswers}}};
    practice::RecordAnswer(progress, pair, true);
    practice::RecordAnswer(progress, pair, false);
    QCOMPARE(progress[pair], (practice::PairRecord{1, practice::kMostAnswers, practice::kMostAnswers}));
}

void TestScheduler::merged_data()
{
    QTest::addColumn<Progress>("base");
    QTest::addColumn<Progress>("ours");
    QTest::addColumn<Progress>("theirs");
    QTest::addColumn<Progress>("expected");
    const PairKey roman{"roman", Direction::Read};
    const PairKey maya{"maya", Direction::Write};
    const Progress base{{roman, {3, 4, 1}}};
    const int most = practice::kMostAnswers;
    QTest::newRow("nothing changed") << base << base << base << base;
    QTest::newRow("only they answered") << base << base << Progress{{roman, {4, 5, 1}}} << Progress{{roman, {4, 5, 1}}};
    QTest::newRow("only we answered") << base << Progress{{roman, {1, 4, 2}}} << base << Progress{{roman, {1, 4, 2}}};
    QTest::newRow("both answered one pair: counts add, our box")
        << base << Progress{{roman, {1, 4, 3}}} << Progress{{roman, {5, 6, 1}}} << Progress{{roman, {1, 6, 3}}};
    QTest::newRow("each answered another pair")
        << base << Progress{{roman, {4, 5, 1}}} << Progress{{roman, {3, 4, 1}}, {maya, {2, 1, 0}}}
        << Progress{{roman, {4, 5, 1}}, {maya, {2, 1, 0}}};
    QTest::newRow("both new to a pair") << Progress() << Progress{{maya, {2, 1, 0}}} << Progress{{maya, {1, 0, 1}}}
                                        << Progress{{maya, {2, 1, 1}}};
    QTest::newRow("we reset, they answered since")
        << base << Progress() << Progress{{roman, {4, 6, 1}}} << Progress{{roman, {4, 2, 0}}};
    QTest::newRow("they reset, we answered since")
        << base << Progress{{roman, {1, 4, 2}}} << Progress() << Progress{{roman, {1, 0, 1}}};
    QTest::newRow("we reset, they did nothing") << base << Progress() << base << Progress();
    QTest::newRow("both reset") << base << Progress() << Progress() << Progress();
    QTest::newRow("counts stop at the largest")
        << Progress{{roman, {3, most - 2, 0}}} << Progress{{roman, {4, most, 0}}} << Progress{{roman, {4, most, 0}}}
        << Progress{{roman, {4, most, 0}}};
}

void TestScheduler::merged()
{
    QFETCH(Progress, base);
    QFETCH(Progress, ours);
    QFETCH(Progress, theirs);
    QFETCH(Progress, expected);
    QCOMPARE(practice::Merged(base, ours, theirs), expected);
}

void TestScheduler::frequencies_data()
{
    QTest::addColumn<std::vector<int>>("boxes");     // of the pairs a, b, c...
    QTest::addColumn<std::vector<double>>("shares"); // relative to each other

    QTest::newRow("all new: alike") << std::vector{1, 1, 1} << std::vector{1.0, 1.0, 1.0};
    QTest::newRow("each box halves") << std::vector{1, 2} << std::vector{2.0, 1.0};
    QTest::newRow("the first box against the top") << std::vector{1, 5} << std::vector{16.0, 1.0};
    QTest::newRow("three boxes") << std::vector{2, 3, 5} << std::vector{8.0, 4.0, 1.0};
    QTest::newRow("one pair") << std::vector{4} << std::vector{1.0};
}

void TestScheduler::frequencies()
{
    QFETCH(std::vector<int>, boxes);
    QFETCH(std::vector<double>, shares);
    Progress progress;
    std::vector<PairKey> pairs;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        pairs.push_back({std::string(1, char('a' + i)), Direction::Read});
        progress[pairs.back()].box = boxes[i];
    }
    double total = 0;
    for (double share : shares)
        total += share;
    constexpr int kDraws = 20000;
    practice::RandomSource random(2024);
    std::map<std::string, int> drawn;
    for (int i = 0; i < kDraws; ++i)
        ++drawn[practice::ChoosePair(progress, pairs, random).system];
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const double share = double(drawn[pairs[i].system]) / kDraws;
        QVERIFY2(qAbs(share - shares[i] / total) < 0.015,
                 qPrintable(QStringLiteral("pair %1: %2 of the draws").arg(i).arg(share)));
    }
}

// Fixed by the Mersenne Twister's own sequence (its first output for the
// seed 42 is 1608637542) and by our mapping to a range, not by a library's
// distributions.
void TestScheduler::randomSourceIsTheSameEverywhere()
{
    practice::RandomSource random(42);
    std::vector<std::uint32_t> drawn;
    for (int i = 0; i < 8; ++i)
        drawn.push_back(random.below(1000));
    QCOMPARE(drawn, (std::vector<std::uint32_t>{542, 67, 876, 414, 26, 335, 620, 924}));
    practice::RandomSource one(7);
    QCOMPARE(one.below(1), 0u);
}

void TestScheduler::seededSessionRepeats()
{
    const practice::Choice choice{
        {System("roman"), System("hebrew"), System("dni")}, 1000, {Direction::Read, Direction::Write}};
    // The learner gets the Hebrew questions wrong, the others right.
    const auto session = [&](std::uint32_t seed) {
        practice::RandomSource random(seed);
        Progress progress;
        std::vector<std::pair<std::string, int>> asked;
        std::optional<practice::Question> question;
        for (int i = 0; i < 60; ++i) {
            question = practice::NextQuestion(choice, progress, random, question ? &*question : nullptr);
            const char *direction = question->direction == Direction::Read ? "/r" : "/w";
            asked.emplace_back(std::string(question->system.id) + direction, question->number);
            practice::RecordAnswer(progress, question->pair(), question->system.id != "hebrew");
        }
        return asked;
    };
    const std::vector<std::pair<std::string, int>> first = session(99);
    QCOMPARE(session(99), first);
    QVERIFY(session(100) != first);
    std::map<std::string, int> perSystem;
    for (const auto &[pair, number] : first)
        ++perSystem[pair.substr(0, pair.find('/'))];
    QVERIFY2(perSystem["hebrew"] > perSystem["roman"] + perSystem["dni"],
             qPrintable(QStringLiteral("%1 Hebrew questions of 60").arg(perSystem["hebrew"])));
}

void TestScheduler::numbersStayInRangeAndDoNotRepeat_data()
{
    QTest::addColumn<int>("range");
    for (int range : {1, 2, 10, 100, 79999})
        QTest::newRow(qPrintable(QString::number(range))) << range;
}

void TestScheduler::numbersStayInRangeAndDoNotRepeat()
{
    QFETCH(int, range);
    const practice::Choice choice{{System("arabic")}, range, {Direction::Write}};
    practice::RandomSource random(5);
    std::optional<practice::Question> question;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const std::optional<practice::Question> previous = question;
        question = practice::NextQuestion(choice, {}, random, previous ? &*previous : nullptr);
        QVERIFY(question->number >= 1 && question->number <= range);
        if (previous && range > 1)
            QVERIFY(question->number != previous->number);
        seen.insert(question->number);
    }
    if (range <= 10)
        QCOMPARE(int(seen.size()), range);
}

void TestScheduler::nextToPractise_data()
{
    QTest::addColumn<QStringList>("answers"); // per pair a, b, c…: r right, w wrong
    QTest::addColumn<QString>("next");        // the pair, none before any answer

    QTest::newRow("nothing answered") << QStringList{} << "";
    QTest::newRow("the lowest box") << QStringList{"rr", "r", "rrr"} << "b";
    QTest::newRow("of the lowest, the most often wrong") << QStringList{"w", "ww", "rrr"} << "b";
    QTest::newRow("all at the top") << QStringList{"rrrrr", "rrrrr"} << "a";
}

void TestScheduler::nextToPractise()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, next);
    Progress progress;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        for (QChar answer : answers[i])
            practice::RecordAnswer(progress, {std::string(1, char('a' + i)), Direction::Read}, answer == u'r');
    }
    const std::optional<PairKey> found = practice::NextToPractise(progress);
    QCOMPARE(found ? QString::fromStdString(found->system) : QString(), next);
}

QTEST_GUILESS_MAIN(TestScheduler)
#include "test_scheduler.moc"
