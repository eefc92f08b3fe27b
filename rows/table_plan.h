// SPDX-License-Identifier: GPL-3.0-or-later
// What a table of numbers for paper holds besides its cells: its title, and
// for a worksheet the side the learner fills in, a line for the learner's
// name and the answers after it, on one sheet or on a sheet per system.
// Plain C++, in the texts of the desktop's table (context RangeTable), for
// the desktop's tables and the page's printed ones alike.
#pragma once

#include <cstddef>
#include <cstdint>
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
    bool forLearner = false;           // with a line for the learner's name
    std::optional<std::size_t> system; // the one system of a sheet per system; else all of them

    friend bool operator==(const TableSection &, const TableSection &) = default;
};

// "Число 7", "Числа от 1 до 100", or the first numbers listed.
std::string TableTitle(const std::vector<int> &numbers);

// What is printed besides the numbers and the systems.
struct TableSheets {
    std::optional<BlankSide> worksheet; // a worksheet and its answers instead of a table
    // A worksheet of its own for each system, so that one system's numerals
    // give no answer away to another's; the answers follow them all.
    bool sheetPerSystem = false;
    // The numbers were shuffled with this seed: the answers name it, for the
    // same pages to be made again.
    std::optional<std::uint32_t> shuffleSeed = std::nullopt;
};

// The sections in the order printed. captions: of the systems across, which
// a sheet per system names.
std::vector<TableSection> TableSections(const std::vector<int> &numbers, const TableSheets &sheets,
                                        const std::vector<std::string> &captions);

// "Имя: ______________________    Дата: ____________".
std::string LearnerLine();

// The caption over the numbers.
std::string NumberCaption();

// The systems a first table has checked: one of each kind, a picture row among them.
inline constexpr std::string_view kFirstTableChoice[] = {"roman", "maya", "egyptian", "klingon", "hieratic"};

} // namespace rows
