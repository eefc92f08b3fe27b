#include "app/row_table.h"

#include "numerals/additive.h"
#include "numerals/ciphered.h"
#include "numerals/digit_scripts.h"
#include "numerals/positional.h"
#include "numerals/roman.h"
#include "pictures/picture_rows.h"

#include <algorithm>
#include <array>

namespace app {

namespace {

numerals::GlyphText RomanOfText(std::u16string_view raw)
{
    return numerals::RomanNumeral(numerals::ReadNumber(raw));
}

using enum Column;
using enum RowKind;

// tab, column, pos, caption, control, kind, family, height, bold, row panel,
// caption panel, converter, composer, strip offset
constexpr std::array kRowTable = std::to_array<RowSpec>({
    {1, Right, 9, "Римские цифры ", "l2", RomanLabel, "Verdana", 27, false, "sp01", "tp27", &RomanOfText},
    {1, Left, 2, "Амхарский", "P36", Panel, "Selko08b", 29, false, "sp37", "tp1", &numerals::AmharicNumeral},
    {1, Right, 10, "Санскрит", "P27", Panel, "Selko08b", 27, false, "sp35", "tp28", &numerals::SanskritNumeral},
    {1, Left, 4, "Армянский", "P40", Panel, "Selko08b", 27, false, "sp50", "tp9", &numerals::ArmenianNumeral},
    {1, Left, 3, "Aрабский", "P6", Panel, "Selko08", 27, false, "sp46", "tp8", &numerals::Digits<58>},
    {1, Left, 7, "Бенгальский", "P60", Panel, "Selko08", 27, false, "sp42", "tp12", &numerals::Digits<71>},
    {1, Left, 14, "Хинди", "P63", Panel, "Selko08", 27, false, "sp13", "tp18", &numerals::Digits<81>},
    {1, Left, 10, "Число пальцев", "P26", Panel, "Selko08c", 48, true, "sp57", "tp14", &numerals::Digits<245>},
    {1, Right, 8, "Нко", "P72", Panel, "Selko08b", 40, false, "sp34", "tp26", &numerals::DigitsReversed<110>},
    {1, Left, 8, "Шрифт Брайля", "P34", Panel, "Selko08b", 32, false, "sp53", "tp13", &numerals::Digits<243>},
    {2, Left, 2, "Брахми", "P33", Panel, "Selko08b", 27, true, "sp54", "tp32", &numerals::Digits<48>},
    {1, Right, 12, "тибетский", "P71", Panel, "Selko08d", 24, false, "sp06", "tp29", &numerals::Digits<223>},
    {1, Right, 11, "Счётные палочки", "P29", Panel, "Selko08d", 27, false, "sp31", "tp31", &numerals::Digits<233>},
    {2, Right, 7, "Почтовый индекс", "P67", Panel, "Selko08c", 27, false, "sp47", "tp51", &numerals::PostalBars},
    {1, FullWidth, 1, "Древнегреческий", "P37", Panel, "Selko08b", 27, false, "sp40", "tp7", &numerals::AncientGreekNumeral},
    {1, Left, 13, "Химьяритский", "P39", Panel, "Selko08b", 28, false, "sp36", "tp17", &numerals::HimyariticNumeral},
    {1, Left, 1, "Египетский", "P28", Panel, "Selko08b", 29, false, "sp56", "tp5", &numerals::EgyptianNumeral},
    {1, Left, 6, "Чердак", "P38", Panel, "Selko08b", 27, false, "sp52", "tp11", &numerals::AtticNumeral},
    {2, Right, 1, "Лаосский", "P66", Panel, "Selko08", 27, false, "sp41", "tp46", &numerals::LaoDigits},
    {1, Left, 9, "Фарси", "P61", Panel, "Selko08", 27, false, "sp51", "tp2", &numerals::FarsiDigits},
    {1, Right, 2, "Кандзи", "P42", Panel, "Selko08b", 27, false, "sp32", "tp20", &numerals::KanjiNumeral},
    {1, Right, 5, "Майя", "PB7", PaintBox, "", 0, false, "sp28", "tp23", nullptr, &pictures::MayaImages, 8, 8},
    {1, Right, 1, "Ионийский", "P64", Panel, "Selko08", 27, false, "sp38", "tp19", &numerals::IonianNumeral},
    {1, Left, 12, "иврит", "P62", Panel, "Selko08", 27, false, "sp39", "tp16", &numerals::HebrewNumeral},
    {2, Right, 5, "Оксидилоги", "P9", Panel, "Selko08c", 27, false, "sp10", "tp6", &numerals::OksidilogiDigits},
    {2, Left, 1, "Ат-сейкай", "P8", Panel, "Selko08c", 27, false, "sp11", "tp4", &numerals::Digits<108>},
    {2, Left, 15, "Кхмерский", "P73", Panel, "Selko08b", 24, false, "sp43", "tp45", &numerals::Digits<203>},
    {2, Right, 3, "Нарн", "P19", Panel, "Selko08c", 29, false, "sp12", "tp48", &numerals::Digits<235>},
    {2, Left, 9, "Футурама", "P10", Panel, "Selko08c", 27, false, "sp08", "tp39", &numerals::Digits<197>},
    {2, Right, 10, "Звездные врата", "P20", Panel, "Selko08c", 27, false, "sp14", "tp54", &numerals::Digits<213>},
    {2, Left, 12, "Каннада", "P65", Panel, "Selko08", 27, false, "sp09", "tp42", &numerals::Digits<91>},
    {2, Right, 12, "Тамильский", "P69", Panel, "Selko08", 27, false, "sp49", "tp56", &numerals::Digits<160>},
    {1, Right, 14, "Тайский", "P70", Panel, "Selko08", 27, false, "sp26", "tp58", &numerals::Digits<111>},
    {2, Left, 10, "цифры Gorwelion", "P18", Panel, "Selko08c", 27, false, "sp04", "tp40", &numerals::GorwelionDigits},
    {2, Left, 14, "Клингон", "P30", Panel, "Selko08d", 27, false, "sp16", "tp44", &numerals::Digits<243>},
    {2, Right, 4, "Османья", "P68", Panel, "Selko08c", 29, false, "sp45", "tp49", &numerals::Digits<48>},
    {2, Left, 3, "Танц. мужчины", "P35", Panel, "Selko08d", 37, true, "sp18", "tp33", &numerals::Digits<111>},
    {2, Left, 13, "Кайя", "P24", Panel, "Selko08d", 28, false, "sp15", "tp43", &numerals::Digits<161>},
    {2, Right, 2, "Монг", "P12", Panel, "Selko08d", 31, false, "sp07", "tp47", &numerals::Digits<71>},
    {2, Right, 9, "Космические кеи", "P57", Panel, "Selko08", 27, false, "sp19", "tp53", &numerals::Digits<229>},
    {2, Right, 13, "цифры Tentonese", "P21", Panel, "Selko08c", 29, false, "sp27", "tp57", &numerals::Digits<85>},
    {2, Right, 14, "цифры Zentlardy", "P17", Panel, "Selko08c", 28, false, "sp48", "tp59", &numerals::Digits<95>},
    {2, Left, 5, "Д'ни", "P31", Panel, "Selko08c", 24, false, "sp55", "tp35", &numerals::BaseDigits<171, 25, 32, 32>},
    {2, Left, 8, "Четыре линии", "P48", Panel, "Selko08d", 27, false, "sp44", "tp38", &numerals::BaseDigits<171, 16, 32, 32>},
    {2, Left, 7, "Экклемон", "P49", Panel, "Selko08d", 20, false, "sp22", "tp37", &numerals::BaseDigits<187, 16, 32, 32>},
    {2, Left, 4, "Бриллиант", "P23", Panel, "Selko08d", 21, false, "sp17", "tp34", &numerals::BaseDigits<207, 16, 32, 32>},
    {2, Right, 8, "цифры Quadnary", "P45", Panel, "Selko08d", 20, false, "sp23", "tp52", &numerals::BaseDigits<203, 4, 32, 32>},
    {2, Left, 6, "Двойной код", "P13", Panel, "Selko08c", 28, false, "sp30", "tp36", &numerals::BaseDigits<105, 2, 32>},
    {2, Right, 6, "Периф", "P4", Panel, "Selko08d", 27, false, "sp02", "tp50", &numerals::PerifDigits},
    {1, Right, 6, "Письмо майя", "P22", Panel, "Selko08c", 35, false, "sp59", "tp24", &numerals::MayaScriptDigits},
    {1, Right, 13, "Венгерские руны", "P53", Panel, "Selko08d", 27, false, "sp20", "tp30", &numerals::HungarianRunesNumeral},
    {1, Right, 4, "Mаньчжурский", "P14", Panel, "Selko08d", 28, true, "sp03", "tp22", &numerals::ManchuNumeral},
    {1, Left, 11, "Готика", "P41", Panel, "Selko08c", 27, false, "sp24", "tp15", &numerals::GothicNumeral},
    {2, Right, 11, "Сучжоу", "P25", Panel, "Selko08d", 24, false, "sp58", "tp55", &numerals::SuzhouNumeral},
    {1, Right, 7, "Азбука Морзе", "P15", Panel, "Symbol", 19, false, "sp05", "tp25", &numerals::MorseCode},
    {1, Right, 3, "Корейский", "PB2", PaintBox, "", 0, false, "sp21", "tp21", nullptr, &pictures::KoreanImages, 8, 3},
    {2, Left, 11, "Иератический", "PB1", PaintBox, "", 0, false, "P16", "tp41", nullptr, &pictures::HieraticImages, 8, 3},
    {1, Left, 5, "Ассирийский", "PB9", PaintBox, "", 0, false, "sp33", "tp10", nullptr, &pictures::AssyrianImages, 8, 2},
});

constexpr std::size_t kLeadingPictureCount = 3;

} // namespace

std::span<const RowSpec> Rows()
{
    return kRowTable;
}

std::span<const RowSpec> TextRefreshRows()
{
    return Rows().first(kRowTable.size() - kLeadingPictureCount);
}

std::span<const RowSpec> LeadingPictureRows()
{
    return Rows().last(kLeadingPictureCount);
}

const RowSpec *FindRow(std::string_view control)
{
    const auto rows = Rows();
    const auto it = std::ranges::find(rows, control, [](const RowSpec &row) { return std::string_view(row.control); });
    return it == rows.end() ? nullptr : &*it;
}

} // namespace app
