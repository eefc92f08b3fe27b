// SPDX-License-Identifier: GPL-3.0-or-later
// The questions of a practice and the judging of their answers. Reading: the
// numeral is shown and its decimal value asked. Writing: the decimal value
// is given and the numeral asked; it counts when the reader reads it as that
// value in the system asked, so every form the reader accepts counts.
#pragma once

#include "numerals/primitives.h"
#include "practice/leitner.h"
#include "practice/session.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace practice {

// A system to practise: its row id and the row's converter (nullptr for a picture row).
struct PracticeSystem {
    std::string_view id;
    numerals::Converter convert = nullptr;

    friend bool operator==(const PracticeSystem &, const PracticeSystem &) = default;
};

// What stands between the units of a transcription: "0 · 1+5".
inline constexpr std::string_view kUnitSeparator = " · ";

// Whether the system's numerals are written as a transcription of units
// (the invented and hieratic signs Unicode does not encode) rather than as signs.
bool WritesUnits(std::string_view id);

// The largest numbers a practice may ask up to.
inline constexpr std::array<int, 6> kRanges{10, 50, 100, 1000, 10000, numerals::kLargestNumber};

struct Choice {
    std::vector<PracticeSystem> systems;
    int range = 100;
    std::vector<Direction> directions{Direction::Read};
    int sessionLength = kDefaultSessionLength; // questions in a session
};

struct Question {
    PracticeSystem system;
    Direction direction = Direction::Read;
    int number = 1;

    PairKey pair() const { return {std::string(system.id), direction}; }
};

// Every system of the choice in every direction of it.
std::vector<PairKey> PairsOf(const Choice &choice);

// A pair as the boxes weigh it and a number from 1 to the range, other than
// the number of previous when that was the same pair; the choice has at
// least one system and one direction.
Question NextQuestion(const Choice &choice, const Progress &progress, RandomSource &random,
                      const Question *previous = nullptr);

// The numeral of n as the row writes it, as Unicode text (UTF-8).
std::string NumeralText(const PracticeSystem &system, int n);

struct Judgement {
    bool right = false;
    std::string expected;  // UTF-8: the decimal number for reading, the numeral for writing
    std::string usualForm; // writing: the system's usual written form where it differs from expected
    std::string rule;      // wrong: the rule of the system the answer missed (practice/rules.h)
};

// An answer of blanks only, or none: it is not judged.
bool Unanswered(std::string_view answer);

// answer is the learner's text in UTF-8.
Judgement Judge(const Question &question, std::string_view answer);

} // namespace practice
