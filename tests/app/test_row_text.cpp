// Every row as text in the window: what "Копировать" and "Копировать всё"
// put on the clipboard, what a screen reader hears and what a tooltip
// explains, all following what the rows show rather than the box.
#include "support/started_window.h"

#include "app/glyph_panel.h"
#include "app/row_table.h"
#include "app/shown_readings.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

namespace {

const app::RowSpec &Row(const char *control)
{
    return *app::FindRow(control);
}

// Pasted texts that the box accepts, a million characters long, that every
// row writing a sign per character must follow to their last character.
const std::u16string &LongText(const QString &kind)
{
    static const std::u16string zeros = std::u16string(1'000'000, u'0') + u"1";
    static const std::u16string blanks = std::u16string(1'000'000, u' ') + u"7";
    return kind == u"zeros" ? zeros : blanks;
}

QString Spoken(QObject *object, QAccessible::Text kind)
{
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(object);
    return spoken ? spoken->text(kind) : QStringLiteral("<no interface>");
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
    started.window->copyRow(Row(control.toLatin1().constData()));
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
    QVERIFY(lines.contains(QStringLiteral("Римские цифры \tMCMLXXXIV")));
    for (const QString &line : lines)
        QVERIFY2(line.section(u'\t', 1).size() > 0, qPrintable(line));
}

void TestRowText::screenReaderHearsRows()
{
    StartedWindow started;
    started.type(QStringLiteral("1984"));
    QWidget *arabic = started.window->valueControl(Row("P6"));
    // The caption's first letter is a Latin look-alike; the ear gets the Cyrillic one.
    QCOMPARE(Spoken(arabic, QAccessible::Name), QStringLiteral("Арабский"));
    QCOMPARE(Spoken(arabic, QAccessible::Value), QStringLiteral("١٩٨٤"));
    QVERIFY(Spoken(arabic, QAccessible::Description).contains(QStringLiteral("1984")));
    QCOMPARE(Spoken(started.window->valueControl(Row("PB2")), QAccessible::Name), QStringLiteral("Корейский"));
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
    for (const app::RowSpec &row : app::Rows()) {
        QWidget *control = started.window->valueControl(row);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(control, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY2(menu, row.control);
        QStringList items;
        for (const QAction *action : menu->actions())
            items.append(action->text());
        QCOMPARE(items, (QStringList{"Копировать", "Копировать всё", "", "Прочитать число из буфера"}));
        menu->close();
    }
}

QTEST_MAIN(TestRowText)
void TestRowText::rowConvertedAsFarAsSeenBeginsItsWholeText_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("kind");
    for (const app::RowSpec &row : app::Rows()) {
        if (row.kind != app::RowKind::Panel)
            continue;
        for (const char *kind : {"zeros", "blanks"})
            QTest::addRow("%s %s", row.control, kind) << QString::fromLatin1(row.control) << QString::fromLatin1(kind);
    }
}

void TestRowText::rowConvertedAsFarAsSeenBeginsItsWholeText()
{
    QFETCH(QString, control);
    QFETCH(QString, kind);
    const app::RowSpec &row = Row(control.toLatin1().constData());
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
    for (const app::RowSpec &row : app::Rows()) {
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

#include "test_row_text.moc"
