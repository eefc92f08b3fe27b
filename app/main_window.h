// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one window. It assembles the two tab sheets of numeral rows,
// the bottom bar with the input box, the refresh cycle that brings every row
// up to date whenever the text of the box changes, and the window's actions.
#pragma once

#include "app/widgets/window_fonts.h"
#include "resources/numeral_fonts.h"
#include "rows/row_table.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>

class InputBar;
class NumeralReader;
class NumeralSheets;
class QScrollArea;
class RefreshCycle;
class RowClipboard;
class ShownReadings;
class WindowActions;

class Tquelt : public QWidget
{
    Q_OBJECT

public:
    using DateSource = std::function<QDate()>;
    using FamilySource = std::function<QStringList()>;

    // today gives the local date that the start-up steps turn into the
    // starting value; cyrillicFamilies the installed families that draw the
    // captions' letters, none when they would show as empty boxes.
    explicit Tquelt(DateSource today = &QDate::currentDate, FamilySource cyrillicFamilies = &CyrillicFamilies,
                    QWidget *parent = nullptr);
    ~Tquelt() override;

    const resources::NumeralFonts &numeralFonts() const { return m_fonts; }
    const NumeralSheets &sheets() const { return *m_sheets; }
    // A row's value control; its sheet is built first when it has not been shown yet.
    QWidget *valueControl(const rows::RowSpec &row) const;

    // Every row as text, as the rows show it, and on the clipboard.
    const ShownReadings &shownReadings() const { return *m_readings; }
    const RowClipboard &rowClipboard() const { return *m_clipboard; }

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Start-up and shut-down.
    void FormActivate();
    void FormClose();
    void schl1Click();

    void fitToScreen();
    void wireInput();
    void makeRowsReadable();
    void sheetBuilt(int tab);
    void reportMissingWindowFonts();

    DateSource m_today;
    FamilySource m_cyrillicFamilies;
    bool m_started = false;
    resources::NumeralFonts m_fonts;
    NumeralSheets *m_sheets = nullptr;
    QScrollArea *m_sheetScroller = nullptr; // only on a screen too small for the window
    InputBar *m_inputBar = nullptr;
    std::unique_ptr<ShownReadings> m_readings;
    std::unique_ptr<RowClipboard> m_clipboard;
    std::unique_ptr<NumeralReader> m_reader;
    std::unique_ptr<RefreshCycle> m_refresh;
    std::unique_ptr<WindowActions> m_actions;
};
