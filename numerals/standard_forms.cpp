// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerals/standard_forms.h"

#include "numerals/additive.h"
#include "numerals/glyph_signs.h"
#include "numerals/hebrew_order.h"
#include "numerals/readings.h"
#include "numerals/translate.h"

#include <algorithm>
#include <array>

namespace numerals {

namespace {

using Former = std::string (*)(Converter convert, int n);

std::string RowText(std::string_view id, Converter convert, int n)
{
    return ReadRow(id, convert, DecimalText(n), n).text;
}

// Roman numerals as ICU writes them: each decimal place from its one, five
// and ten signs, the thousands from M, ↁ and ↂ, the ten thousands from ↂ and ↇ.
std::string RomanPlace(int digit, std::string_view one, std::string_view five, std::string_view ten)
{
    static constexpr std::array<std::string_view, 10> kPatterns
        = {"", "1", "11", "111", "15", "5", "51", "511", "5111", "1T"};
    std::string text;
    for (char part : kPatterns[std::size_t(digit)])
        text += part == '1' ? one : part == '5' ? five : ten;
    return text;
}

std::string Roman(Converter, int n)
{
    if (n == 0)
        return "N"; // nulla, as the medieval computus tables wrote it
    return RomanPlace(n / 10000, "ↂ", "ↇ", "ↈ") + RomanPlace(n / 1000 % 10, "M", "ↁ", "ↂ")
           + RomanPlace(n / 100 % 10, "C", "D", "M") + RomanPlace(n / 10 % 10, "X", "L", "C")
           + RomanPlace(n % 10, "I", "V", "X");
}

// The full acrophonic set, with the fives of 500, 5000 and 50 000.
std::string Attic(Converter, int n)
{
    return RowText("attic", &AtticNumeral, n);
}

// Ethiopic: pairs of a tens and a units sign, the hundreds pair before ፻ and
// the ten-thousands pair before ፼; a pair that is one alone is left out.
std::string EthiopicPair(int pair)
{
    std::string text;
    if (pair >= 10)
        text += Utf8(U'\u1372' + char32_t(pair / 10 - 1));
    if (pair % 10 > 0)
        text += Utf8(U'\u1369' + char32_t(pair % 10 - 1));
    return text;
}

std::string Ethiopic(Converter, int n)
{
    std::string text;
    if (const int myriads = n / 10000; myriads > 0)
        text += (myriads == 1 ? "" : EthiopicPair(myriads)) + "፼";
    if (const int hundreds = n % 10000 / 100; hundreds > 0)
        text += (hundreds == 1 ? "" : EthiopicPair(hundreds)) + "፻";
    return text + EthiopicPair(n % 100);
}

// The ten thousands as the units letter under a combining overline.
std::string Armenian(Converter convert, int n)
{
    if (n < 10000)
        return RowText("armenian", convert, n);
    const std::string rest = n % 10000 > 0 ? RowText("armenian", convert, n % 10000) : std::string();
    return RowText("armenian", convert, n / 10000) + "\u0305" + rest;
}

// No zero sign at the end of the number nor after the tens of a place: the
// scribes wrote it only for an empty place between two others.
std::string Babylonian(Converter, int n)
{
    static const std::string kZero = Utf8(U'\U00012472');
    if (n == 0)
        return {};
    std::vector<SignGroup> groups = AssyrianGroups(n);
    while (groups.back().digit == 0)
        groups.pop_back();
    std::string text;
    for (SignGroup &group : groups) {
        if (group.digit > 0 && group.signs.ends_with(kZero))
            group.signs.erase(group.signs.size() - kZero.size());
        text += (text.empty() ? "" : " ") + group.signs;
    }
    return text;
}

std::string Braille(Converter convert, int n)
{
    return "⠼" + RowText("braille", convert, n);
}

// A geresh after a single letter, gershayim before the last of several;
// a pe that ends several letters takes its final form, as in the year תש״ף.
std::string HebrewMarked(const std::string &letters)
{
    std::vector<std::string> points = CodePoints(letters);
    if (points.size() == 1)
        return letters + "׳";
    if (points.back() == "פ")
        points.back() = "ף";
    points.insert(points.end() - 1, "״");
    std::string text;
    for (const std::string &point : points)
        text += point;
    return text;
}

// Below a thousand, the letters in the row's order, but for the numbers
// whose letters would spell a word of ill omen.
std::string HebrewLetters(Converter convert, int n)
{
    const auto it = std::ranges::find(kReorderedHebrew, n, &ReorderedHebrew::value);
    if (it == kReorderedHebrew.end())
        return RowText("hebrew", convert, n);
    std::string letters;
    for (char32_t letter : it->letters)
        AppendUtf8(letters, letter);
    return letters;
}

// Round thousands in words, as ICU writes them: a thousand, two thousand,
// then a marked count and "thousands"; a count with a geresh alone would
// read as the count itself.
std::string HebrewThousands(Converter convert, int thousands)
{
    if (thousands == 1)
        return "אלף";
    if (thousands == 2)
        return "אלפיים";
    return HebrewMarked(HebrewLetters(convert, thousands)) + " אלפים";
}

// Other thousands as a count before a geresh and the rest: one letter up to
// ten, a marked count (with its own geresh or gershayim) above.
std::string Hebrew(Converter convert, int n)
{
    if (n == 0)
        return {};
    const int thousands = n / 1000;
    const int rest = n % 1000;
    if (rest == 0)
        return HebrewThousands(convert, thousands);
    std::string text;
    if (thousands > 0) {
        const std::string count = HebrewLetters(convert, thousands);
        text = (thousands <= 10 ? count : HebrewMarked(count)) + "׳";
    }
    return text + HebrewMarked(HebrewLetters(convert, rest));
}

std::string Ionian(Converter convert, int n)
{
    constexpr std::string_view kKeraia = "\u0374";
    if (n == 0)
        return {};
    if (n < 10000)
        return RowText("ionian", convert, n) + std::string(kKeraia);
    const std::string rest = n % 10000 > 0 ? " " + RowText("ionian", convert, n % 10000) : std::string();
    return RowText("ionian", convert, n / 10000) + "Μ" + rest + std::string(kKeraia);
}

std::string Japanese(Converter convert, int n)
{
    if (n == 0)
        return "〇";
    const std::string text = RowText("kanji", convert, n);
    return n / 10000 == 1 ? "一" + text : text;
}

// Korean spacing puts a blank after the ten thousands.
std::string Korean(Converter, int n)
{
    if (n == 0)
        return "영";
    std::string text = ReadPicture("korean", n).text;
    if (const auto man = text.find("만"); man != std::string::npos && n % 10000 > 0)
        text.insert(man + std::string_view("만").size(), " ");
    return text;
}

// Manchu writes no zero; the reading already leaves out the sign the row borrows for it.
std::string Manchu(Converter convert, int n)
{
    return RowText("manchu", convert, n);
}

// A count of days in the places it needs: the picture always draws three.
std::string MayaDays(Converter, int n)
{
    const std::vector<int> digits = LongCountDigits(n);
    const auto first = std::ranges::find_if(digits.begin(), digits.end() - 1, [](int d) { return d != 0; });
    std::string text;
    for (auto digit = first; digit != digits.end(); ++digit)
        AppendUtf8(text, char32_t(0x1D2E0 + *digit));
    return text;
}

// No zero: for 0 the row draws only the two number signs.
std::string Himyaritic(Converter convert, int n)
{
    return n == 0 ? std::string() : RowText("himyaritic", convert, n);
}

// Gothic letters set apart by dots, as the manuscripts set off a numeral.
std::string GothicDotted(Converter convert, int n)
{
    return "·" + RowText("gothic", convert, n) + "·";
}

// The thousands as a count and the word for thousand (þūsundi, þūsundjōs),
// which the manuscripts write where the row reuses the units and tens.
std::string Gothic(Converter convert, int n)
{
    if (n == 0)
        return {};
    if (n < 1000)
        return GothicDotted(convert, n);
    const int thousands = n / 1000;
    std::string text = GothicDotted(convert, thousands) + (thousands == 1 ? " 𐌸𐌿𐍃𐌿𐌽𐌳𐌹" : " 𐌸𐌿𐍃𐌿𐌽𐌳𐌾𐍉𐍃");
    if (n % 1000 > 0)
        text += " " + GothicDotted(convert, n % 1000);
    return text;
}

// Counting rods: vertical unit forms in the units, hundreds and ten
// thousands, horizontal tens forms in the tens and thousands, 〇 for an empty place.
std::string Rods(Converter, int n)
{
    const std::vector<int> digits = DigitsInBase(n, 10);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const bool tensForm = (digits.size() - 1 - i) % 2 == 1;
        const int d = digits[i];
        text += d == 0 ? Utf8(U'〇') : Utf8((tensForm ? U'\U0001D369' : U'\U0001D360') + char32_t(d - 1));
    }
    return text;
}

// Suzhou numerals in a row: 〇 for zero, and in a run of ones, twos and
// threes the vertical 〡〢〣 alternate with the horizontal 一二三.
std::string Suzhou(Converter, int n)
{
    static constexpr std::array<std::string_view, 3> kHorizontal = {"一", "二", "三"};
    std::string text;
    bool previousVertical = false;
    for (int d : DigitsInBase(n, 10)) {
        const bool small = d >= 1 && d <= 3;
        if (small && previousVertical) {
            text += kHorizontal[std::size_t(d - 1)];
            previousVertical = false;
            continue;
        }
        text += d == 0 ? Utf8(U'〇') : Utf8(U'\u3020' + char32_t(d));
        previousVertical = small;
    }
    return text;
}

struct Convention {
    std::string_view id;
    Former form;
    std::string_view why;
    std::string_view none = {}; // why the system writes no numeral where the form is empty
};

constexpr auto kConventions = std::to_array<Convention>({
    {"roman", &Roman,
     QT_TRANSLATE_NOOP(
         "StandardForm",
         "Обычная запись от 4000 следует программам (ICU) и пишет знаки ↁ (5000), ↂ (10 000) и ↇ (50 000), а ноль, "
         "как средневековые таблицы, — буквой N (nulla); римляне писали и иначе (MMMM, IↃↃ, V̅), а строка пишет "
         "число тысяч с пометкой 'M и для нуля ничего.")},
    {"greek", &Attic,
     QT_TRANSLATE_NOOP(
         "StandardForm",
         "В аттических надписях пятёрки писали и для 500, 5000 и 50 000 (𐅅, 𐅆, 𐅇), а строка берёт их только для 5 и "
         "50."),
     QT_TRANSLATE_NOOP("StandardForm", "Нуля в акрофонической записи нет.")},
    {"amharic", &Ethiopic,
     QT_TRANSLATE_NOOP(
         "StandardForm",
         "Обычно сотни пишут одной группой перед ፻ (፲፱፻ — 1900), а ፩ перед ፻ и ፼ не ставят; строка пишет тысячи "
         "отдельной группой сотен."),
     QT_TRANSLATE_NOOP("StandardForm", "Нуля в эфиопской записи нет.")},
    {"armenian", &Armenian,
     QT_TRANSLATE_NOOP(
         "StandardForm",
         "Десятки тысяч обычно пишут буквой единиц с чертой сверху (Ա̅ — 10 000), а строка — той же буквой без черты, "
         "так что её 10 000 выглядит как 1."),
     QT_TRANSLATE_NOOP("StandardForm", "Нуля в армянской записи нет.")},
    {"assyrian", &Babylonian,
     QT_TRANSLATE_NOOP(
         "StandardForm",
         "Знак нуля не ставили после десятков разряда, а в математических текстах — и в конце числа, только между "
         "разрядами; картинка ставит его и там."),
     QT_TRANSLATE_NOOP("StandardForm",
                       "Самого числа ноль вавилоняне не писали: знак из двух косых клиньев отмечал лишь пустой разряд, "
                       "а картинка рисует его и для нуля.")},
    {"braille", &Braille,
     QT_TRANSLATE_NOOP("StandardForm",
                       "Обычно число открывает цифровой знак ⠼, без которого клетки читаются как буквы a–j.")},
    {"hebrew", &Hebrew,
     QT_TRANSLATE_NOOP(
         "StandardForm",
         "Обычно перед последней буквой ставят гершаим ״, одну букву отмечают герешем ׳, а круглые тысячи пишут "
         "словом (אלף, ה׳ אלפים); строка этого не пишет и отмечает тысячи одним герешем, так что её 1000 … 10 000 "
         "выглядят как обычная запись 1 … 10."),
     QT_TRANSLATE_NOOP("StandardForm", "Нуля в еврейской записи нет.")},
    {"ionian", &Ionian,
     QT_TRANSLATE_NOOP("StandardForm", "Обычно число отмечают керайей ʹ после последней буквы, а мириады отделяют "
                                       "пробелом; строка керайю не пишет."),
     QT_TRANSLATE_NOOP("StandardForm", "Нуля в греческой алфавитной записи нет.")},
    {"kanji", &Japanese,
     QT_TRANSLATE_NOOP("StandardForm",
                       "По-японски пишут 一万, а не 万, и ноль — 〇; строка не пишет 一 перед 万 и ничего для нуля.")},
    {"korean", &Korean,
     QT_TRANSLATE_NOOP("StandardForm", "По правилам корейского письма после 만 ставят пробел, а ноль пишут 영.")},
    {"manchu", &Manchu,
     QT_TRANSLATE_NOOP(
         "StandardForm",
         "Знака нуля в маньчжурском письме нет: строка рисует для нуля и после круглых сотен девятку пахау-хмонг, а "
         "запись её не пишет."),
     QT_TRANSLATE_NOOP("StandardForm",
                       "Нуля в маньчжурском письме нет: строка рисует на его месте девятку пахау-хмонг, а в тексте её "
                       "нет.")},
    {"rods", &Rods,
     QT_TRANSLATE_NOOP(
         "StandardForm",
         "Разряды единиц, сотен и десятков тысяч писали вертикальными палочками, а десятков и тысяч — горизонтальными, "
         "чтобы соседние разряды не сливались; строка пишет все разряды вертикальными.")},
    {"suzhou", &Suzhou,
     QT_TRANSLATE_NOOP(
         "StandardForm",
         "Купцы писали эти цифры подряд, по разряду на знак, с 〇 для нуля, а 1, 2 и 3 подряд чередовали вертикальные "
         "〡〢〣 с горизонтальными 一二三; строка же ставит цифры множителями перед 萬, 千, 百, 十.")},
    {"maya", &MayaDays,
     QT_TRANSLATE_NOOP("StandardForm",
                       "Число дней пишут лишь теми разрядами, что нужны (1 день — одна точка); картинка всегда "
                       "рисует не меньше трёх, а дата долгого счёта имела бы пять.")},
    {"himyaritic", &Himyaritic,
     QT_TRANSLATE_NOOP("StandardForm", "Числа пишут, как строка, между двумя числовыми знаками 𐩿; нуля нет."),
     QT_TRANSLATE_NOOP("StandardForm",
                       "Нуля в южноаравийской записи нет: для 0 строка рисует лишь два числовых знака 𐩿.")},
    {"gothic", &Gothic,
     QT_TRANSLATE_NOOP(
         "StandardForm",
         "В рукописях число ставили между точками (·𐌹𐌱· — 12), а тысячи писали числом и словом «тысяча» (·𐌱· "
         "𐌸𐌿𐍃𐌿𐌽𐌳𐌾𐍉𐍃 — 2000); строка пишет тысячи буквами единиц и десятков, так что её 1000 и 10 000 выглядят как "
         "1 и 10."),
     QT_TRANSLATE_NOOP("StandardForm", "Нуля в готской записи нет.")},
});

} // namespace

std::string WhyOf(const StandardForm &form)
{
    return form.why.empty() ? std::string() : FromTable("StandardForm", form.why.data());
}

bool HasStandardForms(std::string_view id)
{
    return std::ranges::find(kConventions, id, &Convention::id) != kConventions.end();
}

StandardForm StandardFormOf(std::string_view id, Converter convert, int n)
{
    const auto it = std::ranges::find(kConventions, id, &Convention::id);
    if (it == kConventions.end())
        return {};
    std::string text = it->form(convert, n);
    const std::string_view why = text.empty() ? it->none : it->why;
    return {std::move(text), why};
}

} // namespace numerals
