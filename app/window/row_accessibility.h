// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of a row: the row's strip is one object, with
// its caption outside the window as the name (spelled in Cyrillic, without
// a trailing blank), its reading with the decimal number as its text, lying
// over the value on the screen, and the number with the spoken form of the
// reading as its description, which screen readers say after the name; all
// taken from what the row shows when asked for. The caption and the value
// control inside the strip are not objects of their own.
#pragma once

#include "rows/row_table.h"

class QWidget;
class ShownReadings;

// valueControl is the row's value control; its strip, which holds it and the
// caption, becomes the row's accessible object.
void MakeRowAccessible(QWidget *valueControl, const rows::RowSpec &row, const ShownReadings &readings);
