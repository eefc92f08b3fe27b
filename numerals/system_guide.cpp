// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerals/system_guide.h"

#include "numerals/glyph_signs.h"
#include "numerals/readings.h"
#include "numerals/row_notes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <ranges>
#include <unordered_map>

namespace numerals {

namespace {

// A sign written out, where the row draws more than the sign for its value
// (a count of one, empty places, a zero after it, the signs around every
// number) or never draws it alone.
struct ListedSign {
    int value;
    std::string_view text; // UTF-8
};

// A system's own signs: the digits 0..digits-1, the signs of 1..9 in each of
// its lowest places, and any further values, blank-separated, each as the row
// draws its value; or else the signs listed.
struct SignSet {
    int digits = 0;
    int places = 0;
    std::string_view others;
    std::span<const ListedSign> listed;
};

// The zero of the late texts, the units and the tens of a sixty, each alone.
constexpr ListedSign kCuneiformSigns[] = {
    {0, "𒑲"}, {1, "𒁹"}, {2, "𒈫"},  {3, "𒐈"},     {4, "𒐉"},  {5, "𒐊"},  {6, "𒐋"},  {7, "𒐌"},
    {8, "𒐍"}, {9, "𒐎"}, {10, "𒌋"}, {20, "𒎙"}, {30, "𒌍"}, {40, "𒐏"}, {50, "𒐐"},
};

// Units and tens, and the hundred and ten thousand without a count of one.
constexpr ListedSign kEthiopicSigns[] = {
    {1, "፩"},  {2, "፪"},  {3, "፫"},  {4, "፬"},  {5, "፭"},  {6, "፮"},  {7, "፯"},  {8, "፰"},  {9, "፱"},   {10, "፲"},
    {20, "፳"}, {30, "፴"}, {40, "፵"}, {50, "፶"}, {60, "፷"}, {70, "፸"}, {80, "፹"}, {90, "፺"}, {100, "፻"}, {10000, "፼"},
};

// The thousand sign alone, without the count before it.
constexpr ListedSign kOldHungarianSigns[] = {
    {1, "𐳺"}, {5, "𐳻"}, {10, "𐳼"}, {50, "𐳽"}, {100, "𐳾"}, {1000, "𐳿"},
};

// Each digit alone, without the places the picture fills.
constexpr ListedSign kMayanSigns[] = {
    {0, "𝋠"},  {1, "𝋡"},  {2, "𝋢"},  {3, "𝋣"},  {4, "𝋤"},  {5, "𝋥"},  {6, "𝋦"},
    {7, "𝋧"},  {8, "𝋨"},  {9, "𝋩"},  {10, "𝋪"}, {11, "𝋫"}, {12, "𝋬"}, {13, "𝋭"},
    {14, "𝋮"}, {15, "𝋯"}, {16, "𝋰"}, {17, "𝋱"}, {18, "𝋲"}, {19, "𝋳"},
};

// The huama digits with their zero, the horizontal one, two and three
// that alternate with the vertical ones, and the place characters the row
// writes after the digits.
constexpr ListedSign kSuzhouSigns[] = {
    {0, "〇"}, {1, "〡"}, {1, "一"}, {2, "〢"}, {2, "二"},  {3, "〣"},   {3, "三"},    {4, "〤"},     {5, "〥"},
    {6, "〦"}, {7, "〧"}, {8, "〨"}, {9, "〩"}, {10, "十"}, {100, "百"}, {1000, "千"}, {10000, "萬"},
};

// The empty place, the unit forms and the tens forms.
constexpr ListedSign kRodSigns[] = {
    {0, "〇"}, {1, "𝍠"},  {2, "𝍡"},  {3, "𝍢"},  {4, "𝍣"},  {5, "𝍤"},  {6, "𝍥"},  {7, "𝍦"},  {8, "𝍧"},  {9, "𝍨"},
    {10, "𝍩"}, {20, "𝍪"}, {30, "𝍫"}, {40, "𝍬"}, {50, "𝍭"}, {60, "𝍮"}, {70, "𝍯"}, {80, "𝍰"}, {90, "𝍱"},
};

// The consonants of 1 to 25 and of the tens to a hundred, and a syllable
// with each vowel that multiplies.
constexpr ListedSign kAryabhataSigns[] = {
    {1, "क"},  {2, "ख"},  {3, "ग"},  {4, "घ"},  {5, "ङ"},  {6, "च"},   {7, "छ"},    {8, "ज"},     {9, "झ"},
    {10, "ञ"}, {11, "ट"}, {12, "ठ"}, {13, "ड"}, {14, "ढ"}, {15, "ण"},  {16, "त"},   {17, "थ"},    {18, "द"},
    {19, "ध"}, {20, "न"}, {21, "प"}, {22, "फ"}, {23, "ब"}, {24, "भ"},  {25, "म"},   {30, "य"},    {40, "र"},
    {50, "ल"}, {60, "व"}, {70, "श"}, {80, "ष"}, {90, "स"}, {100, "ह"}, {100, "कि"}, {10000, "कु"},
};

// The words of the units, of ten, fifteen and the tens, and of the places.
constexpr ListedSign kManchuWords[] = {
    {1, "ᡝᠮᡠ"},     {2, "ᠵᡠᠸᡝ"},    {3, "ᡳᠯᠠᠨ"},      {4, "ᡩᡠᡳᠨ"},      {5, "ᠰᡠᠨᠵᠠ"},    {6, "ᠨᡳᠩᡤᡠᠨ"},
    {7, "ᠨᠠᡩᠠᠨ"},   {8, "ᠵᠠᡴᡡᠨ"},   {9, "ᡠᠶᡠᠨ"},      {10, "ᠵᡠᠸᠠᠨ"},    {15, "ᡨᠣᡶᠣᡥᠣᠨ"}, {20, "ᠣᡵᡳᠨ"},
    {30, "ᡤᡡᠰᡳᠨ"},  {40, "ᡩᡝᡥᡳ"},   {50, "ᠰᡠᠰᠠᡳ"},    {60, "ᠨᡳᠨᠵᡠ"},    {70, "ᠨᠠᡩᠠᠨᠵᡠ"}, {80, "ᠵᠠᡴᡡᠨᠵᡠ"},
    {90, "ᡠᠶᡠᠨᠵᡠ"}, {100, "ᡨᠠᠩᡤᡡ"}, {1000, "ᠮᡳᠩᡤᠠᠨ"}, {10000, "ᡨᡠᠮᡝᠨ"},
};

// Each sign without the number signs around it; the ten thousand has no
// code point.
constexpr ListedSign kOldSouthArabianSigns[] = {
    {1, "𐩽"}, {5, "𐩭"}, {10, "𐩲"}, {50, "𐩾"}, {100, "𐩣"}, {1000, "𐩱"}, {10000, "[10000]"},
};

// Zero as it is written, the digits and the places.
constexpr ListedSign kSinoKoreanSigns[] = {
    {0, "영"}, {1, "일"}, {2, "이"}, {3, "삼"},  {4, "사"},   {5, "오"},    {6, "육"},
    {7, "칠"}, {8, "팔"}, {9, "구"}, {10, "십"}, {100, "백"}, {1000, "천"}, {10000, "만"},
};

// Zero as it is written, the digits and the places.
constexpr ListedSign kKanjiSigns[] = {
    {0, "〇"}, {1, "一"}, {2, "二"}, {3, "三"},  {4, "四"},   {5, "五"},    {6, "六"},
    {7, "七"}, {8, "八"}, {9, "九"}, {10, "十"}, {100, "百"}, {1000, "千"}, {10000, "万"},
};

// The letters, and the signs of 5000, 10 000 and 50 000 that the usual
// form writes.
constexpr ListedSign kRomanSigns[] = {
    {1, "I"},   {5, "V"},    {10, "X"},   {50, "L"},    {100, "C"},
    {500, "D"}, {1000, "M"}, {5000, "ↁ"}, {10000, "ↂ"}, {50000, "ↇ"},
};

// What the guide adds to a row's note: the names a learner may look the
// system up by (blank- or comma-separated) and its signs.
struct GuideSystem {
    std::string_view id;
    std::string_view english;
    std::string_view namesRu;
    std::string_view namesEn;
    SignSet signs;
};

// Each set names only what it has.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
constexpr SignSet kDecimalDigits{.digits = 10};

// clang-format off
constexpr auto kGuideSystems = std::to_array<GuideSystem>({
    {"korean", "Sino-Korean numerals", "корейские хангыль", "korean hangul", {.listed = kSinoKoreanSigns}},
    {"hieratic", "Egyptian hieratic numerals", "иератика египетская скоропись", "hieratic", {.places = 4, .others = "10000"}},
    {"assyrian", "Babylonian cuneiform numerals", "вавилонские шумерские клинопись шестидесятеричные месопотамия", "assyrian babylonian sumerian cuneiform sexagesimal mesopotamia", {.listed = kCuneiformSigns}},
    {"roman", "Roman numerals", "римские латинские", "roman latin", {.listed = kRomanSigns}},
    {"amharic", "Ethiopic numerals", "эфиопские амхарские геэз", "amharic ethiopian ethiopic ge'ez", {.listed = kEthiopicSigns}},
    {"sanskrit", "Aryabhata's syllabic numerals", "санскрит арьябхата слоговые", "sanskrit aryabhata syllabic", {.listed = kAryabhataSigns}},
    {"armenian", "Armenian numerals", "армянские", "armenian", {.places = 4}},
    {"arabic", "Eastern Arabic numerals", "арабские восточноарабские арабо-индийские", "arabic eastern arabic-indic", kDecimalDigits},
    {"bengali", "Bengali numerals", "бенгальские бангла", "bengali bangla", kDecimalDigits},
    {"hindi", "Devanagari numerals", "хинди деванагари индийские", "hindi devanagari indian", kDecimalDigits},
    {"fingers", "Finger counting", "пальцы руки жесты", "fingers hands gestures", kDecimalDigits},
    {"nko", "N'Ko numerals", "нко манде африка", "nko n'ko manding africa", kDecimalDigits},
    {"braille", "Braille", "брайль слепых точки", "braille blind dots", kDecimalDigits},
    {"brahmi", "Brahmi numerals", "брахми", "brahmi", kDecimalDigits},
    {"tibetan", "Tibetan numerals", "тибетские", "tibetan", kDecimalDigits},
    {"rods", "Chinese counting rods", "счётные палочки китайские", "counting rods rod numerals chinese", {.listed = kRodSigns}},
    {"postal", "Postal barcode", "почтовый индекс штрихкод штрихи", "postal barcode postnet zip code", kDecimalDigits},
    {"greek", "Greek acrophonic numerals", "греческие акрофонические", "greek acrophonic", {.others = "1 5 10 50 100 1000 10000"}},
    {"himyaritic", "Old South Arabian numerals", "химьяритские южноаравийские сабейские", "himyaritic old south arabian sabaean", {.listed = kOldSouthArabianSigns}},
    {"egyptian", "Egyptian hieroglyphic numerals", "египетские иероглифы", "egyptian hieroglyphs hieroglyphic", {.others = "1 10 100 1000 10000"}},
    {"attic", "Attic (Herodianic) numerals", "аттические геродиановы греческие", "attic herodianic greek", {.others = "1 5 10 50 100 500 1000 5000 10000 50000"}},
    {"lao", "Lao numerals", "лаосские", "lao laotian", kDecimalDigits},
    {"farsi", "Persian numerals", "персидские фарси иранские", "persian farsi iranian", kDecimalDigits},
    {"kanji", "Japanese kanji numerals", "японские кандзи иероглифы", "japanese kanji", {.listed = kKanjiSigns}},
    {"maya", "Maya numerals (Long Count)", "майя календарь долгий счёт", "maya mayan long count calendar", {.listed = kMayanSigns}},
    {"ionian", "Greek alphabetic (Ionian) numerals", "греческие ионийские алфавитные милетские", "greek ionian alphabetic milesian", {.places = 3, .others = "1000 10000"}},
    {"hebrew", "Hebrew numerals", "иврит еврейские гематрия", "hebrew gematria", {.places = 2, .others = "100 200 300 400"}},
    {"oksidilogi", "Oksidilogi numerals", "оксидилоги", "oksidilogi", {.digits = 6}},
    {"atsekai", "At-seikai numerals", "ат-сейкай", "at-seikai atsekai", kDecimalDigits},
    {"khmer", "Khmer numerals", "кхмерские камбоджийские", "khmer cambodian", kDecimalDigits},
    {"narn", "Narn numerals", "нарны", "narn", kDecimalDigits},
    {"futurama", "Alien numerals of a cartoon series", "инопланетные мультсериал", "alien cartoon futurama", kDecimalDigits},
    {"stargate", "Stargate numerals", "звёздные врата", "stargate", kDecimalDigits},
    {"kannada", "Kannada numerals", "каннада канарезские", "kannada kanarese", kDecimalDigits},
    {"tamil", "Tamil numerals", "тамильские", "tamil", kDecimalDigits},
    {"thai", "Thai numerals", "тайские сиамские", "thai siamese", kDecimalDigits},
    {"gorwelion", "Gorwelion numerals", "горвелион", "gorwelion", kDecimalDigits},
    {"klingon", "Klingon numerals", "клингонские", "klingon", kDecimalDigits},
    {"osmanya", "Osmanya numerals", "османья сомалийские", "osmanya somali", kDecimalDigits},
    {"dancing", "Dancing men", "пляшущие танцующие человечки", "dancing men", kDecimalDigits},
    {"kaya", "Kayah Li numerals", "кая-ли каренни", "kayah li karenni", kDecimalDigits},
    {"hmong", "Pahawh Hmong numerals", "хмонг мяо", "hmong pahawh", kDecimalDigits},
    {"spacekeys", "Space Keys numerals", "космические кеи", "space keys", kDecimalDigits},
    {"tentonese", "Tentonese numerals", "тентонезе", "tentonese", kDecimalDigits},
    {"zentlardy", "Zentlardy numerals", "зентларди", "zentlardy", kDecimalDigits},
    {"dni", "D'ni numerals", "двадцатипятеричные основание 25", "d'ni base 25", {.digits = 25}},
    {"fourlines", "Four Lines hexadecimal numerals", "шестнадцатеричные основание 16", "four lines hexadecimal base 16", {.digits = 16}},
    {"ekklemon", "Ekklemon hexadecimal numerals", "шестнадцатеричные основание 16", "ekklemon hexadecimal base 16", {.digits = 16}},
    {"brilliant", "Brilliant hexadecimal numerals", "шестнадцатеричные основание 16", "brilliant hexadecimal base 16", {.digits = 16}},
    {"quadnary", "Quadnary numerals", "четверичные квадрнари основание 4", "quadnary quaternary base 4", {.digits = 4}},
    {"binary", "Binary", "двоичные бинарный код основание 2", "binary base 2", {.digits = 2}},
    {"perif", "Perif duodecimal numerals", "двенадцатеричные основание 12", "perif duodecimal dozenal base 12", {.digits = 12}},
    {"mayascript", "Maya numerals in base 20", "майя двадцатеричные основание 20", "maya mayan vigesimal base 20", {.digits = 20}},
    {"hungarian", "Old Hungarian (Székely) runes", "венгерские секейские руны роваш", "old hungarian szekely székely rovas runes", {.listed = kOldHungarianSigns}},
    {"manchu", "Manchu numerals", "маньчжурские", "manchu", {.listed = kManchuWords}},
    {"gothic", "Gothic numerals", "готские вульфила", "gothic wulfila", {.places = 3}},
    {"suzhou", "Suzhou numerals (huama)", "сучжоуские хуама китайские торговые", "suzhou huama chinese commercial", {.listed = kSuzhouSigns}},
    {"morse", "Morse code", "морзе телеграф точки тире", "morse telegraph dots dashes", kDecimalDigits},
});
// clang-format on
#pragma GCC diagnostic pop

const GuideSystem *FindGuideSystem(std::string_view id)
{
    const auto found = std::ranges::find(kGuideSystems, id, &GuideSystem::id);
    return found == kGuideSystems.end() ? nullptr : &*found;
}

// Apostrophes and hyphens join the parts of one word: д'ни, кая-ли.
bool JoinsWord(char32_t c)
{
    return c == U'\'' || c == U'-' || c == U'’' || c == U'ʼ' || c == U'‐';
}

// ASCII and Latin-1 punctuation, and the general punctuation block (dashes, quotes, …).
bool SeparatesWords(char32_t c)
{
    const bool asciiMark = c < 0x80 && !(c >= U'0' && c <= U'9') && !(c >= U'a' && c <= U'z');
    return asciiMark || (c >= 0xA0 && c <= 0xBF) || c == U'×' || (c >= 0x2000 && c <= 0x206F);
}

char32_t LowerCase(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    if (c == U'Ё' || c == U'ё')
        return U'е';
    if (c >= U'А' && c <= U'Я')
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    return c;
}

// The folded text of every name of a system but its caption, names apart by
// a line break, which no folded word holds.
const std::string &SearchedNames(std::string_view id)
{
    static const std::unordered_map<std::string_view, std::string> names = [] {
        std::unordered_map<std::string_view, std::string> folded;
        for (const GuideSystem &system : kGuideSystems) {
            const RowNote *note = FindRowNote(system.id);
            std::string text = SearchFolded(note ? note->name : "");
            for (std::string_view name : {system.english, system.namesRu, system.namesEn})
                text.append("\n").append(SearchFolded(name));
            folded.emplace(system.id, std::move(text));
        }
        return folded;
    }();
    static const std::string none;
    const auto found = names.find(id);
    return found == names.end() ? none : found->second;
}

std::vector<std::string_view> Words(std::string_view folded)
{
    std::vector<std::string_view> words;
    for (const auto word : std::views::split(folded, ' ')) {
        if (!word.empty())
            words.emplace_back(word.begin(), word.end());
    }
    return words;
}

std::vector<int> ValuesOf(const SignSet &signs)
{
    std::vector<int> values;
    if (!signs.listed.empty()) {
        std::ranges::transform(signs.listed, std::back_inserter(values), &ListedSign::value);
        return values;
    }
    for (int digit = 0; digit < signs.digits; ++digit)
        values.push_back(digit);
    for (int place = 0, power = 1; place < signs.places; ++place, power *= 10) {
        for (int digit = 1; digit <= 9; ++digit)
            values.push_back(digit * power);
    }
    for (const std::string_view other : Words(signs.others)) {
        int value = 0;
        std::from_chars(other.data(), other.data() + other.size(), value);
        values.push_back(value);
    }
    std::ranges::sort(values);
    const auto repeated = std::ranges::unique(values);
    values.erase(repeated.begin(), repeated.end());
    return values;
}

// The code of a sign in a numeral font, after the blank that opens every
// row: the row's own sign or another row's that the font shares (the rods'
// 〇 in the Suzhou row's font). Empty where the font has none.
GlyphText CodesInFont(std::string_view family, std::string_view text)
{
    for (const GlyphSign &glyph : GlyphSigns()) {
        const std::string_view shown = *glyph.unicode ? glyph.unicode : glyph.unit;
        if (!family.empty() && glyph.family == family && shown == text)
            return {u' ', char16_t(glyph.code)};
    }
    return {};
}

} // namespace

std::string_view EnglishName(std::string_view id)
{
    const GuideSystem *system = FindGuideSystem(id);
    return system ? system->english : std::string_view();
}

std::string SearchFolded(std::string_view text)
{
    std::string folded;
    for (const char32_t point : Utf32(text)) {
        const char32_t c = LowerCase(point);
        if (JoinsWord(c))
            continue;
        if (SeparatesWords(c)) {
            if (!folded.empty() && folded.back() != ' ')
                folded += ' ';
            continue;
        }
        AppendUtf8(folded, c);
    }
    if (!folded.empty() && folded.back() == ' ')
        folded.pop_back();
    return folded;
}

std::vector<GuideEntry> FindSystems(std::string_view query, std::span<const GuideEntry> entries)
{
    const std::string foldedQuery = SearchFolded(query);
    const std::vector<std::string_view> words = Words(foldedQuery);
    std::vector<GuideEntry> found;
    for (const GuideEntry &entry : entries) {
        const std::string names = SearchFolded(entry.caption) + '\n' + SearchedNames(entry.id);
        if (std::ranges::all_of(words, [&](std::string_view word) { return names.find(word) != std::string::npos; }))
            found.push_back(entry);
    }
    return found;
}

std::vector<GuideSign> SignsOfSystem(std::string_view id, Converter convert)
{
    const GuideSystem *system = FindGuideSystem(id);
    if (!system)
        return {};
    const auto readingOf = [&](int value) {
        return convert ? ReadRow(id, convert, DecimalText(value), value).text : ReadPicture(id, value).text;
    };
    std::vector<GuideSign> signs;
    if (system->signs.listed.empty()) {
        for (const int value : SignValues(id))
            signs.push_back({value, readingOf(value), true, {}});
        return signs;
    }
    for (const ListedSign &listed : system->signs.listed) {
        const bool drawnAlone = readingOf(listed.value) == listed.text;
        signs.push_back({listed.value, std::string(listed.text), drawnAlone,
                         drawnAlone ? GlyphText() : CodesInFont(FamilyOfRow(id), listed.text)});
    }
    return signs;
}

std::span<const int> SignValues(std::string_view id)
{
    static const std::unordered_map<std::string_view, std::vector<int>> values = [] {
        std::unordered_map<std::string_view, std::vector<int>> table;
        for (const GuideSystem &system : kGuideSystems)
            table.emplace(system.id, ValuesOf(system.signs));
        return table;
    }();
    const auto found = values.find(id);
    return found == values.end() ? std::span<const int>() : std::span<const int>(found->second);
}

} // namespace numerals
