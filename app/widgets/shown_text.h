// SPDX-License-Identifier: GPL-3.0-or-later
// A text someone gave (an argument, a file name, an item of a list) as a
// message repeats it: every character that acts instead of showing (control
// characters, the marks and overrides of direction, other invisible format
// characters, line and paragraph separators) written as an escape such as
// \x1b or \u202e, so that it neither acts on the terminal or the message nor
// hides.
#pragma once

#include <QString>
#include <QStringView>

inline constexpr qsizetype kShownCharacters = 40;

QString EscapedText(QStringView text);
// Escaped, and cut after kShownCharacters characters with "…"; a file name
// is shown whole, as the reader needs all of it.
QString ShownText(QStringView text);

// A long text as a view shows it: the first `most` characters, whole, and "…"
// after them, so that no view lays out tens of thousands of signs; copying
// still takes the whole text from where it comes from.
QString Shortened(const QString &text, qsizetype most);
