// SPDX-License-Identifier: GPL-3.0-or-later
// The input box as a screen reader meets it: a spin box whose value is the
// number the box holds, from 0 to 79999, whose text can be read and edited,
// and whose actions step the number as the arrow keys do. For the program it
// stays the line edit it is.
#pragma once

class QLineEdit;

void MakeBoxASpinBox(QLineEdit *box);
