// SPDX-License-Identifier: GPL-3.0-or-later
// The converters' prose in the reader's language: the placeholders a
// translation may reorder, and the texts made once per language that must be
// made again when the language changes.
#include "numerals/positional.h"
#include "numerals/readings.h"
#include "numerals/translate.h"

#include <QTest>

#include <string>

namespace {

// Stands in for the program's translator: every text in brackets.
std::string Bracketed(const char *, const char *text)
{
    return "[" + std::string(text) + "]";
}

} // namespace

class TestTranslate : public QObject
{
    Q_OBJECT

private slots:
    void fillsPlaceholders_data();
    void fillsPlaceholders();
    void transcriptionFollowsTheTranslator();
};

void TestTranslate::fillsPlaceholders_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("filled");

    QTest::newRow("in order") << "%1 — число %2"
                              << "A — число B";
    QTest::newRow("turned round") << "number %2 of %1"
                                  << "number B of A";
    QTest::newRow("twice") << "%1%1"
                           << "AA";
    QTest::newRow("no such argument") << "%3 and %0"
                                      << "%3 and %0";
    QTest::newRow("a lone percent") << "100% %"
                                    << "100% %";
}

void TestTranslate::fillsPlaceholders()
{
    QFETCH(QString, pattern);
    QFETCH(QString, filled);
    QCOMPARE(QString::fromStdString(numerals::Filled(pattern.toStdString(), {"A", "B"})), filled);
}

// A transcription's closing is kept from one reading to the next; it follows
// the translator set after it was first made, and comes back with Russian.
void TestTranslate::transcriptionFollowsTheTranslator()
{
    const auto binaryOf = [] { return numerals::ReadRow("binary", &numerals::BaseDigits<105, 2, 32>, u"5", 5).text; };
    QCOMPARE(binaryOf(), "1 · 0 · 1 (основание 2)");
    numerals::SetTranslator(&Bracketed);
    QCOMPARE(binaryOf(), "1 · 0 · 1[ (основание 2)]");
    numerals::SetTranslator(nullptr);
    QCOMPARE(binaryOf(), "1 · 0 · 1 (основание 2)");
}

QTEST_APPLESS_MAIN(TestTranslate)
#include "test_translate.moc"
