// SPDX-License-Identifier: GPL-3.0-or-later
// A seedable source of random choices that gives the same sequence on every
// platform and standard library: the Mersenne Twister's output is fixed by
// the standard, its distributions are not, so the mapping to a range is ours.
#pragma once

#include <cstdint>
#include <random>

namespace practice {

class RandomSource
{
public:
    explicit RandomSource(std::uint32_t seed)
        : m_engine(seed)
    { }

    // A whole number from 0 to bound - 1; bound is at least 1.
    std::uint32_t below(std::uint32_t bound);

private:
    std::mt19937 m_engine;
};

} // namespace practice
