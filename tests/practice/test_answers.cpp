// SPDX-License-Identifier: GPL-3.0-or-later
// Judging answers in both directions, in two systems or more of each kind:
// every form the reader reads as the number in the system asked counts, a
// form it refuses or reads in another system does not.
#include "numerals/read_back.h"
#include "numerals/row_notes.h"
#include "practice/questions.h"
#include "rows/row_table.h"

#include <QTest>

using practice::Direction;

namespace {

practice::Question Asked(const QString &id, Direction direction, int number)
{
    const rows::RowSpec *row = rows::FindRowById(id.toStdString());
    return {{row->id, row->convert}, direction, number};
}

} // namespace

class TestAnswers : public QObject
{
    Q_OBJECT

private slots:
    void writing_data();
    void writing();
    void reading_data();
    void reading();
    void expectedForms_data();
    void expectedForms();
    void everySystemTakesItsOwnNumeral();
    void aWrongAnswerNamesTheRule_data();
    void aWrongAnswerNamesTheRule();
    void unanswered_data();
    void unanswered();
};

void TestAnswers::writing_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");

    // Historical.
    QTest::newRow("Roman") << "roman" << 1984 << "MCMLXXXIV" << true;
    QTest::newRow("Roman in small letters") << "roman" << 1984 << " mcmlxxxiv " << true;
    QTest::newRow("Roman four ones") << "roman" << 4 << "IIII" << true;
    QTest::newRow("Roman five ones refused") << "roman" << 9 << "VIIII" << false;
    QTest::newRow("Roman wrong number") << "roman" << 1984 << "MCMLXXXV" << false;
    QTest::newRow("Roman thousands under a line") << "roman" << 5001 << "V̅I" << true;
    QTest::newRow("Egyptian") << "egyptian" << 1984 << "𓆼𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓎆𓎆𓎆𓎆𓎆𓎆𓎆𓎆𓏺𓏺𓏺𓏺" << true;
    QTest::newRow("Egyptian in another order") << "egyptian" << 1984 << "𓏺𓏺𓏺𓏺𓎆𓎆𓎆𓎆𓎆𓎆𓎆𓎆𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓆼" << true;
    QTest::newRow("Egyptian one sign short") << "egyptian" << 1984 << "𓆼𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓍢𓎆𓎆𓎆𓎆𓎆𓎆𓎆𓎆𓏺𓏺𓏺" << false;
    QTest::newRow("Ionian") << "ionian" << 1984 << "͵αϡπδ" << true;
    QTest::newRow("Ionian in capitals with keraia") << "ionian" << 1984 << "͵ΑϠΠΔʹ" << true;
    QTest::newRow("Armenian ten thousand as the row writes it") << "armenian" << 10000 << "Ա" << true;
    QTest::newRow("Armenian ten thousand with an overline") << "armenian" << 10000 << "Ա̅" << true;
    QTest::newRow("Armenian one") << "armenian" << 10000 << "Բ" << false;
    QTest::newRow("hieratic units apart by blanks") << "hieratic" << 1984 << "1000 900 80 4" << true;
    QTest::newRow("hieratic as the row reads")
        << "hieratic" << 1984 << "1000 · 900 · 80 · 4 (иератические знаки)" << true;
    QTest::newRow("hieratic signs that add up otherwise") << "hieratic" << 1984 << "1000 900 84" << false;
    // Living digits.
    QTest::newRow("Arabic-Indic") << "arabic" << 12 << "١٢" << true;
    QTest::newRow("ASCII digits are another system") << "arabic" << 12 << "12" << false;
    QTest::newRow("Persian digits are another system") << "arabic" << 12 << "۱۲" << false;
    QTest::newRow("Hebrew") << "hebrew" << 15 << "טו" << true;
    QTest::newRow("Hebrew with gershayim") << "hebrew" << 15 << "ט״ו" << true;
    QTest::newRow("Hebrew fifteen in the plain order") << "hebrew" << 15 << "יה" << true;
    QTest::newRow("Hebrew thousands with geresh") << "hebrew" << 1984 << "א׳תתקפ״ד" << true;
    QTest::newRow("Hebrew five thousand as the row writes it") << "hebrew" << 5000 << "ה׳" << true;
    QTest::newRow("Hebrew without the thousand") << "hebrew" << 1984 << "תתקפד" << false;
    QTest::newRow("Kanji") << "kanji" << 1984 << "千九百八十四" << true;
    QTest::newRow("Kanji digits in the wrong places") << "kanji" << 1984 << "千八百九十四" << false;
    // Codes.
    QTest::newRow("Braille") << "braille" << 5 << "⠑" << true;
    QTest::newRow("Braille with the number sign") << "braille" << 5 << "⠼⠑" << true;
    QTest::newRow("Braille one") << "braille" << 5 << "⠁" << false;
    QTest::newRow("Morse") << "morse" << 5 << "·····" << true;
    QTest::newRow("Morse in full stops") << "morse" << 5 << "....." << true;
    QTest::newRow("Morse zero") << "morse" << 5 << "-----" << false;
    QTest::newRow("binary digits apart by blanks") << "binary" << 5 << "1 0 1" << true;
    QTest::newRow("binary read in base ten") << "binary" << 5 << "5 (основание 10)" << false;
    // Invented.
    QTest::newRow("D'ni digits apart by blanks") << "dni" << 1984 << "3 4 9" << true;
    QTest::newRow("D'ni as the row reads") << "dni" << 1984 << "3 · 4 · 9 (основание 25)" << true;
    QTest::newRow("D'ni by dots") << "dni" << 1984 << "3·4·9" << true;
    QTest::newRow("D'ni in another base") << "dni" << 1984 << "1 9 8 4 (основание 10)" << false;
    QTest::newRow("Oksidilogi fives") << "oksidilogi" << 1984 << "1 4+5 3+5 4" << true;
    QTest::newRow("Oksidilogi in plain digits") << "oksidilogi" << 1984 << "1 9 8 4" << true;
    QTest::newRow("Oksidilogi five and five") << "oksidilogi" << 1984 << "1 5+5 3+5 4" << false;
    QTest::newRow("Perif enclosed") << "perif" << 1984 << "(1 · 1 · 9 · 4)" << true;
    QTest::newRow("empty") << "perif" << 1984 << "" << false;
    QTest::newRow("letters") << "dni" << 1984 << "three" << false;
}

void TestAnswers::writing()
{
    QFETCH(QString, system);
    QFETCH(int, number);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    QCOMPARE(practice::Judge(Asked(system, Direction::Write, number), answer.toStdString()).right, right);
}

void TestAnswers::reading_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");

    QTest::newRow("decimal") << "roman" << 1984 << "1984" << true;
    QTest::newRow("blanks around and between groups") << "egyptian" << 79999 << " 79 999 " << true;
    QTest::newRow("another number") << "hebrew" << 1984 << "1985" << false;
    QTest::newRow("the numeral itself") << "roman" << 1984 << "MCMLXXXIV" << false;
    QTest::newRow("digits of another script") << "arabic" << 12 << "١٢" << false;
    QTest::newRow("a sign") << "dni" << 12 << "+12" << false;
    QTest::newRow("empty") << "morse" << 3 << "" << false;
    QTest::newRow("too long") << "binary" << 3 << "0000000003" << false;
}

void TestAnswers::reading()
{
    QFETCH(QString, system);
    QFETCH(int, number);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    const practice::Judgement judgement = practice::Judge(Asked(system, Direction::Read, number), answer.toStdString());
    QCOMPARE(judgement.right, right);
    QCOMPARE(judgement.expected, std::to_string(number));
}

void TestAnswers::expectedForms_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("usual");

    QTest::newRow("Roman has one form") << "roman" << 1984 << "MCMLXXXIV"
                                        << "";
    QTest::newRow("Hebrew is usually written with gershayim") << "hebrew" << 15 << "טו"
                                                              << "ט״ו";
    QTest::newRow("Braille usually opens with the number sign") << "braille" << 5 << "⠑"
                                                                << "⠼⠑";
    QTest::newRow("a transcription") << "dni" << 1984 << "3 · 4 · 9 (основание 25)"
                                     << "";
}

void TestAnswers::expectedForms()
{
    QFETCH(QString, system);
    QFETCH(int, number);
    QFETCH(QString, expected);
    QFETCH(QString, usual);
    const practice::Judgement judgement = practice::Judge(Asked(system, Direction::Write, number), "?");
    QCOMPARE(QString::fromStdString(judgement.expected), expected);
    QCOMPARE(QString::fromStdString(judgement.usualForm), usual);
}

// The numeral the row writes counts in every system, and its usual form too
// where it has one, for numbers across the whole range.
void TestAnswers::everySystemTakesItsOwnNumeral()
{
    for (const rows::RowSpec &row : rows::Rows()) {
        for (int n : {1, 7, 10, 19, 60, 100, 365, 1984, 4000, 10000, 45292, 79999}) {
            const practice::Question question = Asked(QString::fromLatin1(row.id), Direction::Write, n);
            const std::string numeral = practice::NumeralText(question.system, n);
            QVERIFY2(practice::Judge(question, numeral).right,
                     qPrintable(QStringLiteral("%1: %2 for %3").arg(row.id, QString::fromStdString(numeral)).arg(n)));
        }
    }
}

void TestAnswers::aWrongAnswerNamesTheRule_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("rule"); // how the rule begins

    QTest::newRow("Roman: subtraction") << "roman"
                                        << "Значения знаков складываются, а меньший знак перед бо́льшим";
    QTest::newRow("Arabic digits: place value") << "arabic"
                                                << "Позиционная запись: у каждой цифры от 0 до 9";
    QTest::newRow("Egyptian: places added") << "egyptian"
                                            << "Запись по разрядам, от старшего к младшему";
    QTest::newRow("Ionian letters: places added") << "ionian"
                                                  << "Запись по разрядам, от старшего к младшему";
    QTest::newRow("Babylonian: sixties") << "assyrian"
                                         << "Шестидесятеричная запись";
    QTest::newRow("Maya: twenties") << "maya"
                                    << "Счёт по двадцати";
    QTest::newRow("Aryabhata: lowest place first") << "sanskrit"
                                                   << "Разряды идут от младшего к старшему";
}

// Right answers name none; a wrong one, whichever the direction, its system's.
void TestAnswers::aWrongAnswerNamesTheRule()
{
    QFETCH(QString, system);
    QFETCH(QString, rule);
    for (const Direction direction : {Direction::Read, Direction::Write}) {
        const practice::Question question = Asked(system, direction, 19);
        const practice::Judgement wrong = practice::Judge(question, "?");
        QVERIFY2(QString::fromStdString(wrong.rule).startsWith(rule), wrong.rule.c_str());
        QVERIFY(practice::Judge(question, direction == Direction::Read ? "19" : wrong.expected).rule.empty());
    }
}

void TestAnswers::unanswered_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("unanswered");

    QTest::newRow("nothing") << "" << true;
    QTest::newRow("blanks and a no-break space") << " \u00A0\t" << true;
    QTest::newRow("a digit") << " 0 " << false;
    QTest::newRow("a sign") << "\u093F" << false;
}

void TestAnswers::unanswered()
{
    QFETCH(QString, answer);
    QFETCH(bool, unanswered);
    QCOMPARE(practice::Unanswered(answer.toStdString()), unanswered);
}

QTEST_GUILESS_MAIN(TestAnswers)
#include "test_answers.moc"
