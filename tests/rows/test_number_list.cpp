// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers a table is asked for: a list of numbers and ranges read as the
// input box reads each, the reason when it is wrong, and the shuffle and
// sample drawn from a seed.
#include "rows/number_list.h"

#include <QString>
#include <QTest>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

std::vector<int> Range(int first, int last)
{
    std::vector<int> numbers(std::size_t(std::max(0, last - first + 1)));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

} // namespace

class TestNumberList : public QObject
{
    Q_OBJECT

private slots:
    void parsesNumbers_data();
    void parsesNumbers();
    void shuffled_data();
    void shuffled();
};

void TestNumberList::parsesNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::vector<int>>("numbers");
    QTest::addColumn<QString>("error");

    QTest::newRow("range") << u"3..6"_s << std::vector{3, 4, 5, 6} << QString();
    QTest::newRow("list and range") << u"1984, 7, 10..11"_s << std::vector{1984, 7, 10, 11} << QString();
    QTest::newRow("as the box reads it") << u"0x10"_s << std::vector{16} << QString();
    QTest::newRow("backwards") << u"6..3"_s << std::vector<int>{} << u"начало больше конца"_s;
    QTest::newRow("no end") << u"5.."_s << std::vector<int>{} << u"не хватает числа"_s;
    QTest::newRow("empty item") << u"1,,2"_s << std::vector<int>{} << u"не хватает числа"_s;
    QTest::newRow("out of range") << u"79990..80000"_s << std::vector<int>{} << u"от 0 до 79999"_s;
    QTest::newRow("more than any document holds")
        << u"0..79999,0..79999"_s << std::vector<int>{} << u"больше 100000 чисел"_s;
    QTest::newRow("not a number") << u"двенадцать"_s << std::vector<int>{} << u"не число"_s;
    // Trimmed of every space Qt trims, and of nothing else: the invisible one is named.
    QTest::newRow("wide spaces") << u"\u3000 1\u00a0..\t2\u2028, 3\u205f"_s << std::vector{1, 2, 3} << QString();
    QTest::newRow("zero-width space") << u"1, \u200b2"_s << std::vector<int>{} << u"«\\u200b2» не число"_s;
    QTest::newRow("the whole item quoted") << u"7, 4 .. "_s << std::vector<int>{} << u"в «4 ..» не хватает числа"_s;
}

void TestNumberList::parsesNumbers()
{
    QFETCH(QString, text);
    QFETCH(std::vector<int>, numbers);
    QFETCH(QString, error);
    std::string said;
    QCOMPARE(rows::ParseNumberList({reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())}, said),
             numbers);
    const QString shown = QString::fromStdString(said);
    QVERIFY2(error.isEmpty() ? shown.isEmpty() : shown.contains(error), qPrintable(shown));
}

void TestNumberList::shuffled_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("keep");
    QTest::newRow("all shuffled") << 50 << 50;
    QTest::newRow("a sample") << 200 << 15;
    QTest::newRow("more asked than there are") << 5 << 9;
    QTest::newRow("none") << 0 << 3;
}

// The same seed gives the same order everywhere; the numbers are the list's, each once.
void TestNumberList::shuffled()
{
    QFETCH(int, count);
    QFETCH(int, keep);
    const std::vector<int> all = Range(1, count);
    const std::vector<int> drawn = rows::ShuffledNumbers(all, 42, std::size_t(keep));
    QCOMPARE(drawn.size(), std::size_t(std::min(count, keep)));
    QCOMPARE(rows::ShuffledNumbers(all, 42, std::size_t(keep)), drawn);
    std::vector<int> sorted = drawn;
    std::ranges::sort(sorted);
    QVERIFY(std::ranges::adjacent_find(sorted) == sorted.end());
    QVERIFY(std::ranges::all_of(sorted, [count](int n) { return n >= 1 && n <= count; }));
    if (count > 10)
        QVERIFY(rows::ShuffledNumbers(all, 43, std::size_t(keep)) != drawn);
}

QTEST_APPLESS_MAIN(TestNumberList)
#include "test_number_list.moc"
