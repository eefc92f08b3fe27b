// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/numeral_reader.h"

#include "app/widgets/qt_text.h"

#include "app/window/input_bar.h"
#include "app/window/row_clipboard.h"
#include "numerals/read_back.h"
#include "rows/system_captions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

// The result line is written for a failed read too, with an empty optional, while the box is only
// rewritten on success and otherwise keeps its text.
void NumeralReader::read(const QString &text, std::string_view preferredRow) const
{
    const std::u16string_view characters = View(text);
    const std::optional<numerals::ReadBack> read = numerals::ReadNumeral(characters, preferredRow);
    m_bar.showReadResult(FromUtf8(rows::ReadResultLine(read)));
    if (read)
        m_bar.writeText(QString::number(read->value));
}

QString NumeralReader::readingOf(const QString &text) const
{
    // No preferred row is given here, just as when read() is called with text alone.
    const std::optional<numerals::ReadBack> read = numerals::ReadNumeral(View(text));
    return read ? QStringLiteral("%1 (%2)").arg(read->value).arg(FromUtf8(rows::SystemsReadAs(*read))) : QString();
}

void NumeralReader::readFrom(const QMimeData &data) const
{
    // Data without this format yields an empty array, hence an empty row id, as in a plain read().
    // The array stays in a local because the view points into its bytes.
    const QByteArray row = data.data(QString::fromLatin1(kRowMimeType));
    read(data.text(), std::string_view(row.constData(), std::size_t(row.size())));
}

void NumeralReader::readClipboard() const
{
    // The clipboard may hand back no data object at all, and then nothing changes.
    if (const QMimeData *data = QGuiApplication::clipboard()->mimeData())
        readFrom(*data);
}
