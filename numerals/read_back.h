// Reads a numeral written in any of the systems the rows show, or in the
// common forms people write them in, and tells its value and its system.
//
// A text is tried against every system; blanks around it are ignored. Each
// system accepts only its own signs, so a text that mixes scripts is refused
// by all of them; two signs from other blocks belong to a system as its
// row writes it: 〇 is the zero of the counting rods, and the Pahawh Hmong
// nine ends the Manchu row's round hundreds. A text longer than any numeral
// up to the largest value (kLongestReadable characters) is refused before
// any system looks at it.
//
// Which reading comes first when systems disagree: the systems are tried in
// a fixed order, numeral signs (digits, Roman, acrophonic and hieroglyphic
// signs, counting rods, Chinese numerals) before letters and words used as
// numbers (Ionian, Hebrew, Armenian, Gothic, Aryabhata, Manchu). The first
// system that accepts the text gives the value; every system that reads the
// same value follows it, then those that read another value, each in that
// order. So Greek capitals that are an acrophonic numeral (Χ, ΗΔ) read as
// acrophonic first and as Ionian after, and a lone Pahawh Hmong nine reads as
// nine before the Manchu zero that the same sign stands for in its row.
//
// Within one system a sign that may stand for two places is read in the lower
// one: Armenian reuses its units for the ten thousands and Gothic its units
// and tens for the thousands and ten thousands, so the Armenian row's whole
// ten thousands and 142 numbers of the Gothic row (1000, 10001, ...) read as
// smaller numbers that the rows write alike. A Hebrew letter with a geresh
// is a numeral mark (ה׳ is five), so the Hebrew row's whole thousands of one
// letter (1000..9000, 10000..70000) read as their count. A capital Μ is the
// Ionian myriad sign in a text without keraia and without other capitals
// (Μ, βΜ͵αϡπδ, as the row writes them) and forty elsewhere (ΜΑʹ is 41). A
// digit after the last place sign is units: 一万五 is 10005, not the
// colloquial Chinese 15000.
//
// Signs are read in their written (logical) order: right-to-left scripts
// with their most significant sign first. Old South Arabian signs are read
// in either order.
//
// Leniencies: Roman numerals accept four repeated ones (IIII, XXXX, CCCC,
// MMMM) but no other irregular forms (no IC, IIIII or VIIII), all letters in
// one case, the apostrophe as ' ’ ʼ or ′, and thousands as letters under a
// combining overline (V̅ is 5000) before a rest below a thousand; Hebrew accepts the numeral
// without geresh or gershayim (also as ' and "), the final letters as
// 500..900, fifteen and sixteen also as יה and יו, and a blank after the
// thousands; Greek accepts any case, ϛ, ς, ϝ or στ for six, ϙ for ninety,
// the keraia as U+0374, U+02B9, an apostrophe or a prime, and the lower
// keraia as ͵ or a comma; Chinese numerals accept 零 or 〇 between places and
// 两 for two, Sino-Korean a blank after the ten thousands; Egyptian signs
// stand in any order and hieroglyph joiners are ignored; Ethiopic takes the
// hundreds in one group (፲፱፻) or several falling ones (፲፻፱፻); Braille
// may open with the number sign ⠼; Morse digits are separated by blanks or
// slashes and take . · • ∙ ⋅ for the dot and - − – — for the dash; Manchu
// words may stand with or without blanks between them. Digits of one script
// are read however many there are, leading zeros included, up to the largest
// 32-bit value (larger values are refused), and decimal digits may stand in
// groups of three after the first, separated by a blank, a thin or no-break
// space or the Arabic thousands separator (79 999, ٧٩٬٩٩٩), but not by a
// comma, which is the decimal separator in Russian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace numerals {

struct NumeralSystem {
    std::string_view id;    // unique ASCII name: the row id when it is exactly a row's writing
    std::string_view row;   // the id of the row that shows this system, empty if none does
    std::string_view label; // Russian name of the form, empty when the row's caption says it
};

struct SystemReading {
    std::int32_t value = 0;
    const NumeralSystem *system = nullptr;
};

struct ReadBack {
    std::int32_t value = 0;              // the value of the first reading
    std::vector<SystemReading> readings; // the expected reading first, see above
};

// No numeral of a value up to 79999 in any system is longer than this.
inline constexpr std::size_t kLongestReadable = 256;

// The systems in the order they are tried.
std::span<const NumeralSystem> ReadableSystems();

std::optional<ReadBack> ReadNumeral(std::u16string_view text);

} // namespace numerals
