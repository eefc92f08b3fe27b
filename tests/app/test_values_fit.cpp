// SPDX-License-Identifier: GPL-3.0-or-later
// Every value of every text row fits its panel: over all numbers 0 to 79999,
// the ink of the row's text, laid out glyph by glyph in the panel's own font
// as the panel draws it, stays inside the panel; the Roman numeral stays
// inside its row.

#include "support/started_window.h"

#include "rows/row_table.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <QTest>

#include <memory>
#include <string>

namespace {

// Where a glyph's ink lies relative to its pen position, and how far it moves the pen.
struct GlyphExtent {
    qreal advance = 0;
    qreal inkLeft = 0;
    qreal inkRight = 0;
};

class FontExtents
{
public:
    explicit FontExtents(QRawFont font)
        : m_font(std::move(font))
    { }

    const GlyphExtent &of(char16_t code)
    {
        auto found = m_extents.constFind(code);
        if (found != m_extents.constEnd())
            return *found;
        const QList<quint32> glyphs = m_font.glyphIndexesForString(QString(QChar(code)));
        GlyphExtent extent{m_font.advancesForGlyphIndexes(glyphs).first().x(), 0, 0};
        const QRectF ink = m_font.pathForGlyph(glyphs.first()).boundingRect();
        if (!ink.isEmpty()) {
            extent.inkLeft = ink.left();
            extent.inkRight = ink.right();
        }
        return *m_extents.insert(code, extent);
    }

private:
    QRawFont m_font;
    QHash<char16_t, GlyphExtent> m_extents;
};

// The horizontal span of a text's ink, the first pen position at 0.
struct Span {
    qreal left = 0;
    qreal right = 0;
};

Span InkSpan(const numerals::GlyphText &text, FontExtents &extents)
{
    Span span;
    qreal pen = 0;
    for (char16_t code : text) {
        const GlyphExtent &glyph = extents.of(code);
        span.left = std::min(span.left, pen + glyph.inkLeft);
        span.right = std::max(span.right, pen + std::max(glyph.inkRight, glyph.advance));
        pen += glyph.advance;
    }
    return span;
}

std::u16string Raw(int n)
{
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

} // namespace

class TestValuesFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_started = std::make_unique<StartedWindow>(); }
    void cleanupTestCase() { m_started.reset(); }
    void everyValueFitsItsPanel_data();
    void everyValueFitsItsPanel();
    void romanNumeralFitsItsRow();

private:
    std::unique_ptr<StartedWindow> m_started;
};

void TestValuesFit::everyValueFitsItsPanel_data()
{
    QTest::addColumn<QString>("control");
    for (const rows::RowSpec &row : rows::Rows()) {
        if (row.kind == rows::RowKind::Panel)
            QTest::newRow(row.id) << QString::fromLatin1(row.control);
    }
}

void TestValuesFit::everyValueFitsItsPanel()
{
    QFETCH(QString, control);
    const rows::RowSpec &row = *rows::FindRow(control.toStdString());
    const QWidget *panel = m_started->window->valueControl(row);
    FontExtents extents(QRawFont::fromFont(panel->font()));
    QVERIFY(extents.of(u'0').advance > 0);

    int widest = 0;
    Span widestSpan;
    int outside = 0;
    for (int n = 0; n <= numerals::kLargestNumber; ++n) {
        const Span span = InkSpan(row.convert(Raw(n)), extents);
        if (span.right - span.left > widestSpan.right - widestSpan.left) {
            widest = n;
            widestSpan = span;
        }
        if (span.left < 0 || span.right > panel->width())
            ++outside;
    }
    QVERIFY2(outside == 0, qPrintable(QStringLiteral("%1 values do not fit %2 px; the widest, %3, spans %4 to %5 px")
                                          .arg(outside)
                                          .arg(panel->width())
                                          .arg(widest)
                                          .arg(widestSpan.left)
                                          .arg(widestSpan.right)));
}

void TestValuesFit::romanNumeralFitsItsRow()
{
    const auto *label = m_started->child<QLabel>(QStringLiteral("l2"));
    const int room = label->parentWidget()->width() - label->x();
    const QFontMetrics metrics(label->font());
    const rows::RowSpec &row = *rows::FindRow("l2");
    for (int n = 0; n <= numerals::kLargestNumber; ++n) {
        const QString roman = QString::fromStdU16String(row.convert(Raw(n)));
        const int width = std::max(metrics.horizontalAdvance(roman), metrics.boundingRect(roman).right() + 1);
        QVERIFY2(width <= room,
                 qPrintable(QStringLiteral("%1 (%2) is %3 px wide in %4 px").arg(n).arg(roman).arg(width).arg(room)));
    }
}

QTEST_MAIN(TestValuesFit)
#include "test_values_fit.moc"
