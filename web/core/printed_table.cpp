// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/printed_table.h"

#include "numerals/primitives.h"
#include "numerals/readings.h"
#include "numerals/translate.h"
#include "rows/number_list.h"
#include "rows/row_readings.h"
#include "rows/row_table.h"
#include "web/core/json_text.h"

#include <utility>
#include <vector>

namespace web {

namespace {

// As many cells as a page prints without making the browser wait long.
constexpr std::size_t kCellLimit = 10000;

// Turns a request into one JSON object that holds the sections, the numbers and a column per
// chosen system, or only a "problem". The ids are resolved and the list is parsed and, with a
// seed, shuffled before the size check, so nothing of the table is written until it is known to
// fit. Sections carry titles and flags, while the cells stand once in the columns, however many
// sections there are.
std::string Problem(const std::string &text)
{
    JsonText json;
    json.beginObject().key("problem").value(text).endObject();
    return json.text();
}

// Picture rows give "images" and the other rows "codes", so the key tells the two apart; "reading"
// comes with both.
void Cell(JsonText &json, const rows::RowSpec &row, int n)
{
    const std::u16string raw = numerals::DecimalText(n);
    json.beginObject();
    if (row.kind == rows::RowKind::PaintBox) {
        json.key("images");
        ImagesOf(json, row.compose(n));
    } else {
        json.key("codes");
        CodesOf(json, row.convert(numerals::BoxText(raw)));
    }
    json.key("reading").value(numerals::ReadRow(row.id, row.convert, raw, n).text);
    json.endObject();
}

} // namespace

std::string PrintedTableJson(const PrintedTableRequest &request)
{
    using numerals::Filled;
    using numerals::Translated;
    std::vector<const rows::RowSpec *> chosen;
    // An id that names no row is skipped without a message, and one named twice gives two columns.
    // The last id has no comma after it, so end is npos and the rest of the text is used up.
    for (std::string_view ids = request.ids; !ids.empty();) {
        const std::size_t end = ids.find(',');
        if (const rows::RowSpec *row = rows::FindRowById(ids.substr(0, end)))
            chosen.push_back(row);
        ids.remove_prefix(end == std::string_view::npos ? ids.size() : end + 1);
    }
    std::string error;
    std::vector<int> numbers = rows::ParseNumberList(request.numbers, error);
    if (!error.empty())
        return Problem(error);
    // A sample comes in the order it was drawn in, as the desktop's dialog draws it.
    if (request.seed)
        numbers = rows::ShuffledNumbers(std::move(numbers), *request.seed, request.sample);
    if (chosen.empty())
        return Problem(Translated("ExportDialog", "Отметьте хотя бы одну систему"));
    // Counted after sampling, so a long list passes if its sample is small. 2500 numbers by 4
    // systems make 10000 cells and pass; 2501 by 4 make 10004 and are refused.
    const std::size_t cells = numbers.size() * chosen.size();
    if (cells > kCellLimit)
        return Problem(Filled(Translated("WebPage", "В таблице %1 клеток, а страница печатает не больше %2: "
                                                    "выберите меньше чисел или систем"),
                              {std::to_string(cells), std::to_string(kCellLimit)}));

    // In the order of chosen, which is also the order of the columns below.
    std::vector<std::string> captions;
    for (const rows::RowSpec *row : chosen)
        captions.push_back(rows::OutsideCaption(*row));
    JsonText json;
    json.beginObject().key("sections").beginArray();
    const rows::TableSheets sheets{request.worksheet, request.sheetPerSystem, request.seed};
    for (const rows::TableSection &section : rows::TableSections(numbers, sheets, captions)) {
        json.beginObject()
            .key("title")
            .value(section.title)
            .key("numbersShown")
            .value(section.numbersShown)
            .key("numeralsShown")
            .value(section.numeralsShown)
            .key("forLearner")
            .value(section.forLearner)
            .key("system");
        if (section.system)
            json.value(int(*section.system));
        else
            json.null();
        json.endObject();
    }
    json.endArray();
    json.key("learnerLine").value(rows::LearnerLine());
    json.key("numberCaption").value(rows::NumberCaption());
    json.key("numbers").beginArray();
    for (const int n : numbers)
        json.value(n);
    json.endArray().key("columns").beginArray();
    for (const rows::RowSpec *row : chosen) {
        json.beginObject().key("id").value(row->id).key("control").value(row->control);
        json.key("caption").value(rows::OutsideCaption(*row)).key("cells").beginArray();
        // The same order as in "numbers", so a cell's place in its column gives its number.
        for (const int n : numbers)
            Cell(json, *row, n);
        json.endArray().endObject();
    }
    json.endArray().endObject();
    return json.text();
}

} // namespace web
