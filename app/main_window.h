// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one window. It assembles the two tab sheets of numeral rows
// and the bottom bar with the input box, and runs the refresh cycle that
// brings every row up to date whenever the text of the box changes.
#pragma once

#include "app/widgets/window_fonts.h"
#include "resources/numeral_fonts.h"
#include "rows/row_table.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>

class GuideWindow;
class InputBar;
class NumeralReader;
class NumeralSheets;
class PracticeWindow;
class QAction;
class QScrollArea;
class RowClipboard;
class RowMenu;
class ShownReadings;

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

    // Start-up and shut-down.
    void FormActivate();
    void FormClose();

    // The input box and its spin button.
    void ze1Change();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void schl1Click();

    // Every row as text, as the rows show it, and on the clipboard.
    const ShownReadings &shownReadings() const { return *m_readings; }
    const RowClipboard &rowClipboard() const { return *m_clipboard; }

    // The refresh cycle: the picture rows drawn ahead of the text, then the text rows.
    void RefreshAll();
    void PaintBox11Paint();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void fitToScreen();
    void wireInput();
    void addWindowActions();
    QList<QAction *> addExportActions();
    void addGuideActions();
    void addPracticeActions();
    void makeRowsReadable();
    void sheetBuilt(int tab);
    void paintRow(const rows::RowSpec &row);
    void paintPictureRow(const rows::RowSpec &row);
    void drawPicture(const rows::RowSpec &row, int n);
    void stepBy(int step);
    void showRangeMessage();
    void reportMissingWindowFonts();
    QAction *addWindowAction(const QString &text, const char *name, const QKeySequence &shortcut);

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
    std::unique_ptr<RowMenu> m_rowMenu;
    GuideWindow *m_guide = nullptr;
    PracticeWindow *m_practice = nullptr; // made when first opened
};
