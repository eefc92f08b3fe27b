// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds around the rows: the window, a plain widget,
// is a frame named by its title, and the tabs of the sheets are page tabs of
// which the one in front is selected but never focused, for the focus stays
// in the input box. A sheet brought to the front is a new object to a screen
// reader, which asks it afresh what it is.
#pragma once

class QTabWidget;
class QWidget;

void MakeWindowAccessible(QWidget *window, QTabWidget &sheets);

// A window of the program beside the main one, a plain widget too, is a
// frame named by its title, as the main window.
void MakeFrameAccessible(QWidget *window);
