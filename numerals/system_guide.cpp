// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerals/system_guide.h"

#include "numerals/readings.h"
#include "numerals/row_notes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ranges>
#include <unordered_map>

namespace numerals {

namespace {

// A system's own signs: the digits 0..digits-1, the signs of 1..9 in each of
// its lowest places, and any further values, blank-separated.
struct SignSet {
    int digits = 0;
    int places = 0;
    std::string_view others;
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
constexpr std::string_view kPlaceSigns = "10 100 1000 10000";

// clang-format off
constexpr auto kGuideSystems = std::to_array<GuideSystem>({
    {"korean", "Sino-Korean numerals", "корейские хангыль", "korean hangul", {.places = 1, .others = kPlaceSigns}},
    {"hieratic", "Egyptian hieratic numerals", "иератика египетская скоропись", "hieratic", {.places = 4, .others = "10000"}},
    {"assyrian", "Babylonian cuneiform numerals", "вавилонские шумерские клинопись шестидесятеричные месопотамия", "assyrian babylonian sumerian cuneiform sexagesimal mesopotamia", {.places = 1, .others = "10 20 30 40 50"}},
    {"roman", "Roman numerals", "римские латинские", "roman latin", {.others = "1 5 10 50 100 500 1000"}},
    {"amharic", "Ethiopic numerals", "эфиопские амхарские геэз", "amharic ethiopian ethiopic ge'ez", {.places = 2, .others = "100 10000"}},
    {"sanskrit", "Aryabhata's syllabic numerals", "санскрит арьябхата слоговые", "sanskrit aryabhata syllabic", {.places = 2, .others = "100 10000"}},
    {"armenian", "Armenian numerals", "армянские", "armenian", {.places = 4}},
    {"arabic", "Eastern Arabic numerals", "арабские восточноарабские арабо-индийские", "arabic eastern arabic-indic", kDecimalDigits},
    {"bengali", "Bengali numerals", "бенгальские бангла", "bengali bangla", kDecimalDigits},
    {"hindi", "Devanagari numerals", "хинди деванагари индийские", "hindi devanagari indian", kDecimalDigits},
    {"fingers", "Finger counting", "пальцы руки жесты", "fingers hands gestures", kDecimalDigits},
    {"nko", "N'Ko numerals", "нко манде африка", "nko n'ko manding africa", kDecimalDigits},
    {"braille", "Braille", "брайль слепых точки", "braille blind dots", kDecimalDigits},
    {"brahmi", "Brahmi numerals", "брахми", "brahmi", kDecimalDigits},
    {"tibetan", "Tibetan numerals", "тибетские", "tibetan", kDecimalDigits},
    {"rods", "Chinese counting rods", "счётные палочки китайские", "counting rods rod numerals chinese", kDecimalDigits},
    {"postal", "Postal barcode", "почтовый индекс штрихкод штрихи", "postal barcode postnet zip code", kDecimalDigits},
    {"greek", "Greek acrophonic numerals", "греческие акрофонические", "greek acrophonic", {.others = "1 5 10 50 100 1000 10000"}},
    {"himyaritic", "Old South Arabian numerals", "химьяритские южноаравийские сабейские", "himyaritic old south arabian sabaean", {.others = "1 5 10 50 100 1000 10000"}},
    {"egyptian", "Egyptian hieroglyphic numerals", "египетские иероглифы", "egyptian hieroglyphs hieroglyphic", {.others = "1 10 100 1000 10000"}},
    {"attic", "Attic (Herodianic) numerals", "аттические геродиановы греческие", "attic herodianic greek", {.others = "1 5 10 50 100 500 1000 5000 10000 50000"}},
    {"lao", "Lao numerals", "лаосские", "lao laotian", kDecimalDigits},
    {"farsi", "Persian numerals", "персидские фарси иранские", "persian farsi iranian", kDecimalDigits},
    {"kanji", "Japanese kanji numerals", "японские кандзи иероглифы", "japanese kanji", {.places = 1, .others = kPlaceSigns}},
    {"maya", "Maya numerals (Long Count)", "майя календарь долгий счёт", "maya mayan long count calendar", {.digits = 20}},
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
    {"hungarian", "Old Hungarian (Szekely) runes", "венгерские секейские руны роваш", "old hungarian szekely rovas runes", {.others = "1 5 10 50 100 1000"}},
    {"manchu", "Manchu numerals", "маньчжурские", "manchu", {.places = 1, .others = kPlaceSigns}},
    {"gothic", "Gothic numerals", "готские вульфила", "gothic wulfila", {.places = 3}},
    {"suzhou", "Suzhou numerals (huama)", "сучжоуские хуама китайские торговые", "suzhou huama chinese commercial", {.places = 1, .others = kPlaceSigns}},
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
