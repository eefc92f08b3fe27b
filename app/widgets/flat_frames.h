// SPDX-License-Identifier: GPL-3.0-or-later
// Scroll bars and the frame of a tab widget drawn in opaque one-colour fills
// only, over the application's style, which keeps their sizes. Gradients and
// translucent lines are blended span by span, and the raster engine hands a
// span fill of many lines to its thread pool: the sheets' scroll bars and tab
// frame alone made the first paint wait on it several times over.
#pragma once

#include <QProxyStyle>

class FlatFrameStyle : public QProxyStyle
{
    Q_OBJECT

public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
};

// Gives widget (a scroll bar or a tab widget) a FlatFrameStyle of its own, which it owns.
void DrawFlat(QWidget &widget);
