// SPDX-License-Identifier: GPL-3.0-or-later
// The standard written forms of the numbers: against ICU's rule-based
// numbering where ICU writes the system, against attested forms elsewhere,
// and told in the explanation exactly where the row departs from them.
#include "numerals/explanations.h"
#include "numerals/readings.h"
#include "numerals/standard_forms.h"
#include "rows/row_table.h"

#include <QTest>

#include <unicode/fieldpos.h>
#include <unicode/numfmt.h>
#include <unicode/rbnf.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const rows::RowSpec &Row(const QString &id)
{
    const rows::RowSpec *row = rows::FindRowById(id.toStdString());
    Q_ASSERT(row);
    return *row;
}

QString StandardOf(const rows::RowSpec &row, int n)
{
    return QString::fromStdString(numerals::StandardFormOf(row.id, row.convert, n).text);
}

QString ReadingOf(const rows::RowSpec &row, int n)
{
    return QString::fromStdString(numerals::ReadRow(row.id, row.convert, QString::number(n).toStdU16String(), n).text);
}

// A locale's numbering system ("@numbers=hebr") or one of its spell-out rule sets.
class IcuFormat
{
public:
    IcuFormat(const QString &locale, const QString &ruleSet)
        : m_ruleSet(ruleSet)
    {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale where(qPrintable(locale));
        if (ruleSet.isEmpty())
            m_format.reset(icu::NumberFormat::createInstance(where, status));
        else
            m_format = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, where, status);
        if (U_FAILURE(status))
            m_format.reset();
        else
            m_format->setGroupingUsed(false);
    }

    bool isValid() const { return m_format != nullptr; }

    QString operator()(int n) const
    {
        icu::UnicodeString text;
        icu::FieldPosition position;
        UErrorCode status = U_ZERO_ERROR;
        if (m_ruleSet.isEmpty())
            m_format->format(n, text);
        else
            static_cast<icu::RuleBasedNumberFormat &>(*m_format).format(
                n, icu::UnicodeString(reinterpret_cast<const UChar *>(m_ruleSet.utf16()), int32_t(m_ruleSet.size())),
                text, position, status);
        return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
    }

private:
    std::unique_ptr<icu::NumberFormat> m_format;
    QString m_ruleSet;
};

// ICU's Greek in the style the program writes: capital myriad sign, stigma
// for six, the keraia as the Greek numeral sign.
QString GreekStyle(QString text, int n)
{
    if (n >= 10000)
        text[1] = u'Μ';
    return text.replace(u'ϝ', u'ϛ').replace(u'\u00B4', u'\u0374');
}

} // namespace

class TestStandardForms : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithIcu_data();
    void agreesWithIcu();
    void farsiWritesPersianDigits();
    void attestedForms_data();
    void attestedForms();
    void explanationTellsWhereTheRowDeparts_data();
    void explanationTellsWhereTheRowDeparts();
};

void TestStandardForms::agreesWithIcu_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("ruleSet");
    QTest::addColumn<int>("first");

    QTest::newRow("roman") << u"roman"_s << u"en@numbers=roman"_s << QString() << 0;
    QTest::newRow("hebrew") << u"hebrew"_s << u"en@numbers=hebr"_s << QString() << 1;
    QTest::newRow("ethiopic") << u"amharic"_s << u"en@numbers=ethi"_s << QString() << 1;
    QTest::newRow("ionian") << u"ionian"_s << u"en@numbers=greklow"_s << QString() << 1;
    QTest::newRow("japanese") << u"kanji"_s << u"ja@numbers=jpan"_s << QString() << 0;
    QTest::newRow("sino-korean") << u"korean"_s << u"ko"_s << u"%spellout-cardinal-sinokorean"_s << 0;
}

// Every number, but where ICU writes words: Hebrew round thousands ("אלף",
// "ה׳ אלפים").
void TestStandardForms::agreesWithIcu()
{
    QFETCH(QString, id);
    QFETCH(QString, locale);
    QFETCH(QString, ruleSet);
    QFETCH(int, first);
    const IcuFormat icu(locale, ruleSet);
    QVERIFY(icu.isValid());
    const rows::RowSpec &row = Row(id);
    int compared = 0;
    for (int n = first; n <= numerals::kLargestNumber; ++n) {
        QString expected = icu(n);
        if (id == u"hebrew" && n % 1000 == 0 && n >= 1000)
            continue;
        if (id == u"ionian")
            expected = GreekStyle(expected, n);
        ++compared;
        const QString standard = StandardOf(row, n);
        if (standard != expected)
            QFAIL(qPrintable(u"%1: '%2', ICU '%3'"_s.arg(n).arg(standard, expected)));
    }
    QVERIFY(compared > 79000);
}

void TestStandardForms::farsiWritesPersianDigits()
{
    const IcuFormat persian(u"fa@numbers=arabext"_s, QString());
    const rows::RowSpec &row = Row(u"farsi"_s);
    for (int n = numerals::kSmallestNumber; n <= numerals::kLargestNumber; ++n) {
        if (ReadingOf(row, n) != persian(n))
            QFAIL(qPrintable(u"%1 reads '%2'"_s.arg(n).arg(ReadingOf(row, n))));
    }
}

void TestStandardForms::attestedForms_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("standard");

    // Attic acrophonic fives of 500, 5000, 50 000 (Tod, "The Greek Acrophonic
    // Numerals", BSA 37, 1936; Unicode Ancient Greek Numbers chart).
    QTest::newRow("attic 1984") << u"greek"_s << 1984 << u"Χ𐅅ΗΗΗΗ𐅄ΔΔΔΙΙΙΙ"_s;
    QTest::newRow("attic 79999") << u"greek"_s << 79999 << u"𐅇ΜΜ𐅆ΧΧΧΧ𐅅ΗΗΗΗ𐅄ΔΔΔΔ𐅃ΙΙΙΙ"_s;
    // Armenian myriads under an overline (Unicode Standard, ch. 7.6 Armenian;
    // Chrisomalis, "Numerical Notation", 2010, on the Armenian alphabetic numerals).
    QTest::newRow("armenian 10000") << u"armenian"_s << 10000 << u"Ա\u0305"_s;
    QTest::newRow("armenian 46372") << u"armenian"_s << 46372 << u"Դ\u0305ՑՅՀԲ"_s;
    QTest::newRow("armenian 1984") << u"armenian"_s << 1984 << u"ՌՋՁԴ"_s;
    // The Babylonian placeholder only between places (Neugebauer, "The Exact
    // Sciences in Antiquity", 1957, ch. 1).
    QTest::newRow("babylonian 10000") << u"assyrian"_s << 10000 << u"𒈫 𒐏𒐋 𒐏"_s;
    QTest::newRow("babylonian 3601") << u"assyrian"_s << 3601 << u"𒁹 𒑲 𒁹"_s;
    QTest::newRow("babylonian 3600") << u"assyrian"_s << 3600 << u"𒁹"_s;
    // The numeric indicator (Unicode Standard, ch. 20.3 Braille; World Braille Usage, 2013).
    QTest::newRow("braille 1984") << u"braille"_s << 1984 << u"⠼⠁⠊⠓⠙"_s;
    // Manchu writes no zero (Norman, "A Comprehensive Manchu-English Dictionary", 2013).
    QTest::newRow("manchu 10000") << u"manchu"_s << 10000 << u"ᡝᠮᡠ ᡨᡠᠮᡝᠨ"_s;
    QTest::newRow("manchu 0") << u"manchu"_s << 0 << QString();
    // Counting rods alternate vertical and horizontal forms by place (Unicode
    // Standard, ch. 22.3 Counting Rod Numerals; Needham, "Science and
    // Civilisation in China", vol. 3, 1959).
    QTest::newRow("rods 1984") << u"rods"_s << 1984 << u"𝍩𝍨𝍰𝍣"_s;
    QTest::newRow("rods 60") << u"rods"_s << 60 << u"𝍮〇"_s;
    // Suzhou numerals in a row, 1 2 3 alternating vertical and horizontal
    // (Unicode Standard, ch. 18.3 Suzhou-Style Numerals).
    QTest::newRow("suzhou 1111") << u"suzhou"_s << 1111 << u"〡一〡一"_s;
    QTest::newRow("suzhou 1984") << u"suzhou"_s << 1984 << u"〡〩〨〤"_s;
    QTest::newRow("suzhou 10000") << u"suzhou"_s << 10000 << u"〡〇〇〇〇"_s;
    QTest::newRow("suzhou 1231") << u"suzhou"_s << 1231 << u"〡二〣一"_s;
    // Systems whose row writes the usual form have none of their own.
    QTest::newRow("egyptian") << u"egyptian"_s << 1984 << QString();
    QTest::newRow("maya") << u"maya"_s << 1984 << QString();
}

void TestStandardForms::attestedForms()
{
    QFETCH(QString, id);
    QFETCH(int, n);
    QFETCH(QString, standard);
    QCOMPARE(StandardOf(Row(id), n), standard);
}

void TestStandardForms::explanationTellsWhereTheRowDeparts_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("departs");
    QTest::newRow("hebrew 1984") << u"hebrew"_s << 1984 << true;
    QTest::newRow("roman 1984") << u"roman"_s << 1984 << false;
    QTest::newRow("roman 5000") << u"roman"_s << 5000 << true;
    QTest::newRow("kanji 10000") << u"kanji"_s << 10000 << true;
    QTest::newRow("kanji 20000") << u"kanji"_s << 20000 << false;
    QTest::newRow("korean 0") << u"korean"_s << 0 << true;
    QTest::newRow("arabic") << u"arabic"_s << 1984 << false;
}

void TestStandardForms::explanationTellsWhereTheRowDeparts()
{
    QFETCH(QString, id);
    QFETCH(int, n);
    QFETCH(bool, departs);
    const rows::RowSpec &row = Row(id);
    const QString explanation
        = QString::fromStdString(numerals::Explanation(row.id, row.convert, QString::number(n).toStdU16String(), n));
    const QString lastLine = explanation.section(u'\n', -1);
    QCOMPARE(lastLine.contains(u"Обычная запись: "_s), departs);
    if (departs)
        QVERIFY(lastLine.contains(StandardOf(row, n)));
}

QTEST_APPLESS_MAIN(TestStandardForms)
#include "test_standard_forms.moc"
