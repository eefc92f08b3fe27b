// SPDX-License-Identifier: GPL-3.0-or-later
// The scripts of what the rows write: over every number, each reading and
// each usual form holds only characters of its system's own scripts, as
// ICU assigns code points to scripts, besides the common and inherited ones
// (digits of transcriptions, blanks, marks, combining lines). A sign that a
// row borrows from another script's glyph never reaches its text.
#include "numerals/standard_forms.h"
#include "rows/row_readings.h"
#include "support/number_step.h"

#include <QTest>

#include <unicode/uscript.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// The short name of the script of a code point ("Hebr", "Zyyy" for Common).
QString ScriptOf(char32_t c)
{
    static std::map<char32_t, QString> known;
    const auto found = known.find(c);
    if (found != known.end())
        return found->second;
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(UChar32(c), &status);
    return known[c] = U_SUCCESS(status) ? QString::fromLatin1(uscript_getShortName(script)) : u"?"_s;
}

} // namespace

class TestReadingScripts : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheSystemsScripts_data();
    void onlyTheSystemsScripts();
};

void TestReadingScripts::onlyTheSystemsScripts_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("scripts");

    // Rows that transcribe signs without a code point write their words in
    // the reader's language, Russian in these tests.
    const QStringList transcribed{u"Cyrl"_s};
    const std::map<QString, QStringList> scripts = {
        {u"korean"_s, {u"Hang"_s}},
        {u"hieratic"_s, transcribed},
        {u"assyrian"_s, {u"Xsux"_s}},
        {u"roman"_s, {u"Latn"_s}},
        {u"amharic"_s, {u"Ethi"_s}},
        {u"sanskrit"_s, {u"Deva"_s}},
        {u"armenian"_s, {u"Armn"_s}},
        {u"arabic"_s, {u"Arab"_s}},
        {u"bengali"_s, {u"Beng"_s}},
        {u"hindi"_s, {u"Deva"_s}},
        {u"fingers"_s, transcribed},
        {u"nko"_s, {u"Nkoo"_s}},
        {u"braille"_s, {u"Brai"_s}},
        {u"brahmi"_s, {u"Brah"_s}},
        {u"tibetan"_s, {u"Tibt"_s}},
        {u"rods"_s, {u"Hani"_s}}, // the zero 〇; the rods themselves are common
        {u"postal"_s, {}},
        {u"greek"_s, {u"Grek"_s}},
        {u"himyaritic"_s, {u"Sarb"_s}},
        {u"egyptian"_s, {u"Egyp"_s}},
        {u"attic"_s, {u"Grek"_s}},
        {u"lao"_s, {u"Laoo"_s}},
        {u"farsi"_s, {u"Arab"_s}},
        {u"kanji"_s, {u"Hani"_s}},
        {u"maya"_s, {}},
        {u"ionian"_s, {u"Grek"_s}},
        {u"hebrew"_s, {u"Hebr"_s}},
        {u"oksidilogi"_s, transcribed},
        {u"atsekai"_s, transcribed},
        {u"khmer"_s, {u"Khmr"_s}},
        {u"narn"_s, transcribed},
        {u"futurama"_s, transcribed},
        {u"stargate"_s, transcribed},
        {u"kannada"_s, {u"Knda"_s}},
        {u"tamil"_s, {u"Taml"_s}},
        {u"thai"_s, {u"Thai"_s}},
        {u"gorwelion"_s, transcribed},
        {u"klingon"_s, transcribed},
        {u"osmanya"_s, {u"Osma"_s}},
        {u"dancing"_s, transcribed},
        {u"kaya"_s, {u"Kali"_s}},
        {u"hmong"_s, {u"Hmng"_s}},
        {u"spacekeys"_s, transcribed},
        {u"tentonese"_s, transcribed},
        {u"zentlardy"_s, transcribed},
        {u"dni"_s, transcribed},
        {u"fourlines"_s, transcribed},
        {u"ekklemon"_s, transcribed},
        {u"brilliant"_s, transcribed},
        {u"quadnary"_s, transcribed},
        {u"binary"_s, transcribed},
        {u"perif"_s, transcribed},
        {u"mayascript"_s, {}},
        {u"hungarian"_s, {u"Hung"_s}},
        {u"manchu"_s, {u"Mong"_s}}, // not the Pahawh Hmong nine the row draws for zero
        {u"gothic"_s, {u"Goth"_s}},
        {u"suzhou"_s, {u"Hani"_s}},
        {u"morse"_s, {}},
    };
    QCOMPARE(scripts.size(), rows::Rows().size());
    for (const rows::RowSpec &row : rows::Rows()) {
        const auto found = scripts.find(QString::fromLatin1(row.id));
        QVERIFY2(found != scripts.end(), row.id);
        QTest::newRow(row.id) << found->first << found->second;
    }
}

void TestReadingScripts::onlyTheSystemsScripts()
{
    QFETCH(QString, id);
    QFETCH(QStringList, scripts);
    scripts << u"Zyyy"_s << u"Zinh"_s;
    const rows::RowSpec &row = *rows::FindRowById(id.toStdString());
    for (int n = numerals::kSmallestNumber; n <= numerals::kLargestNumber; n += kNumberStep) {
        const std::u16string decimal = numerals::DecimalText(n);
        const numerals::BoxText box(decimal); // a view of decimal
        for (const std::string &text :
             {rows::ReadingOf(row, box, n).text, numerals::StandardFormOf(row.id, row.convert, n).text}) {
            for (const char32_t c : numerals::Utf32(text)) {
                if (!scripts.contains(ScriptOf(c)))
                    QFAIL(qPrintable(u"%1: '%2' holds U+%3 of %4"_s.arg(n).arg(
                        QString::fromStdString(text), QString::number(uint(c), 16).toUpper(), ScriptOf(c))));
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestReadingScripts)
#include "test_reading_scripts.moc"
