// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerals/given_text.h"

#include "numerals/code_points.h"
#include "numerals/readings.h"

#include <algorithm>
#include <cstdio>
#include <span>

namespace numerals {

namespace {

struct Span {
    char32_t first;
    char32_t last;
};

// Unicode's format characters (Cf), as Qt 6 knows them.
constexpr Span kFormatCharacters[] = {
    {0xAD, 0xAD},       {0x600, 0x605},     {0x61C, 0x61C},     {0x6DD, 0x6DD},     {0x70F, 0x70F},
    {0x890, 0x891},     {0x8E2, 0x8E2},     {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x13438}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

// The characters QChar::isSpace takes: the separators and the white controls.
constexpr Span kSpaces[] = {
    {0x9, 0xD},       {0x20, 0x20},     {0x85, 0x85},     {0xA0, 0xA0},     {0x1680, 0x1680},
    {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

bool In(std::span<const Span> spans, char32_t c)
{
    return std::ranges::any_of(spans, [c](const Span &span) { return c >= span.first && c <= span.last; });
}

bool Acts(char32_t c)
{
    const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
    const bool separator = c == 0x2028 || c == 0x2029;
    return control || separator || In(kFormatCharacters, c);
}

std::string Escape(char32_t c)
{
    char escape[12];
    if (c < 0x100)
        std::snprintf(escape, sizeof escape, "\\x%02x", unsigned(c));
    else if (c < 0x10000)
        std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(c));
    else
        std::snprintf(escape, sizeof escape, "\\U%08x", unsigned(c));
    return escape;
}

std::string Escaped(std::u32string_view points)
{
    std::string shown;
    for (const char32_t c : points) {
        if (Acts(c))
            shown += Escape(c);
        else
            AppendUtf8(shown, c);
    }
    return shown;
}

} // namespace

std::string EscapedText(std::u16string_view text)
{
    return Escaped(*CodePointsOf(text, LoneSurrogate::Replaced));
}

std::string ShownText(std::u16string_view text)
{
    const std::u32string points = *CodePointsOf(text, LoneSurrogate::Replaced);
    if (points.size() <= kShownCharacters)
        return Escaped(points);
    return Escaped(std::u32string_view(points).substr(0, kShownCharacters)) + "…";
}

std::u16string_view TrimmedText(std::u16string_view text)
{
    while (!text.empty() && In(kSpaces, text.front()))
        text.remove_prefix(1);
    while (!text.empty() && In(kSpaces, text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace numerals
