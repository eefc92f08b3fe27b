// SPDX-License-Identifier: GPL-3.0-or-later
// Hebrew numbers below a thousand whose letters in the usual order would
// spell a word of ill omen (murder, demon, destruction): they are written in
// another order. Shared by the standard form, which writes them so, and the
// reader, which reads them.
#pragma once

#include <array>
#include <string_view>

namespace numerals {

struct ReorderedHebrew {
    int value;
    std::u32string_view letters;
};

inline constexpr std::array<ReorderedHebrew, 5> kReorderedHebrew{{
    {298, U"רחצ"},
    {304, U"דש"},
    {344, U"שדמ"},
    {698, U"תרחצ"},
    {744, U"תשדמ"},
}};

// Numbers whose letters in the usual order spell evil (רע) or hunger (רעב):
// many write them turned round, as the reader takes them too; the usual
// form, like ICU, keeps the usual order.
inline constexpr std::array<ReorderedHebrew, 6> kTraditionallyReorderedHebrew{{
    {270, U"ער"},
    {272, U"ערב"},
    {275, U"ערה"},
    {670, U"תער"},
    {672, U"תערב"},
    {675, U"תערה"},
}};

} // namespace numerals
