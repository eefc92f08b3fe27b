// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/questions.h"

#include "numerals/read_back.h"
#include "numerals/readings.h"
#include "numerals/row_notes.h"
#include "numerals/standard_forms.h"
#include "practice/rules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ranges>

namespace practice {

namespace {

constexpr std::string_view kMiddleDot = "\u00B7";

// The blanks an answer may have around it and between groups of digits.
constexpr std::array<std::string_view, 5> kBlanks{" ", "\t", "\u00A0", "\u2009", "\u202F"};

// The size of the blank text opens with, 0 when it opens with none.
std::size_t LeadingBlank(std::string_view text)
{
    const auto blank = std::ranges::find_if(kBlanks, [&](std::string_view each) { return text.starts_with(each); });
    return blank == kBlanks.end() ? 0 : blank->size();
}

std::size_t TrailingBlank(std::string_view text)
{
    const auto blank = std::ranges::find_if(kBlanks, [&](std::string_view each) { return text.ends_with(each); });
    return blank == kBlanks.end() ? 0 : blank->size();
}

std::string_view Trimmed(std::string_view text)
{
    while (const std::size_t size = LeadingBlank(text))
        text.remove_prefix(size);
    while (const std::size_t size = TrailingBlank(text))
        text.remove_suffix(size);
    return text;
}

// The decimal value typed: ASCII digits, maybe in groups apart by blanks.
std::optional<int> TypedValue(std::string_view answer)
{
    std::string digits;
    for (std::string_view rest = Trimmed(answer); !rest.empty();) {
        if (rest.front() >= '0' && rest.front() <= '9') {
            digits += rest.front();
            rest.remove_prefix(1);
        } else if (const std::size_t blank = LeadingBlank(rest)) {
            rest.remove_prefix(blank);
        } else {
            return std::nullopt;
        }
    }
    constexpr std::size_t kLongest = 9;
    if (digits.empty() || digits.size() > kLongest)
        return std::nullopt;
    return std::stoi(digits);
}

// The bracket after a transcription's units: " (основание 10)".
std::string_view TranscriptionTail(std::string_view expected)
{
    const std::size_t at = expected.rfind(" (");
    return at == std::string_view::npos ? std::string_view() : expected.substr(at);
}

// A transcription as the learner may write it, made whole: the units apart
// by blanks or dots, the bracket after them with the base or the signs' name
// left out. Answers that have their own bracket stay as they are.
std::string CompletedTranscription(std::string_view answer, std::string_view expected)
{
    const std::string_view units = Trimmed(answer);
    const std::size_t ownTail = units.rfind(" (");
    const bool hasTail = ownTail != std::string_view::npos && ownTail + 2 < units.size()
                         && !(units[ownTail + 2] >= '0' && units[ownTail + 2] <= '9');
    if (hasTail)
        return std::string(units);
    std::string spaced(units);
    for (std::size_t dot = spaced.find(kMiddleDot); dot != std::string::npos; dot = spaced.find(kMiddleDot, dot))
        spaced.replace(dot, kMiddleDot.size(), " ");
    std::string whole;
    for (const auto unit : std::views::split(spaced, ' ')) {
        if (unit.empty())
            continue;
        if (!whole.empty())
            whole += kUnitSeparator;
        whole.append(unit.begin(), unit.end());
    }
    return whole + std::string(TranscriptionTail(expected));
}

// The learner's numeral as the reader is to read it.
std::string Written(const PracticeSystem &system, std::string_view answer, std::string_view expected)
{
    return WritesUnits(system.id) ? CompletedTranscription(answer, expected) : std::string(Trimmed(answer));
}

// Whether the reader reads text as n in the system of the row.
bool ReadsAs(const PracticeSystem &system, std::string_view text, int n, std::string_view expected)
{
    const auto read = numerals::ReadNumeral(numerals::Utf16(text), system.id);
    if (!read)
        return false;
    // Every row transcribed in digit values shares one reader, which reads
    // any base: the base must be the row's own.
    const bool sharedTranscription
        = !TranscriptionTail(expected).empty() && text.ends_with(TranscriptionTail(expected));
    return std::ranges::any_of(read->readings, [&](const numerals::SystemReading &reading) {
        const bool ownSystem = reading.system->row == system.id
                               || (reading.system->row.empty() && WritesUnits(system.id) && sharedTranscription);
        return ownSystem && reading.value == n;
    });
}

// Whether the answer is right, and the forms it is measured against.
Judgement Judged(const Question &question, std::string_view answer)
{
    const int n = question.number;
    const std::string numeral = NumeralText(question.system, n);
    if (question.direction == Direction::Read) {
        const std::optional<int> typed = TypedValue(answer);
        return {typed == n, std::to_string(n), {}, {}};
    }
    const std::string usual = numerals::StandardFormOf(question.system.id, question.system.convert, n).text;
    const std::string written = Written(question.system, answer, numeral);
    // The row's own numeral and the usual form count even where the reader
    // takes them for a smaller number the row writes alike (the Armenian ten
    // thousands, a Hebrew letter with a geresh).
    const bool right = written == Written(question.system, numeral, numeral) || (!usual.empty() && written == usual)
                       || ReadsAs(question.system, written, n, numeral);
    return {right, numeral, usual != numeral ? usual : std::string(), {}};
}

} // namespace

bool WritesUnits(std::string_view id)
{
    const numerals::RowNote *note = numerals::FindRowNote(id);
    return note && (note->script == numerals::Script::Transcribed || note->script == numerals::Script::HieraticPicture);
}

std::vector<PairKey> PairsOf(const Choice &choice)
{
    std::vector<PairKey> pairs;
    for (const PracticeSystem &system : choice.systems) {
        for (Direction direction : choice.directions)
            pairs.push_back({std::string(system.id), direction});
    }
    return pairs;
}

Question NextQuestion(const Choice &choice, const Progress &progress, RandomSource &random, const Question *previous)
{
    const std::vector<PairKey> pairs = PairsOf(choice);
    const PairKey &pair = ChoosePair(progress, pairs, random);
    const auto system = std::ranges::find(choice.systems, pair.system, &PracticeSystem::id);
    Question question{*system, pair.direction, 1};
    const auto range = static_cast<std::uint32_t>(std::max(choice.range, 1));
    const bool samePair = previous && previous->pair() == pair && range > 1;
    // Drawn from the other numbers of the range, shifted past the previous one.
    question.number = 1 + static_cast<int>(random.below(samePair ? range - 1 : range));
    if (samePair && question.number >= previous->number)
        ++question.number;
    return question;
}

std::string NumeralText(const PracticeSystem &system, int n)
{
    return numerals::ReadRow(system.id, system.convert, numerals::DecimalText(n), n).text;
}

bool Unanswered(std::string_view answer)
{
    return Trimmed(answer).empty();
}

Judgement Judge(const Question &question, std::string_view answer)
{
    Judgement judgement = Judged(question, answer);
    if (!judgement.right)
        judgement.rule = RuleOf(question.system.id);
    return judgement;
}

} // namespace practice
