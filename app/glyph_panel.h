// A value panel: shows a glyph text on one line in its font, each 16-bit code
// looked up directly in the font's character map, so that no code is treated
// as a control or formatting character.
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

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    numerals::GlyphText m_text;
    QRawFont m_rawFont;
};
