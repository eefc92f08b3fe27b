// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/expected.h"
#include "support/started_window.h"

#include "app/widgets/glyph_panel.h"
#include "app/window/numeral_sheets.h"
#include "app/window/row_clipboard.h"
#include "app/window/spin_button.h"
#include "numerals/input_rules.h"
#include "pictures/picture_rows.h"
#include "rows/row_table.h"

#include <QClipboard>
#include <QDropEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

namespace {

QList<int> PanelCodes(const StartedWindow &started, const char *control)
{
    QList<int> codes;
    for (char16_t code : started.control<GlyphPanel>(QString::fromLatin1(control))->glyphText())
        codes.append(code);
    return codes;
}

// A number written with so many characters: zeros and a last 1.
QString LongNumber(int length)
{
    return QString(length - 1, u'0') + u'1';
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void windowFrame();
    void rowGeometry_data();
    void rowGeometry();
    void captions_data();
    void captions();
    void startingValue_data();
    void startingValue();
    void startsWhenShownWithoutActivation();
    void saysOnceWhenNoFontDrawsCyrillic_data();
    void saysOnceWhenNoFontDrawsCyrillic();
    void secondSheetMadeWhenFirstShown();
    void typing_data();
    void typing();
    void spinButton_data();
    void spinButton();
    void spinButtonKeepsFocusAndRepeats();
    void escapeCloses();
    void boxTakesTextUpToItsLimit_data();
    void boxTakesTextUpToItsLimit();
    void readsNumeralFromClipboard_data();
    void readsNumeralFromClipboard();
    void copiedRowReadsBackAsThatRow_data();
    void copiedRowReadsBackAsThatRow();
};

void TestMainWindow::windowFrame()
{
    StartedWindow started;
    QCOMPARE(started.window->windowTitle(), QStringLiteral("Ксантира других культур"));
    QCOMPARE(started.window->size(), QSize(1112, 656));
    QCOMPARE(started.window->minimumSize(), started.window->maximumSize());
    QVERIFY(!(started.window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(started.child(QStringLiteral("P1"))->geometry(), QRect(0, 615, 1112, 41));
    QCOMPARE(started.box()->geometry(), QRect(80, 10, 113, 22));
    QCOMPARE(started.child(QStringLiteral("SpinButton1"))->geometry(), QRect(200, 4, 20, 32));
    QCOMPARE(started.child(QStringLiteral("l3"))->pos(), QPoint(248, 12));
    QVERIFY(started.child(QStringLiteral("zI2"))->isHidden());
    QCOMPARE(started.window->focusWidget(), started.box());
}

void TestMainWindow::rowGeometry_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QRect>("valueArea"); // in the coordinates of the tab sheet

    QTest::newRow("full-width row") << "P37" << 1 << QRect(124, 0, 980, 38);
    QTest::newRow("first left row") << "P28" << 1 << QRect(120, 38, 428, 38);
    QTest::newRow("Assyrian paint box") << "PB9" << 1 << QRect(120, 190, 428, 38);
    QTest::newRow("last left row, sheet 1") << "P63" << 1 << QRect(120, 532, 428, 38);
    QTest::newRow("first right row") << "P64" << 1 << QRect(668, 38, 436, 38);
    QTest::newRow("Maya paint box") << "PB7" << 1 << QRect(668, 190, 436, 38);
    QTest::newRow("Roman label") << "l2" << 1 << QRect(668, 342, -1, -1);
    QTest::newRow("first left row, sheet 2") << "P8" << 2 << QRect(120, 0, 428, 38);
    QTest::newRow("hieratic paint box") << "PB1" << 2 << QRect(120, 380, 428, 38);
    QTest::newRow("Khmer, fifteenth on the left") << "P73" << 2 << QRect(120, 532, 428, 38);
    QTest::newRow("last right row, sheet 2") << "P17" << 2 << QRect(668, 494, 436, 38);
    QTest::newRow("empty strip") << "sp29" << 2 << QRect(548, 532, 556, 38);
}

void TestMainWindow::rowGeometry()
{
    QFETCH(QString, control);
    QFETCH(int, tab);
    QFETCH(QRect, valueArea);

    StartedWindow started;
    started.showSheet(tab);
    const QWidget *widget = started.child(control);
    QVERIFY(widget);
    const QWidget *sheet = started.child(QStringLiteral("T%1").arg(tab));
    QVERIFY(sheet->isAncestorOf(widget));
    const QPoint topLeft = widget->mapTo(sheet, QPoint(0, 0));
    QCOMPARE(topLeft, valueArea.topLeft());
    if (valueArea.width() > 0)
        QCOMPARE(widget->size(), valueArea.size());
}

void TestMainWindow::captions_data()
{
    QTest::addColumn<QString>("captionPanel");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Roman ends in a blank") << "tp27" << QStringLiteral("Римские цифры ");
    QTest::newRow("Arabic opens with Latin A") << "tp8" << QStringLiteral("A") + QStringLiteral("рабский");
    QTest::newRow("Manchu opens with Latin M") << "tp22" << QStringLiteral("M") + QStringLiteral("аньчжурский");
    QTest::newRow("ASCII apostrophe") << "tp35" << QStringLiteral("Д'ни");
    QTest::newRow("abbreviated") << "tp33" << QStringLiteral("Танц. мужчины");
    QTest::newRow("small letter") << "tp29" << QStringLiteral("тибетский");
    QTest::newRow("tab 1") << "T1" << QStringLiteral("Ксантира 1");
    QTest::newRow("tab 2") << "T2" << QStringLiteral("Ксантира 2");
}

void TestMainWindow::captions()
{
    QFETCH(QString, captionPanel);
    QFETCH(QString, caption);

    StartedWindow started;
    started.showSheet(2); // the rows of a sheet are made when it is first shown
    if (captionPanel.startsWith(u'T')) {
        auto *pages = started.child<QTabWidget>(QStringLiteral("PG1"));
        QCOMPARE(pages->tabText(pages->indexOf(started.child(captionPanel))), caption);
    } else {
        QCOMPARE(started.child<QLabel>(captionPanel)->text(), caption);
    }
}

void TestMainWindow::startingValue_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("message");

    QTest::newRow("1 January 2024") << QDate(2024, 1, 1) << "45292"
                                    << "";
    QTest::newRow("last day in range") << QDate(2119, 1, 10) << "79999"
                                       << "";
    QTest::newRow("11 January 2119") << QDate(2119, 1, 11) << "80000" << kRangeMessage;
}

void TestMainWindow::startingValue()
{
    QFETCH(QDate, today);
    QFETCH(QString, box);
    QFETCH(QString, message);

    StartedWindow started(today);
    QCOMPARE(started.box()->text(), box);
    QCOMPARE(started.message(), message);
    if (!message.isEmpty())
        QCOMPARE(PanelCodes(started, "P6"), QList<int>{'-'});
}

void TestMainWindow::startsWhenShownWithoutActivation()
{
    // As under X11 without a window manager: shown, never activated.
    Tquelt window([] { return kTestDate; });
    window.show();
    QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("ze1"))->text(), QStringLiteral("45292"));
    for (const resources::FontSlot &slot : window.numeralFonts().Slots())
        QVERIFY2(slot.registered || QFontDatabase::families().contains(QString::fromLatin1(slot.family)), slot.family);
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("l2"))->text(), QStringLiteral("XLV'MCCXCII"));
}

void TestMainWindow::saysOnceWhenNoFontDrawsCyrillic_data()
{
    QTest::addColumn<QStringList>("cyrillicFamilies");
    QTest::addColumn<QString>("notice"); // empty where none is shown

    QTest::newRow("none") << QStringList() << "Нет шрифта с кириллицей: надписи окна видны как пустые квадраты";
    QTest::newRow("one") << QStringList{"DejaVu Sans"} << "";
}

void TestMainWindow::saysOnceWhenNoFontDrawsCyrillic()
{
    QFETCH(QStringList, cyrillicFamilies);
    QFETCH(QString, notice);

    if (!notice.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(notice)); // on standard error, once
    QTest::failOnWarning(QRegularExpression(QStringLiteral("кириллиц")));
    Tquelt window([] { return kTestDate; }, [cyrillicFamilies] { return cyrillicFamilies; });
    window.show();
    window.activateWindow(); // the start-up steps are not run twice
    Settle();
    const auto *shown = window.findChild<QLabel *>(QStringLiteral("notice"));
    QCOMPARE(shown->isVisible() ? shown->text() : QString(), notice);
    window.close();
}

void TestMainWindow::secondSheetMadeWhenFirstShown()
{
    const rows::RowSpec &khmer = *rows::FindRow("P73");
    const rows::RowSpec &hieratic = *rows::FindRow("PB1");
    StartedWindow started;
    started.type(QStringLiteral("1984"));
    started.type(QStringLiteral("80000")); // out of range: the rows keep 1984
    QVERIFY(!started.child(QStringLiteral("P73")));
    QCOMPARE(started.window->sheets().rowText(khmer), khmer.convert(u"1984"));
    QCOMPARE(started.window->sheets().shownImages(hieratic), pictures::HieraticImages(1984));

    started.showSheet(2);
    QCOMPARE(started.child<GlyphPanel>(QStringLiteral("P73"))->glyphText(), khmer.convert(u"1984"));
    QVERIFY(started.child(QStringLiteral("P73"))->isVisible());
    // Brought to the front, the picture row is painted for the box anew: out of range, it is blank.
    QCOMPARE(started.window->sheets().shownImages(hieratic), std::nullopt);
    started.type(QStringLiteral("1985"));
    QCOMPARE(started.window->sheets().shownImages(hieratic), pictures::HieraticImages(1985));
}

void TestMainWindow::typing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("roman");
    QTest::addColumn<QString>("message");

    // Every case starts from 1984 (MCMLXXXIV) in the box.
    QTest::newRow("lone minus") << "-"
                                << "0"
                                << ""
                                << "";
    QTest::newRow("letter after digits") << "12a"
                                         << "0"
                                         << ""
                                         << "";
    QTest::newRow("trailing blank") << "5 "
                                    << "0"
                                    << ""
                                    << "";
    QTest::newRow("blanks only") << "  "
                                 << "0"
                                 << ""
                                 << "";
    QTest::newRow("leading blank") << " 5"
                                   << " 5"
                                   << "V"
                                   << "";
    QTest::newRow("plus") << "+5"
                          << "+5"
                          << "V"
                          << "";
    QTest::newRow("minus zero") << "-0"
                                << "-0"
                                << ""
                                << "";
    QTest::newRow("dollar hex") << "$10"
                                << "$10"
                                << "XVI"
                                << "";
    QTest::newRow("0x hex") << "0x10"
                            << "0x10"
                            << "XVI"
                            << "";
    QTest::newRow("largest") << "79999"
                             << "79999"
                             << "LXXIX'MCMXCIX"
                             << "";
    QTest::newRow("zero") << "0"
                          << "0"
                          << ""
                          << "";
    QTest::newRow("one too many") << "80000"
                                  << "80000"
                                  << "MCMLXXXIV" << kRangeMessage;
    QTest::newRow("negative") << "-1"
                              << "-1"
                              << "MCMLXXXIV" << kRangeMessage;
    QTest::newRow("seven characters") << "0000005"
                                      << "0000005"
                                      << "V"
                                      << "";
    QTest::newRow("seven digits") << "1234567"
                                  << "1234567"
                                  << "MCMLXXXIV" << kRangeMessage;
    QTest::newRow("emptied") << ""
                             << ""
                             << "MCMLXXXIV"
                             << "";
}

void TestMainWindow::typing()
{
    QFETCH(QString, typed);
    QFETCH(QString, box);
    QFETCH(QString, roman);
    QFETCH(QString, message);

    StartedWindow started;
    started.type(QStringLiteral("1984"));
    const QList<int> arabic1984 = PanelCodes(started, "P6");
    started.type(typed);
    QCOMPARE(started.box()->text(), box);
    QCOMPARE(started.roman(), roman);
    QCOMPARE(started.message(), message);
    if (roman == u"MCMLXXXIV")
        QCOMPARE(PanelCodes(started, "P6"), arabic1984);
}

void TestMainWindow::spinButton_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("message");

    QTest::newRow("up on empty") << "" << true << "1"
                                 << "";
    QTest::newRow("down on empty") << "" << false << "0"
                                   << "";
    QTest::newRow("up above range clamps") << "90000" << true << "79999"
                                           << "";
    QTest::newRow("down above range steps") << "90000" << false << "89999" << kRangeMessage;
    QTest::newRow("up on negative") << "-3" << true << "-2" << kRangeMessage;
    QTest::newRow("down on negative") << "-3" << false << "0"
                                      << "";
    QTest::newRow("up at the top") << "79999" << true << "79999"
                                   << "";
    QTest::newRow("down at the bottom") << "0" << false << "0"
                                        << "";
    QTest::newRow("leading zeros go") << "00042" << true << "43"
                                      << "";
    QTest::newRow("wraps up") << "2147483647" << true << "-2147483648" << kRangeMessage;
    QTest::newRow("wraps down") << "-2147483648" << false << "2147483647" << kRangeMessage;
}

void TestMainWindow::spinButton()
{
    QFETCH(QString, start);
    QFETCH(bool, up);
    QFETCH(QString, box);
    QFETCH(QString, message);

    StartedWindow started;
    started.type(start);
    auto *spin = started.child<SpinButton>(QStringLiteral("SpinButton1"));
    QTest::mouseClick(up ? static_cast<QWidget *>(spin->upHalf()) : spin->downHalf(), Qt::LeftButton);
    QCOMPARE(started.box()->text(), box);
    QCOMPARE(started.message(), message);
}

void TestMainWindow::spinButtonKeepsFocusAndRepeats()
{
    StartedWindow started;
    auto *spin = started.child<SpinButton>(QStringLiteral("SpinButton1"));
    QTest::mouseClick(spin->upHalf(), Qt::LeftButton);
    QCOMPARE(started.window->focusWidget(), started.box());
    for (const SpinHalf *half : {spin->upHalf(), spin->downHalf()}) {
        QCOMPARE(half->focusPolicy(), Qt::NoFocus);
        QVERIFY(half->autoRepeat());
        QCOMPARE(half->autoRepeatDelay(), 400);
        QCOMPARE(half->autoRepeatInterval(), 100);
    }
}

void TestMainWindow::escapeCloses()
{
    StartedWindow started;
    QTest::keyClick(started.box(), Qt::Key_Escape);
    QVERIFY(!started.window->isVisible());
}

void TestMainWindow::boxTakesTextUpToItsLimit_data()
{
    QTest::addColumn<QString>("start"); // in the box, the cursor at its end
    QTest::addColumn<QString>("how");   // "paste", "drop" or "type"
    QTest::addColumn<QString>("added");
    QTest::addColumn<bool>("taken");

    constexpr int limit = numerals::kInputLengthLimit;
    QTest::newRow("paste at the limit") << ""
                                        << "paste" << LongNumber(limit) << true;
    QTest::newRow("paste one over") << "1984"
                                    << "paste" << LongNumber(limit + 1) << false;
    QTest::newRow("paste reaching past the limit with what is there")
        << LongNumber(limit - 1) << "paste" << QStringLiteral("12") << false;
    QTest::newRow("drop at the limit") << ""
                                       << "drop" << LongNumber(limit) << true;
    QTest::newRow("drop one over") << "1984"
                                   << "drop" << LongNumber(limit + 1) << false;
    QTest::newRow("typing up to the limit") << LongNumber(limit - 1) << "type" << QStringLiteral("5") << true;
    QTest::newRow("typing at the limit") << LongNumber(limit) << "type" << QStringLiteral("5") << false;
}

// Refused whole, not cut short to fit: the box keeps what it had and the
// message line says why.
void TestMainWindow::boxTakesTextUpToItsLimit()
{
    QFETCH(QString, start);
    QFETCH(QString, how);
    QFETCH(QString, added);
    QFETCH(bool, taken);

    StartedWindow started;
    started.type(start);
    QLineEdit *box = started.box();
    if (how == u"paste") {
        QGuiApplication::clipboard()->setText(added);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (how == u"drop") {
        QMimeData data;
        data.setText(added);
        const QPoint end(box->width() - 2, box->height() / 2);
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &enter);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &drop);
    } else {
        QTest::keyClicks(box, added);
    }
    Settle();
    QCOMPARE(box->text(), taken ? start + added : start);
    const QString refused
        = QStringLiteral("Текст длиннее %1 знаков не помещается в поле ввода").arg(numerals::kInputLengthLimit);
    QCOMPARE(started.message(), taken ? QString() : refused);
}

void TestMainWindow::readsNumeralFromClipboard_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("readAs");
    QTest::addColumn<QString>("message");

    QTest::newRow("Roman") << "MCMLXXXIV"
                           << "1984"
                           << "Прочитано: Римские цифры"
                           << "";
    QTest::newRow("Arabic-Indic digits") << " ٤٦٣٧١ "
                                         << "46371"
                                         << "Прочитано: Арабский"
                                         << "";
    QTest::newRow("digits two rows share") << "١٢٣"
                                           << "123"
                                           << "Прочитано: Арабский, Фарси"
                                           << "";
    QTest::newRow("Chinese") << "一千九百八十四"
                             << "1984"
                             << "Прочитано: Кандзи"
                             << "";
    QTest::newRow("out of range") << "80000"
                                  << "80000"
                                  << "" << kRangeMessage;
    QTest::newRow("no numeral") << "hello"
                                << "45292"
                                << "Не удалось прочитать число"
                                << "";
}

void TestMainWindow::readsNumeralFromClipboard()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, box);
    QFETCH(QString, readAs);
    QFETCH(QString, message);

    StartedWindow started;
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(started.box(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(started.box()->text(), box);
    QVERIFY2(started.child<QLabel>(QStringLiteral("readResult"))->text().startsWith(readAs),
             qPrintable(started.child<QLabel>(QStringLiteral("readResult"))->text()));
    QCOMPARE(started.message(), message);
}

// The Maya signs 𝋥𝋩𝋤 read as 1984 counted in days (5×360 + 9×20 + 4) and as
// 2184 in plain twenties: copied from a row, a text is read as that row's
// numeral first, pasted or dropped.
void TestMainWindow::copiedRowReadsBackAsThatRow_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("standardForm"); // "Копировать обычную запись" rather than "Копировать"
    QTest::addColumn<bool>("dropped");   // dropped on the window rather than pasted with Ctrl+Shift+V
    QTest::addColumn<QString>("number"); // shown, copied, and read back into the box
    QTest::addColumn<QString>("readAs");

    QTest::newRow("Maya pasted") << "PB7" << false << false << "1984"
                                 << "Прочитано: Майя";
    QTest::newRow("Maya dropped") << "PB7" << false << true << "1984"
                                  << "Прочитано: Майя";
    // The same signs copied from the plain twenties of the Maya script.
    QTest::newRow("Maya script pasted") << "P22" << false << false << "2184"
                                        << "Прочитано: Письмо майя";
    QTest::newRow("Maya script dropped") << "P22" << false << true << "2184"
                                         << "Прочитано: Письмо майя";
    QTest::newRow("Braille standard form pasted") << "P34" << true << false << "1984"
                                                  << "Прочитано: Шрифт Брайля";
}

void TestMainWindow::copiedRowReadsBackAsThatRow()
{
    QFETCH(QString, control);
    QFETCH(bool, standardForm);
    QFETCH(bool, dropped);
    QFETCH(QString, number);
    QFETCH(QString, readAs);

    StartedWindow started;
    started.type(number);
    const rows::RowSpec &row = *rows::FindRow(control.toStdString());
    if (standardForm)
        started.window->rowClipboard().copyStandardForm(row);
    else
        started.window->rowClipboard().copyRow(row);
    QVERIFY(!QGuiApplication::clipboard()->text().isEmpty());
    started.type(QStringLiteral("5"));

    if (dropped) {
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QMimeData data;
        for (const QString &format : copied->formats())
            data.setData(format, copied->data(format));
        // A drop goes to the widget that took the drag as it entered.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(started.window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(started.window.get(), &drop);
    } else {
        QTest::keyClick(started.box(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QCOMPARE(started.box()->text(), number);
    const QString result = started.child<QLabel>(QStringLiteral("readResult"))->text();
    QVERIFY2(result.startsWith(readAs), qPrintable(result));
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
