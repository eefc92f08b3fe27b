// SPDX-License-Identifier: GPL-3.0-or-later
// Rows as text on the clipboard: a row's reading or the usual form of its
// number, with the row's id beside it, or every row at once.
#pragma once

#include "rows/row_table.h"

#include <QString>

#include <functional>

class ShownReadings;

// The clipboard and drag format that names the row a text was copied from.
inline constexpr char kRowMimeType[] = "application/x-xantira-row";

class RowClipboard
{
public:
    explicit RowClipboard(const ShownReadings &readings)
        : m_readings(readings)
    { }

    // Told after a row's reading or usual form went onto the clipboard.
    void onCopied(std::function<void(const rows::RowSpec &)> copied) { m_copied = std::move(copied); }

    void copyRow(const rows::RowSpec &row) const;
    void copyStandardForm(const rows::RowSpec &row) const;
    // "caption<TAB>reading" for every row, a line each.
    void copyAllRows() const;

private:
    void copyRowText(const rows::RowSpec &row, const QString &text) const;

    const ShownReadings &m_readings;
    std::function<void(const rows::RowSpec &)> m_copied;
};
