// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/progress_text.h"

#include "rows/row_table.h"

#include <charconv>
#include <vector>

namespace web {

using practice::Direction;

namespace {

// Converts the learner's progress to tab-separated lines and back. Reading splits the text into
// lines and each line into five fields, checks them, and returns nothing at all if one line fails,
// so the caller never gets part of a record. An empty text is valid and gives an empty progress.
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
    if (error != std::errc() || end != text.data() + text.size() || n < 0)
        return std::nullopt;
    return n;
}

} // namespace

std::string ProgressText(const practice::Progress &progress)
{
    std::string text;
    // ProgressFromText() reads the fields by position, so a change of order here must be made
    // there too.
    for (const auto &[pair, record] : progress) {
        text += pair.system + '\t' + (pair.direction == Direction::Read ? "read" : "write") + '\t'
                + std::to_string(record.box) + '\t' + std::to_string(record.right) + '\t' + std::to_string(record.wrong)
                + '\n';
    }
    return text;
}

std::optional<practice::Progress> ProgressFromText(std::string_view text)
{
    practice::Progress loaded;
    for (const std::string_view line : Split(text, '\n')) {
        if (line.empty())
            continue;
        const std::vector<std::string_view> fields = Split(line, '\t');
        // The number of fields is tested first, because the tests after it read them by index.
        if (fields.size() != 5 || !rows::FindRowById(fields[0]) || (fields[1] != "read" && fields[1] != "write"))
            return std::nullopt;
        const std::optional<int> box = Count(fields[2]);
        const std::optional<int> right = Count(fields[3]);
        const std::optional<int> wrong = Count(fields[4]);
        // Boxes run from 1 to kBoxes, while either count may be 0.
        if (!box || *box < 1 || *box > practice::kBoxes || !right || !wrong)
            return std::nullopt;
        // If a pair stands in two lines, the later one wins.
        loaded[{std::string(fields[0]), fields[1] == "read" ? Direction::Read : Direction::Write}]
            = {*box, *right, *wrong};
    }
    return loaded;
}

} // namespace web
