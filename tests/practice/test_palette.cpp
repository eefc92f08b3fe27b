// SPDX-License-Identifier: GPL-3.0-or-later
// The writing palette: every sign a numeral of the range needs, each once,
// with the row's glyph where it has one.
#include "numerals/readings.h"
#include "numerals/row_notes.h"
#include "practice/palette.h"
#include "rows/practice_system.h"
#include "rows/row_table.h"

#include <QTest>

#include <algorithm>
#include <set>

namespace {

QStringList Texts(const practice::Palette &palette)
{
    QStringList texts;
    for (const practice::PaletteSign &sign : palette.signs)
        texts.append(QString::fromStdString(sign.text));
    return texts;
}

bool IsTranscription(const rows::RowSpec &row)
{
    const numerals::Script script = numerals::FindRowNote(row.id)->script;
    return script == numerals::Script::Transcribed || script == numerals::Script::HieraticPicture;
}

} // namespace

class TestPalette : public QObject
{
    Q_OBJECT

private slots:
    void signs_data();
    void signs();
    void everySignOfTheRangeIsThere_data();
    void everySignOfTheRangeIsThere();
    void faces();
};

void TestPalette::signs_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<int>("range");
    QTest::addColumn<QStringList>("signs");
    QTest::addColumn<bool>("units");
    QTest::addColumn<bool>("blank");

    QTest::newRow("Roman to 10") << "roman" << 10 << QStringList{"I", "V", "X"} << false << false;
    QTest::newRow("Roman to 79 999") << "roman" << 79999 << QStringList{"I", "V", "X", "L", "C", "D", "M", "'"} << false
                                     << false;
    QTest::newRow("binary") << "binary" << 100 << QStringList{"1", "0"} << true << false;
    QTest::newRow("Oksidilogi fives") << "oksidilogi" << 10 << QStringList{"1", "2", "3", "4", "+5", "0"} << true
                                      << false;
    QTest::newRow("Morse") << "morse" << 10 << QStringList{"·", "−"} << false << true;
    QTest::newRow("Manchu words, not pairs of words")
        << "manchu" << 12
        << QStringList{"ᡝᠮᡠ", "ᠵᡠᠸᡝ", "ᡳᠯᠠᠨ", "ᡩᡠᡳᠨ", "ᠰᡠᠨᠵᠠ", "ᠨᡳᠩᡤᡠᠨ", "ᠨᠠᡩᠠᠨ", "ᠵᠠᡴᡡᠨ", "ᡠᠶᡠᠨ", "ᠵᡠᠸᠠᠨ"} << false
        << true;
}

void TestPalette::signs()
{
    QFETCH(QString, system);
    QFETCH(int, range);
    QFETCH(QStringList, signs);
    QFETCH(bool, units);
    QFETCH(bool, blank);
    const practice::Palette palette
        = practice::PaletteOf(rows::PracticeSystemOf(*rows::FindRowById(system.toStdString())), range);
    QCOMPARE(Texts(palette), signs);
    QCOMPARE(palette.units, units);
    QCOMPARE(palette.blank, blank);
}

void TestPalette::everySignOfTheRangeIsThere_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("step");
    QTest::newRow("to 100") << 100 << 1;
    QTest::newRow("to 79 999") << 79999 << 89;
}

// Each character of every numeral in the range stands in a sign of the palette.
void TestPalette::everySignOfTheRangeIsThere()
{
    QFETCH(int, range);
    QFETCH(int, step);
    for (const rows::RowSpec &row : rows::Rows()) {
        const practice::Palette palette = practice::PaletteOf(rows::PracticeSystemOf(row), range);
        std::set<std::string> characters;
        for (const practice::PaletteSign &sign : palette.signs) {
            for (std::string &character : numerals::CodePoints(sign.text))
                characters.insert(std::move(character));
        }
        for (int n = 1; n <= range; n += step) {
            std::string numeral = practice::NumeralText(rows::PracticeSystemOf(row), n);
            if (IsTranscription(row))
                numeral = numeral.substr(0, numeral.rfind(" ("));
            for (const std::string &character : numerals::CodePoints(numeral)) {
                const bool apart
                    = character == " " || (IsTranscription(row) && QByteArray("·()⟨⟩").contains(character));
                QVERIFY2(
                    apart || characters.contains(character),
                    qPrintable(QStringLiteral("%1: %2 of %3")
                                   .arg(row.id, QString::fromStdString(character), QString::fromStdString(numeral))));
            }
        }
    }
}

// A text row gives each sign its glyph; a picture row the number it draws
// with that sign alone, or as its usual form writes it.
void TestPalette::faces()
{
    const practice::Palette hebrew = practice::PaletteOf(rows::PracticeSystemOf(*rows::FindRowById("hebrew")), 100);
    QVERIFY(std::ranges::all_of(hebrew.signs, [](const auto &sign) { return sign.code != 0; }));
    const practice::Palette korean = practice::PaletteOf(rows::PracticeSystemOf(*rows::FindRowById("korean")), 100);
    QCOMPARE(korean.signs.at(9).text, "십");
    QCOMPARE(korean.signs.at(9).number, 10);
    const practice::Palette assyrian = practice::PaletteOf(rows::PracticeSystemOf(*rows::FindRowById("assyrian")), 100);
    const auto ten = std::ranges::find(assyrian.signs, std::string("𒌋"), &practice::PaletteSign::text);
    QVERIFY(ten != assyrian.signs.end());
    QCOMPARE(ten->number, 10);
}

QTEST_GUILESS_MAIN(TestPalette)
#include "test_palette.moc"
