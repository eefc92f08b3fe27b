#include "numerals/readings.h"

#include "numerals/glyph_signs.h"
#include "numerals/row_notes.h"

#include <algorithm>
#include <array>
#include <map>

namespace numerals {

namespace {

constexpr std::string_view kBar = "\u25AE";
constexpr std::string_view kGap = "\u25AF";
constexpr std::string_view kMorseDot = "\u00B7";
constexpr std::string_view kMorseDash = "\u2212";
constexpr char16_t kBlank = 32;
constexpr char16_t kDevanagariVowelI = 160; // shown before its consonant, stored after it

// What a row needs to read its codes: its note, its font and its own signs by code.
struct RowSigns {
    const RowNote *note = nullptr;
    std::string_view family;
    std::array<const GlyphSign *, 256> own{};
};

RowSigns PrepareRow(std::string_view id)
{
    RowSigns row;
    row.note = FindRowNote(id);
    row.family = FamilyOfRow(id);
    for (const GlyphSign &sign : GlyphSigns()) {
        if (sign.family == row.family && IsSignOfRow(sign, id))
            row.own[std::size_t(sign.code)] = &sign;
    }
    return row;
}

const RowSigns &SignsOfRow(std::string_view id)
{
    static std::map<std::string, RowSigns, std::less<>> prepared;
    auto it = prepared.find(id);
    if (it == prepared.end())
        it = prepared.emplace(std::string(id), PrepareRow(id)).first;
    return it->second;
}

std::string Utf8(char32_t c)
{
    std::string text;
    AppendUtf8(text, c);
    return text;
}

// Codes that no row uses show the Latin-1 character of that code.
bool IsFillerCode(char16_t code)
{
    return (code > 32 && code <= 126) || (code >= 160 && code <= 255);
}

std::string OwnSignText(const RowSigns &row, const GlyphSign &sign)
{
    const std::string_view unicode = sign.unicode;
    const std::string_view unit = sign.unit;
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
    if (code < row.own.size() && row.own[code])
        return OwnSignText(row, *row.own[code]);
    // A character typed that is not a digit can land on another row's sign.
    if (const GlyphSign *other = FindGlyphSign(row.family, code))
        return *other->unicode ? std::string(other->unicode) : std::string("?");
    return IsFillerCode(code) ? Utf8(code) : std::string();
}

std::string SignText(const RowSigns &row, char16_t code)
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

// One entry per code shown, in reading order; an empty entry is a blank.
std::vector<std::string> SignsInReadingOrder(const RowSigns &row, GlyphText shown)
{
    if (row.note->script == Script::PostalBars && !shown.empty())
        shown.erase(shown.begin()); // the opening blank is no gap
    if (row.note->script == Script::Devanagari) {
        for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
            if (shown[i] == kDevanagariVowelI) {
                std::swap(shown[i], shown[i + 1]);
                ++i;
            }
        }
    }
    std::vector<std::string> signs;
    signs.reserve(shown.size());
    for (char16_t code : shown)
        signs.push_back(SignText(row, code));
    if (row.note->script == Script::UnicodeRightToLeft)
        std::ranges::reverse(signs);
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

// Signs side by side; blanks between them stay single blanks.
std::string JoinSigns(const std::vector<std::string> &signs, std::string_view between)
{
    std::string text;
    bool pendingBlank = false;
    for (const std::string &sign : signs) {
        if (sign.empty()) {
            pendingBlank = true;
            continue;
        }
        if (!text.empty())
            text += pendingBlank ? std::string_view(" ") : between;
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

std::string BaseSuffix(int base)
{
    return " (основание " + std::to_string(base) + ")";
}

std::string JoinTranscription(const std::vector<std::string> &units, int base)
{
    std::string text;
    std::string_view previous;
    for (const std::string &unit : units) {
        if (unit.empty())
            continue;
        if (!text.empty() && !AttachesToPrevious(unit, previous))
            text += " · ";
        text += unit;
        previous = unit;
    }
    return text.empty() ? text : text + BaseSuffix(base);
}

std::string JoinPostalBars(const std::vector<std::string> &places)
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
    std::vector<std::string> signs;
    if (const int t = n / 10000; t >= 1)
        signs.push_back(std::to_string(t) + "×10000");
    for (int value : {1000, 100, 10, 1}) {
        if (const int d = n % 10000 / value % 10; d >= 1)
            signs.push_back(std::to_string(d * value));
    }
    std::string text;
    for (const std::string &sign : signs)
        text += (text.empty() ? "" : " · ") + sign;
    return text.empty() ? text : text + " (иератические знаки)";
}

} // namespace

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
        digits.insert(digits.begin(), n % 20);
        n /= 20;
    } while (n > 0);
    digits.push_back(second);
    digits.push_back(units);
    return digits;
}

Reading ReadGlyphText(std::string_view id, const GlyphText &shown)
{
    const RowSigns &row = SignsOfRow(id);
    const Script script = row.note->script;
    const std::vector<std::string> signs = SignsInReadingOrder(row, shown);
    std::string text;
    switch (script) {
    case Script::Transcribed:
        text = JoinTranscription(signs, row.note->base);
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
    return {text, IsEncoded(script)};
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
    const RowSigns &row = SignsOfRow(id);
    std::vector<std::string> signs = SignsInReadingOrder(row, shown);
    std::erase_if(signs, [](const std::string &sign) { return sign.empty(); });
    const auto opening = std::min(signs.size(), std::size_t(row.note->opening));
    signs.erase(signs.begin(), signs.begin() + std::ptrdiff_t(opening));
    const auto closing = std::min(signs.size(), std::size_t(row.note->closing));
    signs.erase(signs.end() - std::ptrdiff_t(closing), signs.end());
    return signs;
}

} // namespace numerals
