// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fixed geometry and colours, in logical pixels.
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

namespace app::layout {

inline constexpr QSize kClientSize(1112, 656);

// The bottom bar with the input box, its spin button and the message line.
inline constexpr int kBottomBarHeight = 41;
inline constexpr QRect kBottomBar(0, kClientSize.height() - kBottomBarHeight, kClientSize.width(), kBottomBarHeight);
inline constexpr QRect kInputLabel(24, 12, 41, 16);
inline constexpr QRect kInputBox(80, 10, 113, 22);
inline constexpr QRect kSpinButton(200, 4, 20, 32);
inline constexpr QPoint kMessageLine(248, 12);
inline constexpr QPoint kImageHolder(552, 32);
// Beside the message line: which system a read numeral was read as, and
// below it what keeps rows from being drawn.
inline constexpr QRect kReadResultLine(600, 4, 298, 16);
inline constexpr QRect kNoticeLine(600, 22, 298, 16);
// At the end of the bar: the guide to the systems, the practice and the
// menu of everything the window does.
inline constexpr QRect kGuideButton(906, 8, 84, 25);
inline constexpr QRect kPracticeButton(992, 8, 84, 25);
inline constexpr QRect kMenuButton(1078, 8, 28, 25);

// On a screen too small for the window: what the window's frame and title
// bar are allowed beside the client area, the smallest the window may be
// made, and the narrowest the lines beside the message line get as the bar
// narrows.
inline constexpr QSize kFrameAllowance(12, 44);
inline constexpr QSize kSmallestClientSize(480, 200);
inline constexpr int kNarrowestBarLine = 200;

// The tab sheets above it, each two columns of rows below an optional
// full-width row.
inline constexpr QRect kSheetArea(0, 0, kClientSize.width(), kClientSize.height() - kBottomBarHeight);
inline constexpr int kSheetHeight = 587;
inline constexpr int kRowHeight = 38;
inline constexpr int kLeftColumnWidth = 548;
inline constexpr int kRightColumnWidth = 556;
inline constexpr int kFullRowWidth = kLeftColumnWidth + kRightColumnWidth;
inline constexpr int kCaptionWidth = 120;
inline constexpr int kFullRowCaptionWidth = 124;
inline constexpr int kEmptyStripPos = 15; // below the last row of the second sheet's right column

// Pixel heights of the window's own family.
inline constexpr int kWindowFontPixels = 12;
inline constexpr int kCaptionPixels = 13;
inline constexpr int kTabPixels = 11;

// Every colour the window shows. The window looks the same under any desktop
// palette and widget style, so none of them is left to the palette.
inline constexpr QColor kRowColour(255, 255, 255); // sheets, columns, rows, the ground of the tabs
inline constexpr QColor kNumeralColour(0, 0, 0);   // value panels and the Roman numerals
inline constexpr QColor kCaptionColour(0, 0, 128);
inline constexpr QColor kTabTextColour(0, 0, 0);
inline constexpr QColor kBarColour(240, 240, 240);
inline constexpr QColor kBarTextColour(0, 0, 0); // "Число", the message line and the notice
inline constexpr QColor kInputGroundColour(255, 255, 255);
inline constexpr QColor kInputTextColour(0, 0, 0);
inline constexpr QColor kSelectionColour(48, 140, 198);
inline constexpr QColor kSelectedTextColour(255, 255, 255);
inline constexpr QColor kButtonColour(240, 240, 240); // the halves of the spin button; bevels are shaded from it
inline constexpr QColor kSpinArrowColour(0, 0, 0);

} // namespace app::layout
