// SPDX-License-Identifier: GPL-3.0-or-later
// Every action of the window in sight: the menu at the end of the bottom bar
// holds them all with their keys, the bar's buttons name their keys, a row's
// menu shows the keys of the windows it opens, the language is chosen there
// and the About box says what the program is.
#include "support/started_window.h"

#include "app/about_box.h"
#include "app/language/language.h"
#include "app/window/input_bar.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace {

// The entries of a menu and its submenus: "text|key", a submenu as "text>".
QStringList Entries(const QMenu &menu)
{
    QStringList entries;
    for (const QAction *action : menu.actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu()) {
            entries.append(action->text() + u'>');
            entries.append(Entries(*action->menu()));
        } else {
            entries.append(action->text() + u'|' + action->shortcut().toString());
        }
    }
    return entries;
}

QMenu *WindowMenu(const StartedWindow &started)
{
    started.child<InputBar>(QStringLiteral("P1"))->menuButton()->click();
    Settle();
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

} // namespace

class TestWindowActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void menuHoldsEveryAction();
    void menuOpensAboveItsButton();
    void buttonsNameTheirKeys_data();
    void buttonsNameTheirKeys();
    void rowMenuShowsKeys();
    void languageChosenInTheMenu();
    void aboutSaysWhatTheProgramIs();
};

void TestWindowActions::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true); // the language choice is kept where tests keep theirs
}

void TestWindowActions::menuHoldsEveryAction()
{
    StartedWindow started;
    QMenu *menu = WindowMenu(started);
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("windowMenu"));
    const QStringList expected{
        "Печать…|Ctrl+P",
        "Сохранить как…|Ctrl+S",
        "Таблица чисел…|Ctrl+T",
        "Справочник|F1",
        "Упражнения|Ctrl+E",
        "Копировать всё|Ctrl+Shift+C",
        "Прочитать число из буфера|Ctrl+Shift+V",
        "Язык (Language)>",
        "Русский|",
        "English|",
        "О программе…|",
    };
    QCOMPARE(Entries(*menu), expected);
    menu->close();
}

// The bar is at the window's foot: the menu opens upwards, inside the window's width.
void TestWindowActions::menuOpensAboveItsButton()
{
    StartedWindow started;
    QMenu *menu = WindowMenu(started);
    QVERIFY(menu);
    const QPushButton *button = started.child<InputBar>(QStringLiteral("P1"))->menuButton();
    const QRect buttonArea(button->mapToGlobal(QPoint(0, 0)), button->size());
    QCOMPARE(menu->geometry().bottom() + 1, buttonArea.top());
    QCOMPARE(menu->geometry().right(), buttonArea.right());
    menu->close();
}

void TestWindowActions::buttonsNameTheirKeys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("key");

    QTest::newRow("guide") << "guideButton"
                           << "(F1)";
    QTest::newRow("practice") << "practiceButton"
                              << "(Ctrl+E)";
    QTest::newRow("menu") << "menuButton"
                          << "(F10)";
}

void TestWindowActions::buttonsNameTheirKeys()
{
    QFETCH(QString, button);
    QFETCH(QString, key);
    StartedWindow started;
    const QString tip = started.child<QPushButton>(button)->toolTip();
    QVERIFY2(tip.endsWith(key), qPrintable(tip));
}

// Pressed in the open menu, the key opens its window on the row.
void TestWindowActions::rowMenuShowsKeys()
{
    StartedWindow started;
    QWidget *control = started.window->valueControl(*rows::FindRowById("roman"));
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(control, &click);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const QStringList entries = Entries(*menu);
    QVERIFY2(entries.contains(u"Подробнее о системе|F1"), qPrintable(entries.join(u", ")));
    QVERIFY2(entries.contains(u"Упражняться в этой системе|Ctrl+E"), qPrintable(entries.join(u", ")));
    QVERIFY2(entries.contains(u"Копировать всё|Ctrl+Shift+C"), qPrintable(entries.join(u", ")));
    menu->close();
}

// The other language holds from the next start, which the bar says; the window keeps its own.
void TestWindowActions::languageChosenInTheMenu()
{
    StartedWindow started;
    QMenu *menu = WindowMenu(started);
    QVERIFY(menu);
    const QList<QAction *> entries = menu->actions();
    const auto submenu = std::ranges::find_if(entries, [](const QAction *entry) { return entry->menu(); });
    QVERIFY(submenu != entries.end());
    QMenu *languages = (*submenu)->menu();
    QCOMPARE(languages->objectName(), QStringLiteral("languageMenu"));
    const auto choose = [languages](const QString &name) {
        const QList<QAction *> actions = languages->actions();
        (*std::ranges::find(actions, name, &QAction::text))->trigger();
    };
    const auto readResult = [&started] { return started.child<QLabel>(QStringLiteral("readResult"))->text(); };
    choose(QStringLiteral("English"));
    QCOMPARE(app::StoredLanguage(), app::Language::English);
    QCOMPARE(readResult(), QStringLiteral("Язык сменится при следующем запуске программы"));
    QCOMPARE(app::CurrentLanguage(), app::Language::Russian);
    choose(QStringLiteral("Русский"));
    QCOMPARE(app::StoredLanguage(), app::Language::Russian);
    menu->close();
}

void TestWindowActions::aboutSaysWhatTheProgramIs()
{
    const QString about = AboutText();
    for (const QString &part : {QStringLiteral(XANTIRA_VERSION), QStringLiteral("GNU GPL"),
                                QStringLiteral("30 декабря 1899"), QStringLiteral("Noto"), QStringLiteral("Nanum")})
        QVERIFY2(about.contains(part), qPrintable(part));
    StartedWindow started;
    QVERIFY(started.box()->toolTip().contains(u"30 декабря 1899"));
}

QTEST_MAIN(TestWindowActions)
#include "test_window_actions.moc"
