// Scripts that repeat signs whose values add up to the number.
#pragma once

#include "numerals/primitives.h"

#include <string_view>

namespace numerals {

// Those marked with a guard build nothing (an empty text) for an empty input.

// Converters that use the number read from the text.
GlyphText AncientGreekNumeral(std::u16string_view raw);
GlyphText EgyptianNumeral(std::u16string_view raw);
GlyphText HungarianRunesNumeral(std::u16string_view raw); // guard

// Converts the text afresh.
GlyphText AtticNumeral(std::u16string_view raw);          // guard

// Reads the characters typed, lowest place first.
GlyphText HimyariticNumeral(std::u16string_view raw);     // guard

} // namespace numerals
