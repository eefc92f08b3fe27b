// SPDX-License-Identifier: GPL-3.0-or-later
// What a table of numbers for paper holds besides its cells: its title, and
// for a worksheet the side the learner fills in, a line for the learner's
// name and the answers after it. Plain C++, in the texts of the desktop's
// table (context RangeTable), for the page's printed tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rows {

// The side of a worksheet the learner fills in: the numerals of the numbers
// given, or the numbers of the numerals given.
enum class BlankSide { Numerals, Numbers };

// One part of a table: the table itself, or a worksheet, then its answers.
struct TableSection {
    std::string title;
    bool numbersShown = true;
    bool numeralsShown = true;
    bool forLearner = false; // with a line for the learner's name

    friend bool operator==(const TableSection &, const TableSection &) = default;
};

// "Число 7", "Числа от 1 до 100", or the first numbers listed.
std::string TableTitle(const std::vector<int> &numbers);

std::vector<TableSection> TableSections(const std::vector<int> &numbers, std::optional<BlankSide> worksheet);

// "Имя: ______________________    Дата: ____________".
std::string LearnerLine();

// The systems a first table has checked: one of each kind, a picture row among them.
inline constexpr std::string_view kFirstTableChoice[] = {"roman", "maya", "egyptian", "klingon", "hieratic"};

} // namespace rows
