// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice/sign_face.h"

#include "app/widgets/row_drawing.h"
#include "rows/practice_system.h"

#include <map>
#include <string>

namespace {

// The glyph of a sign in the text row that writes it, for the signs of the
// picture rows that the pictures never show alone: the Maya picture's
// digits are the Maya script's.
struct SignGlyph {
    const rows::RowSpec *row = nullptr;
    char16_t code = 0;
};
const std::map<std::string, SignGlyph> &SignGlyphs()
{
    static const std::map<std::string, SignGlyph> glyphs = [] {
        // Every text row writes all its signs below a hundred, but for the places of higher numbers.
        constexpr int kRange = 100;
        std::map<std::string, SignGlyph> found;
        for (const rows::RowSpec &row : rows::Rows()) {
            if (row.kind != rows::RowKind::Panel)
                continue;
            for (const practice::PaletteSign &sign : practice::PaletteOf(rows::PracticeSystemOf(row), kRange).signs) {
                if (sign.code != 0)
                    found.try_emplace(sign.text, SignGlyph{&row, sign.code});
            }
        }
        return found;
    }();
    return glyphs;
}

QPixmap GlyphFace(const rows::RowSpec &row, char16_t code)
{
    RowDrawing drawing(row);
    drawing.resize(drawing.sizeHint());
    drawing.setCode(code);
    return InkedPart(drawing.grab().toImage(), 2);
}

} // namespace

QPixmap SignFace(const rows::RowSpec &row, const practice::PaletteSign &sign)
{
    if (row.kind == rows::RowKind::Panel && sign.code != 0)
        return GlyphFace(row, sign.code);
    if (row.kind == rows::RowKind::PaintBox && sign.number >= 0) {
        RowDrawing drawing(row);
        drawing.resize(drawing.sizeHint());
        drawing.setNumber(sign.number);
        return InkedPart(drawing.grab().toImage(), 2);
    }
    const auto elsewhere = SignGlyphs().find(sign.text);
    if (row.kind == rows::RowKind::PaintBox && elsewhere != SignGlyphs().end())
        return GlyphFace(*elsewhere->second.row, elsewhere->second.code);
    return {};
}
