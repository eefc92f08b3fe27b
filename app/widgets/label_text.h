// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of labels that hold numerals.
#pragma once

class QLabel;
class QString;

// Right-to-left signs stand in a left-to-right paragraph, as in the tooltips,
// so that a line taken apart sign by sign reads in its order.
void SetLeftToRight(QLabel &label, const QString &text);
