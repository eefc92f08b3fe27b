// SPDX-License-Identifier: GPL-3.0-or-later
// A value panel: shows a glyph text on one line in its font, each 16-bit code
// looked up directly in the font's character map, so that no code is treated
// as a control or formatting character. The program's own numeral families,
// unless the system provides them, are drawn from the font data the program
// carries, whether or not they could be registered; only when that data
// cannot be drawn does the panel stay blank.
#pragma once

#include "app/widgets/laid_glyphs.h"
#include "numerals/primitives.h"

#include <QRawFont>
#include <QWidget>

#include <functional>
#include <optional>

class GlyphPanel : public QWidget
{
    Q_OBJECT

public:
    explicit GlyphPanel(QWidget *parent = nullptr);

    // Makes the whole of a text of which the panel was given only the start.
    using WholeText = std::function<numerals::GlyphText()>;

    // The whole text of the row, made when first asked for.
    const numerals::GlyphText &glyphText() const;
    // Replaces the text: all of it, or its start and the way to make all of
    // it. Nothing is drawn again when the panel shows what it showed.
    void setGlyphText(numerals::GlyphText shown, WholeText whole = {});
    // How many codes from the start of a text the panel can show at most.
    std::size_t visibleCodes() const;

    // The panel's family is one of the program's own numeral fonts that the
    // system does not provide: its glyphs are read from the program's data,
    // the outlines the registered family has, without a font database lookup.
    void setFromProgramData(bool fromData);

    // The glyphs of the text the panel shows, laid out on its width as it
    // draws them: the codes up to the slice that passes its right edge.
    LaidGlyphs laidGlyphs();

    // How far right the panel inks, where that is known without drawing all
    // of it (see FilledReach); nullopt otherwise.
    std::optional<int> inkedReach();

signals:
    // Neither the family by name nor the embedded data can draw this panel.
    void glyphsUnavailable(const QString &family);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void resolveFont();
    void forgetFont();

    numerals::GlyphText m_text; // what is drawn: the text, or its start
    WholeText m_whole;
    mutable std::optional<numerals::GlyphText> m_wholeText;
    QRawFont m_rawFont;
    bool m_resolved = false;
    bool m_fromProgramData = false;
    bool m_syntheticBold = false; // the embedded data has no bold face: grow the regular one
};
