// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/label_text.h"

#include "app/widgets/window_fonts.h"

#include <QCache>
#include <QLabel>

namespace {

// What a label's sizes depend on, besides the style every label shares.
struct Laid {
    QString text;
    QFont font;
    Qt::TextFormat format = Qt::AutoText;
    Qt::Alignment alignment; // with whether it wraps
    Qt::TextInteractionFlags interaction;
    QMargins margins;
    int margin = 0;
    int indent = 0;
    int frameWidth = 0;
    QSize minimum;
    QSize maximum;

    bool operator==(const Laid &) const = default;
    friend size_t qHash(const Laid &laid, size_t seed = 0)
    {
        return qHashMulti(seed, laid.text, laid.font, int(laid.format), laid.alignment.toInt(),
                          laid.interaction.toInt(), laid.margin, laid.indent, laid.frameWidth);
    }
};

struct Sized {
    Laid laid;
    int width = 0; // for a height, -1 for the hints

    bool operator==(const Sized &) const = default;
    friend size_t qHash(const Sized &sized, size_t seed = 0) { return qHashMulti(seed, sized.laid, sized.width); }
};

struct Sizes {
    QSize hint;
    QSize minimum;
    int height = 0;
};

// The sizes worked out for the texts of every label, up to about this many
// characters of text in all.
QCache<Sized, Sizes> &KnownSizes()
{
    static QCache<Sized, Sizes> known(1 << 20);
    return known;
}

// A label's sizes for its text, worked out once a run for each text and
// width, for every label alike: the layouts around a label ask for them
// many times over, a label that wraps lays its whole text out anew for each
// answer, several times for its hints, and the guide's labels show the same
// texts again whenever a system is shown again.
class WrappingLabel : public QLabel
{
public:
    using QLabel::QLabel;

    QSize sizeHint() const override { return hints().hint; }
    QSize minimumSizeHint() const override { return hints().minimum; }

    int heightForWidth(int width) const override
    {
        Sized sized{laid(), width};
        if (const Sizes *known = KnownSizes().object(sized))
            return known->height;
        const int height = QLabel::heightForWidth(width);
        const qsizetype cost = sized.laid.text.size() + 1;
        KnownSizes().insert(std::move(sized), new Sizes{{}, {}, height}, cost);
        return height;
    }

private:
    Laid laid() const
    {
        // Polishing can set the font.
        ensurePolished();
        return {text(),   font(),   textFormat(), alignment(),   textInteractionFlags(), contentsMargins(),
                margin(), indent(), frameWidth(), minimumSize(), maximumSize()};
    }

    Sizes hints() const
    {
        Sized sized{laid(), -1};
        if (const Sizes *known = KnownSizes().object(sized))
            return *known;
        const Sizes sizes{QLabel::sizeHint(), QLabel::minimumSizeHint(), 0};
        const qsizetype cost = sized.laid.text.size() + 1;
        KnownSizes().insert(std::move(sized), new Sizes(sizes), cost);
        return sizes;
    }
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
