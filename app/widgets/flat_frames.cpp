// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/flat_frames.h"

#include <QPainter>
#include <QStyleOptionSlider>
#include <QWidget>

#include <tuple>

namespace {

// The style's outline around a frame, as the application's style shades it from the palette.
QColor Outline(const QPalette &palette)
{
    return palette.window().color().darker(140);
}

// ground under black at 15 of 255.
QColor Shadowed(QColor ground)
{
    const auto shade = [](int channel) { return channel * 240 / 255; };
    return QColor(shade(ground.red()), shade(ground.green()), shade(ground.blue()));
}

// A one-pixel line around rect, inside it.
void FillOutline(QPainter &painter, const QRect &rect, QColor colour)
{
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, colour);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, colour);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), colour);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), colour);
}

} // namespace

void FlatFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    if (element == PE_FrameTabWidget) {
        // The outline, the light line inside it and a faint shadow below;
        // the pages cover the rest.
        const QRect outline = option->rect.adjusted(0, 0, 0, -1);
        FillOutline(*painter, outline, Outline(option->palette));
        FillOutline(*painter, outline.adjusted(1, 1, -1, -1), option->palette.button().color().lighter(105));
        painter->fillRect(option->rect.left(), option->rect.bottom(), option->rect.width(), 1,
                          Shadowed(option->palette.window().color()));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// The groove in the button colour with a line on the side of what it
// scrolls, the slider a darker block, the arrows the style's own.
void FlatFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                        const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QColor ground = bar->palette.button().color();
    const QColor line = bar->palette.window().color().darker(125);
    painter->fillRect(bar->rect, ground);
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const QRect edge = horizontal ? QRect(bar->rect.topLeft(), QSize(bar->rect.width(), 1))
                                  : QRect(bar->rect.topLeft(), QSize(1, bar->rect.height()));
    painter->fillRect(edge, line);

    const QRect slider = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
    if (bar->subControls & SC_ScrollBarSlider && slider.isValid()) {
        const bool pressed = bar->activeSubControls & SC_ScrollBarSlider && bar->state & State_Sunken;
        const QRect block = horizontal ? slider.adjusted(0, 3, 0, -2) : slider.adjusted(3, 0, -2, 0);
        painter->fillRect(block, ground.darker(pressed ? 150 : 125));
    }
    for (const auto &[part, acrossArrow, downArrow] :
         {std::tuple{SC_ScrollBarSubLine, PE_IndicatorArrowLeft, PE_IndicatorArrowUp},
          std::tuple{SC_ScrollBarAddLine, PE_IndicatorArrowRight, PE_IndicatorArrowDown}}) {
        if (!(bar->subControls & part))
            continue;
        QStyleOption arrow(*bar);
        arrow.rect = subControlRect(CC_ScrollBar, bar, part, widget).adjusted(2, 2, -2, -2);
        if (!(bar->state & State_Enabled)
            || (part == SC_ScrollBarSubLine ? bar->sliderValue == bar->minimum : bar->sliderValue == bar->maximum))
            arrow.state &= ~State_Enabled;
        proxy()->drawPrimitive(horizontal ? acrossArrow : downArrow, &arrow, painter, widget);
    }
}

void DrawFlat(QWidget &widget)
{
    auto *style = new FlatFrameStyle;
    style->setParent(&widget);
    widget.setStyle(style);
}
