// SPDX-License-Identifier: GPL-3.0-or-later
// The guide's tables of signs: each system's own signs, each alone with its
// value, and every sign that the row or the usual form writes among them.
#include "numerals/standard_forms.h"
#include "numerals/system_guide.h"
#include "rows/row_readings.h"

#include <QTest>

#include <algorithm>
#include <ranges>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// The table of the system of a row id, with the row's converter.
std::vector<numerals::GuideSign> SignsOf(const QString &id)
{
    const rows::RowSpec &row = *rows::FindRowById(id.toStdString());
    return numerals::SignsOfSystem(row.id, row.convert);
}

} // namespace

class TestGuideSigns : public QObject
{
    Q_OBJECT

private slots:
    void eachSignAlone_data();
    void eachSignAlone();
    void everySignWrittenIsListed_data();
    void everySignWrittenIsListed();
};

void TestGuideSigns::eachSignAlone_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<bool>("drawnAlone"); // the row draws just this sign for the value

    // The tens of a sixty stand alone, and the late zero is a sign of its own.
    QTest::newRow("cuneiform ten") << u"assyrian"_s << 10 << u"𒌋"_s << false;
    QTest::newRow("cuneiform fifty") << u"assyrian"_s << 50 << u"𒐐"_s << false;
    QTest::newRow("cuneiform one") << u"assyrian"_s << 1 << u"𒁹"_s << true;
    QTest::newRow("cuneiform zero") << u"assyrian"_s << 0 << u"𒑲"_s << true;
    // ፻ and ፼ without a count of one.
    QTest::newRow("ethiopic hundred") << u"amharic"_s << 100 << u"፻"_s << false;
    QTest::newRow("ethiopic ten thousand") << u"amharic"_s << 10000 << u"፼"_s << false;
    QTest::newRow("ethiopic ninety") << u"amharic"_s << 90 << u"፺"_s << true;
    QTest::newRow("old hungarian thousand") << u"hungarian"_s << 1000 << u"𐳿"_s << false;
    // The day count's digits alone, not in three places.
    QTest::newRow("maya one") << u"maya"_s << 1 << u"𝋡"_s << false;
    QTest::newRow("maya nineteen") << u"maya"_s << 19 << u"𝋳"_s << false;
    // The huama digits, their zero and the horizontal forms.
    QTest::newRow("suzhou zero") << u"suzhou"_s << 0 << u"〇"_s << false;
    QTest::newRow("suzhou vertical one") << u"suzhou"_s << 1 << u"〡"_s << true;
    QTest::newRow("suzhou horizontal one") << u"suzhou"_s << 1 << u"一"_s << false;
    QTest::newRow("suzhou horizontal three") << u"suzhou"_s << 3 << u"三"_s << false;
    QTest::newRow("rods tens one") << u"rods"_s << 10 << u"𝍩"_s << false;
    QTest::newRow("rods tens nine") << u"rods"_s << 90 << u"𝍱"_s << false;
    QTest::newRow("rods zero") << u"rods"_s << 0 << u"〇"_s << true;
    // Aryabhata's consonants of 11 to 25, and ha for a hundred.
    QTest::newRow("aryabhata eleven") << u"sanskrit"_s << 11 << u"ट"_s << true;
    QTest::newRow("aryabhata twenty-five") << u"sanskrit"_s << 25 << u"म"_s << true;
    QTest::newRow("aryabhata hundred") << u"sanskrit"_s << 100 << u"ह"_s << false;
    // The Manchu tens words and tofohon; a place word without emu.
    QTest::newRow("manchu fifteen") << u"manchu"_s << 15 << u"ᡨᠣᡶᠣᡥᠣᠨ"_s << true;
    QTest::newRow("manchu twenty") << u"manchu"_s << 20 << u"ᠣᡵᡳᠨ"_s << true;
    QTest::newRow("manchu hundred") << u"manchu"_s << 100 << u"ᡨᠠᠩᡤᡡ"_s << false;
    // Without the number signs around every number.
    QTest::newRow("old south arabian one") << u"himyaritic"_s << 1 << u"𐩽"_s << false;
    QTest::newRow("old south arabian ten thousand") << u"himyaritic"_s << 10000 << u"[10000]"_s << false;
    // The zeros the usual forms write.
    QTest::newRow("japanese zero") << u"kanji"_s << 0 << u"〇"_s << false;
    QTest::newRow("korean zero") << u"korean"_s << 0 << u"영"_s << false;
    QTest::newRow("roman five thousand") << u"roman"_s << 5000 << u"ↁ"_s << false;
    // Systems whose row draws each sign alone keep the row's readings.
    QTest::newRow("hebrew four hundred") << u"hebrew"_s << 400 << u"ת"_s << true;
    QTest::newRow("ionian thousand") << u"ionian"_s << 1000 << u"͵α"_s << true;
}

void TestGuideSigns::eachSignAlone()
{
    QFETCH(QString, id);
    QFETCH(int, value);
    QFETCH(QString, sign);
    QFETCH(bool, drawnAlone);
    const std::vector<numerals::GuideSign> signs = SignsOf(id);
    const auto found = std::ranges::find_if(signs, [&](const numerals::GuideSign &s) {
        return s.value == value && QString::fromStdString(s.text) == sign;
    });
    QVERIFY(found != signs.end());
    QCOMPARE(found->drawnAlone, drawnAlone);
    // A sign the row does not draw alone for its value is drawn from the
    // row's font where the font has it.
    const bool inFont = id == u"amharic" || id == u"hungarian" || id == u"himyaritic" || id == u"sanskrit"
                        || id == u"manchu" || (id == u"suzhou" && value == 0);
    if (!drawnAlone)
        QCOMPARE(!found->codes.empty(), inFont);
}

void TestGuideSigns::everySignWrittenIsListed_data()
{
    QTest::addColumn<QString>("id");
    for (const char *id : {"assyrian", "amharic", "hungarian", "maya", "suzhou", "rods", "sanskrit", "manchu"})
        QTest::newRow(id) << QString::fromLatin1(id);
}

// Over every number, each code point of the reading and of the usual form
// (each word, for the Manchu words) is in the system's table.
void TestGuideSigns::everySignWrittenIsListed()
{
    QFETCH(QString, id);
    const rows::RowSpec &row = *rows::FindRowById(id.toStdString());
    const bool words = id == u"manchu";
    std::set<QString> listed;
    for (const numerals::GuideSign &sign : SignsOf(id)) {
        const QString text = QString::fromStdString(sign.text);
        if (words)
            listed.insert(text);
        for (const uint c : text.toUcs4())
            listed.insert(QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1));
    }
    for (int n = numerals::kSmallestNumber; n <= numerals::kLargestNumber; ++n) {
        const std::u16string decimal = numerals::DecimalText(n);
        const numerals::BoxText box(decimal); // a view of decimal
        for (const std::string &written :
             {rows::ReadingOf(row, box, n).text, numerals::StandardFormOf(row.id, row.convert, n).text}) {
            const QString text = QString::fromStdString(written);
            QStringList signs = text.split(u' ', Qt::SkipEmptyParts);
            if (!words) {
                signs.clear();
                for (const uint c : text.toUcs4()) {
                    if (c != u' ')
                        signs << QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
                }
            }
            for (const QString &sign : signs) {
                if (!listed.contains(sign))
                    QFAIL(qPrintable(u"%1 as %2: %3 is not in the table"_s.arg(n).arg(text, sign)));
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestGuideSigns)
#include "test_guide_signs.moc"
