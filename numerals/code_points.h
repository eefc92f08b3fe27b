// SPDX-License-Identifier: GPL-3.0-or-later
// The code points of a UTF-16 text, for what reads a text sign by sign.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace numerals {

// What decoding makes of a surrogate without its partner.
enum class LoneSurrogate { Refused, Replaced };

// The code points of the text; a lone surrogate makes the whole nothing
// where it is refused, or stands as U+FFFD, as Qt reads it, where replaced.
std::optional<std::u32string> CodePointsOf(std::u16string_view text, LoneSurrogate lone);

} // namespace numerals
