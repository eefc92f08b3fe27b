// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_actions.h"

#include "app/about_box.h"
#include "app/export/export_dialog.h"
#include "app/export/sheet_export.h"
#include "app/guide/guide_window.h"
#include "app/language/language_choice.h"
#include "app/practice/practice_window.h"
#include "app/widgets/qt_text.h"
#include "app/widgets/window_behaviour.h"
#include "app/window/input_bar.h"
#include "app/window/numeral_reader.h"
#include "app/window/numeral_sheets.h"
#include "app/window/row_clipboard.h"
#include "app/window/row_menu.h"
#include "numerals/input_rules.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPushButton>

using rows::RowSpec;

namespace {

// A button's tooltip names the key of its action: "Упражнения (Ctrl+E)".
QString WithKey(const QString &text, const QKeySequence &key)
{
    return QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText));
}

} // namespace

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
    AddEscapeAction(m_window, QStringLiteral("Ende"), [this] {
        emit closeChosen();
    })->setObjectName(QStringLiteral("M2"));
    QAction *copyAll = addWindowAction(tr("Копировать всё"), "copyAll", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(copyAll, &QAction::triggered, this, [this] { m_clipboard.copyAllRows(); });
    QAction *readClipboard = addWindowAction(tr("Прочитать число из буфера"), "readClipboard",
                                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    connect(readClipboard, &QAction::triggered, this, [this] { m_reader.readClipboard(); });
    // A plain paste the box refused may be a numeral the reader knows.
    connect(&m_inputBar, &InputBar::pasteRefused, this, [this, readClipboard](const QString &pasted) {
        const QString reading = m_reader.readingOf(pasted);
        if (!reading.isEmpty())
            m_inputBar.showReadResult(tr("%1 прочитает это как %2")
                                          .arg(readClipboard->shortcut().toString(QKeySequence::NativeText), reading));
    });
    m_sheets.setContextMenuPolicy(Qt::ActionsContextMenu);
    m_sheets.addActions({copyAll, readClipboard});
    const QList<QAction *> exports = addExportActions();
    m_sheets.addActions(exports);
    m_rowMenu = std::make_unique<RowMenu>(m_window, m_readings, m_clipboard, copyAll, readClipboard);
    connect(&m_sheets, &NumeralSheets::rowMenuRequested, this,
            [this](const RowSpec &row, QPoint globalPos) { m_rowMenu->popup(row, globalPos); });
    QAction *guide = addGuideActions();
    QAction *practice = addPracticeActions();
    addWindowMenu({exports, {guide, practice}, {copyAll, readClipboard}});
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
QAction *WindowActions::addGuideActions()
{
    const auto openGuide = [this](const RowSpec *row) {
        if (!m_guide)
            m_guide = new GuideWindow(m_readings, m_clipboard, *m_inputBar.input(), &m_window);
        m_guide->open(row);
    };
    QAction *guide = addWindowAction(tr("Справочник"), "guide", QKeySequence::HelpContents);
    connect(guide, &QAction::triggered, this, [openGuide] { openGuide(nullptr); });
    connect(m_inputBar.guideButton(), &QPushButton::clicked, guide, &QAction::trigger);
    m_inputBar.guideButton()->setToolTip(WithKey(tr("Справочник по системам счёта"), guide->shortcut()));
    m_rowMenu->addRowAction(tr("Подробнее о системе"), guide->shortcut(),
                            [openGuide](const RowSpec &row) { openGuide(&row); });
    return guide;
}

// The practice, made when first asked for: Ctrl+E, its button and a row's menu, which practises that row.
QAction *WindowActions::addPracticeActions()
{
    const auto practiceWindow = [this] {
        if (!m_practice)
            m_practice = new PracticeWindow(&m_window);
        return m_practice;
    };
    QAction *practice = addWindowAction(tr("Упражнения"), "practice", QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(practice, &QAction::triggered, this, [practiceWindow] { practiceWindow()->showPractice(); });
    connect(m_inputBar.practiceButton(), &QPushButton::clicked, practice, &QAction::trigger);
    m_inputBar.practiceButton()->setToolTip(WithKey(tr("Упражнения: читать и писать числа"), practice->shortcut()));
    m_rowMenu->addRowAction(tr("Упражняться в этой системе"), practice->shortcut(),
                            [practiceWindow](const RowSpec &row) { practiceWindow()->practise(row); });
    return practice;
}

// Each language by its own name; a choice other than this run's holds from the next start.
QMenu *WindowActions::languageMenu()
{
    auto *menu = new QMenu(tr("Язык (Language)"), &m_window);
    menu->setObjectName(QStringLiteral("languageMenu"));
    auto *group = new QActionGroup(menu);
    for (const auto &[language, name] : {std::pair{app::Language::Russian, QStringLiteral("Русский")},
                                         std::pair{app::Language::English, QStringLiteral("English")}}) {
        QAction *choice = menu->addAction(name);
        choice->setCheckable(true);
        choice->setChecked(language == app::StoredLanguage().value_or(app::CurrentLanguage()));
        group->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, language] {
            const QString note = LanguageChoice::choose(language);
            if (!note.isEmpty())
                m_inputBar.showReadResult(note);
        });
    }
    return menu;
}

// The groups of actions apart, then the language and the About box.
void WindowActions::addWindowMenu(const QList<QList<QAction *>> &groups)
{
    m_menu = new QMenu(&m_window);
    m_menu->setObjectName(QStringLiteral("windowMenu"));
    for (const QList<QAction *> &group : groups) {
        m_menu->addActions(group);
        m_menu->addSeparator();
    }
    m_menu->addMenu(languageMenu());
    QAction *about = m_menu->addAction(tr("О программе…"));
    about->setObjectName(QStringLiteral("about"));
    connect(about, &QAction::triggered, this, [this] { ShowAbout(&m_window); });

    QAction *open = addWindowAction(tr("Меню"), "windowMenuKey", QKeySequence(Qt::Key_F10));
    connect(open, &QAction::triggered, this, &WindowActions::popupWindowMenu);
    connect(m_inputBar.menuButton(), &QPushButton::clicked, this, &WindowActions::popupWindowMenu);
    m_inputBar.menuButton()->setToolTip(WithKey(
        tr("Меню: печать, сохранение, таблица чисел, справочник, упражнения, язык, о программе"), open->shortcut()));
}

// Above the button, its right edge on the button's: the bar is at the window's foot.
void WindowActions::popupWindowMenu()
{
    const QPushButton *button = m_inputBar.menuButton();
    const QSize size = m_menu->sizeHint();
    m_menu->popup(button->mapToGlobal(QPoint(button->width() - size.width(), -size.height())));
}

QAction *WindowActions::addWindowAction(const QString &text, const char *name, const QKeySequence &shortcut)
{
    auto *action = new QAction(text, &m_window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    m_window.addAction(action);
    return action;
}
