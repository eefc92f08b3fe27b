// SPDX-License-Identifier: GPL-3.0-or-later
// The standard written forms of the numbers: against ICU's rule-based
// numbering where ICU writes the system, against attested forms elsewhere,
// and told in the explanation exactly where the row departs from them.
#include "numerals/explanations.h"
#include "numerals/read_back.h"
#include "numerals/readings.h"
#include "numerals/standard_forms.h"
#include "rows/row_table.h"
#include "support/number_step.h"

#include <QTest>

#include <unicode/fieldpos.h>
#include <unicode/numfmt.h>
#include <unicode/rbnf.h>

#include <map>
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
    void explanationSaysWhatElseTheDrawingMeans_data();
    void explanationSaysWhatElseTheDrawingMeans();
    void usualFormsAreOnePerNumber_data();
    void usualFormsAreOnePerNumber();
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

// Every number, Hebrew round thousands in words too ("אלף", "ה׳ אלפים").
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
    // Gothic numerals between dots, thousands as a count and þūsundi, plural
    // þūsundjōs (Wright, "Grammar of the Gothic Language", 1910, § 2 and the
    // numerals; the Codex Argenteus writes ·𐌱· 𐌸𐌿𐍃𐌿𐌽𐌳𐌾𐍉𐍃 for 2000).
    QTest::newRow("gothic 12") << u"gothic"_s << 12 << u"·𐌹𐌱·"_s;
    QTest::newRow("gothic 1000") << u"gothic"_s << 1000 << u"·𐌰· 𐌸𐌿𐍃𐌿𐌽𐌳𐌹"_s;
    QTest::newRow("gothic 2000") << u"gothic"_s << 2000 << u"·𐌱· 𐌸𐌿𐍃𐌿𐌽𐌳𐌾𐍉𐍃"_s;
    QTest::newRow("gothic 10010") << u"gothic"_s << 10010 << u"·𐌹· 𐌸𐌿𐍃𐌿𐌽𐌳𐌾𐍉𐍃 ·𐌹·"_s;
    QTest::newRow("gothic 0") << u"gothic"_s << 0 << QString();
    // Hebrew round thousands in words, as ICU writes them; a letter with a
    // geresh alone is the letter's own value (ICU numbering system hebr).
    QTest::newRow("hebrew 1000") << u"hebrew"_s << 1000 << u"אלף"_s;
    QTest::newRow("hebrew 2000") << u"hebrew"_s << 2000 << u"אלפיים"_s;
    QTest::newRow("hebrew 5000") << u"hebrew"_s << 5000 << u"ה׳ אלפים"_s;
    QTest::newRow("hebrew 20000") << u"hebrew"_s << 20000 << u"כ׳ אלפים"_s;
    QTest::newRow("hebrew 5784") << u"hebrew"_s << 5784 << u"ה׳תשפ״ד"_s;
    // 270 in the usual order, as ICU writes it; tradition also writes ע״ר.
    QTest::newRow("hebrew 270") << u"hebrew"_s << 270 << u"ר״ע"_s;
    QTest::newRow("hebrew 298") << u"hebrew"_s << 298 << u"רח״צ"_s;
    // A count of days writes the places it needs (Thompson, "Maya
    // Hieroglyphic Writing", 1950, on distance numbers; a Long Count date
    // has five places).
    QTest::newRow("maya 1") << u"maya"_s << 1 << u"𝋡"_s;
    QTest::newRow("maya 0") << u"maya"_s << 0 << u"𝋠"_s;
    QTest::newRow("maya 20") << u"maya"_s << 20 << u"𝋡𝋠"_s;
    QTest::newRow("maya 1984") << u"maya"_s << 1984 << u"𝋥𝋩𝋤"_s;
    QTest::newRow("maya 7200") << u"maya"_s << 7200 << u"𝋡𝋠𝋠𝋠"_s;
    // No Old South Arabian zero: the numeric indicators frame a number
    // (Unicode Standard, ch. 10.3 Old South Arabian).
    QTest::newRow("himyaritic 0") << u"himyaritic"_s << 0 << QString();
    QTest::newRow("himyaritic 7") << u"himyaritic"_s << 7 << u"𐩿𐩭𐩽𐩽𐩿"_s;
    // No Babylonian number zero (Neugebauer 1957).
    QTest::newRow("babylonian 0") << u"assyrian"_s << 0 << QString();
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
    QTest::newRow("mayascript") << u"mayascript"_s << 1984 << QString();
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

void TestStandardForms::explanationSaysWhatElseTheDrawingMeans_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("line"); // a line of the explanation; empty: none of these lines
    QTest::newRow("gothic thousands reuse the units") << u"gothic"_s << 1 << u"Так же строка пишет и 1000."_s;
    QTest::newRow("gothic, three ways") << u"gothic"_s << 11 << u"Так же строка пишет и 10001, 11000."_s;
    QTest::newRow("armenian ten thousands") << u"armenian"_s << 10000 << u"Так же строка пишет и 1."_s;
    QTest::newRow("hebrew thousand as the usual one") << u"hebrew"_s << 1000 << u"Так обычно пишут число 1."_s;
    QTest::newRow("hebrew letters alone") << u"hebrew"_s << 1 << QString();
    QTest::newRow("no babylonian zero")
        << u"assyrian"_s << 0
        << u"Самого числа ноль вавилоняне не писали: знак из двух косых клиньев отмечал лишь пустой разряд, а "
           "картинка рисует его и для нуля."_s;
    QTest::newRow("no manchu zero")
        << u"manchu"_s << 0
        << u"Нуля в маньчжурском письме нет: строка рисует на его месте девятку пахау-хмонг, а в тексте её нет."_s;
    QTest::newRow("digits") << u"arabic"_s << 10 << QString();
}

void TestStandardForms::explanationSaysWhatElseTheDrawingMeans()
{
    QFETCH(QString, id);
    QFETCH(int, n);
    QFETCH(QString, line);
    const rows::RowSpec &row = Row(id);
    const QStringList lines
        = QString::fromStdString(numerals::Explanation(row.id, row.convert, QString::number(n).toStdU16String(), n))
              .split(u'\n');
    if (!line.isEmpty())
        QVERIFY2(lines.contains(line), qPrintable(lines.join(u'\n')));
    else
        QVERIFY(!lines.join(u'\n').contains(u"Так "_s));
}

void TestStandardForms::usualFormsAreOnePerNumber_data()
{
    QTest::addColumn<QString>("id");
    for (const rows::RowSpec &row : rows::Rows())
        QTest::newRow(row.id) << QString::fromLatin1(row.id);
}

// The form a learner is taught, the usual one or, where the system has none,
// the row's own: no two numbers share it, and read back, as copied from the
// row, it gives its number first. The Babylonian places aside: the scribes
// wrote 1, 60 and 3600 alike, and the usual form keeps that.
void TestStandardForms::usualFormsAreOnePerNumber()
{
    QFETCH(QString, id);
    const rows::RowSpec &row = Row(id);
    const bool babylonian = id == u"assyrian";
    std::map<std::string, int> taught;
    QStringList faults;
    for (int n = numerals::kSmallestNumber; n <= numerals::kLargestNumber && faults.size() < 5; n += kNumberStep) {
        const std::string usual = numerals::HasStandardForms(row.id)
                                      ? numerals::StandardFormOf(row.id, row.convert, n).text
                                      : numerals::ReadRow(row.id, row.convert, numerals::DecimalText(n), n).text;
        if (usual.empty())
            continue;
        const QString text = QString::fromStdString(usual);
        if (const auto [first, fresh] = taught.emplace(usual, n); !fresh && !babylonian)
            faults << u"%1 and %2 as %3"_s.arg(first->second).arg(n).arg(text);
        const auto back = numerals::ReadNumeral(text.toStdU16String(), row.id);
        if (!babylonian && (!back || back->value != n))
            faults << u"%1 as %2 reads %3"_s.arg(n).arg(text).arg(back ? back->value : -1);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", "_s)));
}

QTEST_APPLESS_MAIN(TestStandardForms)
#include "test_standard_forms.moc"
