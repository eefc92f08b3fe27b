// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/leitner.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>

namespace practice {

int BoxWeight(int box)
{
    return 1 << (kBoxes - std::clamp(box, 1, kBoxes));
}

void RecordAnswer(Progress &progress, const PairKey &pair, bool right)
{
    PairRecord &record = progress[pair];
    int &count = right ? record.right : record.wrong;
    count = count < kMostAnswers ? count + 1 : kMostAnswers;
    record.box = right ? std::min(record.box + 1, kBoxes) : 1;
}

namespace {

std::optional<PairRecord> RecordOf(const Progress &progress, const PairKey &pair)
{
    const auto found = progress.find(pair);
    return found == progress.end() ? std::nullopt : std::optional(found->second);
}

// A count of both sessions: the base once where both kept the pair, and what
// each added to it; a session that reset the pair kept nothing of the base.
int MergedCount(int PairRecord::*count, const PairRecord &start, const std::optional<PairRecord> &ours,
                const std::optional<PairRecord> &theirs)
{
    const auto added = [&](const std::optional<PairRecord> &session) {
        return session ? std::int64_t((*session).*count) - start.*count : 0;
    };
    const std::int64_t kept = ours && theirs ? start.*count : 0;
    return int(std::clamp<std::int64_t>(kept + added(ours) + added(theirs), 0, kMostAnswers));
}

} // namespace

Progress Merged(const Progress &base, const Progress &ours, const Progress &theirs)
{
    std::set<PairKey> pairs;
    for (const Progress *progress : {&base, &ours, &theirs}) {
        for (const auto &entry : *progress)
            pairs.insert(entry.first);
    }
    Progress merged;
    for (const PairKey &pair : pairs) {
        const std::optional<PairRecord> was = RecordOf(base, pair);
        const std::optional<PairRecord> mine = RecordOf(ours, pair);
        const std::optional<PairRecord> other = RecordOf(theirs, pair);
        std::optional<PairRecord> record;
        if (mine == was)
            record = other;
        else if (other == was)
            record = mine;
        else if (mine || other) {
            const PairRecord start = was.value_or(PairRecord());
            record = PairRecord{mine ? mine->box : other->box, MergedCount(&PairRecord::right, start, mine, other),
                                MergedCount(&PairRecord::wrong, start, mine, other)};
        }
        if (record)
            merged[pair] = *record;
    }
    return merged;
}

int BoxOf(const Progress &progress, const PairKey &pair)
{
    const auto found = progress.find(pair);
    return found == progress.end() ? 1 : found->second.box;
}

std::optional<PairKey> NextToPractise(const Progress &progress)
{
    const auto weakest = std::ranges::min_element(progress, [](const auto &a, const auto &b) {
        return std::pair(a.second.box, -a.second.wrong) < std::pair(b.second.box, -b.second.wrong);
    });
    if (weakest == progress.end())
        return std::nullopt;
    return weakest->first;
}

const PairKey &ChoosePair(const Progress &progress, std::span<const PairKey> candidates, RandomSource &random)
{
    std::uint32_t total = 0;
    for (const PairKey &pair : candidates)
        total += BoxWeight(BoxOf(progress, pair));
    std::uint32_t drawn = random.below(total);
    for (const PairKey &pair : candidates) {
        const auto weight = static_cast<std::uint32_t>(BoxWeight(BoxOf(progress, pair)));
        if (drawn < weight)
            return pair;
        drawn -= weight;
    }
    return candidates.back();
}

} // namespace practice
