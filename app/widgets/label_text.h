// SPDX-License-Identifier: GPL-3.0-or-later
// Labels of the windows' texts, and texts of labels that hold numerals.
#pragma once

class QLabel;
class QString;
class QWidget;

// A label of plain text that wraps, in the family of parent's font, pixels high.
QLabel *NewTextLabel(QWidget *parent, int pixels, bool bold = false);

// A line of text a keyboard user can reach, select and copy, and a screen reader reads.
void MakeReadable(QLabel &label);

// Right-to-left signs stand in a left-to-right paragraph, as in the tooltips,
// so that a line taken apart sign by sign reads in its order.
void SetLeftToRight(QLabel &label, const QString &text);
