// Scripts with a separate series of signs for every decimal place, some with
// a multiplier sign before a place sign.
#pragma once

#include "numerals/primitives.h"

#include <string_view>

namespace numerals {

// Converters that use the number read from the text.
GlyphText AmharicNumeral(std::u16string_view raw);
GlyphText SanskritNumeral(std::u16string_view raw);
GlyphText ArmenianNumeral(std::u16string_view raw);

// Converters that convert the text afresh; those marked with a guard build
// nothing (an empty text) for an empty input.
GlyphText KanjiNumeral(std::u16string_view raw);    // guard
GlyphText IonianNumeral(std::u16string_view raw);
GlyphText HebrewNumeral(std::u16string_view raw);
GlyphText ManchuNumeral(std::u16string_view raw);   // guard
GlyphText GothicNumeral(std::u16string_view raw);   // guard
GlyphText SuzhouNumeral(std::u16string_view raw);   // guard

} // namespace numerals
