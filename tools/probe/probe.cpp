// xantira-probe: creates the real main window (offscreen unless
// QT_QPA_PLATFORM says otherwise), lets the start-up steps run, prints the
// window's state as one JSON line, then reads one JSON action per line from
// standard input and prints the state after each once every event and
// repaint it caused has been handled.
//
// Actions: {"type": TEXT}, {"spin": "up"|"down"}, {"tab": 1|2},
// {"repaint": "PB1"|"PB2"|"PB7"|"PB9"}, {"shot": PATH}, {"close": true}.
// Option: --date YYYY-MM-DD fixes the local date of the start-up steps.

#include "app/glyph_panel.h"
#include "app/main_window.h"
#include "app/paint_box.h"
#include "app/spin_button.h"
#include "support/started_window.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <iostream>
#include <string>

namespace {

template<typename Widget>
Widget *Child(const Tquelt &window, const char *name)
{
    return window.findChild<Widget *>(QString::fromLatin1(name));
}

QJsonArray CodesOf(const numerals::GlyphText &text)
{
    QJsonArray codes;
    for (char16_t code : text)
        codes.append(int(code));
    return codes;
}

QJsonValue PictureOf(const PaintBox &box)
{
    const auto &shown = box.shownImages();
    if (!shown)
        return QJsonValue::Null;
    QJsonArray images;
    for (const pictures::PlacedImage &image : *shown)
        images.append(QJsonArray{QString::fromStdString(image.name), image.x, image.y});
    return images;
}

QJsonObject State(const Tquelt &window, bool closed)
{
    QJsonObject rows;
    QJsonObject pictureRows;
    for (const app::RowSpec &row : app::Rows()) {
        if (const auto *panel = qobject_cast<const GlyphPanel *>(window.valueControl(row)))
            rows.insert(QString::fromLatin1(row.control), CodesOf(panel->glyphText()));
        else if (const auto *box = qobject_cast<const PaintBox *>(window.valueControl(row)))
            pictureRows.insert(QString::fromLatin1(row.control), PictureOf(*box));
    }
    QJsonArray fonts;
    for (const resources::FontSlot &slot : window.numeralFonts().Slots())
        fonts.append(QJsonObject{{"family", QString::fromLatin1(slot.family)}, {"registered", slot.registered}});

    QJsonObject state{
        {"ze1", Child<QLineEdit>(window, "ze1")->text()},
        {"l2", Child<QLabel>(window, "l2")->text()},
        {"l3", Child<QLabel>(window, "l3")->text()},
        {"tab", Child<QTabWidget>(window, "PG1")->currentIndex() + 1},
        {"rows", rows},
        {"pictures", pictureRows},
        {"fonts", fonts},
    };
    if (closed)
        state.insert("closed", true);
    return state;
}

void Print(const QJsonObject &state)
{
    std::cout << QJsonDocument(state).toJson(QJsonDocument::Compact).toStdString() << std::endl;
}

void Spin(Tquelt &window, const QString &half)
{
    auto *button = Child<SpinButton>(window, "SpinButton1");
    QTest::mouseClick(half == u"up" ? static_cast<QWidget *>(button->upHalf()) : button->downHalf(), Qt::LeftButton);
}

// Carries out one action; false when it is not understood.
bool Perform(const StartedWindow &started, const QJsonObject &action, bool &closed)
{
    Tquelt &window = *started.window;
    if (action.contains("type"))
        started.type(action.value("type").toString());
    else if (action.contains("spin"))
        Spin(window, action.value("spin").toString());
    else if (action.contains("tab"))
        Child<QTabWidget>(window, "PG1")->setCurrentIndex(action.value("tab").toInt() - 1);
    else if (action.contains("repaint"))
        Child<PaintBox>(window, action.value("repaint").toString().toLatin1().constData())->repaint();
    else if (action.contains("shot"))
        window.screen()->grabWindow(window.winId()).save(action.value("shot").toString());
    else if (action.contains("close"))
        closed = window.close();
    else
        return false;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Ксантира других культур"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption dateOption(QStringLiteral("date"), QStringLiteral("Local date of the start-up steps."),
                                        QStringLiteral("YYYY-MM-DD"));
    parser.addOption(dateOption);
    parser.process(application);
    const QDate fixedDate = QDate::fromString(parser.value(dateOption), Qt::ISODate);
    if (parser.isSet(dateOption) && !fixedDate.isValid()) {
        std::cerr << "xantira-probe: --date wants YYYY-MM-DD" << std::endl;
        return 2;
    }

    const StartedWindow started(fixedDate.isValid() ? Tquelt::DateSource([fixedDate] { return fixedDate; })
                                                    : Tquelt::DateSource(&QDate::currentDate));
    const Tquelt &window = *started.window;

    bool closed = false;
    Print(State(window, closed));
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        QJsonParseError error;
        const QJsonDocument action = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        if (!action.isObject() || !Perform(started, action.object(), closed)) {
            std::cerr << "xantira-probe: not an action: " << line << std::endl;
            return 2;
        }
        Settle();
        Print(State(window, closed));
    }
    return 0;
}
