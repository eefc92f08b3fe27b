// SPDX-License-Identifier: GPL-3.0-or-later
// What every window of the program does alike.
#pragma once

#include <functional>

class QAction;
class QKeyEvent;
class QSize;
class QString;
class QWidget;

// An action of the window on Esc that runs close, unless a list, menu or
// popup was open when Esc was pressed: that one closes, and the window stays.
QAction *AddEscapeAction(QWidget &window, const QString &text, std::function<void()> close);

// Esc closes the window, or first the list, menu or popup open in it.
void CloseOnEscape(QWidget &window);

// Sizes a window to preferred, or smaller to fit the free area of its screen
// with its frame and title bar, and places it there, centred.
void FitIntoScreen(QWidget &window, QSize preferred);

// Shows the window, or brings it in front of the others when it is open.
void BringToFront(QWidget &window);

// Whether the key is one of the window's own shortcuts, its actions' or its
// QShortcuts'. An input field under the desktop's key bindings claims some of
// them for itself (Ctrl+E, end of line, on X11): asked first, it leaves them
// to the window.
bool IsWindowShortcut(const QWidget &window, const QKeyEvent &key);
