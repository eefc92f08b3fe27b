// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of the bottom bar that a screen reader says as their text
// changes: the range message, what a numeral was read as, and what keeps rows
// from being drawn. Qt here has no announcement event, so a line is a
// notification holding one label with its text: screen readers say a
// notification, with its labels, when it starts showing, and that is told
// each time the line has something new to say.
#pragma once

class QLabel;
class QString;
class QWidget;

void MakeLineSpoken(QLabel *line);

// Whether the text the line said last is said again when the line is set to it.
enum class SayAgain { No, Yes };

// The line's text was set. It is said once the event at hand has been
// handled, so that a line cleared and set again within one refresh is said
// as the refresh leaves it; an empty line says nothing.
void SayLine(QLabel *line, SayAgain again);

// A spoken line that takes no room on the screen, for what the window tells
// a screen reader only: the sheet brought to the front, a row copied.
QLabel *MakeUnseenLine(QWidget *parent);

// Says text on the line, even when it said the same last.
void Announce(QLabel *line, const QString &text);
