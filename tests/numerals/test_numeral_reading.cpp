// SPDX-License-Identifier: GPL-3.0-or-later
// SystemReading numerals back as people write them: each text's readings, the
// expected one first, and the texts that no system may accept.
#include "numerals/read_back.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

class TestNumeralReading : public QObject
{
    Q_OBJECT

private slots:
    void readsWrittenForms_data();
    void readsWrittenForms();
    void refuses_data();
    void refuses();
    void namesEverySystemOnce();
};

namespace {

// The readings as "id" for those of the first value and "id=value" for the others.
QString Describe(const numerals::ReadBack &read)
{
    QStringList parts;
    for (const numerals::SystemReading &reading : read.readings) {
        const QString id = QString::fromLatin1(reading.system->id.data(), qsizetype(reading.system->id.size()));
        parts << (reading.value == read.value ? id : id + u'=' + QString::number(reading.value));
    }
    return parts.join(u' ');
}

} // namespace

void TestNumeralReading::readsWrittenForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("readings");

    struct Case {
        const char *name;
        const char *text;
        int value;
        const char *readings;
    };
    const Case cases[] = {
        {"ASCII digits", "1984", 1984, "decimal"},
        {"blanks around", " \t MCMLXXXIV \n", 1984, "roman"},
        {"above the range", "80000", 80000, "decimal"},
        {"leading zeros", "007", 7, "decimal"},
        {"digits in groups", "79 999", 79999, "decimal"},
        {"digits in groups with no-break spaces", "1\u00A0000\u202F000", 1000000, "decimal"},
        {"Arabic thousands separator", "٧٩٬٩٩٩", 79999, "arabic farsi"},
        {"Roman", "MCMLXXXIV", 1984, "roman"},
        {"Roman lower case", "mcmlxxxiv", 1984, "roman"},
        {"Roman clock four", "IIII", 4, "roman"},
        {"Roman four thousand", "MMMM", 4000, "roman"},
        {"Roman thousands mark", "LXXIX'MCMXCIX", 79999, "roman"},
        {"Roman thousands mark lower", "v'm", 5000, "roman"},
        {"Roman bar", "V\u0305", 5000, "roman"},
        {"Roman bars and the rest", "L\u0305X\u0305X\u0305I\u0305X\u0305CMXCIX", 79999, "roman"},
        {"Roman signs", "ⅯⅭⅯⅬⅩⅩⅩⅣ", 1984, "roman-unicode"},
        {"Roman signs lower", "ⅿⅽⅿⅼⅹⅹⅹⅳ", 1984, "roman-unicode"},
        {"Roman twelve sign", "Ⅻ", 12, "roman-unicode"},
        {"Roman large signs", "ↂↁⅯⅯ", 17000, "roman-unicode"},
        {"Roman fifty thousand", "ↇↂↂⅯↂ", 79000, "roman-unicode"},
        {"Arabic-Indic", "٤٦٣٧١", 46371, "arabic"},
        {"Arabic-Indic and Persian alike", "١٢٣", 123, "arabic farsi"},
        {"Persian", "۱۹۸۴", 1984, "farsi"},
        {"Persian as the row mixes it", "١٩٨۴", 1984, "farsi"},
        {"Devanagari", "१९८४", 1984, "hindi"},
        {"Thai", "๑๙๘๔", 1984, "thai"},
        {"Tibetan", "༡༩༨༤", 1984, "tibetan"},
        {"Brahmi", "𑁧𑁯𑁮𑁪", 1984, "brahmi"},
        {"NKo", "߁߉߈߄", 1984, "nko"},
        {"fullwidth", "１９８４", 1984, "fullwidth"},
        {"Mongolian", "᠑᠙᠘᠔", 1984, "mongolian"},
        {"Braille with number sign", "⠼⠁⠊⠓⠙", 1984, "braille"},
        {"Braille without", "⠁⠊⠓⠙", 1984, "braille"},
        {"counting rods", "𝍡〇𝍡𝍣", 2024, "rods"},
        {"counting rods tens forms", "𝍠𝍱𝍧𝍰𝍣", 19884, "rods"},
        {"zero sign", "〇", 0, "rods kanji-digits suzhou-digits"},
        {"Mayan base 20", "𝋤𝋳𝋤", 1984, "mayascript"},
        {"Morse", ".---- ----. ---.. ....-", 1984, "morse"},
        {"Morse signs and slashes", "·−−−−/−−−−·/−−−··/····−", 1984, "morse"},
        {"Chinese", "一千九百八十四", 1984, "kanji"},
        {"Japanese", "千九百八十四", 1984, "kanji"},
        {"Chinese zero between", "一万零五", 10005, "kanji"},
        {"Chinese myriads", "七万九千九百九十九", 79999, "kanji"},
        {"Chinese digit by digit", "一九八四", 1984, "kanji-digits"},
        {"Chinese year", "二〇二四", 2024, "kanji-digits"},
        {"Chinese year with ling", "二零二四", 2024, "kanji-digits"},
        {"Chinese formal", "壹仟玖佰捌拾肆", 1984, "kanji-formal"},
        {"Chinese formal simplified", "贰万叁仟", 23000, "kanji-formal"},
        {"Japanese formal", "壱万弐千", 12000, "kanji-formal"},
        {"ten in Chinese and Suzhou", "十", 10, "kanji suzhou"},
        {"Suzhou", "千〩百〨十〤", 1984, "suzhou"},
        {"Suzhou digits", "〡〩〨〤", 1984, "suzhou-digits"},
        {"Sino-Korean", "천구백팔십사", 1984, "korean"},
        {"Sino-Korean with il", "일천구백팔십사", 1984, "korean"},
        {"Sino-Korean spaced", "칠만 구천구백구십구", 79999, "korean"},
        {"Hebrew year", "תשפ״ד", 784, "hebrew"},
        {"Hebrew year with thousands", "ה׳תשפ״ד", 5784, "hebrew"},
        {"Hebrew ASCII marks", "ה'תשפ\"ד", 5784, "hebrew"},
        {"Hebrew without marks", "תשפד", 784, "hebrew"},
        {"Hebrew fifteen", "ט״ו", 15, "hebrew"},
        {"Hebrew final letter", "ך", 500, "hebrew"},
        // The row's whole thousands of one letter look like the letter marked as a numeral.
        {"Hebrew single letter", "ה׳", 5, "hebrew hebrew=5000"},
        {"Hebrew thousand in a word", "אלף", 1000, "hebrew"},
        {"Hebrew two thousand in a word", "אלפיים", 2000, "hebrew"},
        {"Hebrew thousands in a word", "כ״א אלפים", 21000, "hebrew"},
        {"Hebrew 270 turned round", "ע״ר", 270, "hebrew"},
        {"Hebrew 272 in the usual order", "רע״ב", 272, "hebrew"},
        {"Hebrew whole thousands", "טו׳", 15000, "hebrew"},
        {"Greek lower keraia", "͵αϡπδ", 1984, "ionian"},
        {"Greek capitals and prime", "͵ΑϠΠΔ\u02B9", 1984, "ionian"},
        {"Greek numeral sign", "ρκγ\u0374", 123, "ionian"},
        {"Greek stigma as sigma tau", "ΣΤ'", 6, "ionian"},
        {"Greek myriad", "βΜ͵αϡπδ", 21984, "ionian"},
        {"Greek capitals unmarked", "ΦΠΔ", 584, "ionian"},
        {"Greek acrophonic or Ionian", "Χ", 1000, "greek attic ionian=600"},
        {"Greek acrophonic", "ΧΗΔ", 1110, "greek attic"},
        {"Greek five hundreds", "ΗΗΗΗΗ", 500, "greek"},
        {"Attic", "𐅇ΜΜ𐅆ΧΧΧΧ𐅅ΗΗΗΗ𐅄ΔΔΔΔ𐅃ΙΙΙΙ", 79999, "greek attic"},
        {"Egyptian", "𓆼𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓎆𓎆𓎆𓎆𓎆𓎆𓎆𓎆𓏤𓏤𓏤𓏤", 1984, "egyptian"},
        {"Egyptian units first", "𓏤𓏤𓏤𓏤𓎆𓎆𓎆𓎆𓎆𓎆𓎆𓎆𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓆼", 1984, "egyptian"},
        {"Egyptian mixed and joined", "𓎆𓏤𓐰𓏤𓆼", 1012, "egyptian"},
        {"Old Hungarian", "𐳺𐳿𐳾𐳾𐳾𐳾𐳾𐳾𐳾𐳾𐳾𐳽𐳼𐳼𐳼𐳺𐳺𐳺𐳺", 1984,
         "hungarian"},
        {"Old South Arabian", "𐩿𐩱𐩣𐩣𐩣𐩣𐩣𐩣𐩣𐩣𐩣𐩾𐩲𐩲𐩲𐩽𐩽𐩽𐩽𐩿", 1984, "himyaritic"},
        {"Old South Arabian bare", "𐩽𐩽𐩭", 7, "himyaritic"},
        {"Old South Arabian empty", "𐩿𐩿", 0, "himyaritic"},
        {"Ethiopic", "፲፱፻፹፬", 1984, "amharic"},
        {"Ethiopic as the row writes it", "፲፻፱፻፹፬", 1984, "amharic"},
        {"Ethiopic hundred", "፻", 100, "amharic"},
        {"Ethiopic myriads", "፯፼፱፻፺፱", 70999, "amharic"},
        {"Armenian", "ՌՋՁԴ", 1984, "armenian"},
        {"Armenian lower case", "ռջձդ", 1984, "armenian"},
        {"Armenian reused units", "ԷՔՋՂԹ", 79999, "armenian"},
        {"Armenian units or ten thousands", "Ա", 1, "armenian armenian=10000"},
        {"Gothic", "𐌰𐍊𐍀𐌳", 1984, "gothic"},
        {"Gothic lower place first", "𐌹𐌰", 11, "gothic gothic=10001 gothic=11000"},
        {"Gothic between dots", "·𐌹𐌱·", 12, "gothic"},
        {"Gothic thousands in words", "·𐌱· 𐌸𐌿𐍃𐌿𐌽𐌳𐌾𐍉𐍃 ·𐍄𐌼𐌴·", 2345, "gothic"},
        {"Gothic one thousand", "·𐌰· 𐌸𐌿𐍃𐌿𐌽𐌳𐌹", 1000, "gothic"},
        {"Aryabhata", "घषधि", 1984, "sanskrit"},
        {"Aryabhata cluster", "ख्युघृ", 4320000, "sanskrit"},
        {"Manchu words",
         "\u185D\u182E\u1860 \u182E\u1873\u1829\u1864\u1820\u1828 \u1860\u1836\u1860\u1828 "
         "\u1868\u1820\u1829\u1864\u1861 \u1835\u1820\u1874\u1861\u1828\u1835\u1860 \u1869\u1860\u1873\u1828",
         1984, "manchu"},
        {"Pahawh Hmong nine or Manchu zero", "\U00016B59", 9, "hmong manchu=0"},
    };
    for (const Case &c : cases)
        QTest::newRow(c.name) << QString::fromUtf8(c.text) << c.value << QString::fromUtf8(c.readings);
    const QString blanks(1 << 19, u' ');
    QTest::newRow("a megabyte of blanks around") << blanks + u"XIV"_s + blanks << 14 << u"roman"_s;
}

void TestNumeralReading::readsWrittenForms()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(QString, readings);
    const auto read = numerals::ReadNumeral(text.toStdU16String());
    QVERIFY(read);
    QCOMPARE(read->value, value);
    QCOMPARE(Describe(*read), readings);
}

void TestNumeralReading::refuses_data()
{
    QTest::addColumn<QString>("text");

    const std::pair<const char *, const char *> cases[] = {
        {"empty", ""},
        {"blank", " \t\n "},
        {"ASCII and Arabic-Indic digits", "12٣"},
        {"Arabic-Indic four among Persian", "۱۹٨٤"},
        {"Roman and digits", "MCM84"},
        {"ASCII and Unicode Roman", "MⅭⅯ"},
        {"Greek and Latin lookalikes", "ΧX"},
        {"Chinese and ASCII digits", "一九8四"},
        {"Hebrew and digits", "ה׳784"},
        {"Roman five ones", "IIIII"},
        {"Roman five and four ones", "VIIII"},
        {"Roman two fives", "VV"},
        {"Roman one before a hundred", "IC"},
        {"Roman one before fifty", "IL"},
        {"Roman ten before a thousand", "XM"},
        {"Roman repeated subtraction", "MCMC"},
        {"Roman mixed case", "McM"},
        {"Roman signs mixed case", "Ⅿⅽ"},
        {"Roman thousands mark without count", "'M"},
        {"Roman thousands mark without M", "V'"},
        {"Roman thousand after the mark", "V'MM"},
        {"Roman thousands after the bar", "V\u0305MMM"},
        {"Roman bar after the rest", "MV\u0305"},
        {"digits in uneven groups", "1 98 4"},
        {"digits with a comma", "1,984"},
        {"digits with a trailing group of two", "12 34"},
        {"Hebrew two tens", "ככ"},
        {"Hebrew two units", "אב"},
        {"Hebrew letters rising", "דפתש"},
        {"Hebrew tav after qof", "קת"},
        {"Hebrew three tavs", "תתת"},
        {"Hebrew geresh alone", "׳"},
        {"Greek two units", "αβ"},
        {"Greek thousands of a tens letter", "͵ι"},
        {"Greek keraia inside", "α\u0374β"},
        {"Chinese places rising", "百千"},
        {"Chinese place twice", "十十"},
        {"Chinese digits before a place", "一九百"},
        {"Chinese zero at the end", "一百零"},
        {"Chinese formal mixed with digits", "壹一"},
        {"Egyptian ten strokes", "𓏤𓏤𓏤𓏤𓏤𓏤𓏤𓏤𓏤𓏤"},
        {"Attic five ones", "ΙΙΙΙΙ"},
        {"Attic rising", "ΙΔ𐅃"},
        {"Armenian two tens", "ԺԺ"},
        {"Ethiopic hundreds rising", "፩፻፪፻"},
        {"Morse not a digit", ".-.-."},
        {"Morse without breaks", ".----.----"},
        {"Braille number sign inside", "⠁⠼⠁"},
        {"beyond 32 bits", "99999999999"},
        {"a word", "hello"},
    };
    for (const auto &[name, text] : cases)
        QTest::newRow(name) << QString::fromUtf8(text);
    QTest::newRow("lone surrogate") << QString(QChar(0xD800));
    // Longer than any numeral: refused before any system reads it.
    QTest::newRow("a megabyte of digits") << QString(1 << 20, u'1');
    QTest::newRow("a megabyte of blanks") << QString(1 << 20, u' ');
    QTest::newRow("a megabyte of Roman letters") << QString(1 << 20, u'M');
}

void TestNumeralReading::refuses()
{
    QFETCH(QString, text);
    const auto read = numerals::ReadNumeral(text.toStdU16String());
    QVERIFY2(!read, read ? qPrintable(Describe(*read)) : "");
}

void TestNumeralReading::namesEverySystemOnce()
{
    QSet<QByteArray> ids;
    for (const numerals::NumeralSystem &system : numerals::ReadableSystems()) {
        const QByteArray id(system.id.data(), qsizetype(system.id.size()));
        QVERIFY2(!ids.contains(id), id.constData());
        ids.insert(id);
        QVERIFY2(system.row == system.id || !system.label.empty(), id.constData());
    }
}

QTEST_APPLESS_MAIN(TestNumeralReading)
#include "test_numeral_reading.moc"
