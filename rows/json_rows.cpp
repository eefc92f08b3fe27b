// SPDX-License-Identifier: GPL-3.0-or-later
#include "rows/json_rows.h"

#include "numerals/primitives.h"
#include "rows/row_readings.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>
using rows::ReadingOf;
using rows::RowsInWindowOrder;
using rows::RowSpec;
using rows::StandardFormBeside;

namespace rows {

namespace {

// The bytes that JSON strings escape, by value: looked up once per byte of every reading.
constexpr std::array<bool, 256> kEscaped = [] {
    std::array<bool, 256> escaped{};
    for (std::size_t c = 0; c < 0x20; ++c)
        escaped[c] = true;
    escaped['"'] = escaped['\\'] = true;
    return escaped;
}();

bool NeedsEscape(char c)
{
    return kEscaped[static_cast<unsigned char>(c)];
}

// Whether any byte of a word of eight is a control character, a quote or a
// backslash; a table of every number escapes some hundred megabytes of
// readings, and nearly all of them need nothing.
bool WordNeedsEscape(std::uint64_t word)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    // A byte's high bit survives these only where the byte is below the bound.
    const auto anyBelow
        = [](std::uint64_t bytes, std::uint64_t bound) { return (bytes - kOnes * bound) & ~bytes & kHighBits; };
    return anyBelow(word, 0x20) | anyBelow(word ^ (kOnes * '"'), 1) | anyBelow(word ^ (kOnes * '\\'), 1);
}

// Where the first byte to escape is, or the size when there is none.
std::size_t FirstToEscape(std::string_view text)
{
    std::size_t i = 0;
    for (std::uint64_t word = 0; i + sizeof word <= text.size(); i += sizeof word) {
        std::memcpy(&word, text.data() + i, sizeof word);
        if (WordNeedsEscape(word))
            break;
    }
    while (i < text.size() && !NeedsEscape(text[i]))
        ++i;
    return i;
}

void AppendJsonString(std::string &out, std::string_view text)
{
    out += '"';
    while (!text.empty()) {
        // Runs without a character to escape go in whole.
        const std::size_t run = FirstToEscape(text);
        out.append(text.substr(0, run));
        if (run == text.size())
            break;
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(static_cast<unsigned char>(text[run])));
        out += escaped;
        text.remove_prefix(run + 1);
    }
    out += '"';
}

// An empty text stands for no value.
void AppendJsonStringOrNull(std::string &out, std::string_view text)
{
    if (text.empty())
        out += "null";
    else
        AppendJsonString(out, text);
}

// What every number's JSON says of each row before its reading, made once:
// a table of every number would write it 80 000 times.
const std::vector<std::string> &JsonRowHeads()
{
    static const std::vector<std::string> heads = [] {
        std::vector<std::string> made;
        for (const RowSpec *row : RowsInWindowOrder()) {
            std::string head = "{\"id\": ";
            AppendJsonString(head, row->id);
            head += ", \"control\": ";
            AppendJsonString(head, row->control);
            head += ", \"caption\": ";
            AppendJsonString(head, OutsideCaption(*row));
            head += ", \"window_caption\": ";
            AppendJsonString(head, WindowCaption(*row));
            head += ", \"reading\": ";
            made.push_back(std::move(head));
        }
        return made;
    }();
    return heads;
}

} // namespace

void AppendJsonNumber(std::string &out, std::string_view input, std::u16string_view raw, int n)
{
    const std::vector<const RowSpec *> &rows = RowsInWindowOrder();
    const std::vector<std::string> &heads = JsonRowHeads();
    out += "{\"input\": ";
    AppendJsonString(out, input);
    out.append(", \"value\": ").append(std::to_string(n)).append(", \"rows\": [");
    const numerals::BoxText box(raw);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const numerals::Reading reading = ReadingOf(*rows[i], box, n);
        if (i > 0)
            out += ", ";
        out += heads[i];
        AppendJsonString(out, reading.text);
        out += reading.encoded ? ", \"encoded\": true" : ", \"encoded\": false";
        out += ", \"standard\": ";
        AppendJsonStringOrNull(out, StandardFormBeside(*rows[i], reading.text, n));
        out += '}';
    }
    out += "]}\n";
}

} // namespace rows
