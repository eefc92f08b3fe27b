// SPDX-License-Identifier: GPL-3.0-or-later
// A text someone gave (an argument, a file name, an item of a list) as a
// message repeats it: every character that acts instead of showing (control
// characters, the marks and overrides of direction, other invisible format
// characters, line and paragraph separators) written as an escape such as
// \x1b or \u202e, so that it neither acts on the terminal or the message nor
// hides. The characters are those of Qt's categories Cc, Cf, Zl and Zp, so
// that the desktop's messages and the page's say the same.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace numerals {

inline constexpr std::size_t kShownCharacters = 40;

// The text escaped, UTF-8; a lone surrogate shows as U+FFFD.
std::string EscapedText(std::u16string_view text);
// Escaped, and cut after kShownCharacters characters with "…"; a file name
// is shown whole, as the reader needs all of it.
std::string ShownText(std::u16string_view text);

// The text without the spaces at either end, as Qt's QString::trimmed takes them.
std::u16string_view TrimmedText(std::u16string_view text);

} // namespace numerals
