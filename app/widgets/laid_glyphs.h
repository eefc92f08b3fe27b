// SPDX-License-Identifier: GPL-3.0-or-later
// A text of glyphs laid out for drawing, and how far right it inks,
// measured by drawing only the glyphs that reach farthest right, not the
// whole text a second time: glyphs larger than the raster engine keeps in
// its glyph cache are filled as outlines every time they are drawn, which
// costs milliseconds for a few signs drawn large, and a widget drawn off
// screen before it is shown first lays out its whole window.
#pragma once

#include <QColor>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QSize>

#include <optional>

class QPainter;

// Glyph runs in one colour on an opaque ground, each drawn at every offset
// (more than one where a bold face is grown from the regular one).
struct LaidGlyphs {
    QList<QGlyphRun> runs;
    QList<QPointF> offsets;
    QColor ground;
    QColor ink;
};

// Draws the glyphs as the painter draws glyph runs: large glyphs that come
// near no other one by one, which fills the same pixels in a fraction of
// the time, and on a raster device each from a copy of its first fill. The
// ground under each such glyph is to be the glyphs' ground.
void DrawGlyphRuns(QPainter &painter, const LaidGlyphs &laid);

// How far right from 0 the glyphs ink when DrawGlyphRuns draws them on the
// ground of an unscaled drawing of size, in pixels, as InkedReach of that
// drawing says: for glyphs on whole pixels, where the glyphs that reach
// farthest right ink within the drawing; nullopt otherwise.
std::optional<int> FilledReach(const LaidGlyphs &laid, QSize size);
