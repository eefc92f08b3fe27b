// SPDX-License-Identifier: GPL-3.0-or-later
// The practice as the page runs it: the choice, the question asked, its
// judgement and the learner's boxes, which the page keeps in the browser's
// storage as the text that progressText() gives.
#pragma once

#include "practice/leitner.h"
#include "practice/questions.h"
#include "practice/random_source.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace web {

class PracticeSession
{
public:
    void start(const practice::Choice &choice, std::uint32_t seed);
    // Judges the answer to the question asked, once, and records it.
    void answer(std::string_view text);
    // The next question, once the last one is judged.
    void next();

    const practice::Choice &choice() const { return m_choice; }
    const std::optional<practice::Question> &question() const { return m_question; }
    const std::optional<practice::Judgement> &judgement() const { return m_judgement; }
    const practice::Progress &progress() const { return m_progress; }

    // One line per pair asked: "system<TAB>read|write<TAB>box<TAB>right<TAB>wrong".
    std::string progressText() const;
    // False, and the boxes left empty, for a text that is not such lines.
    bool loadProgress(std::string_view text);
    void resetProgress() { m_progress.clear(); }

private:
    void ask();

    practice::Choice m_choice;
    std::unique_ptr<practice::RandomSource> m_random;
    std::optional<practice::Question> m_question;
    std::optional<practice::Judgement> m_judgement;
    practice::Progress m_progress;
};

} // namespace web
