// SPDX-License-Identifier: GPL-3.0-or-later
// What every window of the program does alike.
#pragma once

class QWidget;

// Esc closes the window.
void CloseOnEscape(QWidget &window);

// Shows the window, or brings it in front of the others when it is open.
void BringToFront(QWidget &window);
