// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility/accessible_box.h"

#include "numerals/input_rules.h"

#include "app/accessibility/accessible_text.h"
#include "app/accessibility/own_interfaces.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>

#include <string>

namespace {

// The objects BoxAccessibleFactory answers for. The set is made at first use and outlives the
// call, so the factory and the handler for destroyed boxes share one set.
OwnInterfaces<NothingToKnow> &SpinBoxes()
{
    static OwnInterfaces<NothingToKnow> boxes;
    return boxes;
}

// The number the rows are drawn for, or nothing while the text gives none.
QVariant BoxValue(const QLineEdit &box)
{
    const std::optional<int> number = numerals::DrawnNumber(box.text().toStdU16String());
    // Without a number the variant is invalid, which keeps an empty box apart from one holding 0.
    return number ? QVariant(*number) : QVariant();
}

// Reading the text comes from ShownTextInterface through shownText(); its defaults of no caret and
// no selection are overridden here, since the box has both.
class BoxAccessible final : public QAccessibleWidget,
                            public ShownTextInterface,
                            public QAccessibleEditableTextInterface,
                            public QAccessibleValueInterface
{
public:
    explicit BoxAccessible(QLineEdit *box)
        : QAccessibleWidget(box, QAccessible::SpinBox)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The result is a bare void pointer, and the bases lie at different addresses within the
        // object. Each case must therefore cast to the very interface asked for: a plain "this"
        // would be read as the wrong type.
        switch (type) {
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface *>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface *>(this);
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface *>(this);
        default:
            return QAccessibleWidget::interface_cast(type);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.selectableText = true;
        return state;
    }
    QString text(QAccessible::Text kind) const override
    {
        // The number is told as the value; the name and the other texts stay those of the widget.
        return kind == QAccessible::Value ? box()->text() : QAccessibleWidget::text(kind);
    }

    // The value.
    QVariant currentValue() const override { return BoxValue(*box()); }
    // Goes through the box's text, so the change is reported by the textChanged handler in
    // MakeBoxASpinBox, like one typed.
    void setCurrentValue(const QVariant &value) override { box()->setText(QString::number(value.toInt())); }
    QVariant maximumValue() const override { return numerals::kLargestNumber; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

    // The steps, as Up and Down in the box take them.
    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
    }
    void doAction(const QString &action) override
    {
        // A step is sent as a key press rather than computed here, so it has the same effect and
        // limits as the key. sendEvent returns after the event is handled, so the event may live
        // on the stack.
        if (action == increaseAction() || action == decreaseAction()) {
            QKeyEvent key(QEvent::KeyPress, action == increaseAction() ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(box(), &key);
            return;
        }
        QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == increaseAction())
            return {QKeySequence(Qt::Key_Up).toString(QKeySequence::NativeText)};
        if (action == decreaseAction())
            return {QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

    // The caret and the selection.
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    // The end offset is exclusive: a selection of 3 characters from position 1 gives 1 and 4. Both
    // are 0 when nothing is selected or the index is not 0.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !box()->hasSelectedText())
            return;
        *startOffset = box()->selectionStart();
        *endOffset = *startOffset + box()->selectionLength();
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    // A line edit holds a single selection, so adding one replaces the one there.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        // The interface gives two offsets, the line edit wants a start and a length: 2 and 5
        // become 2 and 3.
        box()->setSelection(startOffset, endOffset - startOffset);
    }
    // Measured from the caret, the one place the box tells.
    QRect characterRect(int offset) const override
    {
        const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QString shown = box()->displayText();
        const int at = box()->cursorPosition();
        const QFontMetrics metrics(box()->font());
        // With the caret at 2 in "12345", the character at 4 starts the width of "34" to the right
        // of the caret, and the one at 0 starts the width of "12" to the left. The caret's
        // rectangle already counts how far the box has scrolled.
        const int x = offset >= at ? caret.x() + metrics.horizontalAdvance(shown.mid(at, offset - at))
                                   : caret.x() - metrics.horizontalAdvance(shown.mid(offset, at - offset));
        // At the end of the text mid() is empty, so the rectangle has no width but keeps the
        // caret's height.
        return QRect(box()->mapToGlobal(QPoint(x, caret.y())),
                     QSize(metrics.horizontalAdvance(shown.mid(offset, 1)), caret.height()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    // The box scrolls to keep its caret in view, so moving the caret there brings the text into
    // sight.
    void scrollToSubstring(int startIndex, int) override { box()->setCursorPosition(startIndex); }

    // Editing.
    void deleteText(int startOffset, int endOffset) override
    {
        // del() removes the selected text, so the range has to be selected first.
        box()->setSelection(startOffset, endOffset - startOffset);
        box()->del();
    }
    void insertText(int offset, const QString &text) override
    {
        // Moving the caret also drops the selection, which insert() would otherwise replace.
        box()->setCursorPosition(offset);
        box()->insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // insert() puts the new text in place of the selection, so the range is selected first.
        box()->setSelection(startOffset, endOffset - startOffset);
        box()->insert(text);
    }

protected:
    QString shownText() const override { return box()->text(); }

private:
    // The cast holds because the factory makes this object just for those recorded by
    // MakeBoxASpinBox, which takes a QLineEdit.
    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }
};

// Qt asks an installed factory about objects of other kinds too; null leaves them to the other
// factories and Qt's own interfaces.
QAccessibleInterface *BoxAccessibleFactory(const QString &, QObject *object)
{
    return SpinBoxes().contains(object) ? new BoxAccessible(static_cast<QLineEdit *>(object)) : nullptr;
}

} // namespace

void MakeBoxASpinBox(QLineEdit *box)
{
    GiveOwnInterface(SpinBoxes(), &BoxAccessibleFactory, box);
    // The line edit tells of its text changing; the value is told here.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        // Spares the work of reading the number while no accessibility client is listening.
        if (!QAccessible::isActive())
            return;
        QAccessibleValueChangeEvent changed(box, BoxValue(*box));
        QAccessible::updateAccessibility(&changed);
    });
}
