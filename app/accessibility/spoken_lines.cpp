// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility/spoken_lines.h"

#include "app/accessibility/accessible_text.h"
#include "app/accessibility/own_interfaces.h"
#include "app/accessibility/widget_part.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QTimer>

namespace {

// What a line said last, and whether a call of SayNow is already queued for it.
struct SpokenLine {
    QString said;
    bool pending = false;
};

OwnInterfaces<SpokenLine> &SpokenLines()
{
    static OwnInterfaces<SpokenLine> lines;
    return lines;
}

// A visible label with no text counts as not showing, so a line that has been cleared is invisible
// to a screen reader.
bool IsShowing(const QLabel &line)
{
    return line.isVisible() && !line.text().isEmpty();
}

// The label inside the notification, an object that no widget stands for.
class LineLabel final : public WidgetPart, public ShownTextInterface
{
public:
    explicit LineLabel(QLabel *line)
        : WidgetPart(line)
    { }

    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? shownText() : QString(); }
    QRect rect() const override { return QRect(line()->mapToGlobal(QPoint(0, 0)), line()->size()); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // Follows the same rule as the notification around it, so the two never disagree on
        // whether they show.
        state.invisible = !IsShowing(*line());
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface *>(this) : nullptr;
    }

protected:
    QString shownText() const override { return line()->text(); }

private:
    QLabel *line() const { return static_cast<QLabel *>(owner()); }
};

// The notification has one child, a LineLabel made when first asked for and kept by its id in Qt's
// registry.
class LineAccessible final : public QAccessibleWidget
{
public:
    explicit LineAccessible(QLabel *line)
        : QAccessibleWidget(line, QAccessible::Notification)
    { }

    ~LineAccessible() override
    {
        // The id stays 0 if nobody asked for the label; otherwise the label has to be removed
        // here, for the registry holds it by its id alone.
        if (m_labelId)
            QAccessible::deleteAccessibleInterface(m_labelId);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index != 0)
            return nullptr;
        if (!m_labelId)
            m_labelId = QAccessible::registerAccessibleInterface(new LineLabel(line()));
        return QAccessible::accessibleInterface(m_labelId);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return m_labelId && child == QAccessible::accessibleInterface(m_labelId) ? 0 : -1;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? line()->text() : QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = !IsShowing(*line());
        return state;
    }

private:
    QLabel *line() const { return static_cast<QLabel *>(widget()); }

    // Mutable because child() is const and still makes the label on the first question.
    mutable QAccessible::Id m_labelId = 0;
};

QAccessibleInterface *LineAccessibleFactory(const QString &, QObject *object)
{
    return SpokenLines().contains(object) ? new LineAccessible(static_cast<QLabel *>(object)) : nullptr;
}

// Runs from the event loop, after SayLine queued it, and reads the text the line holds by then.
void SayNow(QLabel *line)
{
    SpokenLine &spoken = SpokenLines()[line];
    // Cleared before the early returns, or the line could never be queued again.
    spoken.pending = false;
    const QString text = line->text();
    // A line that said "A", then was cleared and set to "A" within one event, stays silent.
    if (text == spoken.said)
        return;
    // Recorded even when nothing is said. If the line is empty at one such call and holds "A" at
    // the next, "A" differs from the empty text and is said again.
    spoken.said = text;
    if (text.isEmpty() || !QAccessible::isActive())
        return;
    QAccessibleEvent shown(line, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace

void MakeLineSpoken(QLabel *line)
{
    GiveOwnInterface(SpokenLines(), &LineAccessibleFactory, line);
}

void SayLine(QLabel *line, SayAgain again)
{
    const auto spoken = SpokenLines().find(line);
    // A line not given to MakeLineSpoken, or already destroyed, is left alone.
    if (spoken == SpokenLines().end())
        return;
    // Forgets the last text, so the comparison in SayNow finds a difference. Done before the
    // pending check, so a call already queued obeys it too.
    if (again == SayAgain::Yes)
        spoken->said.clear();
    // One queued call is enough for several changes, since it reads the text when it runs.
    if (spoken->pending)
        return;
    spoken->pending = true;
    // A zero timer fires once control is back in the event loop. With the line as its context, it
    // is dropped if the line is destroyed first.
    QTimer::singleShot(0, line, [line] { SayNow(line); });
}

QLabel *MakeUnseenLine(QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setObjectName(QStringLiteral("announcement"));
    line->setGeometry(0, 0, 0, 0); // shown, so that it is said, yet it draws nothing
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->setWordWrap(true); // a long text asks for no width: it is never laid out
    MakeLineSpoken(line);
    return line;
}

// Two calls within one event say just the second text, since the first is overwritten before
// SayNow runs.
void Announce(QLabel *line, const QString &text)
{
    line->setText(text);
    SayLine(line, SayAgain::Yes);
}
