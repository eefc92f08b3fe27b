// SPDX-License-Identifier: GPL-3.0-or-later
// The guide to the systems: a window of its own beside the main one, with a
// search over the systems' names and, for the system chosen, its row drawn
// large for the number in the box, the reading and the usual written form
// with buttons that copy them, the number taken apart sign by sign, the
// system's history with its source and a table of its signs and their
// values. Worked from the keyboard alone: typing goes to the search, Up and
// Down choose a system, Enter goes to the details, Esc closes.
#pragma once

#include "rows/row_table.h"

#include <QWidget>

#include <functional>
#include <vector>

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class RowClipboard;
class RowDrawing;
class ShownReadings;

class GuideWindow : public QWidget
{
    Q_OBJECT

public:
    // box is the main window's input box, whose number the guide follows;
    // readings and clipboard are the main window's, so the guide says and
    // copies what the window's rows say.
    GuideWindow(const ShownReadings &readings, const RowClipboard &clipboard, QLineEdit &box, QWidget *parent);

    // Shows the window in front, on row when one is given.
    void open(const rows::RowSpec *row = nullptr);

    // The system shown, nullptr before one is chosen.
    const rows::RowSpec *currentRow() const { return m_row; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildDetails();
    void addHeading(QVBoxLayout *layout, const QString &title);
    QLabel *addSection(QVBoxLayout *layout, const QString &title, const char *name, const QString &description);
    QLabel *addTextLabel(QVBoxLayout *layout, const char *name, const QString &description);
    using CopyText = std::function<void(const rows::RowSpec &)>;
    QPushButton *addCopyButton(QVBoxLayout *layout, const QString &text, const char *name, CopyText copy,
                               const QString &done);
    void fillList();
    void filter(const QString &query);
    void moveInList(int step);
    void choose(QListWidgetItem *item);
    void showSystem(const rows::RowSpec &row);
    void showSigns();
    void placeSigns();
    void followBox();
    void showNumber();

    const ShownReadings &m_readings;
    const RowClipboard &m_clipboard;
    QLineEdit &m_box;
    int m_boxValue = 0;
    bool m_boxDrawable = true;
    const rows::RowSpec *m_row = nullptr;

    QLineEdit *m_search = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_nothingFound = nullptr;
    QScrollArea *m_detailsArea = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_where = nullptr;
    QLabel *m_number = nullptr;
    QScrollArea *m_drawingArea = nullptr;
    RowDrawing *m_drawing = nullptr;
    QLabel *m_reading = nullptr;
    QPushButton *m_copyReading = nullptr;
    QLabel *m_standard = nullptr;
    QLabel *m_standardWhy = nullptr;
    QPushButton *m_copyStandard = nullptr;
    QLabel *m_breakdown = nullptr;
    QLabel *m_about = nullptr;
    QLabel *m_source = nullptr;
    QWidget *m_signs = nullptr;
    QGridLayout *m_signGrid = nullptr;
    std::vector<QFrame *> m_signCells;
    QLabel *m_status = nullptr;
};
