// SPDX-License-Identifier: GPL-3.0-or-later
// The cycle of a practice, as the window and the page both run it: a
// question drawn from the choice and the learner's boxes, its answer judged
// once and recorded in the boxes and the session's score, then the next
// question, or the score when the session is over, until the next session.
// The boxes are the caller's to keep: it stores them as it will.
#pragma once

#include "practice/leitner.h"
#include "practice/questions.h"
#include "practice/random_source.h"
#include "practice/session.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace practice {

class QuestionCycle
{
public:
    explicit QuestionCycle(Progress progress = {})
        : m_progress(std::move(progress))
    { }

    // Asks from the choice in a new session, drawing from seed.
    void start(const Choice &choice, std::uint32_t seed);
    // Another choice, after start: a new session that draws on where the last one stopped.
    void choose(const Choice &choice);
    // The same choice again, a new session, its first question other than the last one asked.
    void nextSession();

    // Judges the answer to the question asked and records it; once only, and
    // only while asking. Any text is judged: one of blanks is a wrong answer.
    void answer(std::string_view text);
    // After a judged answer: the next question, or the score when that answer ended the session.
    void next();

    // The boxes as another store holds them (merged, loaded or cleared).
    void setProgress(Progress progress) { m_progress = std::move(progress); }

    const Choice &choice() const { return m_choice; }
    // None while no system is chosen; at the score, the last question asked.
    const std::optional<Question> &question() const { return m_question; }
    // None until the question is answered.
    const std::optional<Judgement> &judgement() const { return m_judgement; }
    const Progress &progress() const { return m_progress; }
    const Session &session() const { return m_session; }
    // The session is over and stands at its score until nextSession().
    bool atScore() const { return m_atScore; }
    // A question waits for its answer.
    bool asking() const { return m_question && !m_judgement && !m_atScore; }

private:
    void ask();

    Progress m_progress;
    Choice m_choice;
    std::unique_ptr<RandomSource> m_random;
    std::optional<Question> m_question;
    std::optional<Judgement> m_judgement;
    Session m_session;
    bool m_atScore = false;
};

} // namespace practice
