// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/question_cycle.h"

namespace practice {

void QuestionCycle::start(const Choice &choice, std::uint32_t seed)
{
    m_random = std::make_unique<RandomSource>(seed);
    choose(choice);
}

void QuestionCycle::choose(const Choice &choice)
{
    m_choice = choice;
    m_question.reset();
    nextSession();
}

void QuestionCycle::nextSession()
{
    m_session = Session(m_choice.sessionLength);
    m_atScore = false;
    ask();
}

void QuestionCycle::ask()
{
    m_judgement.reset();
    if (m_choice.systems.empty())
        m_question.reset();
    else
        m_question = NextQuestion(m_choice, m_progress, *m_random, m_question ? &*m_question : nullptr);
}

void QuestionCycle::answer(std::string_view text)
{
    if (!asking())
        return;
    m_judgement = Judge(*m_question, text);
    RecordAnswer(m_progress, m_question->pair(), m_judgement->right);
    m_session.record(m_question->system.id, m_judgement->right);
}

void QuestionCycle::next()
{
    if (!m_judgement)
        return;
    if (m_session.over()) {
        m_judgement.reset();
        m_atScore = true;
        return;
    }
    ask();
}

} // namespace practice
