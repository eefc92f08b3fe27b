// SPDX-License-Identifier: GPL-3.0-or-later
// The digits drawn for this program's own scripts can be told apart at the
// row's own size: rendered as the panel renders them, every two digits of a
// row differ in a clear share of the pixels that vary from digit to digit.

#include "support/started_window.h"

#include "rows/row_table.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTest>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

// Two digits differ clearly when, leaving out the ink that every digit of the
// row shares (a box, an orbit, a stem), at least this share of the pixels
// inked by either is inked by only one of them. Notches that run together, or
// dots of a few pixels that must be counted, stay below it.
constexpr double kClearDifference = 0.15;

// The digit rows whose signs are drawn for this program. The hands (48 pixels)
// are left out: one more raised finger is a small share of two hands, yet read
// at a glance at that size.
constexpr const char *kDrawnDigitRows[] = {
    "atsekai",   "binary",    "braille",   "brilliant", "dancing",   "dni",        "ekklemon",
    "fourlines", "futurama",  "gorwelion", "klingon",   "narn",      "oksidilogi", "perif",
    "quadnary",  "spacekeys", "stargate",  "tentonese", "zentlardy",
};

std::u16string Raw(int n)
{
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

// Every code with a visible sign that the row writes for some number.
std::set<char16_t> SignsOfRow(const rows::RowSpec &row)
{
    std::set<char16_t> codes;
    for (int n = 0; n <= numerals::kLargestNumber; ++n) {
        for (char16_t code : row.convert(Raw(n)))
            codes.insert(code);
    }
    codes.erase(u' ');
    return codes;
}

// The ink of one sign, drawn in the panel's font at the panel's baseline.
QImage Ink(const QRawFont &font, char16_t code, int height)
{
    QImage image(int(font.pixelSize()) * 4, height, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    const QList<quint32> glyphs = font.glyphIndexesForString(QString(QChar(code)));
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    const qreal baseline = (height - font.ascent() - font.descent()) / 2 + font.ascent();
    // The pen stands in from the left so that ink drawn left of the pen is kept.
    run.setPositions({QPointF(font.pixelSize(), baseline)});
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawGlyphRun(QPointF(0, 0), run);
    return image;
}

bool Inked(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

// The share of the pixels inked by either image, outside the common ink, that only one of them inks.
double Difference(const QImage &a, const QImage &b, const QImage &common)
{
    int either = 0;
    int one = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (Inked(common, x, y))
                continue;
            const bool inA = Inked(a, x, y);
            const bool inB = Inked(b, x, y);
            either += inA || inB;
            one += inA != inB;
        }
    }
    return either ? double(one) / either : 0;
}

// The ink that every sign shares.
QImage CommonInk(const std::map<char16_t, QImage> &signs)
{
    QImage common = signs.begin()->second;
    for (const auto &[code, image] : signs) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!Inked(image, x, y))
                    common.setPixel(x, y, qRgb(255, 255, 255));
            }
        }
    }
    return common;
}

} // namespace

class TestSignLegibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_started = std::make_unique<StartedWindow>(); }
    void cleanupTestCase() { m_started.reset(); }
    void signsDifferClearly_data();
    void signsDifferClearly();

private:
    std::unique_ptr<StartedWindow> m_started;
};

void TestSignLegibility::signsDifferClearly_data()
{
    QTest::addColumn<QString>("control");
    for (const char *id : kDrawnDigitRows)
        QTest::newRow(id) << QString::fromLatin1(rows::FindRowById(id)->control);
}

void TestSignLegibility::signsDifferClearly()
{
    QFETCH(QString, control);
    const rows::RowSpec &row = *rows::FindRow(control.toStdString());
    const QWidget *panel = m_started->window->valueControl(row);
    const QRawFont font = QRawFont::fromFont(panel->font());
    std::map<char16_t, QImage> signs;
    for (char16_t code : SignsOfRow(row))
        signs.emplace(code, Ink(font, code, panel->height()));

    const QImage common = CommonInk(signs);
    double least = 1;
    QString pair;
    for (auto a = signs.begin(); a != signs.end(); ++a) {
        for (auto b = std::next(a); b != signs.end(); ++b) {
            const double difference = Difference(a->second, b->second, common);
            if (difference < least) {
                least = difference;
                pair = QStringLiteral("%1 and %2").arg(int(a->first)).arg(int(b->first));
            }
        }
    }
    QVERIFY2(least >= kClearDifference,
             qPrintable(QStringLiteral("codes %1 differ in only %2 of their ink").arg(pair).arg(least, 0, 'f', 2)));
}

QTEST_MAIN(TestSignLegibility)
#include "test_sign_legibility.moc"
