// SPDX-License-Identifier: GPL-3.0-or-later
// The guide's details of one system: its name and where the window shows
// it, its row drawn large for the number in the box, the reading and the
// usual written form with buttons that copy them, the number taken apart
// sign by sign, the system's history with its source and the table of its
// signs.
#pragma once

#include "rows/row_table.h"

#include <QScrollArea>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;
class RowClipboard;
class RowDrawing;
class ShownReadings;
class SignTable;

class SystemDetails : public QScrollArea
{
    Q_OBJECT

public:
    // readings and clipboard are the main window's, so the details say and
    // copy what the window's rows say.
    SystemDetails(const ShownReadings &readings, const RowClipboard &clipboard, QWidget *parent);

    // Shows row for boxNumber, the number in the box, or for the last number
    // the row drew where the box holds none that the rows draw.
    void showSystem(const rows::RowSpec &row, std::optional<int> boxNumber);

    // The system shown, nullptr before one is.
    const rows::RowSpec *row() const { return m_row; }

    // Moves the focus to the top of the details, where reading them begins.
    void focusTitle();

signals:
    // A button copied a text of the row; done says which.
    void copied(const QString &done);

protected:
    bool viewportEvent(QEvent *event) override;

private:
    void addHeading(QVBoxLayout *layout, const QString &title);
    QLabel *addSection(QVBoxLayout *layout, const QString &title, const char *name, const QString &description);
    QLabel *addTextLabel(QVBoxLayout *layout, const char *name, const QString &description);
    using CopyText = std::function<void(const rows::RowSpec &)>;
    QPushButton *addCopyButton(QVBoxLayout *layout, const QString &text, const char *name, CopyText copy,
                               const QString &done);
    void showDrawing(const rows::RowSpec &row);
    void showNumber(std::optional<int> boxNumber);
    int signRoom() const;

    const ShownReadings &m_readings;
    const RowClipboard &m_clipboard;
    const rows::RowSpec *m_row = nullptr;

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
    SignTable *m_signs = nullptr;
};
