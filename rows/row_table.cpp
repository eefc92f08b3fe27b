// SPDX-License-Identifier: GPL-3.0-or-later
#include "rows/row_table.h"

#include "numerals/additive.h"
#include "numerals/ciphered.h"
#include "numerals/digit_scripts.h"
#include "numerals/positional.h"
#include "numerals/roman.h"
#include "numerals/translate.h"
#include "pictures/picture_rows.h"

#include <algorithm>
#include <array>

namespace rows {

namespace {

// Adapts RomanNumeral, which works from the number, to the Converter signature that the table's
// convert member stores. The other converters in the table take the box directly and need no such
// step.
numerals::GlyphText RomanOfText(const numerals::BoxText &box)
{
    // The number comes from the box itself, because a Converter receives no separate n the way a
    // Composer does.
    return numerals::RomanNumeral(box.value());
}

using enum Column;
using enum RowKind;
using enum RefreshPass;

// Each row names only what it sets; the other members keep their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr std::array kRowTable = std::to_array<RowSpec>({
    {.id = "korean", .caption = QT_TRANSLATE_NOOP("RowCaption", "Корейский"), .control = "PB2", .place = {1, Right, 3, "sp21", "tp21"}, .kind = PaintBox, .compose = &pictures::KoreanImages, .stripOffset = {8, 3}, .refresh = AheadOfText},
    {.id = "hieratic", .caption = QT_TRANSLATE_NOOP("RowCaption", "Иератический"), .control = "PB1", .place = {2, Left, 11, "P16", "tp41"}, .kind = PaintBox, .compose = &pictures::HieraticImages, .stripOffset = {8, 3}, .refresh = AheadOfText, .reportsRange = false},
    {.id = "assyrian", .caption = QT_TRANSLATE_NOOP("RowCaption", "Ассирийский"), .control = "PB9", .place = {1, Left, 5, "sp33", "tp10"}, .kind = PaintBox, .compose = &pictures::AssyrianImages, .composeSign = &pictures::AssyrianSignImages, .stripOffset = {8, 2}, .refresh = AheadOfText},
    {.id = "roman", .caption = QT_TRANSLATE_NOOP("RowCaption", "Римские цифры "), .control = "l2", .place = {1, Right, 9, "sp01", "tp27"}, .kind = RomanLabel, .font = {"Verdana", 27}, .convert = &RomanOfText},
    {.id = "amharic", .caption = QT_TRANSLATE_NOOP("RowCaption", "Амхарский"), .control = "P36", .place = {1, Left, 2, "sp37", "tp1"}, .font = {"Selko08b", 29}, .convert = &numerals::AmharicNumeral},
    {.id = "sanskrit", .caption = QT_TRANSLATE_NOOP("RowCaption", "Санскрит"), .control = "P27", .place = {1, Right, 10, "sp35", "tp28"}, .font = {"Selko08b", 27}, .convert = &numerals::SanskritNumeral},
    {.id = "armenian", .caption = QT_TRANSLATE_NOOP("RowCaption", "Армянский"), .control = "P40", .place = {1, Left, 4, "sp50", "tp9"}, .font = {"Selko08b", 27}, .convert = &numerals::ArmenianNumeral},
    {.id = "arabic", .caption = QT_TRANSLATE_NOOP("RowCaption", "Aрабский"), .control = "P6", .place = {1, Left, 3, "sp46", "tp8"}, .font = {"Selko08", 27}, .convert = &numerals::Digits<58>},
    {.id = "bengali", .caption = QT_TRANSLATE_NOOP("RowCaption", "Бенгальский"), .control = "P60", .place = {1, Left, 7, "sp42", "tp12"}, .font = {"Selko08", 27}, .convert = &numerals::Digits<71>},
    {.id = "hindi", .caption = QT_TRANSLATE_NOOP("RowCaption", "Хинди"), .control = "P63", .place = {1, Left, 14, "sp13", "tp18"}, .font = {"Selko08", 27}, .convert = &numerals::Digits<81>},
    {.id = "fingers", .caption = QT_TRANSLATE_NOOP("RowCaption", "Число пальцев"), .control = "P26", .place = {1, Left, 10, "sp57", "tp14"}, .font = {"Selko08c", 48, true}, .convert = &numerals::Digits<245>},
    {.id = "nko", .caption = QT_TRANSLATE_NOOP("RowCaption", "Нко"), .control = "P72", .place = {1, Right, 8, "sp34", "tp26"}, .font = {"Selko08b", 40}, .convert = &numerals::DigitsReversed<110>},
    {.id = "braille", .caption = QT_TRANSLATE_NOOP("RowCaption", "Шрифт Брайля"), .control = "P34", .place = {1, Left, 8, "sp53", "tp13"}, .font = {"Selko08b", 32}, .convert = &numerals::Digits<243>},
    {.id = "brahmi", .caption = QT_TRANSLATE_NOOP("RowCaption", "Брахми"), .control = "P33", .place = {2, Left, 2, "sp54", "tp32"}, .font = {"Selko08b", 27, true}, .convert = &numerals::Digits<48>},
    {.id = "tibetan", .caption = QT_TRANSLATE_NOOP("RowCaption", "тибетский"), .control = "P71", .place = {1, Right, 12, "sp06", "tp29"}, .font = {"Selko08d", 24}, .convert = &numerals::Digits<223>},
    {.id = "rods", .caption = QT_TRANSLATE_NOOP("RowCaption", "Счётные палочки"), .control = "P29", .place = {1, Right, 11, "sp31", "tp31"}, .font = {"Selko08d", 27}, .convert = &numerals::Digits<233>},
    {.id = "postal", .caption = QT_TRANSLATE_NOOP("RowCaption", "Почтовый индекс"), .control = "P67", .place = {2, Right, 7, "sp47", "tp51"}, .font = {"Selko08c", 27}, .convert = &numerals::PostalBars},
    {.id = "greek", .caption = QT_TRANSLATE_NOOP("RowCaption", "Древнегреческий"), .control = "P37", .place = {1, FullWidth, 1, "sp40", "tp7"}, .font = {"Selko08b", 27}, .convert = &numerals::AncientGreekNumeral},
    {.id = "himyaritic", .caption = QT_TRANSLATE_NOOP("RowCaption", "Химьяритский"), .control = "P39", .place = {1, Left, 13, "sp36", "tp17"}, .font = {"Selko08b", 28}, .convert = &numerals::HimyariticNumeral},
    {.id = "egyptian", .caption = QT_TRANSLATE_NOOP("RowCaption", "Египетский"), .control = "P28", .place = {1, Left, 1, "sp56", "tp5"}, .font = {"Selko08b", 29}, .convert = &numerals::EgyptianNumeral},
    {.id = "attic", .caption = QT_TRANSLATE_NOOP("RowCaption", "Чердак"), .name = QT_TRANSLATE_NOOP("RowCaption", "Аттические"), .control = "P38", .place = {1, Left, 6, "sp52", "tp11"}, .font = {"Selko08b", 27}, .convert = &numerals::AtticNumeral},
    {.id = "lao", .caption = QT_TRANSLATE_NOOP("RowCaption", "Лаосский"), .control = "P66", .place = {2, Right, 1, "sp41", "tp46"}, .font = {"Selko08", 27}, .convert = &numerals::LaoDigits},
    {.id = "farsi", .caption = QT_TRANSLATE_NOOP("RowCaption", "Фарси"), .control = "P61", .place = {1, Left, 9, "sp51", "tp2"}, .font = {"Selko08", 27}, .convert = &numerals::FarsiDigits},
    {.id = "kanji", .caption = QT_TRANSLATE_NOOP("RowCaption", "Кандзи"), .control = "P42", .place = {1, Right, 2, "sp32", "tp20"}, .font = {"Selko08b", 27}, .convert = &numerals::KanjiNumeral},
    {.id = "maya", .caption = QT_TRANSLATE_NOOP("RowCaption", "Майя"), .control = "PB7", .place = {1, Right, 5, "sp28", "tp23"}, .kind = PaintBox, .compose = &pictures::MayaImages, .composeSign = &pictures::MayaSignImages, .stripOffset = {8, 8}},
    {.id = "ionian", .caption = QT_TRANSLATE_NOOP("RowCaption", "Ионийский"), .control = "P64", .place = {1, Right, 1, "sp38", "tp19"}, .font = {"Selko08", 27}, .convert = &numerals::IonianNumeral},
    {.id = "hebrew", .caption = QT_TRANSLATE_NOOP("RowCaption", "иврит"), .control = "P62", .place = {1, Left, 12, "sp39", "tp16"}, .font = {"Selko08", 27}, .convert = &numerals::HebrewNumeral},
    {.id = "oksidilogi", .caption = QT_TRANSLATE_NOOP("RowCaption", "Оксидилоги"), .control = "P9", .place = {2, Right, 5, "sp10", "tp6"}, .font = {"Selko08c", 27}, .convert = &numerals::OksidilogiDigits},
    {.id = "atsekai", .caption = QT_TRANSLATE_NOOP("RowCaption", "Ат-сейкай"), .control = "P8", .place = {2, Left, 1, "sp11", "tp4"}, .font = {"Selko08c", 27}, .convert = &numerals::Digits<108>},
    {.id = "khmer", .caption = QT_TRANSLATE_NOOP("RowCaption", "Кхмерский"), .control = "P73", .place = {2, Left, 15, "sp43", "tp45"}, .font = {"Selko08b", 24}, .convert = &numerals::Digits<203>},
    {.id = "narn", .caption = QT_TRANSLATE_NOOP("RowCaption", "Нарн"), .control = "P19", .place = {2, Right, 3, "sp12", "tp48"}, .font = {"Selko08c", 29}, .convert = &numerals::Digits<235>},
    {.id = "futurama", .caption = QT_TRANSLATE_NOOP("RowCaption", "Футурама"), .control = "P10", .place = {2, Left, 9, "sp08", "tp39"}, .font = {"Selko08c", 27}, .convert = &numerals::Digits<197>},
    {.id = "stargate", .caption = QT_TRANSLATE_NOOP("RowCaption", "Звездные врата"), .control = "P20", .place = {2, Right, 10, "sp14", "tp54"}, .font = {"Selko08c", 27}, .convert = &numerals::Digits<213>},
    {.id = "kannada", .caption = QT_TRANSLATE_NOOP("RowCaption", "Каннада"), .control = "P65", .place = {2, Left, 12, "sp09", "tp42"}, .font = {"Selko08", 27}, .convert = &numerals::Digits<91>},
    {.id = "tamil", .caption = QT_TRANSLATE_NOOP("RowCaption", "Тамильский"), .control = "P69", .place = {2, Right, 12, "sp49", "tp56"}, .font = {"Selko08", 27}, .convert = &numerals::Digits<160>},
    {.id = "thai", .caption = QT_TRANSLATE_NOOP("RowCaption", "Тайский"), .control = "P70", .place = {1, Right, 14, "sp26", "tp58"}, .font = {"Selko08", 27}, .convert = &numerals::Digits<111>},
    {.id = "gorwelion", .caption = QT_TRANSLATE_NOOP("RowCaption", "цифры Gorwelion"), .control = "P18", .place = {2, Left, 10, "sp04", "tp40"}, .font = {"Selko08c", 27}, .convert = &numerals::GorwelionDigits},
    {.id = "klingon", .caption = QT_TRANSLATE_NOOP("RowCaption", "Клингон"), .control = "P30", .place = {2, Left, 14, "sp16", "tp44"}, .font = {"Selko08d", 27}, .convert = &numerals::Digits<243>},
    {.id = "osmanya", .caption = QT_TRANSLATE_NOOP("RowCaption", "Османья"), .control = "P68", .place = {2, Right, 4, "sp45", "tp49"}, .font = {"Selko08c", 29}, .convert = &numerals::Digits<48>},
    {.id = "dancing", .caption = QT_TRANSLATE_NOOP("RowCaption", "Танц. мужчины"), .name = QT_TRANSLATE_NOOP("RowCaption", "Пляшущие человечки"), .control = "P35", .place = {2, Left, 3, "sp18", "tp33"}, .font = {"Selko08d", 37, true}, .convert = &numerals::Digits<111>},
    {.id = "kaya", .caption = QT_TRANSLATE_NOOP("RowCaption", "Кайя"), .name = QT_TRANSLATE_NOOP("RowCaption", "Кая-ли"), .control = "P24", .place = {2, Left, 13, "sp15", "tp43"}, .font = {"Selko08d", 28}, .convert = &numerals::Digits<161>},
    {.id = "hmong", .caption = QT_TRANSLATE_NOOP("RowCaption", "Монг"), .control = "P12", .place = {2, Right, 2, "sp07", "tp47"}, .font = {"Selko08d", 31}, .convert = &numerals::Digits<71>},
    {.id = "spacekeys", .caption = QT_TRANSLATE_NOOP("RowCaption", "Космические кеи"), .control = "P57", .place = {2, Right, 9, "sp19", "tp53"}, .font = {"Selko08", 27}, .convert = &numerals::Digits<229>},
    {.id = "tentonese", .caption = QT_TRANSLATE_NOOP("RowCaption", "цифры Tentonese"), .control = "P21", .place = {2, Right, 13, "sp27", "tp57"}, .font = {"Selko08c", 29}, .convert = &numerals::Digits<85>},
    {.id = "zentlardy", .caption = QT_TRANSLATE_NOOP("RowCaption", "цифры Zentlardy"), .control = "P17", .place = {2, Right, 14, "sp48", "tp59"}, .font = {"Selko08c", 28}, .convert = &numerals::Digits<95>},
    {.id = "dni", .caption = QT_TRANSLATE_NOOP("RowCaption", "Д'ни"), .control = "P31", .place = {2, Left, 5, "sp55", "tp35"}, .font = {"Selko08c", 24}, .convert = &numerals::BaseDigits<171, 25, 32, 32>},
    {.id = "fourlines", .caption = QT_TRANSLATE_NOOP("RowCaption", "Четыре линии"), .control = "P48", .place = {2, Left, 8, "sp44", "tp38"}, .font = {"Selko08d", 27}, .convert = &numerals::BaseDigits<171, 16, 32, 32>},
    {.id = "ekklemon", .caption = QT_TRANSLATE_NOOP("RowCaption", "Экклемон"), .control = "P49", .place = {2, Left, 7, "sp22", "tp37"}, .font = {"Selko08d", 20}, .convert = &numerals::BaseDigits<187, 16, 32, 32>},
    {.id = "brilliant", .caption = QT_TRANSLATE_NOOP("RowCaption", "Бриллиант"), .control = "P23", .place = {2, Left, 4, "sp17", "tp34"}, .font = {"Selko08d", 21}, .convert = &numerals::BaseDigits<207, 16, 32, 32>},
    {.id = "quadnary", .caption = QT_TRANSLATE_NOOP("RowCaption", "цифры Quadnary"), .control = "P45", .place = {2, Right, 8, "sp23", "tp52"}, .font = {"Selko08d", 20}, .convert = &numerals::BaseDigits<203, 4, 32, 32>},
    {.id = "binary", .caption = QT_TRANSLATE_NOOP("RowCaption", "Двойной код"), .name = QT_TRANSLATE_NOOP("RowCaption", "Двоичный код"), .control = "P13", .place = {2, Left, 6, "sp30", "tp36"}, .font = {"Selko08c", 28}, .convert = &numerals::BaseDigits<105, 2, 32>},
    {.id = "perif", .caption = QT_TRANSLATE_NOOP("RowCaption", "Периф"), .control = "P4", .place = {2, Right, 6, "sp02", "tp50"}, .font = {"Selko08d", 27}, .convert = &numerals::PerifDigits},
    {.id = "mayascript", .caption = QT_TRANSLATE_NOOP("RowCaption", "Письмо майя"), .control = "P22", .place = {1, Right, 6, "sp59", "tp24"}, .font = {"Selko08c", 35}, .convert = &numerals::MayaScriptDigits},
    {.id = "hungarian", .caption = QT_TRANSLATE_NOOP("RowCaption", "Венгерские руны"), .control = "P53", .place = {1, Right, 13, "sp20", "tp30"}, .font = {"Selko08d", 27}, .convert = &numerals::HungarianRunesNumeral},
    {.id = "manchu", .caption = QT_TRANSLATE_NOOP("RowCaption", "Mаньчжурский"), .control = "P14", .place = {1, Right, 4, "sp03", "tp22"}, .font = {"Selko08d", 28, true}, .convert = &numerals::ManchuNumeral},
    {.id = "gothic", .caption = QT_TRANSLATE_NOOP("RowCaption", "Готика"), .name = QT_TRANSLATE_NOOP("RowCaption", "Готские"), .control = "P41", .place = {1, Left, 11, "sp24", "tp15"}, .font = {"Selko08c", 27}, .convert = &numerals::GothicNumeral},
    {.id = "suzhou", .caption = QT_TRANSLATE_NOOP("RowCaption", "Сучжоу"), .control = "P25", .place = {2, Right, 11, "sp58", "tp55"}, .font = {"Selko08d", 24}, .convert = &numerals::SuzhouNumeral},
    {.id = "morse", .caption = QT_TRANSLATE_NOOP("RowCaption", "Азбука Морзе"), .control = "P15", .place = {1, Right, 7, "sp05", "tp25"}, .font = {"Symbol", 19}, .convert = &numerals::MorseCode},
});
// clang-format on
#pragma GCC diagnostic pop

constexpr bool Same(const char *a, const char *b)
{
    // The views compare characters. Comparing the two pointers would ask whether the literals
    // share an address, which is no test of equal text and may not be settled at compile time.
    // Neither argument may be null, since a string_view cannot be built from a null pointer; the
    // "" defaults of RowSpec keep to that.
    return std::string_view(a) == std::string_view(b);
}

// Despite its name, the parameter key is not a key extractor but a test on two rows that returns
// true when they collide. It is called once per unordered pair, at most 58 * 57 / 2 = 1653 times,
// so it has to be symmetric: a collision seen only with the arguments swapped would go unnoticed.
// It must be usable in constant expressions, as the static_asserts below run it at compile time.
template<typename Key>
constexpr bool AllDistinct(Key key)
{
    // For the last row the inner loop has nothing left to visit, so no index runs past the table.
    for (std::size_t i = 0; i < kRowTable.size(); ++i) {
        // Starting at i + 1 keeps a row from being compared with itself, which would count as a
        // collision, and skips pairs already seen the other way round.
        for (std::size_t j = i + 1; j < kRowTable.size(); ++j) {
            if (key(kRowTable[i], kRowTable[j]))
                return false;
        }
    }
    // A table of one row or none would also end here, as it has no pair that could collide.
    return true;
}

// Two rows collide only when tab, column and position all agree. The Korean row {1, Right, 3} and
// the Arabic row {1, Left, 3} share a tab and a position but stand in different columns. Positions
// are counted within each column, so the full-width row of sheet 1 can have position 1 beside a
// left and a right row with the same number. The panel names take no part in the test.
constexpr bool SamePlace(const RowSpec &a, const RowSpec &b)
{
    return a.place.tab == b.place.tab && a.place.column == b.place.column && a.place.pos == b.place.pos;
}

// A row has exactly one source for its value. A paint box needs a composer and must leave convert
// null; a Panel or RomanLabel row needs a converter and must leave compose null. Code that goes by
// the row's kind can therefore call the matching pointer without testing it. composeSign is
// optional and is not looked at here.
constexpr bool HasItsFiller(const RowSpec &row)
{
    // The font is not tested for a paint box, because its value is made of images; the picture
    // rows leave the font at its defaults.
    if (row.kind == PaintBox)
        return row.compose != nullptr && row.convert == nullptr;
    // RowFont's default family is "", so a text row entered without a .font member fails here at
    // compile time instead of reaching the start-up font step with no family.
    return row.convert != nullptr && row.compose == nullptr && !Same(row.font.family, "");
}

// The index at which the table splits into the two refresh passes. Three rows carry AheadOfText
// (Korean, hieratic and Assyrian), so it is 3. It is counted from the marks, so marking a further
// row moves the split with no number to edit, provided that row also stands at the head of the
// table, which AheadRowsComeFirst checks.
constexpr std::size_t CountAheadOfText()
{
    // The count covers the whole table, not just its head, which is what lets AheadRowsComeFirst
    // notice a marked row further down. The cast turns the signed count into the unsigned size
    // that the span functions take.
    return std::size_t(std::ranges::count(kRowTable, AheadOfText, &RowSpec::refresh));
}

// Looking at the head of the table is enough. The count includes every marked row, so if the first
// three rows are all marked, none can be left behind them. Were the Roman row moved in front of
// the Assyrian one, the count would still be 3, the third row would be unmarked and the check
// would fail. The reverse is not required of paint boxes: the Maya row is one, yet belongs to the
// text pass.
constexpr bool AheadRowsComeFirst()
{
    // The end of the range stays inside the table because the count cannot exceed its size. With
    // no marked rows the range would be empty and the check would hold.
    return std::ranges::all_of(kRowTable.begin(), kRowTable.begin() + CountAheadOfText(),
                               [](const RowSpec &row) { return row.refresh == AheadOfText && row.kind == PaintBox; });
}

// Adding or removing a row stops the build until this number is changed too, so a line lost or
// doubled in an edit of the table does not slip through.
static_assert(kRowTable.size() == 58);
// FindRowById returns the first match, so a second row with the same id could not be reached
// through it.
static_assert(AllDistinct([](const RowSpec &a, const RowSpec &b) { return Same(a.id, b.id); }), "row ids are unique");
// FindRow depends on this in the same way: with a repeated control name, the later row would be
// hidden behind the earlier one.
static_assert(AllDistinct([](const RowSpec &a, const RowSpec &b) { return Same(a.control, b.control); }),
              "value controls are unique");
// The order within a sheet is given by column and position, so two rows in one place would have no
// defined order between them.
static_assert(AllDistinct(SamePlace), "no two rows share a place");
// The sanitizers keep GCC from folding a function's address against null.
#ifndef __SANITIZE_ADDRESS__
static_assert(std::ranges::all_of(kRowTable, HasItsFiller),
              "every text row has a converter, every paint box a composer");
#endif
// LeadingPictureRows and TextRefreshRows cut the table by count alone and do not look at each
// row's mark. This order is what makes their two parts correspond to the two passes.
static_assert(AheadRowsComeFirst(), "the rows painted ahead of the text refresh open the table");

} // namespace

// The span views the constant table itself, which lives as long as the program, so callers may
// keep pointers to its rows. The table's order is the refresh order and not the order on screen,
// which follows from each row's place.
std::span<const RowSpec> Rows()
{
    return kRowTable;
}

// At present these are the rows at indexes 0 to 2: Korean, hieratic and Assyrian.
std::span<const RowSpec> LeadingPictureRows()
{
    // first() requires a count no larger than the span, which holds because the count is taken
    // from the same table.
    return Rows().first(CountAheadOfText());
}

// Begins where LeadingPictureRows ends, so the two spans together cover each row once: 3 and 55 of
// the 58. Do not assume that every row here has a converter, since the Maya row among them is a
// paint box with a null convert.
std::span<const RowSpec> TextRefreshRows()
{
    // With a count of 3 this runs from index 3, the Roman row, to the end of the table.
    return Rows().subspan(CountAheadOfText());
}

// Looks a row up by the object name of its value control, matching the whole name with case: "PB7"
// gives the Maya row, while "pb7" gives null. An empty name also gives null, because each row sets
// a control. The caller must test for null; a pointer it does get points into the table and stays
// valid.
const RowSpec *FindRow(std::string_view control)
{
    // A linear search is enough for 58 rows. Whole names are compared, so "P6" finds the Arabic
    // row and not "P60", the Bengali one.
    const auto it
        = std::ranges::find(kRowTable, control, [](const RowSpec &row) { return std::string_view(row.control); });
    // The end iterator refers to no row and must not be dereferenced, hence the test before the
    // address is taken.
    return it == kRowTable.end() ? nullptr : &*it;
}

// Works as FindRow does, but on the short ASCII id. Null is an ordinary answer here: SystemCaption
// relies on it to recognise a numeral system that no row writes.
const RowSpec *FindRowById(std::string_view id)
{
    // The search covers both refresh passes, so picture rows are found by id as well.
    const auto it = std::ranges::find(kRowTable, id, [](const RowSpec &row) { return std::string_view(row.id); });
    return it == kRowTable.end() ? nullptr : &*it;
}

} // namespace rows
