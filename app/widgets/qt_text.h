// SPDX-License-Identifier: GPL-3.0-or-later
// Texts between Qt and the plain libraries, which speak UTF-16 views and UTF-8.
#pragma once

#include "rows/row_readings.h"

#include <QString>

#include <string_view>

// The characters of a QString, without a copy; valid while the text lives.
inline std::u16string_view View(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())};
}

inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The row's caption outside the window, in the language in use.
inline QString CaptionOf(const rows::RowSpec &row)
{
    return FromUtf8(rows::OutsideCaption(row));
}
