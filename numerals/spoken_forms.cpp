// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerals/spoken_forms.h"

#include "numerals/explanations.h"
#include "numerals/readings.h"
#include "numerals/row_notes.h"
#include "numerals/translate.h"

#include <algorithm>
#include <vector>

namespace numerals {

namespace {

// Builds the spoken text of a row either from its written reading or from its breakdown terms.
// SpokenForm looks up the note and the reading and then picks one path: transcribed and Morse rows
// are parsed back out of the reading string, other rows are worded from their terms, or from the
// typed characters when there are no terms. Each path collects a list of words, which the digit
// and Morse paths pass through Counted to shorten runs before Joined adds the separators. The
// functions share no state, but the parsers depend on the exact marks in the strings they receive,
// such as "×", " · " and "+".
enum class Plural { One, Few, Many };

// The Russian forms after a count; a translation keeps one text per form.
Plural PluralOf(int count)
{
    // 1, 21 and 101 take this form; 11 and 111 do not and fall through to Many.
    if (count % 10 == 1 && count % 100 != 11)
        return Plural::One;
    // 2 to 4, 22 and 103 pass, while 12 to 14 and 112 are kept out by the last two digits.
    if (count % 10 >= 2 && count % 10 <= 4 && (count % 100 < 12 || count % 100 > 14))
        return Plural::Few;
    return Plural::Many;
}

std::string Joined(const std::vector<std::string> &parts, std::string_view between)
{
    std::string text;
    // The separator depends on the text so far being empty, so empty parts at the front leave no
    // stray separator behind them.
    for (const std::string &part : parts)
        text += (text.empty() ? "" : std::string(between)) + part;
    return text;
}

// Runs of three or more equal words said once with their count: "0, 6 раз".
std::vector<std::string> Counted(const std::vector<std::string> &words)
{
    std::vector<std::string> spoken;
    for (std::size_t i = 0; i < words.size();) {
        std::size_t end = i;
        while (end < words.size() && words[end] == words[i])
            ++end;
        const int count = int(end - i);
        // A run of one or two is copied word by word: 1, 0, 0 stays as it is, while 1, 0, 0, 0
        // becomes "1" and "0, 3 раза".
        if (count < 3) {
            spoken.insert(spoken.end(), words.begin() + std::ptrdiff_t(i), words.begin() + std::ptrdiff_t(end));
        } else {
            const std::string times = std::to_string(count);
            if (PluralOf(count) == Plural::Few)
                spoken.push_back(Filled(Translated("SpokenForm", "%1, %2 раза"), {words[i], times}));
            else
                spoken.push_back(Filled(Translated("SpokenForm", "%1, %2 раз"), {words[i], times}));
        }
        i = end;
    }
    return spoken;
}

// A character typed that is not a digit, which the row shows as itself.
std::string StraySign(std::string_view sign)
{
    return Filled(Translated("SpokenForm", "знак %1"), {sign});
}

std::string DigitWord(std::string_view token)
{
    // all_of is true for an empty range, so the test for empty is what keeps an empty token from
    // passing as a number.
    if (!token.empty() && std::ranges::all_of(token, [](char c) { return c >= '0' && c <= '9'; }))
        return std::string(token);
    return StraySign(token);
}

// "9×10²" → "9", "5×360" → "5", "1000" → "1000".
std::string_view Multiplier(std::string_view worth)
{
    // Without "×", find gives npos and substr keeps the whole text. The result is a view into
    // worth, so the caller's string must outlive it.
    return worth.substr(0, worth.find("×"));
}

// "5×360" → "5 по 360"; a worth without a place is the units.
std::string PlaceWords(std::string_view worth)
{
    const std::size_t times = worth.find("×");
    if (times == std::string_view::npos)
        return std::string(worth);
    // "×" takes more than one byte in UTF-8, so the skip uses its size and not 1.
    return Filled(Translated("SpokenForm", "%1 по %2"),
                  {worth.substr(0, times), worth.substr(times + std::string_view("×").size())});
}

std::string WithBase(std::string spoken, int base)
{
    if (base == 10)
        return spoken;
    return spoken + ", " + Filled(Translated("SpokenForm", "по основанию %1"), {std::to_string(base)});
}

// A term of equal signs said as their count and the worth of one ("9 знаков
// по 100"); any other term by its value.
std::string AdditiveWords(const BreakdownTerm &term)
{
    const int count = int(term.signs.size());
    // The worth must start with a decimal number, since stoi throws otherwise.
    const int worth = std::stoi(std::string(Multiplier(term.worth)));
    // The count test comes first, so a term with no signs is never equal and the remainder below
    // cannot divide by zero.
    const bool equal
        = count >= 2 && std::ranges::all_of(term.signs, [&](const std::string &s) { return s == term.signs[0]; });
    // Nine equal signs worth 900 divide evenly and give 100 each; a worth that does not divide is
    // said whole.
    if (!equal || worth % count != 0)
        return term.worth;
    const std::string counted = std::to_string(count);
    const std::string each = std::to_string(worth / count);
    switch (PluralOf(count)) {
    case Plural::One:
        return Filled(Translated("SpokenForm", "%1 знак по %2"), {counted, each});
    case Plural::Few:
        return Filled(Translated("SpokenForm", "%1 знака по %2"), {counted, each});
    case Plural::Many:
        break;
    }
    return Filled(Translated("SpokenForm", "%1 знаков по %2"), {counted, each});
}

std::vector<std::string> Split(std::string_view text, std::string_view between)
{
    // The result has at least one part, an empty one for empty text. The separator must not be
    // empty, or start would never advance.
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(between, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + between.size();
    }
}

// "0 · 1 · 4+5 (основание 10)": the values written out, the brackets and
// the base left to the words.
std::string TranscriptionWords(const RowNote &note, std::string_view reading)
{
    const std::string &suffix = BaseSuffix(note.base);
    // The suffix goes before the brackets, because a closing bracket can be matched only once it
    // stands at the very end.
    if (reading.ends_with(suffix))
        reading.remove_suffix(suffix.size());
    for (std::string_view bracket : {"(", ")", "⟨", "⟩"}) {
        if (reading.starts_with(bracket))
            reading.remove_prefix(bracket.size());
        if (reading.ends_with(bracket))
            reading.remove_suffix(bracket.size());
    }
    std::vector<std::string> words;
    // "0 · 1 · 4+5" splits into three tokens, and the last splits again into summands, giving "0,
    // 1, 4 плюс 5".
    for (const std::string &token : Split(reading, " · ")) {
        std::vector<std::string> summands;
        for (const std::string &summand : Split(token, "+"))
            summands.push_back(DigitWord(summand));
        words.push_back(Joined(summands, Translated("SpokenForm", " плюс ")));
    }
    return WithBase(Joined(Counted(words), ", "), note.base);
}

// Marks of one kind in a row of Morse: "точка", "3 точки", "4 тире".
std::string MarksWords(const std::string &mark, int count)
{
    const std::string counted = std::to_string(count);
    // "тире" does not change its form after a count, so one counted text serves, unlike the dots
    // below.
    if (mark == "−")
        return count == 1 ? Translated("SpokenForm", "тире") : Filled(Translated("SpokenForm", "%1 тире"), {counted});
    if (mark != "·")
        return count == 1 ? mark : Filled(Translated("SpokenForm", "%1, %2 раза"), {mark, counted});
    if (count == 1)
        return Translated("SpokenForm", "точка");
    if (PluralOf(count) == Plural::Few)
        return Filled(Translated("SpokenForm", "%1 точки"), {counted});
    return Filled(Translated("SpokenForm", "%1 точек"), {counted});
}

// "·−−−− −−−−·": each digit and its marks, "1, точка, 4 тире. 9, 4 тире, точка".
std::string MorseWords(std::string_view reading, std::u16string_view typed)
{
    std::vector<std::string> digits;
    // Codes and typed characters are paired by position, so next advances once per code, whether
    // or not the character is a digit.
    std::size_t next = 0;
    for (const std::string &code : Split(reading, " ")) {
        std::vector<std::string> marks;
        for (const std::string &mark : CodePoints(code)) {
            // A stray mark is already worded here, so MarksWords passes it on unchanged when it
            // stands alone.
            marks.push_back(mark == "·" || mark == "−" ? mark : StraySign(mark));
        }
        std::vector<std::string> runs;
        for (std::size_t i = 0; i < marks.size();) {
            std::size_t end = i;
            while (end < marks.size() && marks[end] == marks[i])
                ++end;
            runs.push_back(MarksWords(marks[i], int(end - i)));
            i = end;
        }
        const bool digit = next < typed.size() && typed[next] >= u'0' && typed[next] <= u'9';
        std::string words = Joined(runs, ", ");
        if (digit)
            words = std::string(1, char(typed[next])) + ", " + words;
        digits.push_back(words);
        ++next;
    }
    // Full stops separate the digits because commas already separate the marks within one. Three
    // typed zeros collapse to "0, 5 тире, 3 раза".
    return Joined(Counted(digits), ". ");
}

std::string TermWords(const RowNote &note, const std::vector<BreakdownTerm> &terms)
{
    std::vector<std::string> words;
    for (const BreakdownTerm &term : terms) {
        switch (note.breakdown) {
        case Breakdown::Roman: {
            std::string letters = Joined(term.signs, "");
            // An apostrophe among the signs becomes a blank, so that no punctuation reaches the
            // speech.
            std::ranges::replace(letters, '\'', ' ');
            words.push_back(letters + " " + term.worth);
            break;
        }
        case Breakdown::TypedDigits:
        case Breakdown::DigitCodes:
        case Breakdown::ValueDigits:
            // The power is dropped, as the order of the digits already tells the place: "9×10²" is
            // said as "9".
            words.emplace_back(Multiplier(term.worth));
            break;
        case Breakdown::LongCount:
        case Breakdown::Sexagesimal:
            words.push_back(PlaceWords(term.worth));
            break;
        case Breakdown::DecimalPlaces:
        case Breakdown::LowestPlaceFirst:
            words.push_back(AdditiveWords(term));
            break;
        }
    }
    const bool digits = note.breakdown == Breakdown::TypedDigits || note.breakdown == Breakdown::DigitCodes
                        || note.breakdown == Breakdown::ValueDigits;
    // Additive and place terms carry their own worth, so they are neither counted as runs nor
    // followed by the base.
    if (!digits)
        return Joined(words, ", ");
    return WithBase(Joined(Counted(words), ", "), note.base);
}

// A row that shows the characters typed, not only the number's digits:
// each sign by the character it stands for.
std::string TypedWords(const RowNote &note, std::u16string_view raw)
{
    std::vector<std::string> words;
    for (char16_t c : raw) {
        std::string sign;
        AppendUtf8(sign, c);
        words.push_back(DigitWord(sign));
    }
    return WithBase(Joined(Counted(words), ", "), note.base);
}

} // namespace

std::string SpokenForm(std::string_view id, Converter convert, std::u16string_view raw, int n)
{
    const RowNote *note = FindRowNote(id);
    const std::string reading = ReadRow(id, convert, raw, n).text;
    // This test precedes every use of the note, and the paths below may rely on a reading that is
    // not empty.
    if (!note || reading.empty())
        return Translated("SpokenForm", "нет знаков");
    if (note->script == Script::Transcribed)
        return TranscriptionWords(*note, reading);
    if (note->script == Script::Morse)
        return MorseWords(reading, raw);
    const std::vector<BreakdownTerm> terms = BreakdownTerms(id, convert, raw, n);
    // With no terms to word, the typed characters are said one by one, and those that are not
    // digits as signs.
    if (terms.empty())
        return TypedWords(*note, raw);
    return TermWords(*note, terms);
}

} // namespace numerals
