// SPDX-License-Identifier: GPL-3.0-or-later
// One row drawn for a number away from the sheets, as the sheets draw it:
// a text row in its numeral font, the Roman numerals in the window's family,
// a picture row from the same images. The guide, the practice and the export
// show rows through it, larger where a learner is to study the signs.
#pragma once

#include "numerals/system_guide.h"
#include "rows/row_table.h"

#include <QWidget>

#include <optional>

class QImage;
class QPixmap;

// The pixels of a drawing of rows that are not their white ground: what it
// has inked. Empty when it inked nothing.
QRect InkedRect(const QImage &drawing);

// How far right from its left edge a drawing has inked, in logical pixels:
// the rows draw from the left and leave the rest of their area blank.
int InkedReach(const QImage &drawing);

// What a drawing has inked, with a margin of pixels around it; null where it inked nothing.
QPixmap InkedPart(const QImage &drawing, int margin);

class RowDrawing : public QWidget
{
    Q_OBJECT

public:
    // scale enlarges everything the row draws: fonts, images and the area.
    explicit RowDrawing(const rows::RowSpec &row, qreal scale = 1, QWidget *parent = nullptr);

    // Draws one sign of the row's system alone from the start, as setSign
    // does, without drawing the row for 0 first.
    RowDrawing(const rows::RowSpec &row, const numerals::GuideSign &sign, qreal scale, QWidget *parent);

    const rows::RowSpec &row() const { return m_row; }
    int number() const { return m_number; }

    // Draws the row for n, from 0 to 79999.
    void setNumber(int n);

    // Draws one sign alone where the number's numeral starts: the glyph of
    // code in the row's numeral font. Only a text row in a numeral font
    // (RowKind::Panel) draws a sign by its code.
    void setCode(char16_t code);

    // Whether the row can draw a sign of its system's table alone: drawn
    // for its value, from the row's font, or from the picture row's images.
    static bool DrawsSign(const rows::RowSpec &row, const numerals::GuideSign &sign);

    // Draws one sign of the row's system alone, where DrawsSign says it can;
    // number() is then -1 unless the row drew the sign for its value.
    void setSign(const numerals::GuideSign &sign);

    // Text rows in the program's numeral families take their outlines from
    // those families as registered by name, where they are: the same
    // outlines, but a PDF then embeds the font instead of drawing every sign
    // as a path.
    void preferRegisteredFamilies();

    // How far right from its left edge the drawing inks, in logical pixels,
    // as InkedReach of it says, where that is known without drawing all of
    // it again, on an unscaled screen: a row in a numeral font, a picture
    // row scaled to the screen's pixels.
    std::optional<int> inkedReach() const;

    // The row's value area in the window, times the scale.
    QSize sizeHint() const override;

    // The value area of a row in the window, in logical pixels.
    static QSize ValueArea(const rows::RowSpec &row);

private:
    struct Blank { };
    RowDrawing(const rows::RowSpec &row, qreal scale, QWidget *parent, Blank);

    void buildControl();
    void drawPicture(const pictures::ImageList &images);

    const rows::RowSpec &m_row;
    qreal m_scale;
    int m_number = -1;
    QWidget *m_control = nullptr;
    std::optional<int> m_pictureReach; // of the picture shown, where it is known
};
