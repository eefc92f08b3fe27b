// SPDX-License-Identifier: GPL-3.0-or-later
// A session of the practice: a chosen number of questions, the answers
// counted, and at its end the score with the systems that went wrong.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace practice {

// The lengths a session may have; the first session has the default.
inline constexpr std::array<int, 4> kSessionLengths{5, 10, 20, 50};
inline constexpr int kDefaultSessionLength = 10;

class Session
{
public:
    explicit Session(int length = kDefaultSessionLength)
        : m_length(length)
    { }

    void record(std::string_view system, bool right);

    int length() const { return m_length; }
    int answered() const { return m_answered; }
    int right() const { return m_right; }
    // Every question of the session has been answered.
    bool over() const { return m_answered >= m_length; }
    // The systems answered wrongly (row ids) with how often, in the order they first went wrong.
    const std::vector<std::pair<std::string, int>> &missed() const { return m_missed; }

private:
    int m_length;
    int m_answered = 0;
    int m_right = 0;
    std::vector<std::pair<std::string, int>> m_missed;
};

} // namespace practice
