// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_actions.h"

#include "app/export/export_dialog.h"
#include "app/export/sheet_export.h"
#include "app/guide/guide_window.h"
#include "app/practice/practice_window.h"
#include "app/widgets/qt_text.h"
#include "app/window/input_bar.h"
#include "app/window/numeral_reader.h"
#include "app/window/numeral_sheets.h"
#include "app/window/row_clipboard.h"
#include "app/window/row_menu.h"
#include "numerals/input_rules.h"

#include <QAction>
#include <QPushButton>

using rows::RowSpec;

// Copying every row and reading a numeral back have their keys and sit in
// the sheets' context menu with printing and export. A row's menu opens the
// guide and the practice on it.
WindowActions::WindowActions(QWidget &window, NumeralSheets &sheets, InputBar &inputBar, const ShownReadings &readings,
                             const RowClipboard &clipboard, const NumeralReader &reader)
    : m_window(window)
    , m_sheets(sheets)
    , m_inputBar(inputBar)
    , m_readings(readings)
    , m_clipboard(clipboard)
    , m_reader(reader)
{
    QAction *close = addWindowAction(QStringLiteral("Ende"), "M2", QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &WindowActions::closeChosen);
    QAction *copyAll = addWindowAction(tr("Копировать всё"), "copyAll", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(copyAll, &QAction::triggered, this, [this] { m_clipboard.copyAllRows(); });
    QAction *readClipboard = addWindowAction(tr("Прочитать число из буфера"), "readClipboard",
                                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    connect(readClipboard, &QAction::triggered, this, [this] { m_reader.readClipboard(); });
    m_sheets.setContextMenuPolicy(Qt::ActionsContextMenu);
    m_sheets.addActions({copyAll, readClipboard});
    m_sheets.addActions(addExportActions());
    m_rowMenu = std::make_unique<RowMenu>(m_window, m_readings, m_clipboard, copyAll, readClipboard);
    connect(&m_sheets, &NumeralSheets::rowMenuRequested, this,
            [this](const RowSpec &row, QPoint globalPos) { m_rowMenu->popup(row, globalPos); });
    addGuideActions();
    addPracticeActions();
}

WindowActions::~WindowActions() = default;

// Printing and saving the sheets, and the dialog of a table or worksheet for a range.
QList<QAction *> WindowActions::addExportActions()
{
    QAction *print = addWindowAction(tr("Печать…"), "print", QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(print, &QAction::triggered, this,
            [this] { SheetsDocument::print(&m_window, m_sheets, m_inputBar.text()); });
    QAction *saveAs = addWindowAction(tr("Сохранить как…"), "saveAs", QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(saveAs, &QAction::triggered, this,
            [this] { SheetsDocument::saveAs(&m_window, m_sheets, m_inputBar.text()); });
    QAction *table = addWindowAction(tr("Таблица чисел…"), "exportTable", QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(table, &QAction::triggered, this,
            [this] { ExportDialog(numerals::DrawnNumber(View(m_inputBar.text())).value_or(0), &m_window).exec(); });
    return {print, saveAs, table};
}

// The guide, made when first asked for: F1, its button and a row's menu, which opens it on that row.
void WindowActions::addGuideActions()
{
    const auto openGuide = [this](const RowSpec *row) {
        if (!m_guide)
            m_guide = new GuideWindow(m_readings, m_clipboard, *m_inputBar.input(), &m_window);
        m_guide->open(row);
    };
    QAction *guide = addWindowAction(tr("Справочник"), "guide", QKeySequence::HelpContents);
    connect(guide, &QAction::triggered, this, [openGuide] { openGuide(nullptr); });
    connect(m_inputBar.guideButton(), &QPushButton::clicked, guide, &QAction::trigger);
    m_rowMenu->addRowAction(tr("Подробнее о системе"), [openGuide](const RowSpec &row) { openGuide(&row); });
}

// The practice, made when first asked for: Ctrl+E, its button and a row's menu, which practises that row.
void WindowActions::addPracticeActions()
{
    const auto practiceWindow = [this] {
        if (!m_practice)
            m_practice = new PracticeWindow(&m_window);
        return m_practice;
    };
    QAction *practice = addWindowAction(tr("Упражнения"), "practice", QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(practice, &QAction::triggered, this, [practiceWindow] { practiceWindow()->showPractice(); });
    connect(m_inputBar.practiceButton(), &QPushButton::clicked, practice, &QAction::trigger);
    m_rowMenu->addRowAction(tr("Упражняться в этой системе"),
                            [practiceWindow](const RowSpec &row) { practiceWindow()->practise(row); });
}

QAction *WindowActions::addWindowAction(const QString &text, const char *name, const QKeySequence &shortcut)
{
    auto *action = new QAction(text, &m_window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    m_window.addAction(action);
    return action;
}
