// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/row_focus.h"

#include "app/widgets/window_layout.h"
#include "rows/row_readings.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTabWidget>

#include <algorithm>

namespace {

// Drawn on top of the focused strip: a frame two pixels wide along its edge,
// the inside left to the row.
class FocusFrame final : public QWidget
{
public:
    // The frame lies over the strip, so the mouse must pass through it to what is beneath, and it
    // must not take the focus from the strip it marks.
    FocusFrame()
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QPen pen(app::layout::kSelectionColour, 2);
        // A mitred join keeps the corners square; the pen's default bevel would cut them off.
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        // A pen two pixels wide reaches one pixel to either side of its path, so the path is moved
        // in by one to keep the stroke inside the widget. For a strip of 200 by 30 it runs from
        // (1, 1) to (199, 29).
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

int ScreenOrder(const rows::RowSpec &row)
{
    const auto &ordered = rows::RowsInWindowOrder();
    // Rows are compared by address, so row must be the table's own entry and not a copy. One that
    // is not found gets the list's size and sorts last.
    return int(std::ranges::find(ordered, &row) - ordered.begin());
}

} // namespace

// One event filter serves all the strips: key presses become focus moves or signals, and focus
// changes move the frame and set m_hiddenWithSheet, which sheetChanged reads to decide whether the
// new sheet takes the focus.
RowFocus::RowFocus(QTabWidget &tabs)
    : QObject(&tabs)
    , m_tabs(tabs)
{
    connect(&m_tabs, &QTabWidget::currentChanged, this, &RowFocus::sheetChanged);
}

void RowFocus::addStrip(QWidget *strip, const rows::RowSpec &row)
{
    // Reached by these keys, never by a click: a click leaves the focus, and the window's pixels, as they are.
    strip->setFocusPolicy(Qt::TabFocus);
    strip->installEventFilter(this);
    m_rows.insert(strip, &row);
    // Removes the entry with the strip, so m_rows holds no dangling pointers. The pointer serves
    // only as a key here, as the widget part is already gone when destroyed is emitted.
    connect(strip, &QObject::destroyed, this, [this, strip] { m_rows.remove(strip); });
}

QList<QWidget *> RowFocus::stripsInFront() const
{
    QList<QWidget *> strips;
    QWidget *sheet = m_tabs.currentWidget();
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        auto *strip = static_cast<QWidget *>(it.key());
        if (sheet && sheet->isAncestorOf(strip))
            strips.append(strip);
    }
    // The hash has no useful order, so the strips are sorted by their rows' places in the window.
    std::ranges::sort(strips, {}, [this](QWidget *strip) { return ScreenOrder(*m_rows.value(strip)); });
    return strips;
}

void RowFocus::enter(End end)
{
    const QList<QWidget *> strips = stripsInFront();
    if (!strips.isEmpty())
        focus(end == End::First ? strips.first() : strips.last());
}

void RowFocus::focus(QWidget *strip)
{
    strip->setFocus(Qt::OtherFocusReason);
}

void RowFocus::sheetChanged()
{
    // Hiding the sheet may have passed the focus on to any row of the other.
    const bool inRows = m_hiddenWithSheet || m_rows.contains(QApplication::focusWidget());
    if (!inRows)
        return;
    // Cleared once used, or a later change of sheet would pull the focus into the rows from
    // elsewhere.
    m_hiddenWithSheet = false;
    // Once the sheet has been built and shown.
    QMetaObject::invokeMethod(
        this, [this] { enter(End::First); }, Qt::QueuedConnection);
}

// Chooses the keys a row takes for itself. handleKey treats whatever it has no case for as a wish
// to leave the rows, so a key added here needs its own case there.
bool RowFocus::isRowKey(const QKeyEvent &key) const
{
    // Keys of the numeric keypad carry a modifier of their own, which must not make them differ
    // from the plain ones.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Escape:
    case Qt::Key_Menu:
        return modifiers == Qt::NoModifier;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier;
    case Qt::Key_F10:
        return modifiers == Qt::ShiftModifier;
    case Qt::Key_C:
        return modifiers == Qt::ControlModifier;
    default:
        return false;
    }
}

// The strip must be registered and belong to the sheet in front, since its index in that sheet's
// list is the starting point of each move. The arrows stop at the ends and do not go round.
void RowFocus::handleKey(QWidget *strip, const QKeyEvent &key)
{
    const rows::RowSpec &row = *m_rows.value(strip);
    const QList<QWidget *> strips = stripsInFront();
    const qsizetype at = strips.indexOf(strip);
    const auto column = [&](qsizetype i) { return m_rows.value(strips.at(i))->place.column; };
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        if (at > 0)
            focus(strips.at(at - 1));
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        if (at + 1 < strips.size())
            focus(strips.at(at + 1));
        break;
    case Qt::Key_Home:
        focus(strips.first());
        break;
    case Qt::Key_End:
        focus(strips.last());
        break;
    // Goes on while the row reached is still in the starting column. With columns A A B B, index 0
    // leads to 2, the top of B; from 2 there is no further column and the walk ends on the last
    // row, 3.
    case Qt::Key_PageDown: {
        qsizetype next = at;
        while (next + 1 < strips.size() && column(next) == row.place.column)
            ++next;
        focus(strips.at(next));
        break;
    }
    case Qt::Key_PageUp: {
        // The top of this column, or from there the top of the one before.
        qsizetype top = at;
        // With columns A A B B, index 3 goes to 2, the top of B. From 2 this loop does not move,
        // so the one below goes on to 0, the top of A.
        while (top > 0 && column(top - 1) == row.place.column)
            --top;
        if (top == at && top > 0) {
            const rows::Column before = column(top - 1);
            while (top > 0 && column(top - 1) == before)
                --top;
        }
        focus(strips.at(top));
        break;
    }
    case Qt::Key_Menu:
    case Qt::Key_F10:
        openMenu(strip);
        break;
    case Qt::Key_C:
        emit copyRequested(row);
        break;
    default: // Esc, Tab and Shift+Tab
        emit leaveRequested();
        break;
    }
}

void RowFocus::openMenu(QWidget *strip)
{
    // The menu must be open, but not block, when the signal returns: the lines below look for it
    // at once to send it the Down key.
    emit menuRequested(*m_rows.value(strip), strip->mapToGlobal(strip->rect().center()));
    // A menu opened by a key starts on its first entry, which a screen reader then says.
    if (QWidget *menu = QApplication::activePopupWidget()) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &down);
    }
}

bool RowFocus::eventFilter(QObject *watched, QEvent *event)
{
    auto *strip = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::ShortcutOverride: // the row's keys before the window's: Esc closes the window elsewhere
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!isRowKey(*key))
            return false;
        // Qt sends ShortcutOverride before the KeyPress of the same stroke. Accepting it keeps the
        // stroke from firing a shortcut; acting on it as well would move the focus twice.
        if (event->type() == QEvent::KeyPress)
            handleKey(strip, *key);
        event->accept();
        return true;
    }
    case QEvent::ContextMenu: // the Menu key where the platform sends it as a request for the menu
        // A request made with the mouse goes on to other handlers; only the keyboard's opens the
        // menu at the row's middle.
        if (static_cast<QContextMenuEvent *>(event)->reason() != QContextMenuEvent::Keyboard)
            return false;
        openMenu(strip);
        return true;
    case QEvent::FocusIn:
        m_hiddenWithSheet = false;
        // One frame moves from strip to strip. If it is deleted with the strip holding it, the
        // QPointer turns null and the next focus makes a new one.
        if (!m_frame)
            m_frame = new FocusFrame;
        // Setting a parent hides a widget, so show() has to come after it.
        m_frame->setParent(strip);
        m_frame->setGeometry(strip->rect());
        m_frame->show();
        m_frame->raise();
        break;
    case QEvent::FocusOut:
        // The strip counts as hidden when it or a parent below the window is, as happens when its
        // sheet goes to the back. When the focus merely moves elsewhere the strip is still
        // visible, and the flag becomes false.
        m_hiddenWithSheet = !strip->isVisibleTo(strip->window());
        if (m_frame)
            m_frame->hide();
        break;
    default:
        break;
    }
    return false;
}

namespace {

// A child of the widget it watches, so it needs no other owner. Its callbacks live as long as the
// widget, and what they capture must too.
class TabKeys final : public QObject
{
public:
    TabKeys(QWidget &widget, std::function<void()> tab, std::function<void()> backtab)
        : QObject(&widget)
        , m_tab(std::move(tab))
        , m_backtab(std::move(backtab))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        // Shift+Tab may arrive as Backtab or as Tab with Shift, and both forms are taken. Ctrl+Tab
        // matches neither and passes on.
        if (key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier)
            m_tab();
        else if (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier))
            m_backtab();
        else
            return false;
        return true;
    }

private:
    std::function<void()> m_tab;
    std::function<void()> m_backtab;
};

} // namespace

void OnTabKeys(QWidget &widget, std::function<void()> tab, std::function<void()> backtab)
{
    new TabKeys(widget, std::move(tab), std::move(backtab));
}
