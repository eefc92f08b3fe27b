#include "app/glyph_panel.h"

#include <QEvent>
#include <QGlyphRun>
#include <QPainter>

#include <algorithm>

namespace {

// Codes are looked up and measured in slices, so that a text far longer than
// the panel costs only the slices that can be seen.
constexpr qsizetype kSlice = 64;

} // namespace

GlyphPanel::GlyphPanel(QWidget *parent)
    : QWidget(parent)
    , m_text(u"-")
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GlyphPanel::setGlyphText(numerals::GlyphText text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    update();
}

void GlyphPanel::changeEvent(QEvent *event)
{
    // The font is resolved when it is next drawn: a panel's font is set more
    // than once while the window is built, and resolving it is not cheap.
    if (event->type() == QEvent::FontChange) {
        m_rawFont = QRawFont();
        update();
    }
    QWidget::changeEvent(event);
}

void GlyphPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_rawFont.isValid())
        m_rawFont = QRawFont::fromFont(font());

    const qreal baseline = (height() - m_rawFont.ascent() - m_rawFont.descent()) / 2 + m_rawFont.ascent();
    QPointF pen(0, baseline);
    const QStringView codes(m_text.data(), qsizetype(m_text.size()));
    for (qsizetype from = 0; from < codes.size() && pen.x() < width(); from += kSlice) {
        const QStringView slice = codes.mid(from, kSlice);
        const QList<quint32> glyphs = m_rawFont.glyphIndexesForString(slice.toString());
        const QList<QPointF> advances = m_rawFont.advancesForGlyphIndexes(glyphs);
        QList<QPointF> positions;
        positions.reserve(glyphs.size());
        for (const QPointF &advance : advances) {
            positions.append(pen);
            pen.rx() += advance.x();
        }
        QGlyphRun run;
        run.setRawFont(m_rawFont);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        painter.setPen(Qt::black);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
}
