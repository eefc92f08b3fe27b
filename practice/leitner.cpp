// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/leitner.h"

#include <algorithm>
#include <cstdint>

namespace practice {

int BoxWeight(int box)
{
    return 1 << (kBoxes - std::clamp(box, 1, kBoxes));
}

void RecordAnswer(Progress &progress, const PairKey &pair, bool right)
{
    PairRecord &record = progress[pair];
    if (right) {
        ++record.right;
        record.box = std::min(record.box + 1, kBoxes);
    } else {
        ++record.wrong;
        record.box = 1;
    }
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
