// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of a row: the row's strip is one object whose
// name is what speech says of it, its caption outside the window (spelled in
// Cyrillic, without a trailing blank), its number and the spoken form of its
// reading; its text is the reading itself with the decimal number, for
// braille and for whatever reads the text. A screen reader's review of the
// window says the names of objects whose text it finds nowhere on the
// screen, so the text tells no place on it: the review of a sheet says every
// row as its focus does, never the signs. All is taken from what the row
// shows when asked for. The caption and the value control inside the strip
// are not objects of their own.
#pragma once

#include "rows/row_table.h"

class QWidget;
class ShownReadings;

// valueControl is the row's value control; its strip, which holds it and the
// caption, becomes the row's accessible object.
void MakeRowAccessible(QWidget *valueControl, const rows::RowSpec &row, const ShownReadings &readings);
