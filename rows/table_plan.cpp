// SPDX-License-Identifier: GPL-3.0-or-later
#include "rows/table_plan.h"

#include "numerals/translate.h"

#include <algorithm>

namespace rows {

namespace {

// Keeps a title short however many numbers are chosen; only lists that are not consecutive runs
// are cut.
constexpr std::size_t kNumbersInTitle = 12;

// Searches for a neighbouring pair that does not rise by exactly 1. Thus 4, 5, 6 passes, while 6,
// 5, 4 and 4, 4 do not. A list with fewer than two numbers has no such pair and passes as well.
bool Consecutive(const std::vector<int> &numbers)
{
    return std::ranges::adjacent_find(numbers, [](int a, int b) { return b != a + 1; }) == numbers.end();
}

} // namespace

std::string TableTitle(const std::vector<int> &numbers)
{
    using numerals::Filled;
    using numerals::Translated;
    // Tested first, because a single number also counts as consecutive and would be titled as a
    // range from itself to itself.
    if (numbers.size() == 1)
        return Filled(Translated("RangeTable", "Число %1"), {std::to_string(numbers.front())});
    // An empty list passes Consecutive too, so the second test keeps front() and back() from being
    // called on it.
    if (Consecutive(numbers) && !numbers.empty())
        return Filled(Translated("RangeTable", "Числа от %1 до %2"),
                      {std::to_string(numbers.front()), std::to_string(numbers.back())});
    std::string listed;
    for (std::size_t i = 0; i < std::min(numbers.size(), kNumbersInTitle); ++i)
        listed.append(i == 0 ? "" : ", ").append(std::to_string(numbers[i]));
    // Twelve numbers are listed in full; a thirteenth is replaced by the ellipsis.
    if (numbers.size() > kNumbersInTitle)
        listed.append(", …");
    return Filled(Translated("RangeTable", "Числа %1"), {listed});
}

std::vector<TableSection> TableSections(const std::vector<int> &numbers, const TableSheets &sheets,
                                        const std::vector<std::string> &captions)
{
    using numerals::Filled;
    using numerals::Translated;
    if (!sheets.worksheet)
        return {{TableTitle(numbers), true, true, false, {}}};
    const std::string answersTitle = sheets.shuffleSeed
                                         ? Filled(Translated("RangeTable", "Ответы (числа перемешаны, номер %1)"),
                                                  {std::to_string(*sheets.shuffleSeed)})
                                         : Translated("RangeTable", "Ответы");
    // The blank side is the one the learner fills in, so blank numerals mean writing in the
    // system's signs, and otherwise in ordinary digits.
    const bool writing = *sheets.worksheet == BlankSide::Numerals;
    if (!sheets.sheetPerSystem) {
        const TableSection answers{answersTitle, true, true, false, {}};
        if (writing)
            return {{Translated("RangeTable", "Запишите каждое число цифрами этих систем"), true, false, true, {}},
                    answers};
        return {
            {Translated("RangeTable", "Прочитайте числа и запишите каждое обычными цифрами"), false, true, true, {}},
            answers};
    }
    std::vector<TableSection> learner;
    std::vector<TableSection> answers;
    // Both lists are filled in one pass but kept apart, so that all exercises precede all answers:
    // captions A and B give A, B, answers A, answers B. No captions give no sections.
    for (std::size_t i = 0; i < captions.size(); ++i) {
        learner.push_back({Filled(writing ? Translated("RangeTable", "%1: запишите числа цифрами этой системы")
                                          : Translated("RangeTable", "%1: запишите числа обычными цифрами"),
                                  {captions[i]}),
                           writing, !writing, true, i});
        answers.push_back(
            {Filled(Translated("RangeTable", "%1: %2"), {answersTitle, captions[i]}), true, true, false, i});
    }
    learner.insert(learner.end(), answers.begin(), answers.end());
    return learner;
}

std::string LearnerLine()
{
    return numerals::Translated("RangeTable", "Имя: ______________________    Дата: ____________");
}

std::string NumberCaption()
{
    return numerals::Translated("RangeTable", "Число");
}

} // namespace rows
