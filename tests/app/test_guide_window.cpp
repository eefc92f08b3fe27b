// SPDX-License-Identifier: GPL-3.0-or-later
// The guide to the systems, opened from the real window as the user opens
// it: what it shows for a system, how it follows the box, the keyboard, and
// the signs of its tables read back as the values they stand beside.
#include "support/started_window.h"

#include "app/guide/guide_window.h"
#include "app/widgets/row_drawing.h"
#include "app/window/row_clipboard.h"
#include "app/window/shown_readings.h"
#include "numerals/read_back.h"
#include "numerals/row_notes.h"
#include "numerals/system_guide.h"
#include "rows/row_readings.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// Finds the guide by its object name among the main window's descendants. The result is null while
// no such window exists, so a caller that can't be sure of it checks first, as contents() does.
GuideWindow *Guide(const StartedWindow &started)
{
    return started.window->findChild<GuideWindow *>(QStringLiteral("guideWindow"));
}

// F1 on the main window, as the user presses it.
GuideWindow *PressF1(const StartedWindow &started)
{
    // Qt fires a window's shortcuts only while that window is active, so activation comes before
    // the key. The result of the wait is dropped: if activation fails, it shows later, in what the
    // caller checks.
    started.window->activateWindow();
    (void)QTest::qWaitForWindowActive(started.window.get());
    QTest::keyClick(started.box(), Qt::Key_F1);
    Settle();
    return Guide(started);
}

// Looks a part up by type and object name together; null comes back if either differs, and most
// callers use the result at once. Labels are the default type, so other widgets name theirs, as in
// Part<QListWidget>(guide, "guideList").
template<typename Widget = QLabel>
Widget *Part(const GuideWindow *guide, const char *name)
{
    return guide->findChild<Widget *>(QString::fromLatin1(name));
}

// What a screen reader reads of a widget.
QString Spoken(const QWidget *widget)
{
    // The accessibility query takes a non-const object, hence the cast; nothing is changed through
    // it. Qt keeps ownership of the interface, so it isn't deleted here.
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(widget));
    // A widget without an interface gives a marker text, so a comparison fails with a readable
    // message instead of a crash on null.
    return spoken ? spoken->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// The captions of the systems the list shows, in its order.
QStringList ListedCaptions(const GuideWindow *guide)
{
    QStringList captions;
    const auto *list = Part<QListWidget>(guide, "guideList");
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *item = list->item(i);
        // The titles of the kinds are items of the same list, told apart only by not being
        // selectable. A search hides items rather than removing them, so both tests are needed. Of
        // an item's text only the first line is kept as the caption.
        if (!item->isHidden() && (item->flags() & Qt::ItemIsSelectable))
            captions << item->text().section(u'\n', 0, 0);
    }
    return captions;
}

// The accessible names of the cells of the table of signs, as a screen reader reads them.
QStringList SignCells(const GuideWindow *guide)
{
    QStringList cells;
    // The cells share one object name and come in the order of the widget's children. contents()
    // compares the first of them in sequence, so that order is part of what is tested.
    for (const QLabel *cell : Part<QWidget>(guide, "guideSigns")->findChildren<QLabel *>(QStringLiteral("guideSign")))
        cells << Spoken(cell);
    return cells;
}

} // namespace

class TestGuideWindow : public QObject
{
    Q_OBJECT

private slots:
    void contents_data();
    void contents();
    void signsReadBackAsTheirValues();
    void followsTheBox();
    void showsWhatItDrawsAfresh_data();
    void showsWhatItDrawsAfresh();
    void searchShowsSystemsUnderTheirKind();
    void keyboardAlone();
    void copiesWhatItShows();
    void rowMenuOpensItOnTheRow();
};

void TestGuideWindow::contents_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("breakdown");
    QTest::addColumn<QStringList>("firstSigns");

    // Two systems of each kind: historical, living, codes, invented.
    QTest::newRow("Roman") << "roman"
                           << "1984"
                           << "MCMLXXXIV" << QString() << "MCMLXXXIV = M 1000 + CM 900 + L 50 + XXX 30 + IV 4"
                           << QStringList{"1 — знак I", "5 — знак V", "10 — знак X"};
    QTest::newRow("Maya, a picture") << "maya"
                                     << "20"
                                     << "𝋠𝋡𝋠"
                                     << "𝋡𝋠"
                                     << "𝋠𝋡𝋠 = 𝋠 0×360 + 𝋡 1×20 + 𝋠 0 = 20"
                                     << QStringList{"0 — знак 𝋠", "1 — знак 𝋡"};
    QTest::newRow("Hebrew, right to left")
        << "hebrew"
        << "15"
        << "טו"
        << "ט״ו"
        << "\u2068טו\u2069 = \u2068טו\u2069 15" << QStringList{"1 — знак א", "2 — знак ב"};
    QTest::newRow("Eastern Arabic digits")
        << "arabic"
        << "305"
        << "٣٠٥" << QString() << "\u2068٣٠٥\u2069 = \u2068٣\u2069 3×10² + \u2068٠\u2069 0×10 + \u2068٥\u2069 5"
        << QStringList{"0 — знак ٠", "1 — знак ١"};
    QTest::newRow("Morse") << "morse"
                           << "19"
                           << "·−−−− −−−−·" << QString() << "·−−−− −−−−· = ·−−−− 1, −−−−· 9"
                           << QStringList{"0 — знак −−−−−", "1 — знак ·−−−−"};
    QTest::newRow("binary") << "binary"
                            << "5"
                            << "1 · 0 · 1 (основание 2)" << QString() << "1 · 0 · 1 (основание 2) = 1×2² + 0×2 + 1 = 5"
                            << QStringList{"0 — знак 0 (основание 2)", "1 — знак 1 (основание 2)"};
    QTest::newRow("D'ni, base 25") << "dni"
                                   << "1984"
                                   << "3 · 4 · 9 (основание 25)" << QString()
                                   << "3 · 4 · 9 (основание 25) = 3×25² + 4×25 + 9 = 1984"
                                   << QStringList{"0 — знак 0 (основание 25)", "1 — знак 1 (основание 25)"};
    QTest::newRow("Gorwelion, invented decimal")
        << "gorwelion"
        << "42"
        << "⟨4 · 2⟩ (основание 10)" << QString() << "⟨4 · 2⟩ (основание 10) = 4×10 + 2"
        << QStringList{"0 — знак ⟨0⟩ (основание 10)"};
}

// For the number in the box: the name, the row drawn, the reading, the usual
// form, the breakdown, the history with its source and the table of signs.
void TestGuideWindow::contents()
{
    QFETCH(QString, id);
    QFETCH(QString, number);
    QFETCH(QString, reading);
    QFETCH(QString, standard);
    QFETCH(QString, breakdown);
    QFETCH(QStringList, firstSigns);

    StartedWindow started;
    started.type(number);
    Settle();
    const rows::RowSpec *row = rows::FindRowById(id.toStdString());
    GuideWindow *guide = PressF1(started);
    QVERIFY(guide);
    guide->open(row);
    Settle();
    QCOMPARE(guide->currentRow(), row);

    const numerals::RowNote *note = numerals::FindRowNote(row->id);
    QCOMPARE(Spoken(Part(guide, "guideTitle")), QString::fromUtf8(note->name));
    QCOMPARE(Spoken(Part(guide, "guideNumber")), QStringLiteral("Число %1").arg(number));
    QCOMPARE(Part<RowDrawing>(guide, "guideDrawing")->number(), number.toInt());
    QCOMPARE(Spoken(Part(guide, "guideReading")), reading);
    QCOMPARE(Spoken(Part(guide, "guideReading")), started.window->shownReadings().reading(*row));
    QCOMPARE(Part(guide, "guideStandard")->isVisibleTo(guide), !standard.isEmpty());
    QCOMPARE(Part<QPushButton>(guide, "guideCopyStandard")->isEnabled(), !standard.isEmpty());
    if (!standard.isEmpty())
        QCOMPARE(Spoken(Part(guide, "guideStandard")), standard);
    QCOMPARE(Spoken(Part(guide, "guideBreakdown")), breakdown);
    QCOMPARE(Spoken(Part(guide, "guideAbout")), QString::fromUtf8(note->about));
    QVERIFY(Spoken(Part(guide, "guideSource")).contains(QString::fromUtf8(note->source)));

    const QStringList cells = SignCells(guide);
    QCOMPARE(cells.size(), qsizetype(numerals::SignValues(row->id).size()));
    QCOMPARE(cells.mid(0, firstSigns.size()), firstSigns);
}

// Each sign of every table reads back as the value beside it, but for the
// rods' tens forms, which alone stand in no place and read as their digit;
// the cells say the signs, and draw as the row draws the sign alone.
void TestGuideWindow::signsReadBackAsTheirValues()
{
    for (const rows::RowSpec &row : rows::Rows()) {
        const std::vector<numerals::GuideSign> signs = numerals::SignsOfSystem(row.id, row.convert);
        QCOMPARE(signs.size(), numerals::SignValues(row.id).size());
        for (const numerals::GuideSign &sign : signs) {
            const QString text = QString::fromStdString(sign.text);
            const bool tensForm = row.id == std::string_view("rods") && sign.value >= 10;
            const auto read = numerals::ReadNumeral(text.toStdU16String(), row.id);
            QVERIFY2(read && read->value == (tensForm ? sign.value / 10 : sign.value),
                     qPrintable(QStringLiteral("%1: %2 for %3").arg(QLatin1String(row.id), text).arg(sign.value)));
            if (sign.drawnAlone)
                QCOMPARE(
                    QString::fromStdString(
                        rows::ReadingOf(row, numerals::BoxText(numerals::DecimalText(sign.value)), sign.value).text),
                    text);
        }
    }
    StartedWindow started;
    GuideWindow *guide = PressF1(started);
    guide->open(rows::FindRowById("amharic"));
    Settle();
    QVERIFY(SignCells(guide).contains(QStringLiteral("100 — знак ፻")));
    // A sign the row never draws alone is drawn from its font.
    const auto drawings = Part<QWidget>(guide, "guideSigns")->findChildren<RowDrawing *>();
    QVERIFY(std::ranges::any_of(drawings, [](const RowDrawing *drawing) { return drawing->number() == -1; }));
}

// The guide follows the box; when the box holds nothing the rows can draw,
// it keeps the last number and says so.
void TestGuideWindow::followsTheBox()
{
    StartedWindow started;
    GuideWindow *guide = PressF1(started);
    guide->open(rows::FindRowById("roman"));
    started.type(QStringLiteral("12"));
    Settle();
    QCOMPARE(Spoken(Part(guide, "guideReading")), QStringLiteral("XII"));
    QCOMPARE(Spoken(Part(guide, "guideNumber")), QStringLiteral("Число 12"));
    QCOMPARE(Part<RowDrawing>(guide, "guideDrawing")->number(), 12);

    for (const QString &undrawable : {QString(), QStringLiteral("80000")}) {
        started.type(undrawable);
        Settle();
        QCOMPARE(Spoken(Part(guide, "guideReading")), QStringLiteral("XII"));
        QVERIFY2(Spoken(Part(guide, "guideNumber")).contains(u"показано последнее"),
                 qPrintable(Spoken(Part(guide, "guideNumber"))));
        QCOMPARE(Part<RowDrawing>(guide, "guideDrawing")->number(), 12);
    }
    started.type(QStringLiteral("3999"));
    Settle();
    QCOMPARE(Spoken(Part(guide, "guideReading")), QStringLiteral("MMMCMXCIX"));
    QCOMPARE(Spoken(Part(guide, "guideNumber")), QStringLiteral("Число 3999"));
}

void TestGuideWindow::showsWhatItDrawsAfresh_data()
{
    QTest::addColumn<QString>("id");
    // Texts that grow and shrink with the number, a picture row, large glyphs copied.
    for (const char *id : {"fingers", "roman", "hieratic", "egyptian"})
        QTest::newRow(id) << QString::fromLatin1(id);
}

// The details are painted again only where a new number changes them: what
// the window shows after each change is what the guide draws afresh.
void TestGuideWindow::showsWhatItDrawsAfresh()
{
    QFETCH(QString, id);
    StartedWindow started;
    GuideWindow *guide = PressF1(started);
    guide->open(rows::FindRowById(id.toStdString()));
    Settle();
    const QWidget *details = Part<QWidget>(guide, "guideDetails");
    const QRect area(details->mapTo(guide, QPoint(0, 0)), details->size());
    for (const char *number : {"4317", "63619", "", "7", "79999", "abc", "1888"}) {
        started.type(QString::fromLatin1(number));
        Settle();
        const QImage shown = guide->screen()->grabWindow(guide->winId()).toImage().copy(area);
        const QImage afresh = guide->grab().toImage().copy(area);
        QVERIFY2(shown.convertToFormat(QImage::Format_RGB32) == afresh.convertToFormat(QImage::Format_RGB32), number);
    }
}

void TestGuideWindow::searchShowsSystemsUnderTheirKind()
{
    StartedWindow started;
    GuideWindow *guide = PressF1(started);
    QCOMPARE(ListedCaptions(guide).size(), qsizetype(rows::Rows().size()));
    auto *search = Part<QLineEdit>(guide, "guideSearch");
    auto *list = Part<QListWidget>(guide, "guideList");

    search->setText(QStringLiteral("майя"));
    QCOMPARE(ListedCaptions(guide), (QStringList{"Майя", "Письмо майя"}));
    QCOMPARE(guide->currentRow()->id, std::string_view("maya"));
    // Only the title of the kind that has systems found stays.
    QStringList titles;
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->isHidden() && !(list->item(i)->flags() & Qt::ItemIsSelectable))
            titles << list->item(i)->text();
    }
    QCOMPARE(titles, QStringList{"Системы прошлого"});

    // The window's caption finds the system, which the guide names by its own word.
    search->setText(QStringLiteral("чердак"));
    QCOMPARE(ListedCaptions(guide), QStringList{"Аттические"});
    QCOMPARE(guide->currentRow()->id, std::string_view("attic"));

    search->setText(QStringLiteral("ксилофон"));
    QVERIFY(ListedCaptions(guide).isEmpty());
    QVERIFY(guide->findChild<QLabel *>(QStringLiteral("guideNothingFound"))->isVisible());
    search->clear();
    QCOMPARE(ListedCaptions(guide).size(), qsizetype(rows::Rows().size()));
}

// Typing goes to the search, Up and Down choose in the list, Enter goes to the
// details, Esc closes.
void TestGuideWindow::keyboardAlone()
{
    StartedWindow started;
    GuideWindow *guide = PressF1(started);
    QVERIFY(guide->isVisible());
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // checks below depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(guide));
    auto *search = Part<QLineEdit>(guide, "guideSearch");
    auto *list = Part<QListWidget>(guide, "guideList");
    QCOMPARE(QApplication::focusWidget(), search);

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("hebrew"));
    QCOMPARE(guide->currentRow()->id, std::string_view("hebrew"));

    search->clear();
    QTest::keyClicks(search, QStringLiteral("maya"));
    QCOMPARE(guide->currentRow()->id, std::string_view("maya"));
    // One key does two things: it moves the choice to the next system found and takes the focus
    // from the search to the list.
    QTest::keyClick(search, Qt::Key_Down);
    QCOMPARE(guide->currentRow()->id, std::string_view("mayascript"));
    QCOMPARE(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Down); // the last one found stays chosen
    QCOMPARE(guide->currentRow()->id, std::string_view("mayascript"));
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(guide->currentRow()->id, std::string_view("maya"));
    QTest::keyClick(list, Qt::Key_Up); // over the title of the kind
    QCOMPARE(guide->currentRow()->id, std::string_view("maya"));

    // Letters typed in the list go on in the search.
    search->clear();
    list->setFocus();
    // All the letters are sent to the list, even after the first has moved the focus, so the list
    // must pass on each of them and not just the first.
    QTest::keyClicks(list, QStringLiteral("vigesimal"));
    QCOMPARE(search->text(), QStringLiteral("vigesimal"));
    QCOMPARE(QApplication::focusWidget(), search);
    QCOMPARE(guide->currentRow()->id, std::string_view("mayascript"));
    list->setFocus();
    // Backspace is passed on as well and shortens the search instead of being lost in the list.
    QTest::keyClick(list, Qt::Key_Backspace);
    QCOMPARE(search->text(), QStringLiteral("vigesima"));

    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), Part(guide, "guideTitle"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Part(guide, "guideWhere"));

    // Esc is sent to the part that has the focus, not to the window, so it must work from within
    // the details. It closes the guide alone.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!guide->isVisible());
    QVERIFY(started.window->isVisible());

    // Opened again, it is the same window, as it was left.
    QCOMPARE(PressF1(started), guide);
    QVERIFY(guide->isVisible());
    QCOMPARE(guide->currentRow()->id, std::string_view("mayascript"));
}

void TestGuideWindow::copiesWhatItShows()
{
    StartedWindow started;
    started.type(QStringLiteral("15"));
    GuideWindow *guide = PressF1(started);
    guide->open(rows::FindRowById("hebrew"));
    Settle();
    Part<QPushButton>(guide, "guideCopyReading")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("טו"));
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(QString::fromLatin1(kRowMimeType)), QByteArray("hebrew"));
    Part<QPushButton>(guide, "guideCopyStandard")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ט״ו"));
    QCOMPARE(Spoken(Part(guide, "guideStatus")), QStringLiteral("Обычная запись скопирована"));
}

// The row's context menu has the entry that opens the guide on that row;
// the bottom bar's button opens it too.
void TestGuideWindow::rowMenuOpensItOnTheRow()
{
    StartedWindow started;
    const rows::RowSpec &row = *rows::FindRowById("egyptian");
    QWidget *control = started.window->valueControl(row);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(control, &click);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    const auto more = std::ranges::find(actions, QStringLiteral("Подробнее о системе"), &QAction::text);
    QVERIFY(more != actions.end());
    (*more)->trigger();
    menu->close();
    Settle();
    GuideWindow *guide = Guide(started);
    QVERIFY(guide && guide->isVisible());
    QCOMPARE(guide->currentRow(), &row);

    guide->close();
    started.child<QPushButton>(QStringLiteral("guideButton"))->click();
    Settle();
    QVERIFY(guide->isVisible());
    QCOMPARE(Guide(started), guide);
}

// Widgets need a full QApplication, which this macro creates. The moc file is included after the
// class because the class is declared in this source file.
QTEST_MAIN(TestGuideWindow)
#include "test_guide_window.moc"
