// SPDX-License-Identifier: GPL-3.0-or-later
// The core's C interface to the page. Texts go in through two buffers that
// the page asks to be sized first (UTF-16 for what the box holds, UTF-8 for
// everything else) and come out as UTF-8 in one output buffer, JSON where
// they have parts; every length is explicit, none is fixed.

#include "numerals/explanations.h"
#include "numerals/input_rules.h"
#include "numerals/read_back.h"
#include "numerals/row_notes.h"
#include "numerals/system_guide.h"
#include "numerals/translate.h"
#include "practice/palette.h"
#include "practice/question_cycle.h"
#include "rows/json_rows.h"
#include "rows/number_list.h"
#include "rows/practice_system.h"
#include "rows/row_readings.h"
#include "rows/system_captions.h"
#include "rows/table_plan.h"
#include "web/core/json_text.h"
#include "web/core/page_cycle.h"
#include "web/core/page_texts.h"
#include "web/core/printed_table.h"
#include "web/core/progress_text.h"
#include "web/core/translation_table.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#define XANTIRA_EXPORT(name) extern "C" __attribute__((export_name(#name)))

using rows::RowKind;
using rows::RowSpec;
using web::JsonText;

namespace {

std::u16string g_input16;
std::string g_input8;
std::string g_output;
web::PageCycle g_page;
practice::QuestionCycle g_practice;

std::u16string Input16(std::size_t units)
{
    return g_input16.substr(0, units);
}

std::string_view Input8(std::size_t bytes)
{
    return std::string_view(g_input8).substr(0, bytes);
}

void Output(std::string text)
{
    g_output = std::move(text);
}

const RowSpec *RowNamed(std::string_view control)
{
    return rows::FindRow(control);
}

std::string ReadingShown(const RowSpec &row)
{
    const std::optional<web::PageCycle::Drawn> drawn = g_page.drawnFrom(row);
    return drawn ? numerals::ReadRow(row.id, row.convert, drawn->raw, drawn->n).text : std::string();
}

const char *KindName(numerals::SystemKind kind)
{
    switch (kind) {
    case numerals::SystemKind::Historical:
        return "historical";
    case numerals::SystemKind::LivingDigits:
        return "living";
    case numerals::SystemKind::Code:
        return "code";
    case numerals::SystemKind::Invented:
        return "invented";
    }
    return "";
}

const char *ColumnName(rows::Column column)
{
    switch (column) {
    case rows::Column::FullWidth:
        return "full";
    case rows::Column::Left:
        return "left";
    case rows::Column::Right:
        return "right";
    }
    return "";
}

} // namespace

// The buffers: the page writes up to the size asked, the core reads as many
// units or bytes as each call names.
XANTIRA_EXPORT(xantira_input16) char16_t *Input16Buffer(std::size_t units)
{
    g_input16.resize(units);
    return g_input16.data();
}

XANTIRA_EXPORT(xantira_input8) char *Input8Buffer(std::size_t bytes)
{
    g_input8.resize(bytes);
    return g_input8.data();
}

XANTIRA_EXPORT(xantira_output) const char *OutputBuffer()
{
    return g_output.data();
}

XANTIRA_EXPORT(xantira_output_length) std::size_t OutputLength()
{
    return g_output.size();
}

// The English table, or none for Russian (web/core/translation_table.h).
XANTIRA_EXPORT(xantira_language) void Language(std::size_t bytes)
{
    web::UseTranslationTable(Input8(bytes));
}

// A text of a context in the language in use (the page's own labels).
XANTIRA_EXPORT(xantira_translate) void Translate(std::size_t contextBytes, std::size_t textBytes)
{
    const std::string context(Input8(contextBytes));
    const std::string text(Input8(contextBytes + textBytes).substr(contextBytes));
    Output(numerals::Translated(context.c_str(), text.c_str()));
}

// The texts only the page shows, by their keys, in the language in use.
XANTIRA_EXPORT(xantira_page_texts) void PageTexts()
{
    Output(web::PageTextsJson());
}

// Every row in the order the window shows them, with its place and font.
XANTIRA_EXPORT(xantira_layout) void Layout()
{
    JsonText json;
    json.beginArray();
    for (const RowSpec *row : rows::RowsInWindowOrder()) {
        const numerals::RowNote &note = rows::NoteOf(*row);
        json.beginObject()
            .key("id")
            .value(row->id)
            .key("control")
            .value(row->control)
            .key("caption")
            .value(rows::WindowCaption(*row))
            .key("outsideCaption")
            .value(rows::OutsideCaption(*row))
            .key("name")
            .value(numerals::NameOf(note))
            .key("kind")
            .value(row->kind == RowKind::Panel        ? "panel"
                   : row->kind == RowKind::RomanLabel ? "label"
                                                      : "picture")
            .key("system")
            .value(KindName(note.kind))
            .key("tab")
            .value(row->place.tab)
            .key("column")
            .value(ColumnName(row->place.column))
            .key("pos")
            .value(row->place.pos)
            .key("rowPanel")
            .value(row->place.rowPanel)
            .key("captionPanel")
            .value(row->place.captionPanel)
            .key("family")
            .value(row->font.family)
            .key("height")
            .value(row->font.height)
            .key("bold")
            .value(row->font.bold)
            .key("strip")
            .beginArray()
            .value(row->stripOffset.x)
            .value(row->stripOffset.y)
            .endArray()
            .endObject();
    }
    json.endArray();
    Output(json.text());
}

XANTIRA_EXPORT(xantira_start) void Start(int days)
{
    g_page.start(days);
}

XANTIRA_EXPORT(xantira_type) void Type(std::size_t units)
{
    g_page.type(Input16(units));
}

XANTIRA_EXPORT(xantira_step) void Step(int by)
{
    g_page.step(by);
}

XANTIRA_EXPORT(xantira_undo) void Undo()
{
    g_page.undo();
}

XANTIRA_EXPORT(xantira_show_tab) void ShowTab(int tab)
{
    if (tab == 1 || tab == 2)
        g_page.showTab(tab);
}

// 0 for a control that is not a picture row.
XANTIRA_EXPORT(xantira_repaint) int Repaint(std::size_t bytes)
{
    const RowSpec *row = RowNamed(Input8(bytes));
    if (!row || row->kind != RowKind::PaintBox)
        return 0;
    g_page.repaint(*row);
    return 1;
}

// The window's state as the desktop's probe prints it, with each row's
// reading and number beside: codes is how many codes of each text row to give, 0 for all.
XANTIRA_EXPORT(xantira_state) void State(std::size_t codes)
{
    JsonText json;
    json.beginObject().key("ze1").value(std::u16string_view(g_page.box()));
    const RowSpec *roman = rows::FindRowById("roman");
    json.key("l2").value(std::u16string_view(g_page.rowText(*roman)));
    json.key("l3").value(g_page.message());
    json.key("refused");
    if (const std::optional<std::u16string> refused = g_page.refused())
        json.value(std::u16string_view(*refused));
    else
        json.null();
    json.key("tab").value(g_page.tab());
    json.key("rows").beginObject();
    for (const RowSpec &row : rows::Rows()) {
        if (row.kind == RowKind::Panel) {
            json.key(row.control);
            web::CodesOf(json, g_page.rowText(row, codes == 0 ? std::u16string::npos : codes));
        }
    }
    json.endObject().key("pictures").beginObject();
    for (const RowSpec &row : rows::Rows()) {
        if (row.kind == RowKind::PaintBox) {
            json.key(row.control);
            web::ImagesOf(json, g_page.shownImages(row));
        }
    }
    json.endObject().key("readings").beginObject();
    for (const RowSpec &row : rows::Rows())
        json.key(row.control).value(ReadingShown(row));
    json.endObject().key("numbers").beginObject();
    for (const RowSpec &row : rows::Rows()) {
        json.key(row.control);
        if (const std::optional<web::PageCycle::Drawn> drawn = g_page.drawnFrom(row))
            json.value(drawn->n);
        else
            json.null();
    }
    json.endObject().endObject();
    Output(json.text());
}

// What a row tells beside its signs: its reading, usual form, explanation
// and number, as the row now shows them.
XANTIRA_EXPORT(xantira_row) int Row(std::size_t bytes)
{
    const RowSpec *row = RowNamed(Input8(bytes));
    if (!row)
        return 0;
    const std::optional<web::PageCycle::Drawn> drawn = g_page.drawnFrom(*row);
    const numerals::RowNote &note = rows::NoteOf(*row);
    const std::string reading = ReadingShown(*row);
    JsonText json;
    json.beginObject().key("reading").value(reading);
    json.key("standard").value(drawn ? rows::StandardFormBeside(*row, reading, drawn->n) : std::string());
    json.key("explanation")
        .value(drawn ? rows::ExplanationOf(*row, drawn->raw, drawn->n)
                     : numerals::NameOf(note) + '\n' + numerals::AboutOf(note));
    json.key("breakdown").value(drawn ? numerals::BreakdownLine(row->id, row->convert, drawn->raw, drawn->n) : "");
    if (drawn)
        json.key("number").value(drawn->n);
    else
        json.key("number").null();
    json.endObject();
    Output(json.text());
    return 1;
}

// "caption<TAB>reading" for every row, as the window copies them all.
XANTIRA_EXPORT(xantira_copy_all) void CopyAll()
{
    std::string text;
    for (const RowSpec *row : rows::RowsInWindowOrder())
        text += rows::OutsideCaption(*row) + '\t' + ReadingShown(*row) + '\n';
    Output(std::move(text));
}

// Reads a numeral back (UTF-16 text, the row it was copied from in UTF-8):
// the number goes into the box, the result line says in which systems.
XANTIRA_EXPORT(xantira_read_back) int ReadBack(std::size_t units, std::size_t rowBytes)
{
    const std::optional<numerals::ReadBack> read = numerals::ReadNumeral(Input16(units), Input8(rowBytes));
    Output(rows::ReadResultLine(read));
    if (!read)
        return 0;
    g_page.type(numerals::DecimalText(read->value));
    return 1;
}

// The JSON line of `xantira --print TEXT --json` for a text that draws.
XANTIRA_EXPORT(xantira_print_json) int PrintJson(std::size_t units)
{
    const std::u16string raw = Input16(units);
    const numerals::InputVerdict verdict = numerals::CheckTextInput(numerals::BoxText(raw));
    if (verdict.action != numerals::InputAction::Draw)
        return 0;
    std::string line;
    rows::AppendJsonNumber(line, web::Utf8Of(raw), raw, verdict.value);
    Output(std::move(line));
    return 1;
}

// A table of numbers to print: the row ids apart by commas, the numbers as
// the dialog takes them (UTF-16), 0 for a table, 1 for a worksheet to write
// the numerals in, 2 for one to read them, and whether it has a sheet per
// system; seed, from 0, draws the numbers in its order, and then sample, when
// more than 0, keeps only so many of them; a seed below 0 keeps the list's order.
XANTIRA_EXPORT(xantira_table)
void Table(std::size_t bytes, std::size_t units, int worksheet, int sheetPerSystem, int sample, int seed)
{
    const std::u16string numbers = Input16(units);
    web::PrintedTableRequest request;
    request.ids = Input8(bytes);
    request.numbers = numbers;
    if (seed >= 0)
        request.seed = std::uint32_t(seed);
    if (sample > 0)
        request.sample = std::size_t(sample);
    if (worksheet == 1)
        request.worksheet = rows::BlankSide::Numerals;
    else if (worksheet == 2)
        request.worksheet = rows::BlankSide::Numbers;
    request.sheetPerSystem = sheetPerSystem != 0;
    Output(web::PrintedTableJson(request));
}

// The largest seed of a shuffle, also the largest sample, as the desktop's dialog takes them.
XANTIRA_EXPORT(xantira_largest_seed) int LargestSeed()
{
    return rows::kLargestSeed;
}

// The number the box's text draws, or 0 where it draws none: a new table starts there.
XANTIRA_EXPORT(xantira_drawn_number) int DrawnNumber()
{
    return numerals::DrawnNumber(g_page.box()).value_or(0);
}

// The systems a first table has checked.
XANTIRA_EXPORT(xantira_first_table_choice) void FirstTableChoice()
{
    JsonText json;
    json.beginArray();
    for (const std::string_view id : rows::kFirstTableChoice)
        json.value(id);
    json.endArray();
    Output(json.text());
}

// The guide: the rows whose names hold every word of the query.
XANTIRA_EXPORT(xantira_guide_find) void GuideFind(std::size_t bytes)
{
    static std::vector<std::string> captions;
    std::vector<numerals::GuideEntry> entries;
    captions.clear();
    for (const RowSpec *row : rows::RowsInWindowOrder())
        captions.push_back(rows::WindowCaption(*row));
    std::size_t i = 0;
    for (const RowSpec *row : rows::RowsInWindowOrder())
        entries.push_back({row->id, captions[i++]});
    JsonText json;
    json.beginArray();
    for (const numerals::GuideEntry &entry : numerals::FindSystems(Input8(bytes), entries))
        json.value(entry.id);
    json.endArray();
    Output(json.text());
}

// The guide's details of a row's system and its table of signs, each sign
// with its value, its codes in the row's font and its reading.
XANTIRA_EXPORT(xantira_guide_details) int GuideDetails(std::size_t bytes)
{
    const RowSpec *row = rows::FindRowById(Input8(bytes));
    if (!row)
        return 0;
    const numerals::RowNote &note = rows::NoteOf(*row);
    JsonText json;
    json.beginObject()
        .key("id")
        .value(row->id)
        .key("control")
        .value(row->control)
        .key("name")
        .value(numerals::NameOf(note))
        .key("english")
        .value(numerals::EnglishName(row->id))
        .key("kind")
        .value(KindName(note.kind))
        .key("about")
        .value(numerals::AboutOf(note))
        .key("source")
        .value(numerals::SourceOf(note));
    json.key("signs").beginArray();
    // Each sign alone, as the desktop guide draws it: for its value where
    // that is the sign alone, else from the font's codes or the sign's images;
    // neither where the row cannot draw it, and the page writes its text.
    for (const numerals::GuideSign &sign : numerals::SignsOfSystem(row->id, row->convert)) {
        json.beginObject().key("value").value(sign.value);
        json.key("reading").value(sign.text);
        json.key("codes");
        if (sign.drawnAlone && row->convert)
            web::CodesOf(json, row->convert(numerals::BoxText(numerals::DecimalText(sign.value))));
        else
            web::CodesOf(json, sign.codes);
        json.key("images");
        const rows::Composer compose = sign.drawnAlone ? row->compose : row->composeSign;
        web::ImagesOf(json, compose ? std::optional(compose(sign.value)) : std::nullopt);
        json.endObject();
    }
    json.endArray().endObject();
    Output(json.text());
    return 1;
}

namespace {

void ProgressOf(JsonText &json)
{
    json.key("progress").beginObject();
    for (const auto &[pair, record] : g_practice.progress()) {
        json.key(pair.system + (pair.direction == practice::Direction::Read ? "/read" : "/write"))
            .beginArray()
            .value(record.box)
            .value(record.right)
            .value(record.wrong)
            .endArray();
    }
    json.endObject();
}

void PracticeState()
{
    JsonText json;
    json.beginObject();
    const std::optional<practice::Question> &question = g_practice.question();
    if (!question) {
        json.key("system").null().key("question").null().key("judged").null();
        ProgressOf(json);
        json.endObject();
        Output(json.text());
        return;
    }
    const bool reading = question->direction == practice::Direction::Read;
    const RowSpec *row = rows::FindRowById(question->system.id);
    json.key("system").value(question->system.id);
    json.key("control").value(row->control);
    json.key("direction").value(reading ? "read" : "write");
    json.key("number").value(question->number);
    json.key("question");
    if (reading)
        json.value(practice::NumeralText(question->system, question->number));
    else
        json.value(question->number);
    const std::string decimal = std::to_string(question->number);
    const std::u16string raw(decimal.begin(), decimal.end());
    json.key("codes");
    web::CodesOf(json, row->convert ? row->convert(numerals::BoxText(raw)) : numerals::GlyphText());
    json.key("images");
    web::ImagesOf(json, row->compose ? std::optional(row->compose(question->number)) : std::nullopt);
    const std::optional<practice::Judgement> &judgement = g_practice.judgement();
    json.key("judged");
    if (judgement)
        json.value(judgement->right ? "right" : "wrong");
    else
        json.null();
    if (judgement) {
        json.key("expected");
        if (reading)
            json.value(question->number);
        else
            json.value(judgement->expected);
        json.key("usualForm").value(judgement->usualForm);
    }
    json.key("palette").beginArray();
    if (!reading) {
        for (const practice::PaletteSign &sign : practice::PaletteOf(question->system, g_practice.choice().range).signs)
            json.value(sign.text);
    }
    json.endArray();
    ProgressOf(json);
    json.endObject();
    Output(json.text());
}

} // namespace

// Starts a practice: the row ids apart by commas (none: no question is
// asked), the range, the directions ("read", "write" or "both") and the
// seed. 0 for a choice that is not one.
XANTIRA_EXPORT(xantira_practice_start)
int PracticeStart(std::size_t bytes, int range, int directions, std::uint32_t seed)
{
    practice::Choice choice;
    std::string_view ids = Input8(bytes);
    while (!ids.empty()) {
        const std::size_t end = ids.find(',');
        const RowSpec *row = rows::FindRowById(ids.substr(0, end));
        if (!row)
            return 0;
        choice.systems.push_back(rows::PracticeSystemOf(*row));
        ids.remove_prefix(end == std::string_view::npos ? ids.size() : end + 1);
    }
    if (range < 1 || range > numerals::kLargestNumber || directions < 1 || directions > 3)
        return 0;
    choice.range = range;
    choice.directions.clear();
    if (directions & 1)
        choice.directions.push_back(practice::Direction::Read);
    if (directions & 2)
        choice.directions.push_back(practice::Direction::Write);
    g_practice.start(choice, seed);
    PracticeState();
    return 1;
}

XANTIRA_EXPORT(xantira_practice_answer) void PracticeAnswer(std::size_t bytes)
{
    g_practice.answer(Input8(bytes));
    PracticeState();
}

XANTIRA_EXPORT(xantira_practice_next) void PracticeNext()
{
    g_practice.next();
    // The page shows no score: a session that ends goes straight on to the next.
    if (g_practice.atScore())
        g_practice.nextSession();
    PracticeState();
}

// The boxes as the page stores them; loading a text that is not theirs gives 0 and empty boxes.
XANTIRA_EXPORT(xantira_practice_load) int PracticeLoad(std::size_t bytes)
{
    const std::optional<practice::Progress> loaded = web::ProgressFromText(Input8(bytes));
    g_practice.setProgress(loaded.value_or(practice::Progress()));
    return loaded ? 1 : 0;
}

XANTIRA_EXPORT(xantira_practice_progress) void PracticeProgress()
{
    Output(web::ProgressText(g_practice.progress()));
}

XANTIRA_EXPORT(xantira_practice_reset) void PracticeReset()
{
    g_practice.setProgress({});
}
