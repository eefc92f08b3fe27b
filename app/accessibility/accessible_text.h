// SPDX-License-Identifier: GPL-3.0-or-later
// The text interface of an accessible object over the whole text it shows,
// which a screen reader reads whole or in pieces; an object that only shows
// it keeps the default of no caret and no selection.
#pragma once

#include <QAccessibleTextInterface>
#include <QRect>
#include <QString>

class ShownTextInterface : public QAccessibleTextInterface
{
public:
    QString text(int startOffset, int endOffset) const override
    {
        const QString whole = shownText();
        if (endOffset < 0) // to the end, as AT-SPI asks for the whole text
            endOffset = int(whole.size());
        return whole.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shownText().size()); }

    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

protected:
    virtual QString shownText() const = 0;
};
