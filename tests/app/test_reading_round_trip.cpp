// SPDX-License-Identifier: GPL-3.0-or-later
// Every number that a row writes in signs with a Unicode form reads back as
// that number in the row's system: the row's glyph codes are mapped through
// the glyph table's Unicode column, the Korean row's images to their
// syllables, and handed to the reader. The texts the program itself gives
// for a row, its reading and the system's standard form, read back too, and
// none of them ever reads as another number than the box's.
#include "numerals/read_back.h"
#include "numerals/standard_forms.h"
#include "pictures/picture_rows.h"
#include "rows/row_readings.h"
#include "rows/row_table.h"
#include "support/number_step.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

using namespace std::string_view_literals;

// How a row's glyph order relates to the order of the Unicode text.
enum class Order {
    AsCoded,
    Reversed,   // a right-to-left script set left to right: last code first
    Both,       // the reader takes either order
    VowelAfter, // the vowel sign i is set before its consonant, but follows it in Unicode
};

class TestReadingRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyNumberReadsBack_data();
    void everyNumberReadsBack();
    void programTextsReadBack_data();
    void programTextsReadBack();
    void typedFormsNeverReadAsAnotherNumber_data();
    void typedFormsNeverReadAsAnotherNumber();

private:
    std::optional<QString> UnicodeText(const rows::RowSpec &row, int n, Order order) const;

    std::map<QString, std::map<int, QString>> signs_; // family -> code -> Unicode text
};

namespace {

Order OrderOf(QByteArrayView id)
{
    static const std::map<QByteArray, Order> orders = {
        {"nko", Order::Reversed},
        {"hebrew", Order::Reversed},
        {"himyaritic", Order::Both},
        {"sanskrit", Order::VowelAfter},
    };
    const auto it = orders.find(id.toByteArray());
    return it == orders.end() ? Order::AsCoded : it->second;
}

// A lone letter with a geresh marks a numeral to a reader (ה׳ is five), so
// the Hebrew row's whole thousands from one to nine and the whole ten
// thousands read as their count.
bool ReadAsCount(QByteArrayView id, int n, int value)
{
    return id == "hebrew" && value * 1000 == n;
}

std::u16string Decimal(int n)
{
    return QString::number(n).toStdU16String();
}

// The Korean row's images are Hangul syllables: KOREA0..KOREA8 one to nine,
// then ten, hundred, thousand and ten thousand.
QString KoreanText(int n)
{
    static const QString syllables = u"일이삼사오육칠팔구십백천만"_s;
    QString text;
    for (const pictures::PlacedImage &image : pictures::KoreanImages(n))
        text += syllables[QByteArrayView(image.name).sliced(5).toInt()];
    return text;
}

} // namespace

void TestReadingRoundTrip::initTestCase()
{
    QFile table(QStringLiteral(XANTIRA_SOURCE_DIR "/tools/fonts/glyphs.tsv"));
    QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
    table.readLine();
    while (!table.atEnd()) {
        const QStringList columns = QString::fromUtf8(table.readLine()).trimmed().split(u'\t');
        QVERIFY(columns.size() >= 5);
        if (columns[4] == u"none")
            continue;
        QString text;
        for (const QString &point : columns[4].split(u' '))
            text += QString::fromUcs4(std::array{char32_t(point.mid(2).toUInt(nullptr, 16))}.data(), 1);
        signs_[columns[0]][columns[1].toInt()] = text;
    }
    // The Morse row's font: its bullet and minus.
    signs_[u"Symbol"_s] = {{183, QString(QChar(0x2022))}, {45, QString(QChar(0x2212))}, {32, u" "_s}};
}

std::optional<QString> TestReadingRoundTrip::UnicodeText(const rows::RowSpec &row, int n, Order order) const
{
    if (row.kind == rows::RowKind::PaintBox)
        return row.id == "korean"sv ? std::optional(KoreanText(n)) : std::nullopt;
    numerals::GlyphText glyphs = row.convert(Decimal(n));
    // The Roman row's font is an ordinary one: its codes are the characters.
    if (row.kind == rows::RowKind::RomanLabel)
        return QString::fromStdU16String(glyphs);
    if (order == Order::Reversed)
        std::reverse(glyphs.begin() + 1, glyphs.end());
    if (order == Order::VowelAfter) {
        for (std::size_t i = 0; i + 1 < glyphs.size(); ++i) {
            if (glyphs[i] == 160) {
                std::swap(glyphs[i], glyphs[i + 1]);
                ++i;
            }
        }
    }
    const auto family = signs_.find(QString::fromLatin1(row.font.family));
    if (family == signs_.end())
        return std::nullopt;
    QString text;
    for (char16_t code : glyphs) {
        const auto it = family->second.find(int(code));
        if (it == family->second.end())
            return std::nullopt;
        text += it->second;
    }
    return text;
}

void TestReadingRoundTrip::everyNumberReadsBack_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<int>("order");
    for (const rows::RowSpec &row : rows::Rows()) {
        const Order order = OrderOf(row.id);
        if (!UnicodeText(row, 1984, order))
            continue;
        const QList<Order> orders = order == Order::Both ? QList{Order::AsCoded, Order::Reversed} : QList{order};
        for (Order each : orders)
            QTest::addRow("%s %d", row.id, int(each)) << QByteArray(row.id) << int(each);
    }
}

// The reader names the row's system with the number, or with another number
// that the row writes alike (Armenian and Gothic reuse signs for the higher
// places) or, for Hebrew, its count of thousands; numbers whose text has a
// sign without Unicode form, and texts without any sign, are passed over.
void TestReadingRoundTrip::everyNumberReadsBack()
{
    QFETCH(QByteArray, id);
    QFETCH(int, order);
    const rows::RowSpec &row = *rows::FindRowById(id.constData());
    const auto textOf = [&](int n) { return UnicodeText(row, n, Order(order)); };
    int read = 0;
    QStringList faults;
    for (int n = numerals::kSmallestNumber; n <= numerals::kLargestNumber; n += kNumberStep) {
        const auto text = textOf(n);
        if (!text || text->trimmed().isEmpty())
            continue;
        ++read;
        const auto back = numerals::ReadNumeral(text->toStdU16String());
        const bool found = back && std::ranges::any_of(back->readings, [&](const numerals::SystemReading &r) {
                               return r.system->row == id.toStdString()
                                      && (r.value == n || ReadAsCount(id, n, r.value)
                                          || (r.value <= numerals::kLargestNumber && textOf(r.value) == text));
                           });
        if (!found && faults.size() < 5)
            faults << QString::number(n) + u" as "_s + *text;
    }
    QVERIFY(read > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", ")));
}

namespace {

QString ReadingText(const rows::RowSpec &row, std::u16string_view raw, int n)
{
    return QString::fromStdString(rows::ReadingOf(row, raw, n).text);
}

QString StandardText(const rows::RowSpec &row, int n)
{
    return QString::fromStdString(numerals::StandardFormOf(row.id, row.convert, n).text);
}

// The row's system, or the transcription that several rows share.
bool OfTheRow(const numerals::NumeralSystem &system, const rows::RowSpec &row)
{
    return system.row == row.id || system.row.empty();
}

} // namespace

void TestReadingRoundTrip::programTextsReadBack_data()
{
    QTest::addColumn<QByteArray>("id");
    for (const rows::RowSpec &row : rows::Rows())
        QTest::newRow(row.id) << QByteArray(row.id);
}

// Over every number: no replacement character in a reading; every reading and
// standard form reads back, with the row preferred as when the window copied
// it, to the number, or to another number the row writes alike (Armenian and
// Gothic reuse signs, a Hebrew letter with a geresh is a count of thousands,
// and a Babylonian number may end with empty places).
void TestReadingRoundTrip::programTextsReadBack()
{
    QFETCH(QByteArray, id);
    const rows::RowSpec &row = *rows::FindRowById(id.constData());
    const auto decimal = [](int n) { return QString::number(n).toStdU16String(); };
    const auto writesAlike = [&](int n, const QString &text) {
        return n <= numerals::kLargestNumber
               && (ReadingText(row, decimal(n), n) == text || StandardText(row, n) == text);
    };
    QStringList faults;
    for (int n = numerals::kSmallestNumber; n <= numerals::kLargestNumber && faults.size() < 5; n += kNumberStep) {
        const numerals::Reading reading = rows::ReadingOf(row, decimal(n), n);
        const QString text = QString::fromStdString(reading.text);
        if (text.contains(QChar(0xFFFD)) || (reading.encoded && text.contains(u'[')))
            faults << QString::number(n) + u" reads as "_s + text;
        for (const QString &written : {text, StandardText(row, n)}) {
            if (written.isEmpty())
                continue;
            const auto back = numerals::ReadNumeral(written.toStdU16String(), row.id);
            const bool found
                = back && OfTheRow(*back->readings.front().system, row)
                  && (back->value == n || ReadAsCount(id, n, back->value) || writesAlike(back->value, written));
            if (!found)
                faults << QString::number(n) + u" as "_s + written
                              + (back ? u" reads "_s + QString::number(back->value) : u" is refused"_s);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", ")));
}

void TestReadingRoundTrip::typedFormsNeverReadAsAnotherNumber_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<int>("value");
    QTest::newRow("sign") << u"+12"_s << 12;
    QTest::newRow("minus zero") << u"-0"_s << 0;
    QTest::newRow("leading blank") << u" 5"_s << 5;
    QTest::newRow("dollar hexadecimal") << u"$1F"_s << 31;
    QTest::newRow("0x hexadecimal") << u"0x1F"_s << 31;
    QTest::newRow("leading zeros") << u"00012"_s << 12;
    QTest::newRow("hexadecimal letters alone") << u"XC"_s << 12; // the Roman ninety
    QTest::newRow("small hexadecimal letters") << u" xc"_s << 12;
}

// Texts with more than the number's digits: every row's reading reads back
// to the box's value or is refused, never as another number.
void TestReadingRoundTrip::typedFormsNeverReadAsAnotherNumber()
{
    QFETCH(QString, raw);
    QFETCH(int, value);
    for (const rows::RowSpec &row : rows::Rows()) {
        const QString text = ReadingText(row, raw.toStdU16String(), value);
        if (text.isEmpty())
            continue;
        if (const auto back = numerals::ReadNumeral(text.toStdU16String(), row.id))
            QVERIFY2(back->value == value, qPrintable(QString::fromLatin1(row.id) + u": "_s + text));
    }
}

QTEST_APPLESS_MAIN(TestReadingRoundTrip)
#include "test_reading_round_trip.moc"
