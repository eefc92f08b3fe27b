// SPDX-License-Identifier: GPL-3.0-or-later
// A row's explanation as the rich text of its tooltip: each line its own
// left-to-right paragraph, every character kept as it is (blanks and the
// bidi isolates around right-to-left runs included), wrapped at a width the
// eye can follow.
#pragma once

#include <QString>

class QFont;

// Pixels: some 65 characters of the usual tooltip font.
inline constexpr int kTooltipWidth = 480;

QString TooltipText(const QString &explanation, const QFont &font);
