// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/laid_glyphs.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace {

bool Whole(qreal value)
{
    return value == std::round(value);
}

// The box around a glyph's outline from its origin, null for a glyph
// without one; each is read from the font once a run.
QRectF OutlineBox(const QRawFont &font, quint32 glyph)
{
    static QHash<std::pair<QRawFont, quint32>, QRectF> boxes;
    const std::pair key(font, glyph);
    auto box = boxes.constFind(key);
    if (box == boxes.cend()) {
        const QPainterPath outline = font.pathForGlyph(glyph);
        box = boxes.insert(key, outline.isEmpty() ? QRectF() : outline.boundingRect());
    }
    return *box;
}

// The pixels a fill of one glyph can change: its outline's box at every
// offset, and a pixel round it.
struct Footprint {
    qsizetype run = 0;
    qsizetype glyph = 0;
    QRect pixels;
};

// The footprints of the glyphs that have an outline; nullopt where a glyph
// or an offset is not on whole pixels.
std::optional<std::vector<Footprint>> Footprints(const LaidGlyphs &laid)
{
    if (!std::ranges::all_of(laid.offsets, [](QPointF offset) { return Whole(offset.x()) && Whole(offset.y()); }))
        return std::nullopt;
    std::vector<Footprint> footprints;
    for (qsizetype r = 0; r < laid.runs.size(); ++r) {
        const QRawFont font = laid.runs[r].rawFont();
        const QList<quint32> glyphs = laid.runs[r].glyphIndexes();
        const QList<QPointF> positions = laid.runs[r].positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            if (!Whole(positions[i].x()))
                return std::nullopt;
            const QRectF box = OutlineBox(font, glyphs[i]);
            if (box.isNull())
                continue;
            QRectF covered = box;
            for (const QPointF &offset : laid.offsets)
                covered |= box.translated(offset);
            footprints.push_back({r, i, covered.translated(positions[i]).toAlignedRect().adjusted(-1, -1, 1, 1)});
        }
    }
    return footprints;
}

// The raster engine keeps glyphs up to this many pixels high in its cache,
// as it reads the same setting; larger ones it fills as outlines.
int LargestCachedGlyph()
{
    static const int largest = [] {
        const int set = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        return set > 0 ? set : 64;
    }();
    return largest;
}

// The footprints of glyphs filled as outlines of which no two come near
// each other: each glyph alone then fills the pixels the run fills. Nullopt
// where the glyphs are not such.
std::optional<std::vector<Footprint>> FilledApart(const LaidGlyphs &laid)
{
    if (!std::ranges::all_of(laid.runs,
                             [](const QGlyphRun &run) { return run.rawFont().pixelSize() > LargestCachedGlyph(); }))
        return std::nullopt;
    std::optional<std::vector<Footprint>> footprints = Footprints(laid);
    if (!footprints)
        return std::nullopt;
    std::vector<Footprint> sorted = *footprints;
    std::ranges::sort(sorted, {}, [](const Footprint &f) { return f.pixels.left(); });
    const bool apart = std::ranges::adjacent_find(sorted,
                                                  [](const Footprint &left, const Footprint &right) {
                                                      return right.pixels.left() <= left.pixels.right();
                                                  })
                       == sorted.end();
    return apart ? footprints : std::nullopt;
}

// One glyph filled alone at every offset on the ground, on a line at y.
// Its place along the line is left out, a whole pixel; its line is not:
// the engine takes positions to 64ths of a pixel towards 0, so a line a
// fraction of a pixel low is filled alike only at the same height.
struct FilledGlyph {
    QRawFont font;
    quint32 glyph = 0;
    qreal y = 0;
    QList<QPointF> offsets;
    QRgb ground = 0;
    QRgb ink = 0;
    QPainter::RenderHints hints;

    bool operator==(const FilledGlyph &) const = default;
    friend size_t qHash(const FilledGlyph &filled, size_t seed = 0)
    {
        size_t hash
            = qHashMulti(seed, filled.font, filled.glyph, filled.y, filled.ground, filled.ink, filled.hints.toInt());
        for (const QPointF &offset : filled.offsets)
            hash = qHashMulti(hash, offset.x(), offset.y());
        return hash;
    }
};

// The raster engine fills the same outline on the same ground with the same
// pixels wherever a whole-pixel translation puts it, as long as the outline
// stays inside the device: an edge cuts the curves that cross it. There
// each glyph's fill is kept as a picture of its footprint and copied, where
// a large glyph is filled from its outline at every offset each time it is
// drawn, a millisecond for a few signs. Null where no fill can be copied.
std::optional<QRect> CopiedFillsArea(QPainter &painter)
{
    const QTransform device = painter.deviceTransform();
    const QPaintDevice *target = painter.paintEngine()->paintDevice();
    if (painter.paintEngine()->type() != QPaintEngine::Raster || device.type() > QTransform::TxTranslate
        || !Whole(device.dx()) || !Whole(device.dy()) || painter.opacity() != 1
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver || !target)
        return std::nullopt;
    // The device's area in the painter's coordinates.
    return QRect(0, 0, target->width(), target->height()).translated(-int(device.dx()), -int(device.dy()));
}

// The picture of a glyph's footprint filled, the footprint taken from the
// glyph's place at the start of its line.
const QImage &FilledPicture(const FilledGlyph &filled, const QRect &footprint)
{
    static QCache<FilledGlyph, QImage> pictures(32 << 20);
    if (const QImage *picture = pictures.object(filled))
        return *picture;
    auto *picture = new QImage(footprint.size(), QImage::Format_ARGB32_Premultiplied);
    picture->fill(filled.ground);
    {
        QPainter painter(picture);
        painter.setRenderHints(painter.renderHints(), false);
        painter.setRenderHints(filled.hints);
        painter.translate(-footprint.topLeft());
        painter.setPen(QColor::fromRgba(filled.ink));
        QGlyphRun run;
        run.setRawFont(filled.font);
        run.setGlyphIndexes({filled.glyph});
        run.setPositions({QPointF(0, filled.y)});
        for (const QPointF &offset : filled.offsets)
            painter.drawGlyphRun(offset, run);
    }
    const qsizetype bytes = picture->sizeInBytes();
    pictures.insert(filled, picture, bytes);
    return *picture;
}

// The glyphs filled again to measure a reach, and the pixels measured.
struct Refill {
    LaidGlyphs glyphs;
    QRect region;

    bool operator==(const Refill &other) const
    {
        return glyphs.runs == other.glyphs.runs && glyphs.offsets == other.glyphs.offsets
               && glyphs.ground == other.glyphs.ground && glyphs.ink == other.glyphs.ink && region == other.region;
    }
    friend size_t qHash(const Refill &refill, size_t seed = 0)
    {
        size_t hash = qHashMulti(seed, refill.region.left(), refill.region.width(), refill.region.height(),
                                 refill.glyphs.ground.rgb(), refill.glyphs.ink.rgb());
        for (const QGlyphRun &run : refill.glyphs.runs) {
            hash = qHashMulti(hash, run.rawFont());
            for (const quint32 glyph : run.glyphIndexes())
                hash = qHashMulti(hash, glyph);
            for (const QPointF &at : run.positions())
                hash = qHashMulti(hash, at.x(), at.y());
        }
        for (const QPointF &offset : refill.glyphs.offsets)
            hash = qHashMulti(hash, offset.x(), offset.y());
        return hash;
    }
};

// The rightmost column of the image that is not all ground, -1 if none is.
// Most of a line is ground right of what is inked so far: compared with a
// line of ground all at once, only a line that inks farther is searched.
int RightmostInked(const QImage &image, QRgb ground)
{
    const std::vector<QRgb> groundLine(std::size_t(image.width()), ground);
    int rightmost = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const std::size_t beyond = std::size_t(rightmost + 1);
        if (std::memcmp(line + beyond, groundLine.data(), (groundLine.size() - beyond) * sizeof(QRgb)) == 0)
            continue;
        for (int x = image.width() - 1; x > rightmost; --x) {
            if (line[x] != ground) {
                rightmost = x;
                break;
            }
        }
    }
    return rightmost;
}

} // namespace

void DrawGlyphRuns(QPainter &painter, const LaidGlyphs &laid)
{
    painter.setPen(laid.ink);
    const std::optional<std::vector<Footprint>> apart = FilledApart(laid);
    if (!apart) {
        for (const QGlyphRun &run : laid.runs) {
            for (const QPointF &offset : laid.offsets)
                painter.drawGlyphRun(offset, run);
        }
        return;
    }
    // A fill of a whole run of large glyphs costs several times the fills
    // of its glyphs one by one.
    const std::optional<QRect> copied = CopiedFillsArea(painter);
    for (const Footprint &footprint : *apart) {
        const QGlyphRun &run = laid.runs[footprint.run];
        const quint32 glyph = run.glyphIndexes()[footprint.glyph];
        const QPointF position = run.positions()[footprint.glyph];
        if (copied && copied->contains(footprint.pixels)) {
            const FilledGlyph filled{run.rawFont(),      glyph,           position.y(),         laid.offsets,
                                     laid.ground.rgba(), laid.ink.rgba(), painter.renderHints()};
            const QRect fromLineStart = footprint.pixels.translated(-qRound(position.x()), 0);
            painter.drawImage(footprint.pixels.topLeft(), FilledPicture(filled, fromLineStart));
            continue;
        }
        QGlyphRun alone = run;
        alone.setGlyphIndexes({glyph});
        alone.setPositions({position});
        for (const QPointF &offset : laid.offsets)
            painter.drawGlyphRun(offset, alone);
    }
}

std::optional<int> FilledReach(const LaidGlyphs &laid, QSize size)
{
    const std::optional<std::vector<Footprint>> found = Footprints(laid);
    if (!found)
        return std::nullopt;
    const std::vector<Footprint> &footprints = *found;
    if (footprints.empty())
        return std::nullopt;

    // The pixels from the left of the glyph that reaches farthest right on
    // are filled by the glyphs that reach them alone: the fill of the others
    // ends before them. Those glyphs are filled again, where the drawing has them.
    const int from
        = std::ranges::max(footprints, {}, [](const Footprint &f) { return f.pixels.right(); }).pixels.left();
    const QRect region = QRect(QPoint(from, 0), QPoint(INT_MAX / 2, size.height() - 1)) & QRect(QPoint(0, 0), size);
    if (region.isEmpty())
        return std::nullopt;
    Refill refill{{{}, laid.offsets, laid.ground, laid.ink}, region};
    LaidGlyphs &reaching = refill.glyphs;
    for (qsizetype r = 0; r < laid.runs.size(); ++r) {
        QList<quint32> glyphs;
        QList<QPointF> positions;
        for (const Footprint &footprint : footprints) {
            if (footprint.run == r && footprint.pixels.right() >= from) {
                glyphs.append(laid.runs[r].glyphIndexes()[footprint.glyph]);
                positions.append(laid.runs[r].positions()[footprint.glyph]);
            }
        }
        if (glyphs.isEmpty())
            continue;
        QGlyphRun run = laid.runs[r];
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        reaching.runs.append(run);
    }
    // The same glyphs in the same place ink the same: each is filled once a run.
    static QHash<Refill, std::optional<int>> reaches;
    if (const auto known = reaches.constFind(refill); known != reaches.cend())
        return *known;
    QImage drawing(region.size(), QImage::Format_ARGB32_Premultiplied);
    drawing.fill(laid.ground);
    {
        QPainter painter(&drawing);
        painter.translate(-region.topLeft());
        DrawGlyphRuns(painter, reaching);
    }
    const int rightmost = RightmostInked(drawing, laid.ground.rgb());
    return *reaches.insert(refill, rightmost < 0 ? std::nullopt : std::optional(region.left() + rightmost + 1));
}
