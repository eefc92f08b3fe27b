// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's boxes: each system and direction has a box from 1 to
// kBoxes. A wrong answer sends it back to the first box, a right one moves it
// up by one; the lower its box, the more often its questions come.
#pragma once

#include "practice/random_source.h"

#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace practice {

enum class Direction {
    Read,  // the numeral is shown, the learner gives its decimal value
    Write, // the decimal value is given, the learner writes the numeral
};

inline constexpr int kBoxes = 5;
// The counts of answers stop here rather than run over.
inline constexpr int kMostAnswers = std::numeric_limits<int>::max();

struct PairKey {
    std::string system; // the row id
    Direction direction = Direction::Read;

    friend auto operator<=>(const PairKey &, const PairKey &) = default;
};

struct PairRecord {
    int box = 1;
    int right = 0;
    int wrong = 0;

    friend bool operator==(const PairRecord &, const PairRecord &) = default;
};

// Only the pairs that have been asked; any other is in the first box.
using Progress = std::map<PairKey, PairRecord>;

// How often a pair in this box is asked, relative to the others: each box
// halves the chance of the one below it.
int BoxWeight(int box);

void RecordAnswer(Progress &progress, const PairKey &pair, bool right);

// What two sessions that started from the same progress (base) did, together:
// the answers of each are added to the other's, a pair's box is the one of the
// session that answered it (ours where both did), and a pair reset by one
// session keeps only what the other answered since.
Progress Merged(const Progress &base, const Progress &ours, const Progress &theirs);

// The box of a pair, 1 when it has never been asked.
int BoxOf(const Progress &progress, const PairKey &pair);

// What to practise next: of the pairs asked, the one in the lowest box, the
// one answered wrongly most often among those; none before any answer.
std::optional<PairKey> NextToPractise(const Progress &progress);

// One of the candidates (at least one), each as likely as its box's weight.
const PairKey &ChoosePair(const Progress &progress, std::span<const PairKey> candidates, RandomSource &random);

} // namespace practice
