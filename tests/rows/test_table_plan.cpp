// SPDX-License-Identifier: GPL-3.0-or-later
// What a table of numbers holds besides its cells: its title, and a
// worksheet's blank side, the learner's line and the answers after it.
#include "rows/table_plan.h"

#include <QTest>

#include <numeric>

using rows::BlankSide;
using rows::TableSection;

Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::optional<BlankSide>)
Q_DECLARE_METATYPE(std::vector<TableSection>)

namespace {

std::vector<int> Range(int from, int to)
{
    std::vector<int> numbers(std::size_t(to - from + 1));
    std::iota(numbers.begin(), numbers.end(), from);
    return numbers;
}

} // namespace

class TestTablePlan : public QObject
{
    Q_OBJECT

private slots:
    void title_data();
    void title();
    void sections_data();
    void sections();
};

void TestTablePlan::title_data()
{
    QTest::addColumn<std::vector<int>>("numbers");
    QTest::addColumn<QString>("title");
    QTest::newRow("one") << std::vector{7} << "Число 7";
    QTest::newRow("a range") << Range(1, 100) << "Числа от 1 до 100";
    QTest::newRow("the same number twice") << std::vector{5, 5} << "Числа 5, 5";
    QTest::newRow("a list") << std::vector{12, 7, 1984} << "Числа 12, 7, 1984";
    QTest::newRow("twelve listed, the rest left out") << std::vector{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24}
                                                      << "Числа 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, …";
}

void TestTablePlan::title()
{
    QFETCH(std::vector<int>, numbers);
    QFETCH(QString, title);
    QCOMPARE(QString::fromStdString(rows::TableTitle(numbers)), title);
}

void TestTablePlan::sections_data()
{
    QTest::addColumn<std::optional<BlankSide>>("worksheet");
    QTest::addColumn<std::vector<TableSection>>("sections");
    const TableSection answers{"Ответы", true, true, false};
    QTest::newRow("a table") << std::optional<BlankSide>()
                             << std::vector<TableSection>{{"Числа от 1 до 3", true, true, false}};
    QTest::newRow("the numerals blank") << std::optional(BlankSide::Numerals)
                                        << std::vector<TableSection>{
                                               {"Запишите каждое число цифрами этих систем", true, false, true},
                                               answers};
    QTest::newRow("the numbers blank")
        << std::optional(BlankSide::Numbers)
        << std::vector<TableSection>{{"Прочитайте числа и запишите каждое обычными цифрами", false, true, true},
                                     answers};
}

void TestTablePlan::sections()
{
    QFETCH(std::optional<BlankSide>, worksheet);
    QFETCH(std::vector<TableSection>, sections);
    QVERIFY(rows::TableSections(Range(1, 3), worksheet) == sections);
}

QTEST_APPLESS_MAIN(TestTablePlan)
#include "test_table_plan.moc"
