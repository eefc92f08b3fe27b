// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's actions, with their keys, and what they open: Esc
// closes; every row is copied and a numeral read back from the clipboard;
// the sheets are printed and saved, and a table made for a range; the guide
// and the practice open, on a row from that row's menu; the language is
// chosen and the About box shown. The menu at the end of the bottom bar
// (F10) holds them all, with their keys.
#pragma once

#include <QObject>

#include <memory>

class GuideWindow;
class InputBar;
class NumeralReader;
class NumeralSheets;
class PracticeWindow;
class QAction;
class QKeySequence;
class QMenu;
class QWidget;
class RowClipboard;
class RowMenu;
class ShownReadings;

class WindowActions : public QObject
{
    Q_OBJECT

public:
    // Adds the actions to window, whose dialogs and windows they open.
    WindowActions(QWidget &window, NumeralSheets &sheets, InputBar &inputBar, const ShownReadings &readings,
                  const RowClipboard &clipboard, const NumeralReader &reader);
    ~WindowActions() override;

    // The menu of every action, as the bar's button opens it.
    QMenu *windowMenu() const { return m_menu; }

signals:
    // M2 ("Ende", Esc) was chosen.
    void closeChosen();

private:
    QList<QAction *> addExportActions();
    QAction *addGuideActions();
    QAction *addPracticeActions();
    QMenu *languageMenu();
    void addWindowMenu(const QList<QList<QAction *>> &groups);
    void popupWindowMenu();
    QAction *addWindowAction(const QString &text, const char *name, const QKeySequence &shortcut);

    QWidget &m_window;
    NumeralSheets &m_sheets;
    InputBar &m_inputBar;
    const ShownReadings &m_readings;
    const RowClipboard &m_clipboard;
    const NumeralReader &m_reader;
    std::unique_ptr<RowMenu> m_rowMenu;
    QMenu *m_menu = nullptr;
    GuideWindow *m_guide = nullptr;
    PracticeWindow *m_practice = nullptr; // made when first opened
};
