// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/shown_text.h"

#include "numerals/given_text.h"

#include <string_view>

namespace {

// The view borrows the text's memory, so it must not outlive it. A QStringView need not end in a
// null, hence the explicit length.
std::u16string_view Units(QStringView text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())};
}

} // namespace

QString EscapedText(QStringView text)
{
    return QString::fromStdString(numerals::EscapedText(Units(text)));
}

QString ShownText(QStringView text)
{
    return QString::fromStdString(numerals::ShownText(Units(text)));
}

QString Shortened(const QString &text, qsizetype most)
{
    // A text that is cut needs most to be at least 1, since the unit at most - 1 is read. With
    // most 5 and a high surrogate at index 4, 4 units and the ellipsis remain.
    if (text.size() <= most)
        return text;
    // Not between the halves of a surrogate pair.
    const qsizetype cut = text.at(most - 1).isHighSurrogate() ? most - 1 : most;
    return text.left(cut) + u'…';
}
