// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/shown_readings.h"

#include "app/widgets/qt_text.h"
#include "app/window/numeral_sheets.h"
#include "numerals/explanations.h"
#include "numerals/row_notes.h"
#include "rows/row_readings.h"
#include "rows/spoken_rows.h"

using rows::RowKind;
using rows::RowSpec;

// Puts into words what the rows show. Drawing code records the source of the text rows and the
// number of each picture row; drawnFrom picks the source that holds for a row, and the queries
// convert it anew at each call. Their answers thus follow what was drawn, not what the box holds.
void ShownReadings::textRowsDrawn(std::shared_ptr<const std::u16string> raw, int n)
{
    m_textRows = Drawn{std::move(raw), n};
}

// The row's address is the key, so the same table entry must be passed when it is asked about
// later.
void ShownReadings::pictureDrawn(const RowSpec &row, int n)
{
    m_pictures[&row] = n;
}

std::optional<ShownReadings::Drawn> ShownReadings::drawnFrom(const RowSpec &row) const
{
    if (row.refresh == rows::RefreshPass::AheadOfText) {
        const auto drawn = m_pictures.find(&row);
        // A recorded number is not enough: a row that shows no images has nothing to read.
        if (drawn == m_pictures.end() || !m_sheets.shownImages(row))
            return std::nullopt;
        // Only the number is kept for a picture row, so its characters are made from it: 7 gives
        // "7", whatever form was typed.
        return Drawn{std::make_shared<const std::u16string>(QString::number(drawn->second).toStdU16String()),
                     drawn->second};
    }
    if (row.kind == RowKind::PaintBox && !m_sheets.shownImages(row))
        return std::nullopt;
    // Shared by the rows of the text pass, and empty until they have first been drawn.
    return m_textRows;
}

QString ShownReadings::reading(const RowSpec &row) const
{
    const std::optional<Drawn> drawn = drawnFrom(row);
    if (!drawn)
        return {};
    return QString::fromStdString(numerals::ReadRow(row.id, row.convert, *drawn->raw, drawn->n).text);
}

QString ShownReadings::standardForm(const RowSpec &row) const
{
    const std::optional<Drawn> drawn = drawnFrom(row);
    if (!drawn)
        return {};
    return QString::fromStdString(rows::StandardFormBeside(row, reading(row).toStdString(), drawn->n));
}

QString ShownReadings::explanation(const RowSpec &row) const
{
    if (const std::optional<Drawn> drawn = drawnFrom(row))
        return QString::fromStdString(rows::ExplanationOf(row, *drawn->raw, drawn->n));
    // With nothing drawn there is no number to explain, so the row's general note is given: its
    // name, then its description on the next line.
    const numerals::RowNote &note = rows::NoteOf(row);
    return QString::fromStdString(numerals::NameOf(note) + '\n' + numerals::AboutOf(note));
}

QString ShownReadings::breakdown(const RowSpec &row) const
{
    const std::optional<Drawn> drawn = drawnFrom(row);
    if (!drawn)
        return {};
    return QString::fromStdString(numerals::BreakdownLine(row.id, row.convert, *drawn->raw, drawn->n));
}

QString ShownReadings::spokenForm(const RowSpec &row) const
{
    const std::optional<Drawn> drawn = drawnFrom(row);
    if (!drawn)
        return {};
    return QString::fromStdString(rows::SpokenFormOf(row, *drawn->raw, drawn->n));
}

QString ShownReadings::number(const RowSpec &row) const
{
    const std::optional<Drawn> drawn = drawnFrom(row);
    // Empty means that nothing is drawn, which callers rely on; a drawn zero gives "0".
    return drawn ? QString::number(drawn->n) : QString();
}

QString ShownReadings::allRows() const
{
    QString text;
    // A row that shows nothing still gets its line, with the caption, a tab and no reading.
    for (const RowSpec *row : rows::RowsInWindowOrder())
        text += CaptionOf(*row) + u'\t' + reading(*row) + u'\n';
    return text;
}
