// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerals/readings.h"

#include "numerals/glyph_signs.h"
#include "numerals/row_notes.h"
#include "numerals/translate.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace numerals {

struct RowSigns {
    const RowNote *note = nullptr;
    std::string_view family;
    std::array<const GlyphSign *, 256> own{};
    std::array<std::string, 256> texts{};
    std::array<bool, 256> unencoded{}; // own signs without a Unicode character
    bool hasUnencoded = false;
};

namespace {

constexpr std::string_view kBar = "\u25AE";
constexpr std::string_view kGap = "\u25AF";
constexpr std::string_view kMorseDot = "\u00B7";
constexpr std::string_view kMorseDash = "\u2212";
constexpr char16_t kBlank = 32;
constexpr char16_t kDevanagariVowelI = 160; // shown before its consonant, stored after it

// Views of the signs' texts, one entry per code; they live as long as the program.
using Signs = std::vector<std::string_view>;

// The UTF-8 text of any 16-bit code, made once for all codes, so that a
// letter read as itself is a view like every other sign.
std::string_view CodeText(char16_t code)
{
    struct Spelled {
        std::array<char, 3> bytes{};
        std::uint8_t size = 0;
    };
    static const std::vector<Spelled> table = [] {
        std::vector<Spelled> spelled(0x10000);
        for (std::size_t c = 0; c < spelled.size(); ++c) {
            const std::string text = Utf8(char32_t(c));
            std::ranges::copy(text, spelled[c].bytes.begin());
            spelled[c].size = std::uint8_t(text.size());
        }
        return spelled;
    }();
    return {table[code].bytes.data(), table[code].size};
}

// Codes that no row uses show the Latin-1 character of that code.
bool IsFillerCode(char16_t code)
{
    return (code > 32 && code <= 126) || (code >= 160 && code <= 255);
}

bool IsDigitUnit(std::string_view unit)
{
    return unit.size() == 1 && unit[0] >= '0' && unit[0] <= '9';
}

std::string OwnSignText(const RowSigns &row, const GlyphSign &sign)
{
    const std::string_view unicode = sign.unicode;
    const std::string_view unit = sign.unit;
    // A glyph shared with another script's digit still reads as this script's digit.
    if (row.note->digitsFrom != 0 && IsDigitUnit(unit))
        return Utf8(row.note->digitsFrom + char32_t(unit[0] - '0'));
    switch (row.note->script) {
    case Script::Transcribed:
        return std::string(unit.empty() ? unicode : unit);
    case Script::PostalBars:
        return std::string(kBar);
    default:
        return std::string(unicode.empty() ? unit : unicode);
    }
}

// The text of one code of a numeral font; empty for a blank or a code that shows nothing.
std::string FontSignText(const RowSigns &row, char16_t code)
{
    if (code == kBlank)
        return row.note->script == Script::PostalBars ? std::string(kGap) : std::string();
    if (code == row.note->borrowed)
        return {};
    if (row.own[code])
        return OwnSignText(row, *row.own[code]);
    // A character typed that is not a digit can land on another row's sign.
    if (const GlyphSign *other = FindGlyphSign(row.family, code))
        return *other->unicode ? std::string(other->unicode) : std::string("?");
    return IsFillerCode(code) ? Utf8(code) : std::string();
}

// The text of a code of the fonts' range, as the row reads it.
std::string SpellSign(const RowSigns &row, char16_t code)
{
    switch (row.note->script) {
    case Script::Latin:
        return code == kBlank ? std::string() : Utf8(code);
    case Script::Morse:
        if (code == kBlank)
            return {};
        return std::string(code == u'-' ? kMorseDash : kMorseDot);
    default:
        return FontSignText(row, code);
    }
}

RowSigns PrepareRow(std::string_view id)
{
    RowSigns row;
    row.note = FindRowNote(id);
    row.family = FamilyOfRow(id);
    for (const GlyphSign &sign : GlyphSigns()) {
        if (sign.family == row.family && IsSignOfRow(sign, id)) {
            row.own[std::size_t(sign.code)] = &sign;
            row.unencoded[std::size_t(sign.code)] = !*sign.unicode;
        }
    }
    row.hasUnencoded = std::ranges::find(row.unencoded, true) != row.unencoded.end();
    for (std::size_t code = 0; code < row.texts.size(); ++code)
        row.texts[code] = SpellSign(row, char16_t(code));
    return row;
}

// Above the fonts' range only the letters of the system font and Morse show a sign.
std::string_view SignText(const RowSigns &row, char16_t code)
{
    if (code < row.texts.size())
        return row.texts[code];
    switch (row.note->script) {
    case Script::Latin:
        return CodeText(code);
    case Script::Morse:
        return kMorseDot;
    default:
        return {};
    }
}

// One entry per code shown, in reading order; an empty entry is a blank.
void PutSignsInReadingOrder(const RowSigns &row, std::u16string_view shown, Signs &signs)
{
    if (row.note->script == Script::PostalBars && !shown.empty())
        shown.remove_prefix(1); // the opening blank is no gap
    signs.resize(shown.size());
    std::ranges::transform(shown, signs.begin(), [&row](char16_t code) { return SignText(row, code); });
    if (row.note->script == Script::Devanagari) {
        for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
            if (shown[i] == kDevanagariVowelI) {
                std::swap(signs[i], signs[i + 1]);
                ++i;
            }
        }
    }
    if (row.note->script == Script::UnicodeRightToLeft)
        std::ranges::reverse(signs);
}

Signs SignsInReadingOrder(const RowSigns &row, std::u16string_view shown)
{
    Signs signs;
    PutSignsInReadingOrder(row, shown, signs);
    return signs;
}

void TrimBlanks(std::string &text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, first);
}

// The bytes of all the signs, so that a text joining them is allocated once.
std::size_t TotalSize(const Signs &signs)
{
    std::size_t size = 0;
    for (std::string_view sign : signs)
        size += sign.size();
    return size;
}

// Signs side by side; blanks between them stay single blanks.
std::string JoinSigns(const Signs &signs, std::string_view between)
{
    std::string text;
    text.reserve(TotalSize(signs) + signs.size() * std::max<std::size_t>(between.size(), 1));
    bool pendingBlank = false;
    for (std::string_view sign : signs) {
        if (sign.empty()) {
            pendingBlank = true;
            continue;
        }
        if (pendingBlank && !text.empty())
            text += ' ';
        else if (!text.empty() && !between.empty())
            text += between;
        pendingBlank = false;
        text += sign;
    }
    TrimBlanks(text);
    return text;
}

// A five added to a digit and the signs that open or close the number stand
// next to their neighbour without a separator.
bool AttachesToPrevious(std::string_view unit, std::string_view previous)
{
    return unit.starts_with('+') || unit == "\u27E9" || unit == ")" || previous == "\u27E8" || previous == "(";
}

std::string JoinTranscription(const Signs &units, std::string_view suffix)
{
    constexpr std::string_view kBetween = " · ";
    std::string text;
    text.reserve(TotalSize(units) + units.size() * kBetween.size() + suffix.size());
    std::string_view previous;
    for (std::string_view unit : units) {
        if (unit.empty())
            continue;
        if (!text.empty() && !AttachesToPrevious(unit, previous))
            text += kBetween;
        text += unit;
        previous = unit;
    }
    if (!text.empty())
        text += suffix;
    return text;
}

std::string JoinPostalBars(const Signs &places)
{
    constexpr std::size_t kPlacesPerDigit = 5;
    std::string text;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (i > 0 && i % kPlacesPerDigit == 0)
            text += ' ';
        text += places[i];
    }
    return text;
}

bool IsEncoded(Script script)
{
    return script != Script::Transcribed && script != Script::PostalBars && script != Script::Morse
           && script != Script::HieraticPicture;
}

// Whether every sign of its own that the row shows has a Unicode character;
// one that has none is written in the transcription's way instead.
bool AllOwnSignsEncoded(const RowSigns &row, std::u16string_view shown)
{
    return !row.hasUnencoded || std::ranges::none_of(shown, [&](char16_t code) {
        return code < row.unencoded.size() && row.unencoded[code];
    });
}

Reading ReadCodes(const RowSigns &row, std::u16string_view shown)
{
    // Kept from one reading to the next, as a table of every number reads millions.
    thread_local Signs signs;
    PutSignsInReadingOrder(row, shown, signs);
    const Script script = row.note->script;
    std::string text;
    switch (script) {
    case Script::Transcribed:
        text = JoinTranscription(signs, BaseSuffix(row.note->base));
        break;
    case Script::PostalBars:
        text = JoinPostalBars(signs);
        break;
    case Script::UnicodeWords:
        text = JoinSigns(signs, " ");
        break;
    default:
        text = JoinSigns(signs, "");
    }
    return {std::move(text), IsEncoded(script) && AllOwnSignsEncoded(row, shown)};
}

// The signs shown, blanks left out, without the row's opening and closing signs.
Signs NumberSigns(const RowSigns &row, std::u16string_view shown)
{
    Signs signs = SignsInReadingOrder(row, shown);
    std::erase_if(signs, [](std::string_view sign) { return sign.empty(); });
    const auto opening = std::min(signs.size(), std::size_t(row.note->opening));
    signs.erase(signs.begin(), signs.begin() + std::ptrdiff_t(opening));
    const auto closing = std::min(signs.size(), std::size_t(row.note->closing));
    signs.erase(signs.end() - std::ptrdiff_t(closing), signs.end());
    return signs;
}

std::string MayaText(int n)
{
    std::string text;
    for (int digit : LongCountDigits(n))
        AppendUtf8(text, char32_t(0x1D2E0 + digit));
    return text;
}

// Sino-Korean numbers: one to nine, then ten, hundred, thousand, ten thousand.
constexpr std::array<std::string_view, 13> kKoreanSyllables = {
    "일", "이", "삼", "사", "오", "육", "칠", "팔", "구", "십", "백", "천", "만",
};

std::string KoreanText(int n)
{
    struct Place {
        int value;
        std::size_t word;
    };
    constexpr std::array kPlaces{Place{10000, 12}, Place{1000, 11}, Place{100, 10}, Place{10, 9}};
    std::string text;
    for (const Place &place : kPlaces) {
        const int d = n / place.value;
        n %= place.value;
        if (d >= 2)
            text += kKoreanSyllables[std::size_t(d - 1)];
        if (d >= 1)
            text += kKoreanSyllables[place.word];
    }
    if (n >= 1)
        text += kKoreanSyllables[std::size_t(n - 1)];
    return text;
}

// Cuneiform numeric signs: the tens of a sexagesimal place in one sign, then its units.
constexpr std::array<char32_t, 6> kCuneiformTens = {0, 0x1230B, 0x12399, 0x1230D, 0x1240F, 0x12410};
constexpr std::array<char32_t, 10> kCuneiformUnits = {
    0x12472, // the zero sign: two slanting wedges
    0x12079, 0x1222B, 0x12408, 0x12409, 0x1240A, 0x1240B, 0x1240C, 0x1240D, 0x1240E,
};

std::string AssyrianText(int n)
{
    std::string text;
    for (const SignGroup &group : AssyrianGroups(n))
        text += (text.empty() ? "" : " ") + group.signs;
    return text;
}

std::string HieraticText(int n)
{
    std::string text;
    const auto appendSign = [&text](int value, std::string_view unit) {
        text.append(text.empty() ? "" : " · ").append(std::to_string(value)).append(unit);
    };
    if (const int t = n / 10000; t >= 1)
        appendSign(t, "×10000");
    for (int value : {1000, 100, 10, 1}) {
        if (const int d = n % 10000 / value % 10; d >= 1)
            appendSign(d * value, "");
    }
    if (!text.empty())
        text += Translated("Reading", " (иератические знаки)");
    return text;
}

} // namespace

// Keyed by the note's own id, which lives as long as the program.
const RowSigns &SignsOfRow(std::string_view id)
{
    static std::unordered_map<std::string_view, RowSigns> prepared;
    auto it = prepared.find(id);
    if (it == prepared.end()) {
        RowSigns row = PrepareRow(id);
        const std::string_view key = row.note->id;
        it = prepared.emplace(key, std::move(row)).first;
    }
    return it->second;
}

void AppendUtf8(std::string &text, char32_t c)
{
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | (c >> 6));
        text += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xF0 | (c >> 18));
        text += char(0x80 | ((c >> 12) & 0x3F));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
}

std::string Utf8(char32_t c)
{
    std::string text;
    AppendUtf8(text, c);
    return text;
}

std::vector<std::string> CodePoints(std::string_view text)
{
    std::vector<std::string> points;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 || points.empty())
            points.emplace_back();
        points.back() += c;
    }
    return points;
}

char32_t Decoded(std::string_view point)
{
    const auto byte = [&](std::size_t i) { return char32_t(static_cast<unsigned char>(point[i])); };
    switch (point.size()) {
    case 1:
        return byte(0);
    case 2:
        return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
    case 3:
        return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    default:
        return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
    }
}

std::u32string Utf32(std::string_view text)
{
    std::u32string points;
    for (const std::string &point : CodePoints(text))
        points += Decoded(point);
    return points;
}

std::u16string Utf16(std::string_view text)
{
    std::u16string units;
    for (const char32_t c : Utf32(text)) {
        if (c >= 0x10000) {
            units += char16_t(0xD800 + ((c - 0x10000) >> 10));
            units += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            units += char16_t(c);
        }
    }
    return units;
}

const std::string &BaseSuffix(int base)
{
    // Made once per base and language: a table writes it for every number.
    thread_local std::array<std::string, 61> made;
    thread_local unsigned madeFor = 0;
    if (madeFor != TranslatorGeneration()) {
        made.fill({});
        madeFor = TranslatorGeneration();
    }
    std::string &suffix = made.at(std::size_t(base));
    if (suffix.empty())
        suffix = Filled(Translated("Reading", " (основание %1)"), {std::to_string(base)});
    return suffix;
}

std::u16string DecimalText(int n)
{
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

std::vector<int> DigitsInBase(int n, int base)
{
    std::vector<int> digits;
    do {
        digits.push_back(n % base);
        n /= base;
    } while (n != 0);
    std::ranges::reverse(digits);
    return digits;
}

std::array<SexagesimalPlace, 3> SexagesimalPlaces(int n)
{
    return {{{n / 3600, 3600, false}, {n % 3600 / 60, 60, n >= 60}, {n % 60, 1, true}}};
}

std::vector<SignGroup> AssyrianGroups(int n)
{
    std::vector<SignGroup> groups;
    for (const SexagesimalPlace &place : SexagesimalPlaces(n)) {
        std::string signs;
        if (const int tens = place.digit / 10; tens > 0)
            AppendUtf8(signs, kCuneiformTens[std::size_t(tens)]);
        if (const int units = place.digit % 10; units > 0 || place.writesZero)
            AppendUtf8(signs, kCuneiformUnits[std::size_t(units)]);
        if (!signs.empty())
            groups.push_back({signs, place.digit, place.worth});
    }
    return groups;
}

std::vector<int> LongCountDigits(int n)
{
    const int units = n % 20;
    n /= 20;
    const int second = n % 18;
    n /= 18;
    std::vector<int> digits;
    do {
        digits.push_back(n % 20);
        n /= 20;
    } while (n > 0);
    std::ranges::reverse(digits);
    digits.push_back(second);
    digits.push_back(units);
    return digits;
}

Reading ReadGlyphText(std::string_view id, const GlyphText &shown)
{
    return ReadCodes(SignsOfRow(id), shown);
}

Reading ReadPicture(std::string_view id, int n)
{
    const Script script = FindRowNote(id)->script;
    switch (script) {
    case Script::MayaPicture:
        return {MayaText(n), true};
    case Script::KoreanPicture:
        return {KoreanText(n), true};
    case Script::AssyrianPicture:
        return {AssyrianText(n), true};
    default:
        return {HieraticText(n), false};
    }
}

std::vector<std::string> ReadingSigns(std::string_view id, const GlyphText &shown)
{
    const Signs signs = NumberSigns(SignsOfRow(id), shown);
    return {signs.begin(), signs.end()};
}

namespace {

bool IsDecimalDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool IsAllDigits(std::u16string_view raw)
{
    return std::ranges::all_of(raw, IsDecimalDigit);
}

// The text a character typed stands for when it is no digit: itself; a blank stays a blank.
std::string_view TypedCharacter(char16_t c)
{
    return c == u' ' ? std::string_view() : CodeText(c);
}

// Rows that write a sign per character typed: the signs of the characters
// that are digits, and every other character as itself.
Reading ReadTypedCharacters(const RowSigns &row, Converter convert, const BoxText &box)
{
    const std::u16string_view raw = box.raw;
    const GlyphText shown = convert(box);
    const Reading codes = ReadCodes(row, shown);
    if (IsAllDigits(raw))
        return codes;
    Signs signs = SignsInReadingOrder(row, shown);
    const bool rightToLeft = row.note->script == Script::UnicodeRightToLeft;
    // The opening blank of the codes comes first, or last once a right-to-left row is turned round.
    const std::size_t first = rightToLeft ? std::size_t(row.note->closing) : 1 + std::size_t(row.note->opening);
    if (signs.size() != 1 + std::size_t(row.note->opening + row.note->closing) + raw.size())
        return codes;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (!IsDecimalDigit(raw[i]))
            signs[first + i] = TypedCharacter(raw[i]);
    }
    if (row.note->script == Script::Transcribed)
        return {JoinTranscription(signs, BaseSuffix(row.note->base)), codes.encoded};
    std::string text = JoinSigns(signs, "");
    // Characters typed without a digit among them may spell another numeral
    // (the hexadecimal XC is the Roman ninety): quoted, they read as none.
    if (std::ranges::none_of(raw, IsDecimalDigit))
        text = "«" + text + "»";
    return {std::move(text), codes.encoded};
}

// Rows that code only the digits typed: where the text holds more than
// digits and blanks, each digit's code and every other character as
// itself, a blank between them, so that the reading shows what was left out.
Reading ReadTypedCodes(const RowSigns &row, Converter convert, const BoxText &box)
{
    const std::u16string_view raw = box.raw;
    const Reading codes = ReadCodes(row, convert(box));
    if (std::ranges::all_of(raw, [](char16_t c) { return IsDecimalDigit(c) || c == u' '; }))
        return codes;
    std::string text;
    for (char16_t c : raw) {
        const std::string part
            = IsDecimalDigit(c) ? ReadCodes(row, convert(std::u16string(1, c))).text : std::string(TypedCharacter(c));
        if (!part.empty())
            text += (text.empty() ? "" : " ") + part;
    }
    return {text, codes.encoded};
}

// Rows that give each character typed a place, counting from the last: the
// signs of each digit in its place, and every other character as itself,
// where the row leaves its place empty.
Reading ReadTypedPlaces(const RowSigns &row, Converter convert, const BoxText &box)
{
    const std::u16string_view raw = box.raw;
    const GlyphText codesShown = convert(box);
    const Reading codes = ReadCodes(row, codesShown);
    if (IsAllDigits(raw) || codes.text.empty())
        return codes;
    Signs shown = SignsInReadingOrder(row, codesShown);
    std::erase_if(shown, [](std::string_view sign) { return sign.empty(); });
    std::string text;
    for (int i = 0; i < row.note->opening && std::size_t(i) < shown.size(); ++i)
        text += shown[std::size_t(i)];
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (!IsDecimalDigit(raw[i])) {
            text += TypedCharacter(raw[i]);
            continue;
        }
        std::u16string alone(1, raw[i]);
        alone.append(raw.size() - 1 - i, u'0');
        for (std::string_view sign : NumberSigns(row, convert(alone)))
            text += sign;
    }
    for (int i = row.note->closing; i > 0 && std::size_t(i) <= shown.size(); --i)
        text += shown[shown.size() - std::size_t(i)];
    return {text, codes.encoded};
}

// What a row that writes its value's digits in its base shows for each digit
// alone, and the signs that open and close every number it writes. A five
// sign standing for a digit by itself is worth five, not a five added.
struct DigitUnits {
    std::vector<std::string> opening;
    std::vector<std::string> digits; // by value
    std::vector<std::string> closing;
};

DigitUnits PrepareDigitUnits(const RowSigns &row, Converter convert)
{
    Signs zero = SignsInReadingOrder(row, convert(DecimalText(0)));
    std::erase_if(zero, [](std::string_view sign) { return sign.empty(); });
    const auto opening = std::min(zero.size(), std::size_t(row.note->opening));
    const auto closing = std::min(zero.size() - opening, std::size_t(row.note->closing));
    DigitUnits units{
        {zero.begin(), zero.begin() + std::ptrdiff_t(opening)}, {}, {zero.end() - std::ptrdiff_t(closing), zero.end()}};
    for (int digit = 0; digit < row.note->base; ++digit) {
        std::string group;
        for (std::string_view sign : NumberSigns(row, convert(DecimalText(digit))))
            group += sign;
        units.digits.push_back(group.starts_with('+') ? group.substr(1) : group);
    }
    return units;
}

// Prepared once per row: a table of every number reads each row 80 000 times.
const DigitUnits &DigitUnitsOf(const RowSigns &row, Converter convert)
{
    static std::unordered_map<const RowSigns *, DigitUnits> prepared;
    auto it = prepared.find(&row);
    if (it == prepared.end())
        it = prepared.emplace(&row, PrepareDigitUnits(row, convert)).first;
    return it->second;
}

Reading ReadValueDigits(const RowSigns &row, Converter convert, int n)
{
    const DigitUnits &prepared = DigitUnitsOf(row, convert);
    const int base = row.note->base;
    Signs units(prepared.opening.begin(), prepared.opening.end());
    const auto firstDigit = std::ptrdiff_t(units.size());
    do { // lowest first, then turned round
        units.push_back(prepared.digits[std::size_t(n % base)]);
        n /= base;
    } while (n != 0);
    std::reverse(units.begin() + firstDigit, units.end());
    units.insert(units.end(), prepared.closing.begin(), prepared.closing.end());
    return {JoinTranscription(units, BaseSuffix(row.note->base)), false};
}

} // namespace

Reading ReadRow(std::string_view id, Converter convert, std::u16string_view raw, int n)
{
    return ReadRow(SignsOfRow(id), convert, BoxText(raw), n);
}

Reading ReadRow(const RowSigns &row, Converter convert, const BoxText &box, int n)
{
    if (!convert)
        return ReadPicture(row.note->id, n);
    const RowNote *note = row.note;
    if (note->breakdown == Breakdown::TypedDigits)
        return ReadTypedCharacters(row, convert, box);
    if (note->breakdown == Breakdown::DigitCodes)
        return ReadTypedCodes(row, convert, box);
    if (note->readsTyped)
        return ReadTypedPlaces(row, convert, box);
    if (note->script == Script::Transcribed && note->breakdown == Breakdown::ValueDigits)
        return ReadValueDigits(row, convert, n);
    return ReadCodes(row, convert(box));
}

} // namespace numerals
