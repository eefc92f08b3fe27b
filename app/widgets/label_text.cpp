// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/label_text.h"

#include "app/widgets/window_fonts.h"

#include <QHash>
#include <QLabel>

namespace {

// A label's height for a width, worked out once for each text and width. The
// layouts around a label ask for it many times over, and a label that wraps
// lays its whole text out anew for each answer, twice.
class WrappingLabel : public QLabel
{
public:
    using QLabel::QLabel;

    int heightForWidth(int width) const override
    {
        const Laid laid{text(), font(), wordWrap(), textFormat(), contentsMargins(), margin(), indent()};
        if (!(laid == m_laid)) {
            m_laid = laid;
            m_heights.clear();
        }
        auto height = m_heights.constFind(width);
        if (height == m_heights.cend())
            height = m_heights.insert(width, QLabel::heightForWidth(width));
        return *height;
    }

private:
    // What the height depends on.
    struct Laid {
        QString text;
        QFont font;
        bool wraps = false;
        Qt::TextFormat format = Qt::AutoText;
        QMargins margins;
        int margin = 0;
        int indent = 0;
        bool operator==(const Laid &) const = default;
    };
    mutable Laid m_laid;
    mutable QHash<int, int> m_heights;
};

} // namespace

QLabel *NewTextLabel(QWidget *parent, int pixels, bool bold)
{
    QLabel *label = new WrappingLabel(parent);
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
