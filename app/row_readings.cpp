#include "app/row_readings.h"

#include "numerals/explanations.h"

#include <algorithm>
#include <tuple>

namespace app {

namespace {

// The paint handlers of these rows stop at the length test (they leave the
// picture they drew before; there is none on a fresh window).
constexpr std::size_t kLongestTextPaintedAhead = 6;

bool DrawsNothing(const RowSpec &row, std::u16string_view raw)
{
    return row.refresh == RefreshPass::AheadOfText && raw.size() > kLongestTextPaintedAhead;
}

} // namespace

numerals::Reading ReadingOf(const RowSpec &row, std::u16string_view raw, int n)
{
    if (row.kind == RowKind::PaintBox) {
        if (DrawsNothing(row, raw))
            return {"", numerals::ReadPicture(row.id, 0).encoded};
        return numerals::ReadPicture(row.id, n);
    }
    return numerals::ReadGlyphText(row.id, row.convert(raw));
}

std::string ExplanationOf(const RowSpec &row, std::u16string_view raw, int n)
{
    return numerals::Explanation(row.id, row.convert, raw, n);
}

const std::vector<const RowSpec *> &RowsInWindowOrder()
{
    static const std::vector<const RowSpec *> ordered = [] {
        std::vector<const RowSpec *> rows;
        for (const RowSpec &row : Rows())
            rows.push_back(&row);
        std::ranges::sort(rows, {}, [](const RowSpec *row) {
            return std::tuple(row->place.tab, int(row->place.column), row->place.pos);
        });
        return rows;
    }();
    return ordered;
}

std::string CopyAllText(std::u16string_view raw, int n)
{
    std::string text;
    for (const RowSpec *row : RowsInWindowOrder())
        text.append(row->caption).append("\t").append(ReadingOf(*row, raw, n).text).append("\n");
    return text;
}

} // namespace app
