// SPDX-License-Identifier: GPL-3.0-or-later
// The readings of the rows: one sign per code shown, the digit scripts
// against the numbering systems of ICU, the rule-based numerals of ICU where
// both write a number the same way, and the explanations' breakdowns.
#include "numerals/explanations.h"
#include "pictures/picture_rows.h"
#include "rows/row_readings.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include <unicode/fieldpos.h>
#include <unicode/numfmt.h>
#include <unicode/numsys.h>
#include <unicode/rbnf.h>

#include <functional>
#include <memory>

namespace {

const rows::RowSpec &Row(const char *id)
{
    const rows::RowSpec *row = rows::FindRowById(id);
    Q_ASSERT(row);
    return *row;
}

QString Decimal(int n)
{
    return QString::number(n);
}

QString ReadingText(const rows::RowSpec &row, int n)
{
    return QString::fromStdString(rows::ReadingOf(row, Decimal(n).toStdU16String(), n).text);
}

QString FromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// The ten digits of an ICU numbering system, by code point.
QList<uint> IcuDigits(const char *system)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberingSystem> numbering(icu::NumberingSystem::createInstanceByName(system, status));
    if (U_FAILURE(status) || !numbering)
        return {};
    return FromIcu(numbering->getDescription()).toUcs4();
}

// Formats numbers with ICU's rules: a numbering system's rules when given
// "@numbers=...", else a spell-out rule set of a locale.
class IcuFormat
{
public:
    explicit IcuFormat(const char *locale, const char *ruleSet = nullptr)
        : ruleSet_(ruleSet)
    {
        UErrorCode status = U_ZERO_ERROR;
        if (ruleSet)
            format_ = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale(locale), status);
        else
            format_.reset(icu::NumberFormat::createInstance(icu::Locale(locale), status));
        if (U_FAILURE(status))
            format_.reset();
    }

    bool isValid() const { return format_ != nullptr; }

    QString operator()(int n) const
    {
        icu::UnicodeString text;
        UErrorCode status = U_ZERO_ERROR;
        icu::FieldPosition position;
        if (ruleSet_)
            static_cast<icu::RuleBasedNumberFormat &>(*format_).format(n, icu::UnicodeString(ruleSet_), text, position,
                                                                       status);
        else
            format_->format(n, text);
        return FromIcu(text);
    }

private:
    std::unique_ptr<icu::NumberFormat> format_;
    const char *ruleSet_;
};

// Unicode code points of each sign of a family, by code, read afresh from
// the glyph table; blanks inside a sign's text are not counted.
QList<int> CodePointsPerSign(const QString &family)
{
    QList<int> points(256, 0);
    QFile file(QStringLiteral(XANTIRA_SOURCE_DIR "/tools/fonts/glyphs.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines.mid(1)) {
        const QStringList fields = line.split(u'\t');
        const QStringList unicode = fields[4].split(u' ');
        if (fields[0] == family)
            points[fields[1].toInt()] = int(unicode.size() - unicode.count(QStringLiteral("U+0020")));
    }
    return points;
}

// A sign that Unicode does not encode stands in brackets, "[10000]", and counts once.
int CodePointsWithoutBlanks(QString text)
{
    static const QRegularExpression unencoded(QStringLiteral("\\[\\d+\\]"));
    text.replace(unencoded, QStringLiteral("?"));
    const auto points = text.toUcs4();
    return int(points.size() - points.count(U' '));
}

// Digit values and marks of a transcription: "0 · 1 · 4+5 (основание 10)" has five.
int TranscriptionUnits(QString text)
{
    text = text.left(text.lastIndexOf(QStringLiteral(" (")));
    int units = int(text.split(QStringLiteral(" · ")).size());
    for (QChar mark : {QChar(u'+'), QChar(u'('), QChar(u')'), QChar(0x27E8), QChar(0x27E9)})
        units += int(text.count(mark));
    return units;
}

} // namespace

using Breakdowns = QList<QPair<int, QString>>;
Q_DECLARE_METATYPE(Breakdowns)

class TestRowReadings : public QObject
{
    Q_OBJECT

private slots:
    void oneSignPerCodeShown_data();
    void oneSignPerCodeShown();
    void digitRowsWriteIcuDigits_data();
    void digitRowsWriteIcuDigits();
    void agreesWithIcuRules_data();
    void agreesWithIcuRules();
    void koreanReadsAsItsImages();
    void picturesAddUpToTheNumber_data();
    void picturesAddUpToTheNumber();
    void readingFollowsTheCharactersTyped_data();
    void readingFollowsTheCharactersTyped();
    void breakdowns_data();
    void breakdowns();
    void explanationNamesTheSystem();
    void copyAllFollowsTheWindow();
    void captionsForTheEar_data();
    void captionsForTheEar();
};

void TestRowReadings::oneSignPerCodeShown_data()
{
    QTest::addColumn<QString>("id");
    for (const rows::RowSpec &row : rows::Rows()) {
        if (row.kind != rows::RowKind::PaintBox)
            QTest::newRow(row.id) << QString::fromUtf8(row.id);
    }
}

void TestRowReadings::oneSignPerCodeShown()
{
    QFETCH(QString, id);
    const rows::RowSpec &row = Row(qPrintable(id));
    const QList<int> points = CodePointsPerSign(QString::fromUtf8(row.font.family));
    QVERIFY(!points.isEmpty());
    const bool bySign = id != u"roman" && id != u"morse" && id != u"postal";
    const char16_t borrowed = rows::NoteOf(row).borrowed; // left out of the reading

    for (int n = numerals::kSmallestNumber; n <= numerals::kLargestNumber; ++n) {
        const std::u16string raw = Decimal(n).toStdU16String();
        const numerals::GlyphText shown = row.convert(raw);
        const QString text = QString::fromStdString(rows::ReadingOf(row, raw, n).text);
        const bool transcribed = text.contains(QStringLiteral(" (основание "));
        int expected = 0;
        for (std::size_t i = id == u"postal" ? 1 : 0; i < shown.size(); ++i) {
            if (id == u"postal")
                ++expected; // bars and gaps alike
            else if (shown[i] != u' ' && shown[i] != borrowed)
                expected += bySign && !transcribed ? std::max(1, points.value(shown[i])) : 1;
        }
        const int read = !bySign || !transcribed ? CodePointsWithoutBlanks(text) : TranscriptionUnits(text);
        if (read != expected)
            QFAIL(qPrintable(QStringLiteral("%1: '%2' has %3 signs for %4").arg(n).arg(text).arg(read).arg(expected)));
    }
}

void TestRowReadings::digitRowsWriteIcuDigits_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("system");
    const std::pair<const char *, const char *> rows[] = {
        {"arabic", "arab"}, {"bengali", "beng"},  {"hindi", "deva"},   {"kannada", "knda"}, {"thai", "thai"},
        {"lao", "laoo"},    {"tamil", "tamldec"}, {"tibetan", "tibt"}, {"khmer", "khmr"},   {"nko", "nkoo"},
        {"brahmi", "brah"}, {"osmanya", "osma"},  {"hmong", "hmng"},   {"kaya", "kali"},
    };
    for (const auto &[id, system] : rows)
        QTest::newRow(id) << QString::fromUtf8(id) << QString::fromUtf8(system);
}

void TestRowReadings::digitRowsWriteIcuDigits()
{
    QFETCH(QString, id);
    QFETCH(QString, system);
    const QList<uint> digits = IcuDigits(qPrintable(system));
    QCOMPARE(digits.size(), 10);
    const rows::RowSpec &row = Row(qPrintable(id));
    QVERIFY(rows::ReadingOf(row, u"0", 0).encoded);
    for (int n = numerals::kSmallestNumber; n <= numerals::kLargestNumber; ++n) {
        QList<uint> expected;
        for (QChar c : Decimal(n))
            expected += digits[c.digitValue()];
        if (ReadingText(row, n).toUcs4() != expected)
            QFAIL(qPrintable(QStringLiteral("%1 reads '%2'").arg(n).arg(ReadingText(row, n))));
    }
}

void TestRowReadings::agreesWithIcuRules_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("ruleSet");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("icuOnlyMarks"); // signs only ICU writes, left out before comparing

    // ICU writes 4000 and more with the apostrophus signs ↁ, ↂ.
    QTest::newRow("roman") << "roman"
                           << "en@numbers=roman" << QString() << 3999 << QString();
    // ICU has no Armenian sign above 9999.
    QTest::newRow("armenian") << "armenian"
                              << "en@numbers=armn" << QString() << 9999 << QString();
    // ICU marks the number with gershayim before its last letter.
    QTest::newRow("hebrew") << "hebrew"
                            << "en@numbers=hebr" << QString() << 79999 << QStringLiteral("\u05F4");
    QTest::newRow("amharic") << "amharic"
                             << "en@numbers=ethi" << QString() << 79999 << QString();
    // ICU ends the number with a keraia and writes ten thousands otherwise.
    QTest::newRow("ionian") << "ionian"
                            << "en@numbers=grek" << QString() << 9999 << QStringLiteral("\u00B4");
    // ICU sets a blank after the ten thousands.
    QTest::newRow("korean") << "korean"
                            << "ko"
                            << "%spellout-numbering" << 79999 << QStringLiteral(" ");
}

// ICU's text with the differences in style that the row does not share
// taken out: ICU ends a Hebrew number with the final form of a letter and
// sets a geresh after a lone letter; it writes Greek letters as capitals.
QString InTheRowsStyle(const QString &id, QString text)
{
    if (id == u"ionian")
        return text.toLower();
    if (id != u"hebrew")
        return text;
    if (text.endsWith(QChar(0x05F3)))
        text.chop(1);
    const std::pair<char16_t, char16_t> finals[]
        = {{u'ך', u'כ'}, {u'ם', u'מ'}, {u'ן', u'נ'}, {u'ף', u'פ'}, {u'ץ', u'צ'}};
    for (const auto &[final, plain] : finals)
        text.replace(QChar(final), QChar(plain));
    return text;
}

// The numbers where the row and ICU follow the same convention.
bool WrittenAlike(const QString &id, int n)
{
    if (id == u"hebrew") {
        // ICU writes round thousands with a word, reorders the letters of
        // 298, 304, 344, 698 and 744 so that they spell no word, and doubles
        // the geresh from 20 thousand on.
        const int belowThousand = n % 1000;
        const bool reordered = belowThousand == 298 || belowThousand == 304 || belowThousand == 344
                               || belowThousand == 698 || belowThousand == 744;
        return belowThousand != 0 && !reordered && n < 20000;
    }
    if (id == u"amharic") {
        // ICU counts the hundreds from 100 to 9999 in one run (፲፱፻ for 1900)
        // and writes a lone ፻ or ፼ without the sign for one.
        const int belowMyriad = n % 10000;
        const bool oneAsMultiplier = n / 10000 == 1 || belowMyriad / 100 == 1;
        return belowMyriad < 1000 && !oneAsMultiplier;
    }
    if (id == u"ionian") // ICU writes six as digamma, the row as stigma
        return n % 10 != 6 && n / 1000 != 6;
    return true;
}

void TestRowReadings::agreesWithIcuRules()
{
    QFETCH(QString, id);
    QFETCH(QString, locale);
    QFETCH(QString, ruleSet);
    QFETCH(int, last);
    QFETCH(QString, icuOnlyMarks);

    const QByteArray ruleSetName = ruleSet.toUtf8();
    const IcuFormat icu(qPrintable(locale), ruleSet.isEmpty() ? nullptr : ruleSetName.constData());
    QVERIFY(icu.isValid());
    const rows::RowSpec &row = Row(qPrintable(id));
    int compared = 0;
    for (int n = 1; n <= last; ++n) {
        if (!WrittenAlike(id, n))
            continue;
        QString expected = icu(n);
        for (QChar mark : icuOnlyMarks)
            expected.remove(mark);
        expected = InTheRowsStyle(id, expected);
        ++compared;
        if (ReadingText(row, n) != expected)
            QFAIL(qPrintable(QStringLiteral("%1: row '%2', ICU '%3'").arg(n).arg(ReadingText(row, n), icu(n))));
    }
    QVERIFY(compared > 0);
}

void TestRowReadings::koreanReadsAsItsImages()
{
    // The syllables as the image generator sets them, KOREA0 first.
    QFile generator(QStringLiteral(XANTIRA_SOURCE_DIR "/tools/images/korean.py"));
    QVERIFY(generator.open(QIODevice::ReadOnly));
    const QString source = QString::fromUtf8(generator.readAll());
    const auto start = source.indexOf(QStringLiteral("SYLLABLES = \"")) + 13;
    const QString syllables = source.mid(start, source.indexOf(u'"', start) - start);
    QCOMPARE(syllables.size(), 13);

    const rows::RowSpec &row = Row("korean");
    for (int n = numerals::kSmallestNumber; n <= numerals::kLargestNumber; ++n) {
        QString expected;
        for (const pictures::PlacedImage &image : pictures::KoreanImages(n))
            expected += syllables[QString::fromStdString(image.name).mid(5).toInt()];
        if (ReadingText(row, n) != expected)
            QFAIL(
                qPrintable(QStringLiteral("%1 reads '%2', the images '%3'").arg(n).arg(ReadingText(row, n), expected)));
    }
}

void TestRowReadings::picturesAddUpToTheNumber_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("maya") << "maya";
    QTest::newRow("assyrian") << "assyrian";
    QTest::newRow("hieratic") << "hieratic";
}

// The value of a picture row's reading, read back with the signs' own values.
int ValueOfPictureReading(const QString &id, const QString &text)
{
    if (id == u"maya") {
        const auto digits = text.toUcs4();
        QList<int> worth = {1, 20, 360, 7200, 144000};
        int value = 0;
        for (qsizetype i = 0; i < digits.size(); ++i)
            value += int(digits[i] - 0x1D2E0) * worth[digits.size() - 1 - i];
        return value;
    }
    if (id == u"assyrian") {
        const QHash<uint, int> signs = {
            {0x1230B, 10}, {0x12399, 20}, {0x1230D, 30}, {0x1240F, 40}, {0x12410, 50},
            {0x12472, 0},  {0x12079, 1},  {0x1222B, 2},  {0x12408, 3},  {0x12409, 4},
            {0x1240A, 5},  {0x1240B, 6},  {0x1240C, 7},  {0x1240D, 8},  {0x1240E, 9},
        };
        int value = 0;
        for (const QString &group : text.split(u' ', Qt::SkipEmptyParts)) {
            int digit = 0;
            for (uint sign : group.toUcs4())
                digit += signs.value(sign, 1000);
            value = value * 60 + digit;
        }
        return value;
    }
    int value = 0; // hieratic: "3×10000 · 4000 · 500 (иератические знаки)"
    for (QString sign :
         text.left(text.indexOf(QStringLiteral(" ("))).split(QStringLiteral(" · "), Qt::SkipEmptyParts)) {
        const QStringList factors = sign.split(u'×');
        value += factors.size() == 2 ? factors[0].toInt() * factors[1].toInt() : factors[0].toInt();
    }
    return value;
}

void TestRowReadings::picturesAddUpToTheNumber()
{
    QFETCH(QString, id);
    const rows::RowSpec &row = Row(qPrintable(id));
    for (int n = numerals::kSmallestNumber; n <= numerals::kLargestNumber; ++n) {
        const QString text = ReadingText(row, n);
        if (ValueOfPictureReading(id, text) != n)
            QFAIL(qPrintable(QStringLiteral("%1 reads '%2'").arg(n).arg(text)));
    }
}

void TestRowReadings::readingFollowsTheCharactersTyped_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("reading");

    // Leading zeros are digits; a sign, a blank and a hexadecimal prefix or
    // letter read as themselves, whatever sign their code lands on.
    QTest::newRow("arabic zeros") << "arabic"
                                  << "007" << QStringLiteral("٠٠٧");
    QTest::newRow("arabic minus") << "arabic"
                                  << "-0" << QStringLiteral("-٠");
    QTest::newRow("hindi minus") << "hindi"
                                 << "-0" << QStringLiteral("-०");
    QTest::newRow("farsi plus") << "farsi"
                                << "+12" << QStringLiteral("+۱۲");
    QTest::newRow("hindi hexadecimal") << "hindi"
                                       << "0x1F" << QStringLiteral("०x१F");
    QTest::newRow("letters alone are quoted") << "bengali"
                                              << "XC" << QStringLiteral("«XC»");
    QTest::newRow("nko keeps the written order") << "nko"
                                                 << "$1F" << QStringLiteral("$߁F");
    QTest::newRow("fingers dollar") << "fingers"
                                    << "$10" << QStringLiteral("$ · 1 · 0 (основание 10)");
    QTest::newRow("gorwelion blank") << "gorwelion"
                                     << " 5" << QStringLiteral("⟨5⟩ (основание 10)");
    // A row that gives each character a place leaves a letter's place empty: the letter stands there.
    QTest::newRow("himyaritic hexadecimal") << "himyaritic"
                                            << "0x1F" << QStringLiteral("𐩿x𐩲F𐩿");
    QTest::newRow("himyaritic sign") << "himyaritic"
                                     << "+12" << QStringLiteral("𐩿+𐩲𐩽𐩽𐩿");
    QTest::newRow("value rows read the value") << "dni"
                                               << "$10" << QStringLiteral("16 (основание 25)");
    QTest::newRow("morse skips a blank") << "morse"
                                         << " 5" << QStringLiteral("·····");
    QTest::newRow("postal names what it leaves out") << "postal"
                                                     << "+5" << QStringLiteral("+ ▮▯▮▯▮");
    QTest::newRow("roman reads the value") << "roman"
                                           << "0x10" << QStringLiteral("XVI");
    QTest::newRow("nothing for zero") << "roman"
                                      << "0" << QString();
    QTest::newRow("korean: 7 characters draw nothing") << "korean"
                                                       << "0000005" << QString();
    QTest::newRow("maya: the text refresh draws") << "maya"
                                                  << "0000005" << QStringLiteral("𝋠𝋠𝋥");
}

void TestRowReadings::readingFollowsTheCharactersTyped()
{
    QFETCH(QString, id);
    QFETCH(QString, raw);
    QFETCH(QString, reading);
    const int n = numerals::ReadNumber(raw.toStdU16String());
    QCOMPARE(QString::fromStdString(rows::ReadingOf(Row(qPrintable(id)), raw.toStdU16String(), n).text), reading);
}

void TestRowReadings::breakdowns_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("line");

    QTest::newRow("roman") << "roman"
                           << "1984"
                           << "MCMLXXXIV = M 1000 + CM 900 + L 50 + XXX 30 + IV 4";
    QTest::newRow("roman thousands") << "roman"
                                     << "12345"
                                     << "XII'MCCCXLV = XII'M 12000 + CCC 300 + XL 40 + V 5";
    QTest::newRow("digits typed") << "arabic"
                                  << "1984"
                                  << "١٩٨٤ = ١ 1×10³ + ٩ 9×10² + ٨ 8×10 + ٤ 4";
    QTest::newRow("leading zeros") << "hindi"
                                   << "007"
                                   << "००७ = ० 0×10² + ० 0×10 + ७ 7";
    QTest::newRow("hexadecimal typed") << "arabic"
                                       << "$10"
                                       << "$١٠";
    QTest::newRow("transcribed base 25") << "dni"
                                         << "1984"
                                         << "3 · 4 · 9 (основание 25) = 3×25² + 4×25 + 9 = 1984";
    QTest::newRow("base 20 in Unicode") << "mayascript"
                                        << "1984"
                                        << "𝋤𝋳𝋤 = 𝋤 4×20² + 𝋳 19×20 + 𝋤 4 = 1984";
    QTest::newRow("five sign") << "oksidilogi"
                               << "79"
                               << "0 · 2+5 · 4+5 (основание 10) = 7×10 + 9";
    QTest::newRow("five alone is five") << "oksidilogi"
                                        << "15"
                                        << "0 · 1 · 5 (основание 10) = 1×10 + 5";
    QTest::newRow("long count") << "maya"
                                << "1984"
                                << "𝋥𝋩𝋤 = 𝋥 5×360 + 𝋩 9×20 + 𝋤 4 = 1984";
    QTest::newRow("sexagesimal") << "assyrian"
                                 << "3601"
                                 << "𒁹 𒑲 𒁹 = 𒁹 1×3600 + 𒑲 0×60 + 𒁹 1 = 3601";
    QTest::newRow("additive") << "egyptian"
                              << "2023"
                              << "𓆼𓆼𓎆𓎆𓏺𓏺𓏺 = 𓆼𓆼 2000 + 𓎆𓎆 20 + 𓏺𓏺𓏺 3";
    QTest::newRow("multiplier") << "kanji"
                                << "1984"
                                << "千九百八十四 = 千 1000 + 九百 900 + 八十 80 + 四 4";
    QTest::newRow("multiplier picture") << "korean"
                                        << "20304"
                                        << "이만삼백사 = 이만 20000 + 삼백 300 + 사 4";
    QTest::newRow("right to left") << "hebrew"
                                   << "1984"
                                   << "א׳תתקפד = א׳ 1000 + תתק 900 + פ 80 + ד 4";
    QTest::newRow("fifteen is nine and six") << "hebrew"
                                             << "115"
                                             << "קטו = ק 100 + טו 15";
    QTest::newRow("number words, two in one sign") << "manchu"
                                                   << "14" << QStringLiteral("ᠵᡠᠸᠠᠨ ᡩᡠᡳᠨ = ᠵᡠᠸᠠᠨ 10 + ᡩᡠᡳᠨ 4");
    QTest::newRow("fifteen is one word") << "manchu"
                                         << "115" << QStringLiteral("ᡝᠮᡠ ᡨᠠᠩᡤᡡ ᡨᠣᡶᠣᡥᠣᠨ = ᡝᠮᡠ ᡨᠠᠩᡤᡡ 100 + ᡨᠣᡶᠣᡥᠣᠨ 15");
    QTest::newRow("borrowed zero left out") << "manchu"
                                            << "0" << QStringLiteral("Для этого числа у системы нет знаков.");
    QTest::newRow("lowest place first") << "sanskrit"
                                        << "1984"
                                        << "घषधि = घ 4 + ष 80 + धि 1900";
    QTest::newRow("thousands apart from hundreds") << "sanskrit"
                                                   << "6300"
                                                   << "गिवि = गि 300 + वि 6000";
    QTest::newRow("twenty and the rest") << "sanskrit"
                                         << "2627"
                                         << "छनचिनि = छ 7 + न 20 + चि 600 + नि 2000";
    QTest::newRow("hieratic") << "hieratic"
                              << "30405"
                              << "3×10000 · 400 · 5 (иератические знаки) = 30000 + 400 + 5";
    QTest::newRow("blank left out") << "morse"
                                    << " 5"
                                    << "····· = ····· 5";
    QTest::newRow("postal codes") << "postal"
                                  << "19"
                                  << "▯▯▮▮▮ ▮▮▯▮▯ = ▯▯▮▮▮ 1, ▮▮▯▮▯ 9";
    QTest::newRow("no sign for zero") << "egyptian"
                                      << "0"
                                      << "Для этого числа у системы нет знаков: строка пуста.";
}

void TestRowReadings::breakdowns()
{
    QFETCH(QString, id);
    QFETCH(QString, raw);
    QFETCH(QString, line);
    const rows::RowSpec &row = Row(qPrintable(id));
    const std::u16string text = raw.toStdU16String();
    // The isolates around right-to-left runs are checked through the layout of the tooltip.
    QString shown
        = QString::fromStdString(numerals::BreakdownLine(row.id, row.convert, text, numerals::ReadNumber(text)));
    shown.remove(QChar(0x2068)).remove(QChar(0x2069));
    QCOMPARE(shown, line);
}

void TestRowReadings::explanationNamesTheSystem()
{
    for (const rows::RowSpec &row : rows::Rows()) {
        const QStringList lines = QString::fromStdString(rows::ExplanationOf(row, u"1984", 1984)).split(u'\n');
        QVERIFY2(lines.size() >= 3 && !lines[0].isEmpty() && lines[1].size() > 40, row.id);
    }
    const QString typed = QString::fromStdString(rows::ExplanationOf(Row("arabic"), u"$10", 16));
    QVERIFY(typed.endsWith(QStringLiteral("а не как число 16.")));
    const QString maya = QString::fromStdString(rows::ExplanationOf(Row("maya"), u"1984", 1984));
    QVERIFY(maya.contains(QStringLiteral("360")) && maya.contains(QStringLiteral("основанию 20")));
}

void TestRowReadings::copyAllFollowsTheWindow()
{
    const QStringList lines = QString::fromStdString(rows::CopyAllText(u"1984", 1984)).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 58);
    QCOMPARE(lines.first(),
             QStringLiteral("Древнегреческий\tΧΗΗΗΗΗΗΗΗΗ𐅄ΔΔΔΙΙΙΙ"));          // the full-width row of the first sheet
    QCOMPARE(lines[1], QStringLiteral("Египетский\t𓆼𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓎆𓎆𓎆𓎆𓎆𓎆𓎆𓎆𓏺𓏺𓏺𓏺")); // left column, top
    QCOMPARE(lines.last(),
             QStringLiteral("цифры Zentlardy\t1 · 9 · 8 · 4 (основание 10)")); // second sheet, right column, bottom
}

void TestRowReadings::captionsForTheEar_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Latin A") << "arabic" << QStringLiteral("Арабский");
    QTest::newRow("Latin M") << "manchu" << QStringLiteral("Маньчжурский");
    QTest::newRow("Latin word stays") << "gorwelion" << QStringLiteral("цифры Gorwelion");
    QTest::newRow("trailing blank stays") << "roman" << QStringLiteral("Римские цифры ");
}

void TestRowReadings::captionsForTheEar()
{
    QFETCH(QString, id);
    QFETCH(QString, caption);
    const QString spoken = QString::fromStdString(rows::CyrillicCaption(Row(qPrintable(id)).caption));
    QCOMPARE(spoken, caption);
    const QString firstWord = spoken.split(u' ').first();
    for (QChar c : firstWord)
        QVERIFY(c.script() == QChar::Script_Cyrillic || !c.isLetter() || id == u"gorwelion");
}

QTEST_APPLESS_MAIN(TestRowReadings)
#include "test_row_readings.moc"
