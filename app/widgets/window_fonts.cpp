// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/window_fonts.h"

#include "app/widgets/window_layout.h"
#include "resources/numeral_fonts.h"

#include <QApplication>

QString SystemFamily(QStringView family, const QStringList &installed)
{
    const QString name = family.toString();
    // The match ignores case, and the name comes back as the caller spelled it.
    return installed.contains(name, Qt::CaseInsensitive) ? name : QStringLiteral("DejaVu Sans");
}

QStringList CyrillicFamilies()
{
    return QFontDatabase::families(QFontDatabase::Cyrillic);
}

QFont PixelFont(const QString &family, int pixelHeight, bool bold)
{
    QFont font(family);
    // Sized in pixels, not points, so the height does not depend on the screen's DPI.
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void SetNumeralFamily(QFont &font, const QString &family, const QStringList &installed)
{
    // The installed list is consulted only for families that are not embedded.
    const bool ownFamily = resources::IsEmbeddedFamily(family);
    font.setFamily(ownFamily ? family : SystemFamily(family, installed));
    if (ownFamily) {
        // The numerals are drawn as designed: the automatic hinter would
        // bend their strokes to the pixel grid, and it is slow.
        font.setHintingPreference(QFont::PreferNoHinting);
    }
}

QFont WindowBaseFont()
{
    // Made once, at the first call, and kept: families registered later do not change it. The font
    // database needs the application object to exist by then.
    static const QFont font = PixelFont(SystemFamily(u"Verdana"), app::layout::kWindowFontPixels);
    return font;
}

void UseWindowFontForApplication()
{
    QApplication::setFont(WindowBaseFont());
}

QFont WindowFont(const QWidget &widget, int pixelHeight, bool bold)
{
    // Only the family is taken from the widget; its size and weight are not carried over.
    return PixelFont(widget.font().family(), pixelHeight, bold);
}

QPalette WindowPalette()
{
    using namespace app::layout;
    // The frames and bevels that a style shades are worked out from these two.
    QPalette palette(kButtonColour, kBarColour);
    // Set without a colour group, each role gets the same colour in the active, inactive and
    // disabled states, replacing what the constructor derived.
    palette.setColor(QPalette::WindowText, kBarTextColour);
    palette.setColor(QPalette::ButtonText, kBarTextColour);
    palette.setColor(QPalette::Base, kInputGroundColour);
    palette.setColor(QPalette::Text, kInputTextColour);
    palette.setColor(QPalette::Highlight, kSelectionColour);
    palette.setColor(QPalette::HighlightedText, kSelectedTextColour);
    return palette;
}

void FillWith(QWidget *widget, QColor colour)
{
    // Starting from the widget's own palette keeps its other roles, so this and InkWith can be
    // used on one widget in either order.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a plain child widget leaves its background unpainted and its parent shows
    // through.
    widget->setAutoFillBackground(true);
}

void InkWith(QWidget *widget, QColor colour)
{
    QPalette palette = widget->palette();
    // Labels draw their text in WindowText and buttons in ButtonText, so both are set.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}
