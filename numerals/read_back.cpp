// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerals/read_back.h"

#include "numerals/code_points.h"
#include "numerals/primitives.h"
#include "numerals/read_decoders.h"
#include "numerals/translate.h"

#include <algorithm>
#include <array>

namespace numerals {

namespace {

using namespace reading;

template<const DigitSet &Set>
Decoded PlaceValue(Text text)
{
    return ReadPlaceValue(Set, text);
}

template<const DigitSet &Set>
Decoded DayCount(Text text)
{
    return ReadDayCount(Set, text);
}

template<const AdditiveSigns &Signs>
Decoded Additive(Text text)
{
    return ReadAdditive(Signs, text);
}

template<const PlaceLetters &Signs>
Decoded Letters(Text text)
{
    return ReadPlaceLetters(Signs, text);
}

template<const MultiplierSigns &Signs>
Decoded Multiplied(Text text)
{
    return ReadMultiplied(Signs, text);
}

using Values = std::vector<Value>;

// The further values of letters that the row writes alike for several places.
template<const PlaceLetters &Signs>
Values LettersAlsoMean(Text text)
{
    Values values = PlaceLetterValues(Signs, text);
    if (!values.empty())
        values.erase(values.begin());
    return values;
}

constexpr DigitSet kAscii{U"0123456789"};
constexpr DigitSet kArabicIndic{kRunText<0x0660>};
// Persian digits, and the row's Arabic-Indic forms of the digits Persian writes alike.
constexpr DigitSet kPersian{kRunText<0x06F0>, U"٠0١1٢2٣3٧7٨8٩9"};
constexpr DigitSet kDevanagari{kRunText<0x0966>};
constexpr DigitSet kBengali{kRunText<0x09E6>};
constexpr DigitSet kTamil{kRunText<0x0BE6>};
constexpr DigitSet kThai{kRunText<0x0E50>};
constexpr DigitSet kLao{kRunText<0x0ED0>};
constexpr DigitSet kKhmer{kRunText<0x17E0>};
constexpr DigitSet kTibetan{kRunText<0x0F20>};
constexpr DigitSet kKannada{kRunText<0x0CE6>};
constexpr DigitSet kNko{kRunText<0x07C0>};
constexpr DigitSet kOsmanya{kRunText<0x104A0>};
constexpr DigitSet kBrahmi{kRunText<0x11066>};
constexpr DigitSet kPahawhHmong{kRunText<0x16B50>};
constexpr DigitSet kKayahLi{kRunText<0xA900>};
constexpr DigitSet kKlingon{kRunText<0xF8F0>};
constexpr DigitSet kMongolian{kRunText<0x1810>};
constexpr DigitSet kFullwidth{kRunText<0xFF10>};
// The cells of the letters a..j, after an optional number sign.
constexpr DigitSet kBraille{U"⠚⠁⠃⠉⠙⠑⠋⠛⠓⠊", {}, U"⠼"};
// Counting rods: the row's unit forms, and the tens forms.
constexpr DigitSet kRods{U"〇𝍠𝍡𝍢𝍣𝍤𝍥𝍦𝍧𝍨", U"𝍩1𝍪2𝍫3𝍬4𝍭5𝍮6𝍯7𝍰8𝍱9"};
constexpr DigitSet kChineseDigits{U"〇一二三四五六七八九", U"零0"};
// Suzhou runs alternate the vertical 〡〢〣 with the horizontal 一二三.
constexpr DigitSet kSuzhouDigits{U"〇〡〢〣〤〥〦〧〨〩", U"一1二2三3"};
constexpr DigitSet kDni{kRunText<0xE860, 25>};
constexpr DigitSet kMayan{kRunText<0x1D2E0, 20>};

// Chinese and Suzhou zeros alone are read digit by digit; Sino-Korean has no such reading.
constexpr MultiplierSigns kChinese{U"〇一二三四五六七八九", U"零0两2兩2", U"十百千", {}, U"万萬", {}, false};
// Traditional, simplified and Japanese formal digits; the plain place signs
// may stand with them, but one formal sign must be there.
constexpr MultiplierSigns kChineseFormal{U"零壹貳參肆伍陸柒捌玖",
                                         U"贰2叁3陆6壱1弐2弍2参3",
                                         U"拾佰仟",
                                         U"十1百2千3阡3",
                                         U"萬万",
                                         U"壹貳參肆伍陸柒捌玖贰叁陆壱弐弍拾佰仟阡",
                                         false};
constexpr MultiplierSigns kSuzhou{U"〇〡〢〣〤〥〦〧〨〩", {}, U"十百千", {}, U"萬万", {}, false};
constexpr MultiplierSigns kSinoKorean{U"영일이삼사오육칠팔구", U"공0", U"십백천", {}, U"만", {}, true};

// The five as the acrophonic sign or as the letter pi; the row repeats its
// signs up to nine times, but the Attic fives may stand among them.
constexpr AdditiveSign kHerodianSigns[] = {
    {U"𐅇", 50000, 1}, {U"Μ", 10000, 99}, {U"𐅆", 5000, 1}, {U"Χ", 1000, 9}, {U"𐅅", 500, 1}, {U"Η", 100, 9},
    {U"𐅄", 50, 1},    {U"Δ", 10, 4},     {U"𐅃", 5, 1},    {U"Π", 5, 1},    {U"Ι", 1, 4},
};
constexpr AdditiveSign kAtticSigns[] = {
    {U"𐅇", 50000, 9}, {U"Μ", 10000, 4}, {U"𐅆", 5000, 1}, {U"Χ", 1000, 4}, {U"𐅅", 500, 1}, {U"Η", 100, 4},
    {U"𐅄", 50, 1},    {U"Δ", 10, 4},    {U"𐅃", 5, 1},    {U"Π", 5, 1},    {U"Ι", 1, 4},
};
constexpr AdditiveSign kOldHungarianSigns[] = {
    {U"𐳾", 100, 9}, {U"𐳽", 50, 1}, {U"𐳼", 10, 4}, {U"𐳻", 5, 1}, {U"𐳺", 1, 4},
};
// Unicode has no sign of ten thousand: the row writes it as its value in brackets.
constexpr AdditiveSign kOldSouthArabianSigns[] = {
    {U"[10000]", 10000, 7}, {U"𐩱", 1000, 9}, {U"𐩣", 100, 9}, {U"𐩾", 50, 1}, {U"𐩲", 10, 4}, {U"𐩭", 5, 1}, {U"𐩽", 1, 4},
};
constexpr AdditiveSigns kHerodian{kHerodianSigns};
constexpr AdditiveSigns kAttic{kAtticSigns};
constexpr AdditiveSigns kOldHungarian{kOldHungarianSigns, false, U'𐳿'};
constexpr AdditiveSigns kOldSouthArabian{kOldSouthArabianSigns, true, 0, U'𐩿'};

constexpr PlaceLetters kArmenian{{U'Ա', U'Ժ', U'Ճ', U'Ռ'}, {3, 0}, U'ա', U'\u0305'};
constexpr PlaceLetters kGothic{{U'𐌰', U'𐌹', U'𐍂', 0}, {0, 1}};

Decoded Gothic(Text text)
{
    return ReadGothic(kGothic, text);
}

struct ReadableSystem {
    NumeralSystem system;
    Decoded (*decode)(Text);
    // The fewest signs the row writes: a shorter text reads in this system
    // after the others that read it.
    std::size_t shortestWritten = 0;
    // The other values of a text that the row writes for several numbers.
    Values (*alsoMeans)(Text) = nullptr;
};

// In the order of preference when systems read different values: numeral
// signs first, letters and words used as numbers after them.
constexpr std::array kSystems = std::to_array<ReadableSystem>({
    {{"decimal", "", QT_TRANSLATE_NOOP("ReadBack", "Десятичные цифры")}, &PlaceValue<kAscii>},
    {{"arabic", "arabic", ""}, &PlaceValue<kArabicIndic>},
    {{"farsi", "farsi", ""}, &PlaceValue<kPersian>},
    {{"hindi", "hindi", ""}, &PlaceValue<kDevanagari>},
    {{"bengali", "bengali", ""}, &PlaceValue<kBengali>},
    {{"tamil", "tamil", ""}, &PlaceValue<kTamil>},
    {{"thai", "thai", ""}, &PlaceValue<kThai>},
    {{"lao", "lao", ""}, &PlaceValue<kLao>},
    {{"khmer", "khmer", ""}, &PlaceValue<kKhmer>},
    {{"tibetan", "tibetan", ""}, &PlaceValue<kTibetan>},
    {{"kannada", "kannada", ""}, &PlaceValue<kKannada>},
    {{"nko", "nko", ""}, &PlaceValue<kNko>},
    {{"osmanya", "osmanya", ""}, &PlaceValue<kOsmanya>},
    {{"brahmi", "brahmi", ""}, &PlaceValue<kBrahmi>},
    {{"hmong", "hmong", ""}, &PlaceValue<kPahawhHmong>},
    {{"kaya", "kaya", ""}, &PlaceValue<kKayahLi>},
    {{"klingon", "klingon", ""}, &PlaceValue<kKlingon>},
    {{"mongolian", "", QT_TRANSLATE_NOOP("ReadBack", "Монгольские цифры")}, &PlaceValue<kMongolian>},
    {{"fullwidth", "", QT_TRANSLATE_NOOP("ReadBack", "Полноширинные цифры")}, &PlaceValue<kFullwidth>},
    {{"braille", "braille", ""}, &PlaceValue<kBraille>},
    {{"rods", "rods", ""}, &PlaceValue<kRods>},
    {{"dni", "dni", ""}, &PlaceValue<kDni>},
    {{"maya", "maya", QT_TRANSLATE_NOOP("ReadBack", "календарный счёт")}, &DayCount<kMayan>, 3},
    {{"mayascript", "mayascript", QT_TRANSLATE_NOOP("ReadBack", "простая двадцатеричная запись")}, &PlaceValue<kMayan>},
    {{"assyrian", "assyrian", ""}, &ReadCuneiform},
    {{"postal", "postal", ""}, &ReadPostalBars},
    {{"roman", "roman", ""}, &ReadRomanLetters},
    {{"roman-unicode", "roman", QT_TRANSLATE_NOOP("ReadBack", "знаки Юникода")}, &ReadRomanSigns},
    {{"greek", "greek", ""}, &Additive<kHerodian>},
    {{"attic", "attic", ""}, &Additive<kAttic>},
    {{"egyptian", "egyptian", ""}, &ReadEgyptian},
    {{"hungarian", "hungarian", ""}, &Additive<kOldHungarian>},
    {{"himyaritic", "himyaritic", ""}, &Additive<kOldSouthArabian>},
    {{"amharic", "amharic", ""}, &ReadEthiopic},
    {{"kanji", "kanji", ""}, &Multiplied<kChinese>},
    {{"kanji-formal", "kanji", QT_TRANSLATE_NOOP("ReadBack", "финансовая запись")}, &Multiplied<kChineseFormal>},
    {{"kanji-digits", "kanji", QT_TRANSLATE_NOOP("ReadBack", "цифра за цифрой")}, &PlaceValue<kChineseDigits>},
    {{"suzhou", "suzhou", ""}, &Multiplied<kSuzhou>},
    {{"suzhou-digits", "suzhou", QT_TRANSLATE_NOOP("ReadBack", "позиционная запись")}, &PlaceValue<kSuzhouDigits>},
    {{"morse", "morse", ""}, &ReadMorse},
    {{"transcription", "", QT_TRANSLATE_NOOP("ReadBack", "Транскрипция")}, &ReadTranscription},
    {{"hieratic", "hieratic", ""}, &ReadHieraticNames},
    {{"ionian", "ionian", ""}, &ReadIonian},
    {{"hebrew", "hebrew", ""}, &ReadHebrew, 0, &HebrewAlsoMeans},
    {{"armenian", "armenian", ""}, &Letters<kArmenian>, 0, &LettersAlsoMean<kArmenian>},
    {{"gothic", "gothic", ""}, &Gothic, 0, &LettersAlsoMean<kGothic>},
    {{"sanskrit", "sanskrit", ""}, &ReadAryabhata},
    {{"korean", "korean", ""}, &Multiplied<kSinoKorean>},
    {{"manchu", "manchu", ""}, &ReadManchu},
});

constexpr std::array<NumeralSystem, kSystems.size()> kSystemList = [] {
    std::array<NumeralSystem, kSystems.size()> list{};
    std::ranges::transform(kSystems, list.begin(), &ReadableSystem::system);
    return list;
}();

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u00A0' || c == u'\u2007' || c == u'\u202F'
           || c == u'\u3000' || c == u'\uFEFF';
}

std::u16string_view Trimmed(std::u16string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::span<const NumeralSystem> ReadableSystems()
{
    return kSystemList;
}

std::optional<ReadBack> ReadNumeral(std::u16string_view text, std::string_view preferredRow)
{
    text = Trimmed(text);
    if (text.empty() || text.size() > kLongestReadable)
        return std::nullopt;
    const auto points = CodePointsOf(text, LoneSurrogate::Refused);
    if (!points)
        return std::nullopt;
    ReadBack result;
    std::vector<SystemReading> late;
    for (std::size_t i = 0; i < kSystems.size(); ++i) {
        if (const Decoded value = kSystems[i].decode(*points); value && *value <= kLargestValue) {
            auto &readings = points->size() < kSystems[i].shortestWritten ? late : result.readings;
            readings.push_back({static_cast<std::int32_t>(*value), &kSystemList[i]});
            for (const Value other : kSystems[i].alsoMeans ? kSystems[i].alsoMeans(*points) : Values()) {
                if (other != *value && other <= kLargestNumber)
                    readings.push_back({static_cast<std::int32_t>(other), &kSystemList[i]});
            }
        }
    }
    result.readings.insert(result.readings.end(), late.begin(), late.end());
    if (result.readings.empty())
        return std::nullopt;
    const auto preferred
        = [&](const SystemReading &r) { return !preferredRow.empty() && r.system->row == preferredRow; };
    std::ranges::stable_partition(result.readings, preferred);
    result.value = result.readings.front().value;
    std::ranges::stable_partition(result.readings,
                                  [&](const SystemReading &r) { return preferred(r) || r.value == result.value; });
    return result;
}

} // namespace numerals
