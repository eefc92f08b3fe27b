// Reads every number's text back by the values of its signs: whatever the
// rules do, the signs of a row must add up to the number they were built for.
#include "numerals/additive.h"
#include "numerals/ciphered.h"
#include "numerals/positional.h"
#include "support/glyph_testing.h"

#include <QTest>

#include <map>
#include <optional>

using numerals::Converter;

namespace {

// What the signs of an additive or multiplicative row are worth.
struct SignValues {
    std::map<char16_t, int> value = {};
    std::map<char16_t, int> placeAfter = {}; // multiplies the sign before it; alone it counts once
    std::map<char16_t, int> markBefore = {}; // multiplies the sign after it
    char16_t groupMark = 0;                  // the signs on one side of it count groupFactor times
    int groupFactor = 1;
    bool groupOnLeft = false;
};

// count signs from firstCode on, worth firstValue, firstValue + step, ...
void AddRun(std::map<char16_t, int> &values, int firstCode, int count, int firstValue, int step)
{
    for (int i = 0; i < count; ++i)
        values[numerals::Code(firstCode + i)] = firstValue + i * step;
}

std::optional<int> DecodeSum(const SignValues &signs, std::u16string_view text)
{
    int total = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        int factor = 1;
        if (signs.markBefore.contains(text[i]) && i + 1 < text.size()) {
            factor = signs.markBefore.at(text[i]);
            ++i;
        }
        int term = 0;
        if (signs.value.contains(text[i])) {
            term = signs.value.at(text[i]);
            if (i + 1 < text.size() && signs.placeAfter.contains(text[i + 1]))
                term *= signs.placeAfter.at(text[++i]);
        } else if (signs.placeAfter.contains(text[i])) {
            term = signs.placeAfter.at(text[i]);
        } else {
            return std::nullopt;
        }
        total += term * factor;
        ++i;
    }
    return total;
}

std::optional<int> Decode(const SignValues &signs, std::u16string_view text)
{
    if (text.empty() || text[0] != u' ')
        return std::nullopt;
    text.remove_prefix(1);
    const auto mark = signs.groupMark ? text.find(signs.groupMark) : std::u16string_view::npos;
    if (mark == std::u16string_view::npos)
        return DecodeSum(signs, text);
    const auto left = DecodeSum(signs, text.substr(0, mark));
    const auto right = DecodeSum(signs, text.substr(mark + 1));
    if (!left || !right)
        return std::nullopt;
    return signs.groupOnLeft ? *left * signs.groupFactor + *right : *left + *right * signs.groupFactor;
}

SignValues Egyptian()
{
    return {.value = {{213, 1}, {214, 10}, {215, 100}, {216, 1000}, {217, 10000}}};
}

SignValues AncientGreek()
{
    return {.value = {{120, 1}, {121, 5}, {122, 10}, {123, 50}, {124, 100}, {125, 1000}, {126, 10000}}};
}

SignValues Attic()
{
    return {.value = {{120, 1},
                      {218, 5},
                      {122, 10},
                      {219, 50},
                      {124, 100},
                      {220, 500},
                      {125, 1000},
                      {221, 5000},
                      {126, 10000},
                      {222, 50000}}};
}

SignValues HungarianRunes()
{
    return {.value = {{122, 1}, {123, 5}, {124, 10}, {125, 50}, {126, 100}},
            .groupMark = 160,
            .groupFactor = 1000,
            .groupOnLeft = true};
}

SignValues Amharic()
{
    SignValues signs{.placeAfter = {{241, 100}, {242, 10000}}};
    AddRun(signs.value, 223, 9, 1, 1);
    AddRun(signs.value, 232, 9, 10, 10);
    return signs;
}

SignValues Sanskrit()
{
    SignValues signs{.placeAfter = {{194, 10000}}, .markBefore = {{160, 100}}};
    AddRun(signs.value, 161, 25, 1, 1);
    AddRun(signs.value, 186, 7, 30, 10);
    return signs;
}

SignValues Hebrew()
{
    SignValues signs{.groupMark = 200, .groupFactor = 1000, .groupOnLeft = false};
    AddRun(signs.value, 173, 9, 1, 1);
    AddRun(signs.value, 182, 9, 10, 10);
    AddRun(signs.value, 191, 9, 100, 100);
    return signs;
}

SignValues Ionian()
{
    SignValues signs{.placeAfter = {{201, 10000}}, .markBefore = {{44, 1000}}};
    AddRun(signs.value, 202, 9, 1, 1);
    AddRun(signs.value, 211, 9, 10, 10);
    AddRun(signs.value, 220, 9, 100, 100);
    return signs;
}

SignValues MultiplierSigns(int firstDigit, std::map<char16_t, int> places)
{
    SignValues signs{.placeAfter = std::move(places)};
    AddRun(signs.value, firstDigit, 9, 1, 1);
    return signs;
}

SignValues Manchu()
{
    SignValues signs{.placeAfter = {{108, 100}, {109, 1000}, {110, 10000}}};
    AddRun(signs.value, 80, 20, 0, 1);
    AddRun(signs.value, 100, 8, 20, 10);
    return signs;
}

// A place-value row: opening, digits in base, closing.
struct PlaceValues {
    numerals::GlyphText opening;
    numerals::GlyphText closing;
    int base;
    std::map<char16_t, int> digit;
};

PlaceValues Positional(std::initializer_list<int> opening, int base, int firstCode)
{
    PlaceValues places{Codes(opening), {}, base, {}};
    AddRun(places.digit, firstCode, base, 0, 1);
    return places;
}

PlaceValues Perif()
{
    PlaceValues places = Positional({32, 32, 40}, 12, 48);
    places.closing = Codes({41});
    return places;
}

PlaceValues MayaScript()
{
    PlaceValues places{Codes({32}), {}, 20, {}};
    AddRun(places.digit, 118, 9, 0, 1);
    AddRun(places.digit, 160, 11, 9, 1);
    return places;
}

// The value, or nothing when a code is no digit or a leading zero stands.
std::optional<int> Decode(const PlaceValues &places, std::u16string_view text)
{
    if (!text.starts_with(places.opening) || !text.ends_with(places.closing))
        return std::nullopt;
    text = text.substr(places.opening.size(), text.size() - places.opening.size() - places.closing.size());
    if (text.empty() || (text.size() > 1 && places.digit.at(text[0]) == 0))
        return std::nullopt;
    int value = 0;
    for (char16_t code : text) {
        if (!places.digit.contains(code))
            return std::nullopt;
        value = value * places.base + places.digit.at(code);
    }
    return value;
}

template<typename Values>
void CheckEveryNumber(Converter convert, const Values &values)
{
    for (int n = 0; n <= numerals::kLargestNumber; ++n) {
        const numerals::GlyphText text = convert(QString::number(n).toStdU16String());
        const std::optional<int> value = Decode(values, text);
        if (value != n)
            QFAIL(qPrintable(QStringLiteral("%1 reads back as %2: %3")
                                 .arg(n)
                                 .arg(value ? QString::number(*value) : QStringLiteral("nothing"))
                                 .arg(QString::fromUtf8(QTest::toString(text)))));
    }
}

} // namespace

Q_DECLARE_METATYPE(SignValues)
Q_DECLARE_METATYPE(PlaceValues)

class TestReadBack : public QObject
{
    Q_OBJECT

private slots:
    void signSums_data();
    void signSums();
    void placeValues_data();
    void placeValues();
};

void TestReadBack::signSums_data()
{
    QTest::addColumn<Converter>("convert");
    QTest::addColumn<SignValues>("signs");

    QTest::newRow("egyptian") << Converter(&numerals::EgyptianNumeral) << Egyptian();
    QTest::newRow("ancient greek") << Converter(&numerals::AncientGreekNumeral) << AncientGreek();
    QTest::newRow("attic") << Converter(&numerals::AtticNumeral) << Attic();
    QTest::newRow("hungarian runes") << Converter(&numerals::HungarianRunesNumeral) << HungarianRunes();
    QTest::newRow("amharic") << Converter(&numerals::AmharicNumeral) << Amharic();
    QTest::newRow("sanskrit") << Converter(&numerals::SanskritNumeral) << Sanskrit();
    QTest::newRow("hebrew") << Converter(&numerals::HebrewNumeral) << Hebrew();
    QTest::newRow("ionian") << Converter(&numerals::IonianNumeral) << Ionian();
    QTest::newRow("kanji") << Converter(&numerals::KanjiNumeral)
                           << MultiplierSigns(97, {{106, 10}, {107, 100}, {108, 1000}, {109, 10000}});
    QTest::newRow("suzhou") << Converter(&numerals::SuzhouNumeral)
                            << MultiplierSigns(62, {{36, 10}, {35, 100}, {34, 1000}, {33, 10000}});
    QTest::newRow("manchu") << Converter(&numerals::ManchuNumeral) << Manchu();
}

void TestReadBack::signSums()
{
    QFETCH(Converter, convert);
    QFETCH(SignValues, signs);
    CheckEveryNumber(convert, signs);
}

void TestReadBack::placeValues_data()
{
    QTest::addColumn<Converter>("convert");
    QTest::addColumn<PlaceValues>("places");

    QTest::newRow("dni") << Converter(&numerals::BaseDigits<171, 25, 32, 32>) << Positional({32, 32}, 25, 171);
    QTest::newRow("four lines") << Converter(&numerals::BaseDigits<171, 16, 32, 32>) << Positional({32, 32}, 16, 171);
    QTest::newRow("ecclemon") << Converter(&numerals::BaseDigits<187, 16, 32, 32>) << Positional({32, 32}, 16, 187);
    QTest::newRow("brilliant") << Converter(&numerals::BaseDigits<207, 16, 32, 32>) << Positional({32, 32}, 16, 207);
    QTest::newRow("quadnary") << Converter(&numerals::BaseDigits<203, 4, 32, 32>) << Positional({32, 32}, 4, 203);
    QTest::newRow("binary") << Converter(&numerals::BaseDigits<105, 2, 32>) << Positional({32}, 2, 105);
    QTest::newRow("perif") << Converter(&numerals::PerifDigits) << Perif();
    QTest::newRow("maya script") << Converter(&numerals::MayaScriptDigits) << MayaScript();
}

void TestReadBack::placeValues()
{
    QFETCH(Converter, convert);
    QFETCH(PlaceValues, places);
    CheckEveryNumber(convert, places);
}

QTEST_APPLESS_MAIN(TestReadBack)
#include "test_read_back.moc"
