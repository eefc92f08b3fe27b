// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/practice_session.h"

#include "rows/row_table.h"

#include <charconv>
#include <vector>

namespace web {

using practice::Direction;

namespace {

// Runs rounds of question and answer and turns the learner's record into text and back. start()
// draws the first question, answer() judges it and updates m_progress, and next() draws another
// from that updated progress; answer() and next() do nothing when called out of turn. A new
// start() replaces the choice and the random source but keeps m_progress.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

std::optional<int> Count(std::string_view text)
{
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole field must be a number: "12a", an empty field, a negative or one too large for int
    // gives nothing.
    if (error != std::errc() || end != text.data() + text.size() || n < 0)
        return std::nullopt;
    return n;
}

} // namespace

void PracticeSession::start(const practice::Choice &choice, std::uint32_t seed)
{
    m_random = std::make_unique<practice::RandomSource>(seed);
    m_choice = choice;
    m_question.reset();
    ask();
}

void PracticeSession::ask()
{
    m_judgement.reset();
    // With no systems chosen there is no question, and answer() and next() then have no effect.
    if (m_choice.systems.empty())
        m_question.reset();
    else
        m_question = practice::NextQuestion(m_choice, m_progress, *m_random, m_question ? &*m_question : nullptr);
}

void PracticeSession::answer(std::string_view text)
{
    // A second answer to the same question would be counted twice in m_progress.
    if (!m_question || m_judgement)
        return;
    m_judgement = practice::Judge(*m_question, text);
    practice::RecordAnswer(m_progress, m_question->pair(), m_judgement->right);
}

void PracticeSession::next()
{
    if (m_judgement)
        ask();
}

std::string PracticeSession::progressText() const
{
    std::string text;
    for (const auto &[pair, record] : m_progress) {
        text += pair.system + '\t' + (pair.direction == Direction::Read ? "read" : "write") + '\t'
                + std::to_string(record.box) + '\t' + std::to_string(record.right) + '\t' + std::to_string(record.wrong)
                + '\n';
    }
    return text;
}

bool PracticeSession::loadProgress(std::string_view text)
{
    m_progress.clear();
    // Lines gather here, so a bad line late in the text leaves m_progress empty, not half filled.
    practice::Progress loaded;
    for (const std::string_view line : Split(text, '\n')) {
        // The newline that ends the last line makes Split() return one empty part more.
        if (line.empty())
            continue;
        const std::vector<std::string_view> fields = Split(line, '\t');
        if (fields.size() != 5 || !rows::FindRowById(fields[0]) || (fields[1] != "read" && fields[1] != "write"))
            return false;
        const std::optional<int> box = Count(fields[2]);
        const std::optional<int> right = Count(fields[3]);
        const std::optional<int> wrong = Count(fields[4]);
        if (!box || *box < 1 || *box > practice::kBoxes || !right || !wrong)
            return false;
        loaded[{std::string(fields[0]), fields[1] == "read" ? Direction::Read : Direction::Write}]
            = {*box, *right, *wrong};
    }
    m_progress = std::move(loaded);
    return true;
}

} // namespace web
