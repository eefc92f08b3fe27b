// A value panel: shows a glyph text on one line in its font, each 16-bit code
// looked up directly in the font's character map, so that no code is treated
// as a control or formatting character. The program's own numeral families,
// unless the system provides them, are drawn from the font data the program
// carries, whether or not they could be registered; only when that data
// cannot be drawn does the panel stay blank.
#pragma once

#include "numerals/primitives.h"

#include <QRawFont>
#include <QWidget>

class GlyphPanel : public QWidget
{
    Q_OBJECT

public:
    explicit GlyphPanel(QWidget *parent = nullptr);

    const numerals::GlyphText &glyphText() const { return m_text; }
    // Replaces the text; nothing happens when it is the text already shown.
    void setGlyphText(numerals::GlyphText text);

    // The panel's family is one of the program's own numeral fonts that the
    // system does not provide: its glyphs are read from the program's data,
    // the outlines the registered family has, without a font database lookup.
    void setFromProgramData(bool fromData);

signals:
    // Neither the family by name nor the embedded data can draw this panel.
    void glyphsUnavailable(const QString &family);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void resolveFont();
    void forgetFont();

    numerals::GlyphText m_text;
    QRawFont m_rawFont;
    bool m_resolved = false;
    bool m_fromProgramData = false;
    bool m_syntheticBold = false; // the embedded data has no bold face: grow the regular one
};
