// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/palette.h"

#include "numerals/readings.h"
#include "numerals/row_notes.h"
#include "numerals/standard_forms.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <ranges>
#include <set>

namespace practice {

namespace {

// Every number up to a thousand, each sign of a place (1..9 times a power of
// ten) and a stride through the rest, so that every sign of the range comes.
std::vector<int> SampleNumbers(int range)
{
    constexpr int kEvery = 1000;
    constexpr int kStride = 997;
    std::set<int> numbers;
    for (int n = 1; n <= std::min(range, kEvery); ++n)
        numbers.insert(n);
    for (int place = 1; place <= range; place *= 10) {
        for (int digit = 1; digit <= 9 && digit * place <= range; ++digit)
            numbers.insert(digit * place);
    }
    for (int n = kEvery; n <= range; n += kStride)
        numbers.insert(n);
    return {numbers.begin(), numbers.end()};
}

// A transcription's units: "⟨1 · 4+5⟩ (основание 10)" has 1 and 4+5.
std::vector<std::string> Units(std::string_view reading)
{
    reading = reading.substr(0, reading.rfind(" ("));
    std::vector<std::string> units;
    for (std::size_t from = 0; from <= reading.size();) {
        const std::size_t end = std::min(reading.find(kUnitSeparator, from), reading.size());
        std::string unit(reading.substr(from, end - from));
        std::erase_if(unit, [](char c) { return c == '(' || c == ')'; });
        for (std::string_view wrapper : {"⟨", "⟩"}) {
            if (const std::size_t at = unit.find(wrapper); at != std::string::npos)
                unit.erase(at, wrapper.size());
        }
        units.push_back(unit);
        from = end + kUnitSeparator.size();
    }
    return units;
}

// The signs of n's numeral, with the row's glyph code of each where the
// row's glyph text has one code per sign.
std::vector<PaletteSign> SignsOf(const PracticeSystem &system, int n)
{
    std::vector<PaletteSign> signs;
    const std::string reading = NumeralText(system, n);
    if (!system.convert) {
        for (std::string &text : WritesUnits(system.id) ? Units(reading) : numerals::CodePoints(reading))
            signs.push_back({std::move(text)});
        return signs;
    }
    const numerals::GlyphText shown = system.convert(numerals::DecimalText(n));
    const numerals::RowNote &note = *numerals::FindRowNote(system.id);
    numerals::GlyphText codes;
    // The reading leaves out a borrowed sign as it does a blank.
    std::ranges::copy_if(shown, std::back_inserter(codes),
                         [&note](char16_t code) { return code != u' ' && code != note.borrowed; });
    std::vector<std::string> texts = numerals::ReadingSigns(system.id, shown);
    // The signs that open and close a numeral, where the learner writes them
    // too (a transcription's brackets are not needed).
    const std::vector<std::string> characters = numerals::CodePoints(reading);
    const auto opening = std::size_t(note.opening);
    const auto closing = std::size_t(note.closing);
    if (!WritesUnits(system.id) && characters.size() >= opening + closing) {
        texts.insert(texts.begin(), characters.begin(), characters.begin() + std::ptrdiff_t(opening));
        texts.insert(texts.end(), characters.end() - std::ptrdiff_t(closing), characters.end());
    } else if (codes.size() >= opening + closing) {
        codes = codes.substr(opening, codes.size() - opening - closing);
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        signs.push_back({texts[i], codes.size() == texts.size() ? codes[i] : char16_t(0)});
    return signs;
}

// The one sign of n's usual written form, where it has only one: the
// cuneiform ten is written alone there, while the row adds the empty units.
std::string UsualSign(const PracticeSystem &system, int n)
{
    const std::vector<std::string> signs
        = numerals::CodePoints(numerals::StandardFormOf(system.id, system.convert, n).text);
    return signs.size() == 1 ? signs.front() : std::string();
}

} // namespace

Palette PaletteOf(const PracticeSystem &system, int range)
{
    Palette palette;
    palette.units = WritesUnits(system.id);
    std::map<std::string, std::size_t> seen;
    for (int n : SampleNumbers(range)) {
        const std::vector<PaletteSign> signs = SignsOf(system, n);
        // Signs of more than one word (the Manchu "ten one") give their words.
        for (const PaletteSign &sign : signs) {
            for (const auto word : std::views::split(sign.text, ' ')) {
                std::string text(word.begin(), word.end());
                if (!text.empty() && !seen.contains(text)) {
                    seen[text] = palette.signs.size();
                    palette.signs.push_back({text, text == sign.text ? sign.code : char16_t(0)});
                }
            }
        }
        const std::string alone = signs.size() == 1 ? signs.front().text : UsualSign(system, n);
        if (seen.contains(alone) && palette.signs[seen[alone]].number < 0)
            palette.signs[seen[alone]].number = n;
        palette.blank = palette.blank || (!palette.units && NumeralText(system, n).find(' ') != std::string::npos);
    }
    return palette;
}

} // namespace practice
