// SPDX-License-Identifier: GPL-3.0-or-later
#include "rows/row_readings.h"

#include "numerals/explanations.h"
#include "numerals/input_rules.h"
#include "numerals/standard_forms.h"
#include "numerals/translate.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace rows {

namespace {

// The rows painted ahead of the text refresh stop where their own input
// rules do (a text of seven characters or more): they keep the picture drawn
// before, and there is none on a fresh window.
bool DrawsNothing(const RowSpec &row, std::u16string_view raw)
{
    return row.refresh == RefreshPass::AheadOfText
           && numerals::CheckPictureInput(raw).action != numerals::InputAction::Draw;
}

// Latin capitals and small letters with a Cyrillic look-alike, and that look-alike in UTF-8.
constexpr std::pair<char, std::string_view> kLookAlikes[] = {
    {'A', "А"}, {'B', "В"}, {'C', "С"}, {'E', "Е"}, {'H', "Н"}, {'K', "К"}, {'M', "М"}, {'O', "О"}, {'P', "Р"},
    {'T', "Т"}, {'X', "Х"}, {'a', "а"}, {'c', "с"}, {'e', "е"}, {'o', "о"}, {'p', "р"}, {'x', "х"}, {'y', "у"},
};

// Cyrillic letters take two bytes in UTF-8, both with the high bit set.
bool HasCyrillic(std::string_view word)
{
    return std::ranges::any_of(word, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::string CyrillicWord(std::string_view word)
{
    std::string spelled;
    for (char c : word) {
        const auto lookAlike = std::ranges::find(kLookAlikes, c, &std::pair<char, std::string_view>::first);
        if (lookAlike == std::end(kLookAlikes))
            spelled += c;
        else
            spelled += lookAlike->second;
    }
    return spelled;
}

// Found once per row: a table of every number reads each row 80 000 times.
const numerals::RowSigns &SignsOf(const RowSpec &row)
{
    static const std::vector<const numerals::RowSigns *> signs = [] {
        std::vector<const numerals::RowSigns *> rows;
        for (const RowSpec &each : Rows())
            rows.push_back(&numerals::SignsOfRow(each.id));
        return rows;
    }();
    return *signs[std::size_t(&row - Rows().data())];
}

} // namespace

numerals::Reading ReadingOf(const RowSpec &row, const numerals::BoxText &box, int n)
{
    if (row.kind == RowKind::PaintBox) {
        if (DrawsNothing(row, box.raw))
            return {"", numerals::ReadPicture(row.id, 0).encoded};
        return numerals::ReadPicture(row.id, n);
    }
    return numerals::ReadRow(SignsOf(row), row.convert, box, n);
}

std::string ExplanationOf(const RowSpec &row, std::u16string_view raw, int n)
{
    return numerals::Explanation(row.id, row.convert, raw, n);
}

const std::vector<const RowSpec *> &RowsInWindowOrder()
{
    static const std::vector<const RowSpec *> ordered = [] {
        std::vector<const RowSpec *> rows;
        for (const RowSpec &row : Rows())
            rows.push_back(&row);
        std::ranges::sort(rows, {}, [](const RowSpec *row) {
            return std::tuple(row->place.tab, int(row->place.column), row->place.pos);
        });
        return rows;
    }();
    return ordered;
}

std::string CyrillicCaption(std::string_view caption)
{
    std::string spoken;
    std::size_t start = 0;
    while (start <= caption.size()) {
        const std::size_t end = std::min(caption.find(' ', start), caption.size());
        const std::string_view word = caption.substr(start, end - start);
        spoken += HasCyrillic(word) ? CyrillicWord(word) : std::string(word);
        if (end < caption.size())
            spoken += ' ';
        start = end + 1;
    }
    return spoken;
}

const numerals::RowNote &NoteOf(const RowSpec &row)
{
    // Every row has its note (numerals/row_notes.cpp).
    return *numerals::FindRowNote(row.id);
}

std::string WindowCaption(const RowSpec &row)
{
    return numerals::FromTable("RowCaption", row.caption);
}

const std::string &OutsideCaption(const RowSpec &row)
{
    // Made once per row and translator: a table of every number asks for each caption 80 000 times.
    static std::vector<std::string> captions;
    static unsigned madeFor = 0;
    if (captions.empty() || madeFor != numerals::TranslatorGeneration()) {
        captions.clear();
        madeFor = numerals::TranslatorGeneration();
        for (const RowSpec &each : Rows()) {
            std::string caption
                = *each.name ? numerals::FromTable("RowCaption", each.name) : CyrillicCaption(WindowCaption(each));
            caption.erase(caption.find_last_not_of(' ') + 1);
            captions.push_back(std::move(caption));
        }
    }
    return captions[std::size_t(&row - Rows().data())];
}

namespace {

// Whether the row's system has a standard form at all, asked once per row:
// a table of every number asks 80 000 times for each row, most have none.
bool HasStandardForm(const RowSpec &row)
{
    static const std::vector<bool> has = [] {
        std::vector<bool> rows;
        for (const RowSpec &each : Rows())
            rows.push_back(numerals::HasStandardForms(each.id));
        return rows;
    }();
    return has[std::size_t(&row - Rows().data())];
}

} // namespace

std::string StandardFormBeside(const RowSpec &row, std::string_view reading, int n)
{
    if (!HasStandardForm(row))
        return {};
    std::string standard = numerals::StandardFormOf(row.id, row.convert, n).text;
    if (standard == reading)
        return {};
    return standard;
}

std::string CopyAllText(std::u16string_view raw, int n)
{
    std::string text;
    const numerals::BoxText box(raw);
    for (const RowSpec *row : RowsInWindowOrder())
        text.append(OutsideCaption(*row)).append("\t").append(ReadingOf(*row, box, n).text).append("\n");
    return text;
}

} // namespace rows
