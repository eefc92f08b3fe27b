// SPDX-License-Identifier: GPL-3.0-or-later
// The rows as speech says them: every row, for a few numbers and in both
// languages, in words a synthesizer can say (the language's letters, digits,
// blanks, commas and full stops: no sign of a script, no punctuation that a
// screen reader reads out), short enough to listen to, and a few rows whose
// words a learner is meant to hear.
#include "app/language/language.h"
#include "numerals/input_rules.h"
#include "rows/row_readings.h"
#include "rows/spoken_rows.h"

#include <QRegularExpression>
#include <QTest>

using app::Language;

namespace {

// The id must name a row of the table. The assertion stops a build that keeps assertions on a
// mistyped id, before the pointer is dereferenced.
const rows::RowSpec &Row(const char *id)
{
    const rows::RowSpec *row = rows::FindRowById(id);
    Q_ASSERT(row);
    return *row;
}

// Takes the text as typed beside its number, because the number alone loses what was typed: "007"
// and "7" are both 7.
QString Spoken(const rows::RowSpec &row, const QString &text, int n)
{
    return QString::fromStdString(rows::SpokenFormOf(row, text.toStdU16String(), n));
}

} // namespace

// The tests hold no state of their own, but they share the language in use: learnerHears and
// spokenLine expect Russian words without choosing a language, so a test that switches it must
// switch it back.
class TestSpokenForms : public QObject
{
    Q_OBJECT

private slots:
    void everyRowSayable_data();
    void everyRowSayable();
    void learnerHears_data();
    void learnerHears();
    void spokenLine();
};

void TestSpokenForms::everyRowSayable_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("n");
    // Three numbers in two languages make six runs, each over all the rows. Zero is among them
    // because some rows have no sign for it, and must still say something.
    for (const int n : {0, 1984, 79999}) {
        QTest::addRow("ru %d", n) << Language::Russian << n;
        QTest::addRow("en %d", n) << Language::English << n;
    }
}

void TestSpokenForms::everyRowSayable()
{
    QFETCH(Language, language);
    QFETCH(int, n);
    app::UseLanguage(language);
    // A failed QVERIFY2 returns from the function at once, so the guard, not a last statement,
    // brings Russian back on every way out.
    const auto restore = qScopeGuard([] { app::UseLanguage(Language::Russian); });
    // The letter ё lies outside the range а-я in Unicode and has to be named by itself.
    const QString letters = language == Language::Russian ? u"а-яё"_qs : u"a-z"_qs;
    // Roman numerals are said by their Latin letters in either language.
    const QRegularExpression sayable(u"^[%1 0-9,.]+$"_qs.arg(letters), QRegularExpression::CaseInsensitiveOption);
    // Case counts here, unlike above: capitals pass only as Roman numerals, so "CM 900" matches
    // while a capital of another kind fails. In both patterns the plus refuses an empty form.
    const QRegularExpression romanSayable(u"^[%1 0-9,.IVXLCDM]+$"_qs.arg(letters));
    for (const rows::RowSpec *row : rows::RowsInWindowOrder()) {
        const QString spoken = Spoken(*row, QString::number(n), n);
        const bool roman = std::string_view(row->id) == "roman";
        QVERIFY2((roman ? romanSayable : sayable).match(spoken).hasMatch(), qPrintable(row->id + (": " + spoken)));
        // No run of signs read one by one: Egyptian 79999 has 44 signs.
        QVERIFY2(spoken.size() <= 160, qPrintable(row->id + (": " + spoken)));
    }
}

void TestSpokenForms::learnerHears_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("roman") << "roman"
                           << "1984"
                           << "M 1000, CM 900, L 50, XXX 30, IV 4";
    QTest::newRow("roman thousands") << "roman"
                                     << "79999"
                                     << "LXXIX M 79000, CM 900, XC 90, IX 9";
    // A sign that occurs once is said by its value alone, without a count, and the Russian noun
    // agrees with its count: 9 знаков, but 4 знака.
    QTest::newRow("egyptian counts equal signs") << "egyptian"
                                                 << "1984"
                                                 << "1000, 9 знаков по 100, 8 знаков по 10, 4 знака по 1";
    QTest::newRow("hebrew by value") << "hebrew"
                                     << "1984"
                                     << "1000, 900, 80, 4";
    QTest::newRow("arabic digits") << "arabic"
                                   << "1984"
                                   << "1, 9, 8, 4";
    QTest::newRow("leading zeros as typed") << "arabic"
                                            << "007"
                                            << "0, 0, 7";
    // 1984 in base 2 is 11111000000, five ones and then six zeros.
    QTest::newRow("a run of digits counted") << "binary"
                                             << "1984"
                                             << "1, 5 раз, 0, 6 раз, по основанию 2";
    // The third place counts 360, not 400: 5 × 360 + 9 × 20 + 4 = 1984. The base 20 row below says
    // 4, 19, 4 for the same number, as 4 × 400 + 19 × 20 + 4.
    QTest::newRow("places of a long count") << "maya"
                                            << "1984"
                                            << "5 по 360, 9 по 20, 4";
    QTest::newRow("sixties") << "assyrian"
                             << "1984"
                             << "33 по 60, 4";
    QTest::newRow("base 20 digits") << "mayascript"
                                    << "1984"
                                    << "4, 19, 4, по основанию 20";
    // Digits above five are said as sums, 9 as "4 плюс 5" and 8 as "3 плюс 5", and the leading 0
    // fills the number to five places.
    QTest::newRow("a transcription") << "oksidilogi"
                                     << "1984"
                                     << "0, 1, 4 плюс 5, 3 плюс 5, 4";
    QTest::newRow("morse") << "morse"
                           << "19"
                           << "1, точка, 4 тире. 9, 4 тире, точка";
    QTest::newRow("characters typed") << "arabic"
                                      << "$7C0"
                                      << "знак $, 7, знак C, 0";
    QTest::newRow("nothing shown") << "greek"
                                   << "0"
                                   << "нет знаков";
    QTest::newRow("a picture row past its input") << "korean"
                                                  << "0001984"
                                                  << "нет знаков";
}

void TestSpokenForms::learnerHears()
{
    QFETCH(QString, id);
    QFETCH(QString, text);
    QFETCH(QString, spoken);
    const auto n = numerals::DrawnNumber(text.toStdU16String());
    // Text that gives no number ends the test here, before the value is read below.
    QVERIFY(n);
    QCOMPARE(Spoken(Row(id.toLatin1().constData()), text, *n), spoken);
}

void TestSpokenForms::spokenLine()
{
    QCOMPARE(QString::fromStdString(rows::SpokenLineOf(Row("arabic"), u"12", 12)), u"Арабский, число 12. 1, 2"_qs);
}

// No application object is created, so what these tests call has to work without one.
QTEST_APPLESS_MAIN(TestSpokenForms)
#include "test_spoken_forms.moc"
