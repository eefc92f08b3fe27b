// What a screen reader hears of a row: its caption as the name (spelled in
// Cyrillic where the caption has a Latin look-alike), its reading as the
// value, and the reading with the decimal number as the description, taken
// from what the row shows when they are asked for.
#pragma once

#include "app/row_table.h"

class QWidget;
class ShownReadings;

void MakeRowAccessible(QWidget *valueControl, const app::RowSpec &row, const ShownReadings &readings);
