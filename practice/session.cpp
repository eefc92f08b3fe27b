// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/session.h"

#include <algorithm>

namespace practice {

void Session::record(std::string_view system, bool right)
{
    ++m_answered;
    if (right) {
        ++m_right;
        return;
    }
    const auto missed = std::ranges::find(m_missed, system, &std::pair<std::string, int>::first);
    if (missed == m_missed.end())
        m_missed.emplace_back(system, 1);
    else
        ++missed->second;
}

} // namespace practice
