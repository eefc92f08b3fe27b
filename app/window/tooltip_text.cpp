// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/tooltip_text.h"

#include "app/widgets/shown_text.h"

#include <QFont>
#include <QTextDocument>
#include <QtMath>

#include <algorithm>

namespace {

// The most characters of a line shown, longer than any note: a
// box of leading zeros makes the sign-by-sign line tens of thousands long.
constexpr qsizetype kLongestLine = 2000;

// Left to right whatever letter a line opens with; blanks are not collapsed.
QString Paragraphs(const QString &explanation)
{
    QString html;
    for (QStringView line : QStringView(explanation).split(u'\n')) {
        html += u"<p dir=\"ltr\" style=\"white-space:pre-wrap; margin-top:0; margin-bottom:4px\">";
        html += Shortened(line.toString(), kLongestLine).toHtmlEscaped();
        html += u"</p>";
    }
    return html;
}

// The width of the longest paragraph laid out on one line.
int UnwrappedWidth(const QString &paragraphs, const QFont &font)
{
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setHtml(paragraphs);
    return qCeil(document.idealWidth());
}

} // namespace

// A tooltip left to itself wraps rich text to a shape of its own choosing;
// a table of a fixed width keeps short explanations on their lines and
// wraps long ones at kTooltipWidth.
QString TooltipText(const QString &explanation, const QFont &font)
{
    const QString paragraphs = Paragraphs(explanation);
    const int width = std::min(kTooltipWidth, UnwrappedWidth(paragraphs, font));
    return QStringLiteral("<table width=\"%1\" cellspacing=\"0\" cellpadding=\"0\"><tr><td>").arg(width) + paragraphs
           + QStringLiteral("</td></tr></table>");
}
