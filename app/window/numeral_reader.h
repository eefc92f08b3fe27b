// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a numeral of any of the window's systems back into the input box,
// from the clipboard or from text dropped on the window.
#pragma once

#include <QString>

#include <string_view>

class InputBar;
class QMimeData;

class NumeralReader
{
public:
    explicit NumeralReader(InputBar &bar)
        : m_bar(bar)
    { }

    // Writes the value into the box, as if the user had typed it, and shows
    // the systems it was read as. The systems of the row preferredRow (an
    // id), when given, are the first to read it.
    void read(const QString &text, std::string_view preferredRow = {}) const;
    // Text copied from a row is read as that row's numeral first.
    void readFrom(const QMimeData &data) const;
    void readClipboard() const;
    // What read() would make of the text: "1984 (Римские цифры)"; empty when it reads no numeral.
    QString readingOf(const QString &text) const;

private:
    InputBar &m_bar;
};
