// SPDX-License-Identifier: GPL-3.0-or-later
// What the program is: its version and licence, where its fonts and pictures
// come from, and where the number it opens with comes from.
#pragma once

#include <QString>

class QWidget;

// The text of the box, rich text.
QString AboutText();

void ShowAbout(QWidget *parent);
