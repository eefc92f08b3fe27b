// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/random_source.h"

namespace practice {

// Draws that fall in the last, incomplete run of bound values are drawn
// again, so that every value is equally likely.
std::uint32_t RandomSource::below(std::uint32_t bound)
{
    constexpr std::uint64_t kOutcomes = std::uint64_t(1) << 32;
    const std::uint64_t limit = kOutcomes - kOutcomes % bound;
    std::uint64_t drawn = m_engine();
    while (drawn >= limit)
        drawn = m_engine();
    return static_cast<std::uint32_t>(drawn % bound);
}

} // namespace practice
