// SPDX-License-Identifier: GPL-3.0-or-later
// Keys that bring a sheet to the front as a click on its tab does: the next
// or the previous one, going round, or a sheet by its number.
#pragma once

class QTabWidget;
class QWidget;

// Ctrl+Tab and Ctrl+Page Down, Ctrl+Shift+Tab and Ctrl+Page Up, Alt+1, Alt+2…,
// anywhere in window.
void AddSheetKeys(QWidget &window, QTabWidget &tabs);
