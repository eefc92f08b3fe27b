// SPDX-License-Identifier: GPL-3.0-or-later
// The rule a system writes its numbers by, in a sentence, for a wrong
// answer to name: subtraction in the Roman numerals, the place value of the
// positional systems, the places one after another in the additive and
// alphabetic ones. In the reader's language (numerals/translate.h).
#pragma once

#include <string>
#include <string_view>

namespace practice {

// Empty for an unknown id.
std::string RuleOf(std::string_view id);

} // namespace practice
