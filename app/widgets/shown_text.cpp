// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/shown_text.h"

#include <QChar>
#include <QList>

namespace {

bool Acts(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Surrogate:
        return true;
    default:
        return false;
    }
}

QString Escape(char32_t c)
{
    if (c < 0x100)
        return QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    if (c < 0x10000)
        return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    return QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0'));
}

QString Escaped(const QList<uint> &characters)
{
    QString shown;
    for (const char32_t c : characters)
        shown += Acts(c) ? Escape(c) : QString::fromUcs4(&c, 1);
    return shown;
}

} // namespace

QString EscapedText(QStringView text)
{
    return Escaped(text.toUcs4());
}

QString ShownText(QStringView text)
{
    const QList<uint> characters = text.toUcs4();
    if (characters.size() <= kShownCharacters)
        return Escaped(characters);
    return Escaped(characters.first(kShownCharacters)) + u'…';
}

QString Shortened(const QString &text, qsizetype most)
{
    if (text.size() <= most)
        return text;
    // Not between the halves of a surrogate pair.
    const qsizetype cut = text.at(most - 1).isHighSurrogate() ? most - 1 : most;
    return text.left(cut) + u'…';
}
