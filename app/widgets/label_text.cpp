// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/label_text.h"

#include "app/widgets/window_fonts.h"

#include <QLabel>

QLabel *NewTextLabel(QWidget *parent, int pixels, bool bold)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(WindowFont(*parent, pixels, bold));
    return label;
}

void MakeReadable(QLabel &label)
{
    label.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label.setFocusPolicy(Qt::StrongFocus);
}

void SetLeftToRight(QLabel &label, const QString &text)
{
    label.setTextFormat(Qt::RichText);
    label.setText(QStringLiteral("<p dir=\"ltr\" style=\"white-space:pre-wrap; margin:0\">") + text.toHtmlEscaped()
                  + QStringLiteral("</p>"));
}
