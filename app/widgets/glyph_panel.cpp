// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/glyph_panel.h"

#include "app/widgets/window_layout.h"
#include "resources/numeral_fonts.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>

namespace {

// Codes are looked up and measured in slices, so that a text far longer than
// the panel costs only the slices that can be seen.
constexpr qsizetype kSlice = 64;

// The program's data has regular faces only. A bold one is drawn as the font
// engine makes it, the strokes grown by this share of the pixel size: here
// by drawing the regular face again, moved right, up and both by as much.
constexpr qreal kBoldGrowthPerPixel = 1.0 / 24;

QList<QPointF> BoldOffsets(const QRawFont &font)
{
    // Whole pixels keep the glyphs on the positions already rasterised.
    const qreal growth = qMax(1, qRound(font.pixelSize() * kBoldGrowthPerPixel));
    return {{0, 0}, {growth, 0}, {0, -growth}, {growth, -growth}};
}

// A font engine is costly to find and make: one is made per family and
// weight, or per family of the program's data, and the other sizes are
// derived from it.
class RawFontCache
{
public:
    RawFontCache()
    {
        // Fonts added or removed while the program runs can change what a family resolves to.
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [this] { clear(); });
    }

    // The font by name, or from the program's data, whose one face the panel grows for bold.
    QRawFont fontFor(const QFont &font, bool fromProgramData)
    {
        const Key key{font.family(), font.bold() && !fromProgramData, fromProgramData, font.pixelSize()};
        if (const auto found = m_sized.constFind(key); found != m_sized.cend())
            return *found;
        Key baseKey = key;
        baseKey.pixelSize = 0;
        auto base = m_sized.find(baseKey);
        if (base == m_sized.end())
            base = m_sized.insert(baseKey, fromProgramData ? resources::EmbeddedRawFont(key.family) : byName(font));
        QRawFont sized = *base;
        if (sized.isValid())
            sized.setPixelSize(key.pixelSize);
        m_sized.insert(key, sized);
        return sized;
    }

    // Whether the family is available by name; asking the font database
    // costs a fontconfig lookup, so each family is asked once.
    bool hasFamily(const QString &family)
    {
        auto known = m_hasFamily.find(family);
        if (known == m_hasFamily.end())
            known = m_hasFamily.insert(family, QFontDatabase::hasFamily(family));
        return *known;
    }

    void clear()
    {
        m_sized.clear();
        m_hasFamily.clear();
    }

private:
    // Taken at the window's size, whose engine its own widgets have made
    // already where the family is the window's.
    static QRawFont byName(QFont font)
    {
        font.setPixelSize(app::layout::kWindowFontPixels);
        return QRawFont::fromFont(font);
    }

    struct Key {
        QString family;
        bool bold = false;
        bool fromProgramData = false;
        int pixelSize = 0;

        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.family, key.bold, key.fromProgramData, key.pixelSize);
        }
    };
    QHash<Key, QRawFont> m_sized;
    QHash<QString, bool> m_hasFamily;
};

RawFontCache &Fonts()
{
    static RawFontCache cache;
    return cache;
}

} // namespace

GlyphPanel::GlyphPanel(QWidget *parent)
    : QWidget(parent)
    , m_text(u"-")
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Fonts added or removed while the program runs can change what a family resolves to.
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, &GlyphPanel::forgetFont);
}

const numerals::GlyphText &GlyphPanel::glyphText() const
{
    if (!m_whole)
        return m_text;
    if (!m_wholeText)
        m_wholeText = m_whole();
    return *m_wholeText;
}

void GlyphPanel::setGlyphText(numerals::GlyphText shown, WholeText whole)
{
    m_whole = std::move(whole);
    m_wholeText.reset();
    if (shown == m_text)
        return;
    m_text = std::move(shown);
    update();
}

std::size_t GlyphPanel::visibleCodes() const
{
    // Every sign of the numeral fonts advances the pen by a pixel or more,
    // but for a mark of which a text holds only a few.
    return std::size_t(width()) + kSlice;
}

void GlyphPanel::changeEvent(QEvent *event)
{
    // The font is resolved when it is next drawn: a panel's font is set more
    // than once while the window is built.
    if (event->type() == QEvent::FontChange)
        forgetFont();
    QWidget::changeEvent(event);
}

void GlyphPanel::forgetFont()
{
    m_resolved = false;
    update();
}

void GlyphPanel::setFromProgramData(bool fromData)
{
    if (fromData == m_fromProgramData)
        return;
    m_fromProgramData = fromData;
    forgetFont();
}

void GlyphPanel::resolveFont()
{
    m_resolved = true;
    m_syntheticBold = false;
    const QFont wanted = font();
    // A numeral family the system provided may be gone by now: another
    // family would show the private codes as letters of its own.
    const bool byName
        = !m_fromProgramData && (!resources::IsEmbeddedFamily(wanted.family()) || Fonts().hasFamily(wanted.family()));
    m_rawFont = Fonts().fontFor(wanted, !byName);
    if (byName)
        return;
    m_syntheticBold = wanted.bold();
    if (!m_rawFont.isValid())
        emit glyphsUnavailable(wanted.family());
}

LaidGlyphs GlyphPanel::laidGlyphs()
{
    if (!m_resolved)
        resolveFont();
    LaidGlyphs laid;
    laid.ground = app::layout::kRowColour;
    laid.ink = app::layout::kNumeralColour;
    if (!m_rawFont.isValid())
        return laid;
    laid.offsets = m_syntheticBold ? BoldOffsets(m_rawFont) : QList<QPointF>{{0, 0}};
    const qreal baseline = (height() - m_rawFont.ascent() - m_rawFont.descent()) / 2 + m_rawFont.ascent();
    QPointF pen(0, baseline);
    const QStringView codes(m_text.data(), qsizetype(m_text.size()));
    for (qsizetype from = 0; from < codes.size() && pen.x() < width(); from += kSlice) {
        const QList<quint32> glyphs = m_rawFont.glyphIndexesForString(codes.mid(from, kSlice).toString());
        const QList<QPointF> advances = m_rawFont.advancesForGlyphIndexes(glyphs);
        QList<QPointF> positions;
        positions.reserve(glyphs.size());
        for (const QPointF &advance : advances) {
            // On whole pixels a sign that comes again is drawn from the
            // same rasterised picture, as it would be with a hinted font.
            positions.append(QPointF(qRound(pen.x()), pen.y()));
            pen.rx() += advance.x();
        }
        QGlyphRun run;
        run.setRawFont(m_rawFont);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        laid.runs.append(run);
    }
    return laid;
}

std::optional<int> GlyphPanel::inkedReach()
{
    return FilledReach(laidGlyphs(), size());
}

void GlyphPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), app::layout::kRowColour);
    DrawGlyphRuns(painter, laidGlyphs());
}
