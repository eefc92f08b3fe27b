// SPDX-License-Identifier: GPL-3.0-or-later
// What a table of numbers holds besides its cells: its title, and a
// worksheet's blank side, the learner's line and the answers after it, on one
// sheet or on a sheet per system, the answers naming the shuffle's seed.
#include "rows/table_plan.h"

#include <QTest>

#include <numeric>

using rows::BlankSide;
using rows::TableSection;
using rows::TableSheets;

Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(TableSheets)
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
    QTest::addColumn<TableSheets>("sheets");
    QTest::addColumn<std::vector<TableSection>>("sections");
    const TableSection answers{"Ответы", true, true, false, {}};
    QTest::newRow("a table") << TableSheets{} << std::vector<TableSection>{{"Числа от 1 до 3", true, true, false, {}}};
    QTest::newRow("a table, shuffled") << TableSheets{std::nullopt, false, 42}
                                       << std::vector<TableSection>{{"Числа 3, 1, 2", true, true, false, {}}};
    QTest::newRow("the numerals blank") << TableSheets{BlankSide::Numerals}
                                        << std::vector<TableSection>{
                                               {"Запишите каждое число цифрами этих систем", true, false, true, {}},
                                               answers};
    QTest::newRow("the numbers blank")
        << TableSheets{BlankSide::Numbers}
        << std::vector<TableSection>{{"Прочитайте числа и запишите каждое обычными цифрами", false, true, true, {}},
                                     answers};
    QTest::newRow("shuffled: the answers name the seed")
        << TableSheets{BlankSide::Numbers, false, 4294967295U}
        << std::vector<TableSection>{{"Прочитайте числа и запишите каждое обычными цифрами", false, true, true, {}},
                                     {"Ответы (числа перемешаны, номер 4294967295)", true, true, false, {}}};
    QTest::newRow("a sheet per system to write in, then the answers of each")
        << TableSheets{BlankSide::Numerals, true}
        << std::vector<TableSection>{{"Римские: запишите числа цифрами этой системы", true, false, true, 0},
                                     {"Майя: запишите числа цифрами этой системы", true, false, true, 1},
                                     {"Ответы: Римские", true, true, false, 0},
                                     {"Ответы: Майя", true, true, false, 1}};
    QTest::newRow("a sheet per system to read, shuffled")
        << TableSheets{BlankSide::Numbers, true, 0}
        << std::vector<TableSection>{{"Римские: запишите числа обычными цифрами", false, true, true, 0},
                                     {"Майя: запишите числа обычными цифрами", false, true, true, 1},
                                     {"Ответы (числа перемешаны, номер 0): Римские", true, true, false, 0},
                                     {"Ответы (числа перемешаны, номер 0): Майя", true, true, false, 1}};
}

void TestTablePlan::sections()
{
    QFETCH(TableSheets, sheets);
    QFETCH(std::vector<TableSection>, sections);
    const std::vector<int> numbers = sheets.shuffleSeed ? std::vector{3, 1, 2} : Range(1, 3);
    QVERIFY(rows::TableSections(numbers, sheets, {"Римские", "Майя"}) == sections);
}

QTEST_APPLESS_MAIN(TestTablePlan)
#include "test_table_plan.moc"
