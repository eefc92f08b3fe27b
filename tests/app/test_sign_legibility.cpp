// The signs of a row can be told apart at the row's own size: rendered as the
// panel renders them, every two signs that a row's numerals use differ in a
// clear share of their ink pixels.

#include "window_fixture.h"

#include "app/row_table.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTest>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

// Two signs differ clearly when at least this share of the pixels inked by
// either is inked by only one of them.
constexpr double kClearDifference = 0.25;

std::u16string Raw(int n)
{
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

// Every code with a visible sign that the row writes for some number.
std::set<char16_t> SignsOfRow(const app::RowSpec &row)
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

// The share of the pixels inked by either image that only one of them inks.
double Difference(const QImage &a, const QImage &b)
{
    int either = 0;
    int one = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const bool inA = Inked(a, x, y);
            const bool inB = Inked(b, x, y);
            either += inA || inB;
            one += inA != inB;
        }
    }
    return either ? double(one) / either : 0;
}

// Pixels inked by exactly one image whose eight neighbours are, too: the solid
// core of what tells two signs apart, without the slivers of a shifted edge.
bool Near(const QImage &a, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (Inked(a, x + dx, y + dy))
                return true;
        }
    }
    return false;
}

int SolidDifference(const QImage &a, const QImage &b)
{
    int solid = 0;
    for (int y = 1; y + 1 < a.height(); ++y) {
        for (int x = 1; x + 1 < a.width(); ++x)
            solid += Near(a, x, y) != Near(b, x, y);
    }
    return solid;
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
    for (const app::RowSpec &row : app::Rows()) {
        if (row.kind == app::RowKind::Panel)
            QTest::newRow(row.id) << QString::fromLatin1(row.control);
    }
}

void TestSignLegibility::signsDifferClearly()
{
    QFETCH(QString, control);
    const app::RowSpec &row = *app::FindRow(control.toStdString());
    const QWidget *panel = m_started->window->valueControl(row);
    const QRawFont font = QRawFont::fromFont(panel->font());
    std::map<char16_t, QImage> signs;
    for (char16_t code : SignsOfRow(row))
        signs.emplace(code, Ink(font, code, panel->height()));

    double least = 1;
    QString pair;
    int leastSolid = 1000;
    QString solidPair;
    for (auto a = signs.begin(); a != signs.end(); ++a) {
        for (auto b = std::next(a); b != signs.end(); ++b) {
            const double difference = Difference(a->second, b->second);
            if (difference < least) {
                least = difference;
                pair = QStringLiteral("%1 and %2").arg(int(a->first)).arg(int(b->first));
            }
            const int solid = SolidDifference(a->second, b->second);
            if (solid < leastSolid) {
                leastSolid = solid;
                solidPair = QStringLiteral("%1 and %2").arg(int(a->first)).arg(int(b->first));
            }
        }
    }
    qInfo("%s: %.2f (%s) solid %d (%s)", row.id, least, qPrintable(pair), leastSolid, qPrintable(solidPair));
    QVERIFY2(least >= kClearDifference,
             qPrintable(QStringLiteral("codes %1 differ in only %2 of their ink").arg(pair).arg(least, 0, 'f', 2)));
}

QTEST_MAIN(TestSignLegibility)
#include "test_sign_legibility.moc"
