// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a numeral written in any of the systems the rows show, or in the
// common forms people write them in, and tells its value and its system.
//
// A text is tried against every system; blanks around it are ignored. Each
// system accepts only its own signs, so a text that mixes scripts is refused
// by all of them; a few signs from other blocks belong to a system as its
// row writes it: 〇 is the zero of the counting rods, the Pahawh Hmong nine
// that the Manchu row draws for zero and after round hundreds is read there
// too (though its reading leaves it out), 一二三 are Suzhou digits among 〡〢〣,
// and [10000] is the Old South Arabian ten thousand, which has no code point.
// A text longer than any numeral up to the largest value (kLongestReadable
// characters) is refused before any system looks at it. A sign, a minus or a
// hexadecimal mark is no numeral: +١٢ is refused, not read as 12.
//
// Rows whose signs have no code point are read in their transcription: the
// digits as decimal numbers apart by " · ", maybe enclosed in ⟨…⟩ or (…),
// then " (основание B)" for the base B from 2 to 25, a digit 6..9 also as
// 1+5..4+5 (one system for all these rows); the hieratic signs named by their
// values, most valuable first, ten thousands as N×10000, then
// " (иератические знаки)"; these closings are read in the reader's language
// too (numerals/translate.h). Postal bars are five places of ▮ or ▯ per decimal
// digit, digits apart by a blank; cuneiform places count sixties, apart by a
// blank, each an optional tens sign and an optional units or zero sign.
//
// Which reading comes first when systems disagree: given a preferred row,
// the readings of its systems come first and give the value, so a text copied
// from a row reads back in that row's system. Otherwise the systems are tried
// in a fixed order, numeral signs (digits, Roman, acrophonic and
// hieroglyphic signs, counting rods, Chinese numerals) before letters and
// words used as numbers (Ionian, Hebrew, Armenian, Gothic, Aryabhata,
// Manchu). The first system that accepts the text gives the value; every
// system that reads the same value follows it, then those that read another
// value, each in that order. So Greek capitals that are an acrophonic numeral
// (Χ, ΗΔ) read as acrophonic first and as Ionian after, and a lone Pahawh
// Hmong nine reads as nine before the Manchu zero that the same sign stands
// for in its row. Maya numerals read both as the calendar's day count
// (places worth 1, 20, 360, 7200; the second place goes to 17 only) and in
// plain base 20: the day count first from three places on, as the Maya row
// always writes, plain base 20 first below that.
//
// Within one system a sign that may stand for two places is read in the lower
// one first, and every other value the row writes alike follows it, in the
// same system: Armenian reuses its units for the ten thousands unless they
// bear an overline (Դ̅ is 40000), and Gothic its units and tens for the
// thousands and ten thousands, so Ա reads as 1, then 10000, and 𐌹𐌰 as 11,
// then 10001 and 11000; the last cuneiform place counts units, so 𒁹, which
// the old notation writes for sixty too, reads as one (the row writes 𒁹 𒑲).
// A Hebrew letter with a geresh is a numeral mark (ה׳ is five), so the
// Hebrew row's whole thousands of one letter (1000..9000, 10000..70000) read
// as their count, then as the thousands the row means; with a second geresh
// they are thousands (ה׳׳ is 5000). A units
// letter before a Greek Μ or μ counts myriads (ΖΜ ͵ΘϠϞΘ´ is 79999), and so
// does a capital Μ alone in a text without keraia and without other capitals
// (Μ, as the row writes it); elsewhere Μ is forty (ΜΑʹ is 41). A digit after
// the last place sign is units: 一万五 is 10005, not the colloquial Chinese
// 15000.
//
// Signs are read in their written (logical) order: right-to-left scripts
// with their most significant sign first. Old South Arabian signs are read
// in either order.
//
// Leniencies: Roman numerals accept four repeated ones (IIII, XXXX, CCCC,
// MMMM) but no other irregular forms (no IC, IIIII or VIIII), all letters in
// one case, N alone for zero, the apostrophe as ' ’ ʼ or ′, and thousands as
// letters under a combining overline (V̅ is 5000) before a rest below a
// thousand, or as the signs ↁ ↂ ↇ among the letters (ↂↇↁMCCCLXXII); the
// acrophonic numerals take the Attic fives 𐅅 𐅆 𐅇 among their signs; Hebrew
// accepts the numeral without geresh or gershayim (also as ' and "), the
// final letters as 500..900, fifteen and sixteen also as יה and יו, the
// numbers whose letters would spell a word of ill omen in their other order
// (רח״צ is 298) and those that tradition turns round where the usual form
// does not (ע״ר is 270), a blank after the thousands, and round thousands
// in words (אלף, אלפיים, ה׳ אלפים); Gothic letters may stand between dots
// (·𐌹𐌱·), and thousands as a count and the word for thousand (·𐌱·
// 𐌸𐌿𐍃𐌿𐌽𐌳𐌾𐍉𐍃 ·𐍄𐌼𐌴· is 2345); Greek accepts any case, ϛ, ς, ϝ or στ for six,
// ϙ for ninety, the keraia as U+0374, U+02B9, an apostrophe, an acute or a
// prime, the lower keraia as ͵ or a comma, and a blank after the myriads;
// Chinese numerals accept 零 or 〇 between places and 两 for two,
// Sino-Korean a blank after the ten thousands and 영 or 공 alone for zero;
// Egyptian signs stand in any order, the numeral one and the older stroke
// sign both count one, and hieroglyph joiners are ignored; Ethiopic takes the
// hundreds in one group (፲፱፻) or several falling ones (፲፻፱፻); cuneiform
// places may leave out the zero sign after their tens; Braille may open with
// the number sign ⠼; Morse digits are separated by blanks or slashes and
// take . · • ∙ ⋅ for the dot and - − – — for the dash; Manchu words may stand
// with or without blanks between them. Digits of one script are read however
// many there are, leading zeros included, up to the largest 32-bit value
// (larger values are refused), and decimal digits may stand in groups of
// three after the first, separated by a blank, a thin or no-break space or
// the Arabic thousands separator (79 999, ٧٩٬٩٩٩), but not by a comma, which
// is the decimal separator in Russian.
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
    std::string_view label; // Russian name of the form (context "ReadBack"), empty when the row's caption says it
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

// With a preferred row, the readings of its systems come first and give the value.
std::optional<ReadBack> ReadNumeral(std::u16string_view text, std::string_view preferredRow = {});

} // namespace numerals
