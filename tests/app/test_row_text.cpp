// SPDX-License-Identifier: GPL-3.0-or-later
// Every row as text in the window: what "Копировать" and "Копировать всё"
// put on the clipboard, what a screen reader hears and what a tooltip
// explains, all following what the rows show rather than the box.
#include "support/started_window.h"

#include "app/main_window.h"
#include "app/widgets/glyph_panel.h"
#include "app/window/row_clipboard.h"
#include "app/window/shown_readings.h"
#include "app/window/tooltip_text.h"
#include "numerals/input_rules.h"
#include "rows/row_table.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QToolTip>

#include <algorithm>

namespace {

const rows::RowSpec &Row(const char *control)
{
    return *rows::FindRow(control);
}

// Pasted texts as long as the box takes, that every row writing a sign per
// character must follow to their last character.
const std::u16string &LongText(const QString &kind)
{
    static const std::u16string zeros = std::u16string(numerals::kInputLengthLimit - 1, u'0') + u"1";
    static const std::u16string blanks = std::u16string(numerals::kInputLengthLimit - 1, u' ') + u"7";
    return kind == u"zeros" ? zeros : blanks;
}

QString Spoken(QObject *object, QAccessible::Text kind)
{
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(object);
    return spoken ? spoken->text(kind) : QStringLiteral("<no interface>");
}

const QString kCopyStandardForm = QStringLiteral("Копировать обычную запись");

// The row's context menu, opened as a right click on its value opens it.
QMenu *OpenRowMenu(const StartedWindow &started, const rows::RowSpec &row)
{
    QWidget *control = started.window->valueControl(row);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(control, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

QStringList ItemsOf(const QMenu &menu)
{
    QStringList items;
    for (const QAction *action : menu.actions())
        items.append(action->text());
    return items;
}

const QLabel *ShownTooltip()
{
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == u"qtooltip_label" && widget->isVisible())
            return qobject_cast<const QLabel *>(widget);
    }
    return nullptr;
}

// Where the characters from..from+length of a laid-out text are drawn.
QRectF Extent(const QTextLayout &layout, qsizetype from, qsizetype length)
{
    QRectF extent;
    for (const QGlyphRun &run : layout.glyphRuns(int(from), int(length)))
        extent |= run.boundingRect();
    return extent;
}

} // namespace

class TestRowText : public QObject
{
    Q_OBJECT

private slots:
    void copiesWhatRowsShow_data();
    void copiesWhatRowsShow();
    void copyAllHasEveryRowInWindowOrder();
    void screenReaderHearsRows();
    void tooltipTakesNumberApart();
    void contextMenuOnEveryRow();
    void standardFormOfferedWhereItDiffers_data();
    void standardFormOfferedWhereItDiffers();
    void tooltipWrapsEveryLineAsAParagraph_data();
    void tooltipWrapsEveryLineAsAParagraph();
    void breakdownReadsLeftToRight_data();
    void breakdownReadsLeftToRight();
    void rowConvertedAsFarAsSeenBeginsItsWholeText_data();
    void rowConvertedAsFarAsSeenBeginsItsWholeText();
    void longTextShownAsItsStartKeptWhole();
};

void TestRowText::copiesWhatRowsShow_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("reading");

    QTest::newRow("Roman") << "l2"
                           << "MCMLXXXIV";
    QTest::newRow("Arabic digits") << "P6"
                                   << "١٩٨٤";
    QTest::newRow("Chinese") << "P42"
                             << "千九百八十四";
    QTest::newRow("Morse") << "P15"
                           << "·−−−− −−−−· −−−·· ····−";
    QTest::newRow("Maya picture") << "PB7"
                                  << "\U0001D2E5\U0001D2E9\U0001D2E4";
}

void TestRowText::copiesWhatRowsShow()
{
    QFETCH(QString, control);
    QFETCH(QString, reading);

    StartedWindow started;
    started.type(QStringLiteral("1984"));
    // Out of range the rows keep what they show, and so does what they copy.
    started.type(QStringLiteral("80000"));
    started.window->rowClipboard().copyRow(Row(control.toLatin1().constData()));
    QCOMPARE(QGuiApplication::clipboard()->text(), reading);
}

void TestRowText::copyAllHasEveryRowInWindowOrder()
{
    StartedWindow started;
    started.type(QStringLiteral("1984"));
    QTest::keyClick(started.box(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 58);
    QCOMPARE(lines.first(), QStringLiteral("Древнегреческий\t") + started.window->shownReadings().reading(Row("P37")));
    // Captions as a Russian reader types them, not as the window draws them.
    QVERIFY(lines.contains(QStringLiteral("Римские цифры\tMCMLXXXIV")));
    QVERIFY(lines.contains(QStringLiteral("Арабский\t١٩٨٤")));
    for (const QString &line : lines)
        QVERIFY2(line.section(u'\t', 1).size() > 0, qPrintable(line));
}

void TestRowText::screenReaderHearsRows()
{
    StartedWindow started;
    started.type(QStringLiteral("1984"));
    // A row is its strip, caption and value in one.
    const auto row
        = [&started](const char *control) { return started.window->valueControl(Row(control))->parentWidget(); };
    // The caption's first letter is a Latin look-alike; the ear gets the Cyrillic one. The name is all that
    // speech says of the row, the signs by value; the text is the reading itself.
    const QString arabic = Spoken(row("P6"), QAccessible::Name);
    QVERIFY2(arabic.startsWith(QStringLiteral("Арабский. число 1984. ")), qPrintable(arabic));
    QVERIFY2(!arabic.contains(QStringLiteral("١")), qPrintable(arabic));
    QCOMPARE(Spoken(row("P6"), QAccessible::Value), QStringLiteral("١٩٨٤"));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(row("P6"))->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, -1), QStringLiteral("١٩٨٤ — число 1984"));
    // A review of the screen that found the text on it would say the signs instead of the name.
    QCOMPARE(text->characterRect(0), QRect());
    QVERIFY(Spoken(row("PB2"), QAccessible::Name).startsWith(QStringLiteral("Корейский. число 1984. ")));
    QVERIFY(Spoken(row("l2"), QAccessible::Name).startsWith(QStringLiteral("Римские цифры. число 1984. ")));
    QCOMPARE(Spoken(started.box(), QAccessible::Name), QStringLiteral("Число"));
    for (QAbstractButton *half : started.window->findChildren<QAbstractButton *>())
        QVERIFY(!Spoken(half, QAccessible::Name).isEmpty());
}

void TestRowText::tooltipTakesNumberApart()
{
    StartedWindow started;
    started.type(QStringLiteral("1984"));
    const QString roman = started.window->shownReadings().explanation(Row("l2"));
    QVERIFY2(roman.contains(QStringLiteral("MCMLXXXIV = M 1000 + CM 900 + L 50 + XXX 30 + IV 4")), qPrintable(roman));
    const QString maya = started.window->shownReadings().explanation(Row("PB7"));
    QVERIFY2(maya.contains(QStringLiteral("360")), qPrintable(maya)); // why the two Maya rows differ
}

void TestRowText::contextMenuOnEveryRow()
{
    StartedWindow started;
    for (const rows::RowSpec &row : rows::Rows()) {
        QMenu *menu = OpenRowMenu(started, row);
        QVERIFY2(menu, row.control);
        QStringList items = ItemsOf(*menu);
        items.removeOne(kCopyStandardForm); // where the row has one, see below
        QCOMPARE(items, (QStringList{"Копировать", "Копировать всё", "", "Подробнее о системе",
                                     "Упражняться в этой системе", "Прочитать число из буфера"}));
        menu->close();
    }
}

void TestRowText::standardFormOfferedWhereItDiffers_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("standard"); // empty where the menu does not offer it

    QTest::newRow("Braille number sign") << "P34"
                                         << "⠼⠁⠊⠓⠙";
    QTest::newRow("Hebrew gershayim") << "P62"
                                      << "א׳תתקפ״ד";
    QTest::newRow("Arabic digits are their own standard") << "P6"
                                                          << "";
    QTest::newRow("Roman as drawn") << "l2"
                                    << "";
    QTest::newRow("Maya picture") << "PB7"
                                  << "";
}

void TestRowText::standardFormOfferedWhereItDiffers()
{
    QFETCH(QString, control);
    QFETCH(QString, standard);

    StartedWindow started;
    started.type(QStringLiteral("1984"));
    // Out of range the rows keep showing 1984, and their menus follow them.
    started.type(QStringLiteral("80000"));
    QMenu *menu = OpenRowMenu(started, Row(control.toLatin1().constData()));
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    const auto item = std::ranges::find(actions, kCopyStandardForm, &QAction::text);
    QCOMPARE(item != actions.end(), !standard.isEmpty());
    if (item != actions.end()) {
        QCOMPARE(actions.indexOf(*item), 1); // right after "Копировать"
        (*item)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), standard);
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(QString::fromLatin1(kRowMimeType)),
                 QByteArray(Row(control.toLatin1().constData()).id));
    }
    menu->close();
}

void TestRowText::tooltipWrapsEveryLineAsAParagraph_data()
{
    QTest::addColumn<QString>("control");

    QTest::newRow("Roman") << "l2";
    QTest::newRow("Hebrew: right-to-left letters open the lines") << "P62";
    QTest::newRow("Maya picture") << "PB7";
}

void TestRowText::tooltipWrapsEveryLineAsAParagraph()
{
    QFETCH(QString, control);

    StartedWindow started;
    started.type(QStringLiteral("1984"));
    const rows::RowSpec &row = Row(control.toLatin1().constData());
    QWidget *strip = started.window->valueControl(row)->parentWidget();
    QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), strip->mapToGlobal(QPoint(4, 4)));
    QCoreApplication::sendEvent(strip, &help);
    const QLabel *tip = ShownTooltip();
    QVERIFY(tip);

    // Every line its own left-to-right paragraph, its characters as they are.
    QTextDocument document;
    document.setDefaultFont(tip->font());
    document.setHtml(tip->text());
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!QTextCursor(block).currentTable())
            continue;
        paragraphs.append(block.text());
        QCOMPARE(block.blockFormat().layoutDirection(), Qt::LeftToRight);
    }
    QCOMPARE(paragraphs, started.window->shownReadings().explanation(row).split(u'\n'));

    // Each explanation has a sentence or two on its system: wider than a
    // reader's line, so the tooltip takes the whole of that width, and no more.
    QVERIFY2(tip->width() >= kTooltipWidth && tip->width() <= kTooltipWidth + 24,
             qPrintable(QString::number(tip->width())));
    QToolTip::hideText();
}

void TestRowText::breakdownReadsLeftToRight_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("firstTerm");
    QTest::addColumn<QString>("secondTerm");

    QTest::newRow("Arabic-Indic digits") << "P6"
                                         << "1×10³"
                                         << "9×10²";
    QTest::newRow("N'Ko digits, written right to left") << "P72"
                                                        << "1×10³"
                                                        << "9×10²";
    QTest::newRow("Hebrew letters") << "P62"
                                    << "1000"
                                    << "900";
}

// The breakdown line laid out as the tooltip lays it out, left to right:
// the reading stands before its " = " and the terms follow in their order,
// however the right-to-left signs among them run.
void TestRowText::breakdownReadsLeftToRight()
{
    QFETCH(QString, control);
    QFETCH(QString, firstTerm);
    QFETCH(QString, secondTerm);

    StartedWindow started;
    started.type(QStringLiteral("1984"));
    const rows::RowSpec &row = Row(control.toLatin1().constData());
    const QStringList lines = started.window->shownReadings().explanation(row).split(u'\n');
    const auto breakdown = std::ranges::find_if(lines.crbegin(), lines.crend(),
                                                [](const QString &line) { return line.contains(u" = "); });
    QVERIFY(breakdown != lines.crend());
    const QString &line = *breakdown;
    const QString reading = started.window->shownReadings().reading(row);
    const qsizetype equals = line.indexOf(u" = ") + 1;
    const qsizetype readingAt = line.indexOf(reading);
    const qsizetype firstAt = line.indexOf(firstTerm, equals);
    const qsizetype secondAt = line.indexOf(secondTerm, firstAt + firstTerm.size());
    QVERIFY2(readingAt >= 0 && readingAt < equals && firstAt > equals && secondAt > firstAt, qPrintable(line));

    QTextLayout layout(line, QToolTip::font());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QVERIFY(layout.lineCount() == 1);

    const QRectF readingSeen = Extent(layout, readingAt, reading.size());
    const QRectF equalsSeen = Extent(layout, equals, 1);
    QVERIFY(!readingSeen.isEmpty() && !equalsSeen.isEmpty());
    QVERIFY2(readingSeen.right() <= equalsSeen.left(), qPrintable(line));
    QVERIFY2(Extent(layout, firstAt, firstTerm.size()).left() < Extent(layout, secondAt, secondTerm.size()).left(),
             qPrintable(line));
}

void TestRowText::rowConvertedAsFarAsSeenBeginsItsWholeText_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("kind");
    for (const rows::RowSpec &row : rows::Rows()) {
        if (row.kind != rows::RowKind::Panel)
            continue;
        for (const char *kind : {"zeros", "blanks"})
            QTest::addRow("%s %s", row.control, kind) << QString::fromLatin1(row.control) << QString::fromLatin1(kind);
    }
}

void TestRowText::rowConvertedAsFarAsSeenBeginsItsWholeText()
{
    QFETCH(QString, control);
    QFETCH(QString, kind);
    const rows::RowSpec &row = Row(control.toLatin1().constData());
    const numerals::BoxText box(LongText(kind));
    constexpr std::size_t kShown = 300;
    const numerals::GlyphText whole = row.convert(box);
    const numerals::GlyphText start = row.convert(box.shownAs(kShown));
    QVERIFY(whole.starts_with(start));
    QVERIFY(start.size() >= std::min(kShown, whole.size()));
}

void TestRowText::longTextShownAsItsStartKeptWhole()
{
    StartedWindow started;
    const std::u16string &typed = LongText(QStringLiteral("blanks"));
    started.type(QString::fromStdU16String(typed));
    Settle();
    QCOMPARE(started.box()->text().size(), qsizetype(typed.size()));
    for (const rows::RowSpec &row : rows::Rows()) {
        auto *panel = qobject_cast<GlyphPanel *>(started.window->valueControl(row));
        if (!panel)
            continue;
        const numerals::GlyphText whole = row.convert(numerals::BoxText(typed));
        QVERIFY2(panel->glyphText() == whole, row.control);
        const QImage shown = panel->grab().toImage();
        panel->setGlyphText(whole);
        QVERIFY2(panel->grab().toImage() == shown, row.control);
    }
}

QTEST_MAIN(TestRowText)
#include "test_row_text.moc"
