// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/translation_table.h"

#include "numerals/translate.h"

#include <map>
#include <string>
#include <utility>

namespace web {

namespace {

// Holds translations by context and source text, filled by UseTranslationTable() and read by
// Lookup(), which falls back to the source text.
std::map<std::pair<std::string, std::string>, std::string> g_table;

std::string Lookup(const char *context, const char *text)
{
    const auto found = g_table.find({context, text});
    return found == g_table.end() ? std::string(text) : found->second;
}

} // namespace

void UseTranslationTable(std::string_view records)
{
    g_table.clear();
    std::string_view fields[3];
    for (int field = 0; !records.empty();) {
        const std::size_t end = records.find('\0');
        // A field without its closing zero byte is dropped, and with it the unfinished record.
        if (end == std::string_view::npos)
            break;
        fields[field] = records.substr(0, end);
        records.remove_prefix(end + 1);
        if (++field == 3) {
            // Copied, since the fields are only views into records.
            g_table[{std::string(fields[0]), std::string(fields[1])}] = std::string(fields[2]);
            field = 0;
        }
    }
    numerals::SetTranslator(g_table.empty() ? nullptr : &Lookup);
}

} // namespace web
