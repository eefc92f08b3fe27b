// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerals/code_points.h"

namespace numerals {

std::optional<std::u32string> CodePointsOf(std::u16string_view text, LoneSurrogate lone)
{
    std::u32string points;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            points.push_back(0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(text[++i]) - 0xDC00));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            if (lone == LoneSurrogate::Refused)
                return std::nullopt;
            points.push_back(U'\uFFFD');
        } else {
            points.push_back(c);
        }
    }
    return points;
}

} // namespace numerals
