// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/label_text.h"

#include <QLabel>

void SetLeftToRight(QLabel &label, const QString &text)
{
    label.setTextFormat(Qt::RichText);
    label.setText(QStringLiteral("<p dir=\"ltr\" style=\"white-space:pre-wrap; margin:0\">") + text.toHtmlEscaped()
                  + QStringLiteral("</p>"));
}
