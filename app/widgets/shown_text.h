// SPDX-License-Identifier: GPL-3.0-or-later
// A text someone gave as a message repeats it (numerals/given_text.h), for Qt's texts.
#pragma once

#include <QString>
#include <QStringView>

QString EscapedText(QStringView text);
// Escaped, and cut short with "…"; a file name is shown whole, as the reader
// needs all of it.
QString ShownText(QStringView text);

// A long text as a view shows it: the first `most` characters, whole, and "…"
// after them, so that no view lays out tens of thousands of signs; copying
// still takes the whole text from where it comes from.
QString Shortened(const QString &text, qsizetype most);
