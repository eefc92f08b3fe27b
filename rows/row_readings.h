// SPDX-License-Identifier: GPL-3.0-or-later
// The rows as text a person can use: each row's reading and explanation,
// and the text of every row at once, in the order the window shows them.
// Plain C++ over the row table, shared by the window and the command line.
#pragma once

#include "numerals/readings.h"
#include "numerals/row_notes.h"
#include "rows/row_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace rows {

// What the row shows once a refresh has run on the accepted text of the
// box, whose value n lies in 0..79999; a caller that reads every row takes
// the box's text once. The picture rows that are painted ahead of the text
// refresh draw nothing for a text of 7 or more characters, so they read as
// empty then.
numerals::Reading ReadingOf(const RowSpec &row, const numerals::BoxText &box, int n);

// The row's tooltip text: the system's name, a word on its history and the
// reading taken apart sign by sign, lines separated by '\n'.
std::string ExplanationOf(const RowSpec &row, std::u16string_view raw, int n);

// Every row in the order the window shows them: the first tab sheet, then
// the second; within a sheet its full-width row, then the left column from
// the top, then the right column from the top.
const std::vector<const RowSpec *> &RowsInWindowOrder();

// One line per row in that order, "caption<TAB>reading\n", with the caption
// as it stands outside the window.
std::string CopyAllText(std::u16string_view raw, int n);

// A caption for the ear: Latin letters that stand for their Cyrillic
// look-alikes inside a Russian word are spelled in Cyrillic ("Aрабский");
// Latin words ("цифры Gorwelion") stay as they are.
std::string CyrillicCaption(std::string_view caption);

// The row's system described: its kind, names, history and source.
const numerals::RowNote &NoteOf(const RowSpec &row);

// The row's caption as the window shows it, in the language in use.
std::string WindowCaption(const RowSpec &row);

// The row's caption wherever it leaves the window (the command line, the
// clipboard, screen readers, the guide, the practice, the exports, the names
// of systems read back): the row's name where its caption is not the word
// for its system ("Аттические" for the window's "Чердак"), otherwise the
// caption spelled in Cyrillic as above and without the blank that spaces
// some captions from their row, so that it can be searched for as a Russian
// reader types it; in English the English of either, without that blank.
const std::string &OutsideCaption(const RowSpec &row);

// The conventional Unicode form of n in the row's system (numerals/standard_forms.h)
// where it says something the reading does not (the 〇 of Japanese where the
// row shows nothing for zero): empty where the system has no such form or the
// form is the reading itself.
std::string StandardFormBeside(const RowSpec &row, std::string_view reading, int n);

} // namespace rows
