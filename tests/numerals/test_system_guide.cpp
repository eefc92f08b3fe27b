// SPDX-License-Identifier: GPL-3.0-or-later
// The guide's search over the systems' names and its tables of signs.
#include "numerals/row_notes.h"
#include "numerals/system_guide.h"

#include <QTest>

#include <algorithm>
#include <array>

using numerals::GuideEntry;

namespace {

// Every system of the guide with its caption in the window.
constexpr auto kSystems = std::to_array<GuideEntry>({
    {"korean", "Корейский"},
    {"hieratic", "Иератический"},
    {"assyrian", "Ассирийский"},
    {"roman", "Римские цифры"},
    {"amharic", "Амхарский"},
    {"sanskrit", "Санскрит"},
    {"armenian", "Армянский"},
    {"arabic", "Арабский"},
    {"bengali", "Бенгальский"},
    {"hindi", "Хинди"},
    {"fingers", "Число пальцев"},
    {"nko", "Нко"},
    {"braille", "Шрифт Брайля"},
    {"brahmi", "Брахми"},
    {"tibetan", "тибетский"},
    {"rods", "Счётные палочки"},
    {"postal", "Почтовый индекс"},
    {"greek", "Древнегреческий"},
    {"himyaritic", "Химьяритский"},
    {"egyptian", "Египетский"},
    {"attic", "Чердак"},
    {"lao", "Лаосский"},
    {"farsi", "Фарси"},
    {"kanji", "Кандзи"},
    {"maya", "Майя"},
    {"ionian", "Ионийский"},
    {"hebrew", "иврит"},
    {"oksidilogi", "Оксидилоги"},
    {"atsekai", "Ат-сейкай"},
    {"khmer", "Кхмерский"},
    {"narn", "Нарн"},
    {"futurama", "Футурама"},
    {"stargate", "Звездные врата"},
    {"kannada", "Каннада"},
    {"tamil", "Тамильский"},
    {"thai", "Тайский"},
    {"gorwelion", "цифры Gorwelion"},
    {"klingon", "Клингон"},
    {"osmanya", "Османья"},
    {"dancing", "Танц. мужчины"},
    {"kaya", "Кайя"},
    {"hmong", "Монг"},
    {"spacekeys", "Космические кеи"},
    {"tentonese", "цифры Tentonese"},
    {"zentlardy", "цифры Zentlardy"},
    {"dni", "Д'ни"},
    {"fourlines", "Четыре линии"},
    {"ekklemon", "Экклемон"},
    {"brilliant", "Бриллиант"},
    {"quadnary", "цифры Quadnary"},
    {"binary", "Двойной код"},
    {"perif", "Периф"},
    {"mayascript", "Письмо майя"},
    {"hungarian", "Венгерские руны"},
    {"manchu", "Маньчжурский"},
    {"gothic", "Готика"},
    {"suzhou", "Сучжоу"},
    {"morse", "Азбука Морзе"},
});

QStringList Found(const QString &query)
{
    QStringList ids;
    for (const GuideEntry &entry : numerals::FindSystems(query.toStdString(), kSystems))
        ids << QString::fromLatin1(entry.id);
    return ids;
}

} // namespace

class TestSystemGuide : public QObject
{
    Q_OBJECT

private slots:
    void search_data();
    void search();
    void emptyQueryFindsEverySystemInItsOrder();
    void folding_data();
    void folding();
    void everySystemHasNamesAndSigns();
    void signValues_data();
    void signValues();
};

void TestSystemGuide::search_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("ids");

    // Russian and English, in any case: caption, full name and common names.
    QTest::newRow("майя") << "майя" << QStringList{"maya", "mayascript"};
    QTest::newRow("maya") << "maya" << QStringList{"maya", "mayascript"};
    QTest::newRow("МАЙЯ") << "МАЙЯ" << QStringList{"maya", "mayascript"};
    QTest::newRow("Maya, blanks around") << "  Maya " << QStringList{"maya", "mayascript"};
    QTest::newRow("римск") << "римск" << QStringList{"roman"};
    QTest::newRow("roman") << "roman" << QStringList{"roman"};
    QTest::newRow("иврит") << "иврит" << QStringList{"hebrew"};
    QTest::newRow("hebrew") << "hebrew" << QStringList{"hebrew"};
    QTest::newRow("еврейск: the full name") << "еврейск" << QStringList{"hebrew"};
    // ё and е are one letter, whichever the name and the query have.
    QTest::newRow("счетные for Счётные") << "счетные" << QStringList{"rods"};
    QTest::newRow("звёздные for Звездные") << "звёздные" << QStringList{"stargate"};
    QTest::newRow("ЗВЕЗДН") << "ЗВЕЗДН" << QStringList{"stargate"};
    // The caption alone names some systems.
    QTest::newRow("чердак: a caption") << "чердак" << QStringList{"attic"};
    QTest::newRow("танц: a cut caption") << "танц." << QStringList{"dancing"};
    // Marks inside a word may be typed or left out.
    QTest::newRow("дни") << "дни" << QStringList{"dni"};
    QTest::newRow("d'ni") << "d’ni" << QStringList{"dni"};
    QTest::newRow("кая-ли") << "кая-ли" << QStringList{"kaya"};
    // Every word must be found, in any name of the system.
    QTest::newRow("two words") << "greek attic" << QStringList{"attic"};
    QTest::newRow("words from two names") << "египетские hieratic" << QStringList{"hieratic"};
    QTest::newRow("hexadecimal") << "шестнадцатеричные" << QStringList{"fourlines", "ekklemon", "brilliant"};
    QTest::newRow("nothing") << "ксилофон" << QStringList{};
    QTest::newRow("one word found, one not") << "майя ксилофон" << QStringList{};
}

void TestSystemGuide::search()
{
    QFETCH(QString, query);
    QFETCH(QStringList, ids);
    QCOMPARE(Found(query), ids);
}

void TestSystemGuide::emptyQueryFindsEverySystemInItsOrder()
{
    QStringList all;
    for (const GuideEntry &entry : kSystems)
        all << QString::fromLatin1(entry.id);
    QCOMPARE(all.size(), 58);
    QCOMPARE(Found(QString()), all);
    QCOMPARE(Found(QStringLiteral(" , ")), all);
}

void TestSystemGuide::folding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");

    QTest::newRow("Cyrillic capitals and ё") << "ЁЖИК Ёлка"
                                             << "ежик елка";
    QTest::newRow("Latin") << "Roman Numerals"
                           << "roman numerals";
    QTest::newRow("marks between words") << "«Звёздных врат» (вымышленные)"
                                         << "звездных врат вымышленные";
    QTest::newRow("marks inside words") << "Д'ни, кая-ли"
                                        << "дни каяли";
    QTest::newRow("digits stay") << "основание 25"
                                 << "основание 25";
    QTest::newRow("other scripts stay") << "Ελληνικά"
                                        << "Ελληνικά";
}

void TestSystemGuide::folding()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(QString::fromStdString(numerals::SearchFolded(text.toStdString())), folded);
}

// The guide's table and the notes cover the same systems, each with signs
// in rising order (a value twice where a system has two signs for it), and
// the digits of a system written in its own base are its base's.
void TestSystemGuide::everySystemHasNamesAndSigns()
{
    for (const GuideEntry &entry : kSystems) {
        const numerals::RowNote *note = numerals::FindRowNote(entry.id);
        QVERIFY2(note, entry.id.data());
        QVERIFY2(!numerals::EnglishName(entry.id).empty(), entry.id.data());
        const std::span<const int> values = numerals::SignValues(entry.id);
        QVERIFY2(!values.empty(), entry.id.data());
        QVERIFY2(std::ranges::is_sorted(values), entry.id.data());
        if (note->breakdown == numerals::Breakdown::ValueDigits && note->base != 10)
            QCOMPARE(int(values.size()), note->base);
    }
    QVERIFY(numerals::SignValues("nosuchrow").empty());
    QVERIFY(numerals::EnglishName("nosuchrow").empty());
}

void TestSystemGuide::signValues_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QList<int>>("values");

    QTest::newRow("Roman letters and the signs above 4000")
        << "roman" << QList<int>{1, 5, 10, 50, 100, 500, 1000, 5000, 10000, 50000};
    QTest::newRow("the Egyptian five") << "egyptian" << QList<int>{1, 10, 100, 1000, 10000};
    QTest::newRow("ten digits") << "thai" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("an invented base") << "quadnary" << QList<int>{0, 1, 2, 3};
    QTest::newRow("letters to 400") << "hebrew" << QList<int>{1,  2,  3,  4,  5,  6,  7,  8,   9,   10,  20,
                                                              30, 40, 50, 60, 70, 80, 90, 100, 200, 300, 400};
    QTest::newRow("zero, digits and place signs")
        << "kanji" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100, 1000, 10000};
    QTest::newRow("two signs for one, two and three")
        << "suzhou" << QList<int>{0, 1, 1, 2, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10, 100, 1000, 10000};
}

void TestSystemGuide::signValues()
{
    QFETCH(QString, id);
    QFETCH(QList<int>, values);
    const std::span<const int> signs = numerals::SignValues(id.toStdString());
    QCOMPARE(QList<int>(signs.begin(), signs.end()), values);
}

QTEST_APPLESS_MAIN(TestSystemGuide)
#include "test_system_guide.moc"
