// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keys on a real X display, pressed through the X server while
// the focus is in the box: there the box's own bindings (Ctrl+E, end of
// line) would take them. Esc closes an open menu or list before the window.
#include "support/started_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QProcess>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Keys as xdotool names them: "ctrl+e", "Escape".
void Press(const QString &keys)
{
    QCOMPARE(
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys}),
        0);
}

QWidget *ShownWindow(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

class TestDesktopKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void windowKeys_data();
    void windowKeys();
    void escapeClosesAPopupFirst_data();
    void escapeClosesAPopupFirst();
    void cleanupTestCase();

private:
    std::unique_ptr<StartedWindow> m_started;
    QTimer m_modalWatch;
    QString m_modalSeen; // the class of the last modal dialog, closed as it came
};

void TestDesktopKeys::initTestCase()
{
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("the keys are pressed on an X display (run_on_display.sh)");
    m_started = std::make_unique<StartedWindow>();
    // A dialog the keys open runs its own loop: it is seen and closed from within it.
    m_modalWatch.setInterval(50);
    connect(&m_modalWatch, &QTimer::timeout, this, [this] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            m_modalSeen = QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        }
    });
    m_modalWatch.start();
}

// Every row starts in the active main window, "123" in the box, the cursor before it.
void TestDesktopKeys::init()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != m_started->window.get() && window->isVisible())
            window->close();
    }
    QTest::qWait(500); // the X focus leaves the windows closed
    m_modalSeen.clear();
    Tquelt &window = *m_started->window;
    window.show();
    // As a click on the window would: the window manager gives it the X focus.
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                                           QString::number(window.winId())}),
             0);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    m_started->box()->setFocus();
    m_started->box()->setText(QStringLiteral("123"));
    m_started->box()->home(false);
    m_started->showSheet(1);
}

void TestDesktopKeys::windowKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("opened"); // what the key is to open or change: "kind:what"

    QTest::newRow("F1: the guide") << "F1"
                                   << "window:guideWindow";
    QTest::newRow("Ctrl+E: the practice, not the end of the line") << "ctrl+e"
                                                                   << "window:practiceWindow";
    QTest::newRow("Ctrl+P: printing") << "ctrl+p"
                                      << "dialog:QPrintDialog";
    QTest::newRow("Ctrl+S: saving") << "ctrl+s"
                                    << "dialog:QFileDialog";
    QTest::newRow("Ctrl+T: the table of numbers") << "ctrl+t"
                                                  << "dialog:ExportDialog";
    QTest::newRow("F10: the window's menu") << "F10"
                                            << "popup:windowMenu";
    QTest::newRow("Ctrl+Shift+C: every row copied") << "ctrl+shift+c"
                                                    << "clipboard:Египетский";
    QTest::newRow("Ctrl+Shift+V: the clipboard read") << "ctrl+shift+v"
                                                      << "box:12";
    QTest::newRow("Alt+2: the second sheet") << "alt+2"
                                             << "sheet:2";
    QTest::newRow("Ctrl+Tab: the next sheet") << "ctrl+Tab"
                                              << "sheet:2";
    QTest::newRow("Ctrl+PgDown: the next sheet") << "ctrl+Next"
                                                 << "sheet:2";
}

void TestDesktopKeys::windowKeys()
{
    QFETCH(QString, keys);
    QFETCH(QString, opened);
    QGuiApplication::clipboard()->setText(QStringLiteral("XII"));
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("XII"));
    Press(keys);

    const QString kind = opened.section(u':', 0, 0);
    const QString what = opened.section(u':', 1);
    if (kind == u"window")
        QTRY_VERIFY(ShownWindow(what));
    else if (kind == u"dialog")
        QTRY_COMPARE(m_modalSeen, what);
    else if (kind == u"popup")
        QTRY_COMPARE(QApplication::activePopupWidget() ? QApplication::activePopupWidget()->objectName() : QString(),
                     what);
    else if (kind == u"clipboard")
        QTRY_VERIFY(QGuiApplication::clipboard()->text().contains(what));
    else if (kind == u"sheet")
        QTRY_COMPARE(m_started->child<QTabWidget>(QStringLiteral("PG1"))->currentIndex() + 1, what.toInt());
    if (kind == u"box") {
        QTRY_COMPARE(m_started->box()->text(), what);
        return;
    }
    // The box's own bindings did not take the key.
    QCOMPARE(m_started->box()->text(), QStringLiteral("123"));
    QCOMPARE(m_started->box()->cursorPosition(), 0);
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

void TestDesktopKeys::escapeClosesAPopupFirst_data()
{
    QTest::addColumn<QString>("window"); // the window, opened by its key
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("list"); // a drop-down list opened in it, or none

    QTest::newRow("the window's menu") << "quelt"
                                       << "F10"
                                       << "";
    QTest::newRow("the practice's list of ranges") << "practiceWindow"
                                                   << "ctrl+e"
                                                   << "practiceRange";
    QTest::newRow("the guide's list of languages") << "guideWindow"
                                                   << "F1"
                                                   << "languages";
}

void TestDesktopKeys::escapeClosesAPopupFirst()
{
    QFETCH(QString, window);
    QFETCH(QString, keys);
    QFETCH(QString, list);
    Press(keys);
    QTRY_VERIFY(ShownWindow(window));
    QWidget *shown = ShownWindow(window);
    if (!list.isEmpty()) {
        QTRY_VERIFY(shown->isActiveWindow());
        shown->findChild<QComboBox *>(list)->showPopup();
    }
    QTRY_VERIFY(QApplication::activePopupWidget());
    Press(QStringLiteral("Escape"));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTest::qWait(200);
    QVERIFY(shown->isVisible());
    Press(QStringLiteral("Escape"));
    QTRY_VERIFY(!shown->isVisible());
}

void TestDesktopKeys::cleanupTestCase()
{
    m_started.reset();
}

QTEST_MAIN(TestDesktopKeys)
#include "test_desktop_keys.moc"
