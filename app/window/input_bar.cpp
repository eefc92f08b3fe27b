// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/input_bar.h"

#include "app/accessibility/accessible_box.h"
#include "app/accessibility/spoken_lines.h"
#include "app/widgets/qt_text.h"
#include "app/widgets/window_behaviour.h"
#include "app/widgets/window_fonts.h"
#include "app/widgets/window_layout.h"
#include "app/window/spin_button.h"
#include "numerals/input_rules.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QValidator>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

using namespace app::layout;

namespace {

constexpr int kReadResultShownMs = 6000;

// A text longer than the limit is refused whole, however it comes: a paste
// or a drop is not cut short to fit, as the box's own maximum length would.
class LengthLimit final : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &text, int &) const override
    {
        return numerals::FitsTheBox(View(text)) ? Acceptable : Invalid;
    }
};

} // namespace

// zI2 shows the image last loaded and takes its size, in logical pixels: a
// twice-size drawing takes the size of its original.
class InputBar::LabelHolder final : public pictures::ImageHolder
{
public:
    explicit LabelHolder(QLabel &label)
        : m_label(label)
    { }

    void hold(const QImage &image) override
    {
        m_image = image;
        m_label.setPixmap(QPixmap::fromImage(image));
        m_label.resize(image.deviceIndependentSize().toSize());
    }
    // The image as it was held, without a round trip through the label's pixmap.
    QImage picture() const override { return m_image; }

private:
    QLabel &m_label;
    QImage m_image;
};

InputBar::InputBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("P1"));
    setGeometry(kBottomBar);
    FillWith(this, kBarColour);

    auto *label = new QLabel(tr("Число"), this);
    label->setObjectName(QStringLiteral("l1"));
    label->setGeometry(kInputLabel);
    label->setFont(WindowFont(*this, kCaptionPixels));

    m_input = new QLineEdit(QStringLiteral("0"), this);
    m_input->setObjectName(QStringLiteral("ze1"));
    m_input->setGeometry(kInputBox);
    m_input->setMaxLength(std::numeric_limits<int>::max()); // the limit is LengthLimit's
    m_input->setValidator(new LengthLimit(m_input));
    label->setBuddy(m_input); // screen readers name the box after its label
    m_input->setToolTip(tr("Число от 0 до 79999. При запуске здесь сегодняшняя дата, "
                           "посчитанная в днях от 30 декабря 1899 года"));
    // Ahead of the refresh cycle, which may write the box again.
    connect(m_input, &QLineEdit::textChanged, this, &InputBar::boxEdited);
    m_lastText = m_input->text();
    MakeBoxASpinBox(m_input);

    m_spinButton = new SpinButton(this);
    m_spinButton->setObjectName(QStringLiteral("SpinButton1"));
    m_spinButton->setGeometry(kSpinButton);
    m_input->installEventFilter(this);
    m_spinButton->installEventFilter(this); // wheel turns over its halves reach it too

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("l3"));
    m_message->setTextFormat(Qt::PlainText);
    // Sized to its text when it has one: sized to nothing now, it measures no
    // text before the start-up steps have added their fonts, which would
    // make the font engines be made twice.
    m_message->setGeometry(QRect(kMessageLine, QSize(0, 0)));
    connect(m_input, &QLineEdit::inputRejected, this, [this] { setMessage(FromUtf8(numerals::TooLongMessage())); });

    m_readResult = new QLabel(this);
    m_readResult->setObjectName(QStringLiteral("readResult"));
    m_readResult->setTextFormat(Qt::PlainText);
    m_readResult->setGeometry(kReadResultLine);
    m_readResultTimer = new QTimer(this);
    m_readResultTimer->setSingleShot(true);
    m_readResultTimer->setInterval(kReadResultShownMs);
    connect(m_readResultTimer, &QTimer::timeout, m_readResult, &QLabel::clear);

    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setGeometry(kNoticeLine);
    m_notice->hide();
    for (QLabel *line : {m_message, m_readResult, m_notice})
        MakeLineSpoken(line);

    m_guideButton = addButton(tr("Справочник"), "guideButton", kGuideButton);
    m_practiceButton = addButton(tr("Упражнения"), "practiceButton", kPracticeButton);
    m_menuButton = addButton(QStringLiteral("\u2261"), "menuButton", kMenuButton);
    m_menuButton->setAccessibleName(tr("Меню"));

    m_holderLabel = new QLabel(this);
    m_holderLabel->setObjectName(QStringLiteral("zI2"));
    m_holderLabel->move(kImageHolder);
    m_holderLabel->hide();
    m_holder = std::make_unique<LabelHolder>(*m_holderLabel);
}

InputBar::~InputBar() = default;

// In a window narrower than its full size the buttons keep to the end of
// the bar, and the lines beside the message line give way to them.
void InputBar::resizeEvent(QResizeEvent *event)
{
    const int narrower = kBottomBar.width() - width();
    m_guideButton->setGeometry(kGuideButton.translated(-narrower, 0));
    m_practiceButton->setGeometry(kPracticeButton.translated(-narrower, 0));
    m_menuButton->setGeometry(kMenuButton.translated(-narrower, 0));
    for (const auto &[line, place] : {std::pair{m_readResult, kReadResultLine}, std::pair{m_notice, kNoticeLine}}) {
        const int right = place.right() - narrower;
        const int left = std::min(place.left(), right + 1 - kNarrowestBarLine);
        line->setGeometry(QRect(QPoint(left, place.top()), QPoint(right, place.bottom())));
    }
    QWidget::resizeEvent(event);
}

QPushButton *InputBar::addButton(const QString &text, const char *name, const QRect &geometry)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    // The box keeps the focus: the buttons are for the mouse, their windows have keys of their own.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QString InputBar::text() const
{
    return m_input->text();
}

void InputBar::writeText(const QString &text)
{
    if (m_input->text() != text)
        m_input->setText(text);
}

void InputBar::setMessage(const QString &text)
{
    if (m_message->text() == text)
        return;
    m_message->setText(text);
    m_message->adjustSize();
    SayLine(m_message, SayAgain::No);
}

void InputBar::showNotice(const QString &text)
{
    m_standingNotice = text;
    m_notice->setText(text);
    if (m_notice->isVisible())
        SayLine(m_notice, SayAgain::No);
    m_notice->show(); // coming into view, it is said as it shows
}

void InputBar::resetToZero(const QString &replaced)
{
    const QString before = m_textBeforeEdit;
    const bool pasted = m_pasting;
    writeText(QStringLiteral("0"));
    m_undo = before;
    const QString quoted = QString::fromStdU16String(numerals::QuotedRefusal(View(replaced)));
    m_notice->setText(tr("«%1» — не число, поле стало 0; Ctrl+Z вернёт").arg(quoted));
    SayLine(m_notice, SayAgain::Yes);
    m_notice->show();
    if (pasted)
        emit pasteRefused(QGuiApplication::clipboard()->text());
}

// Any edit ends what a reset offered, and its notice gives way to the one that stays.
void InputBar::boxEdited(const QString &text)
{
    m_textBeforeEdit = std::exchange(m_lastText, text);
    if (!m_undo)
        return;
    m_undo.reset();
    m_notice->setText(m_standingNotice);
    m_notice->setVisible(!m_standingNotice.isEmpty());
}

void InputBar::showReadResult(const QString &text)
{
    m_readResult->setText(text);
    m_readResultTimer->start();
    SayLine(m_readResult, SayAgain::Yes); // the user asked again
}

pictures::ImageHolder &InputBar::imageHolder()
{
    return *m_holder;
}

bool InputBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_input && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        const auto &key = static_cast<const QKeyEvent &>(*event);
        if (event->type() == QEvent::ShortcutOverride && IsWindowShortcut(*window(), key)) {
            event->ignore();
            return true;
        }
        return event->type() == QEvent::KeyPress && boxKey(key);
    }
    if (event->type() == QEvent::Wheel) {
        stepByWheel(static_cast<const QWheelEvent &>(*event));
        return true;
    }
    return false;
}

// Ctrl+Z after a reset brings back the text from before; a plain paste is
// marked, for a refused one to point to reading it.
bool InputBar::boxKey(const QKeyEvent &key)
{
    if (key.matches(QKeySequence::Undo) && m_undo) {
        writeText(*m_undo);
        return true;
    }
    if (key.matches(QKeySequence::Paste)) {
        m_pasting = true;
        m_input->paste();
        m_pasting = false;
        return true;
    }
    return stepByKey(key);
}

bool InputBar::stepByKey(const QKeyEvent &key)
{
    struct KeyStep {
        Qt::Key key;
        void (InputBar::*signal)();
    };
    static constexpr std::array kKeySteps{
        KeyStep{Qt::Key_Up, &InputBar::stepUp},
        KeyStep{Qt::Key_Down, &InputBar::stepDown},
        KeyStep{Qt::Key_PageUp, &InputBar::pageUp},
        KeyStep{Qt::Key_PageDown, &InputBar::pageDown},
    };
    // With a modifier these keys belong to the window's shortcuts.
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    const auto step = std::ranges::find(kKeySteps, key.key(), &KeyStep::key);
    if (step == kKeySteps.end())
        return false;
    emit(this->*step->signal)();
    return true;
}

void InputBar::stepByWheel(const QWheelEvent &wheel)
{
    // A notch is 120 eighths of a degree; fine-grained wheels and touchpads
    // send parts of one, which add up.
    constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
    m_wheelTurn += wheel.angleDelta().y();
    for (; m_wheelTurn >= kNotch; m_wheelTurn -= kNotch)
        emit stepUp();
    for (; m_wheelTurn <= -kNotch; m_wheelTurn += kNotch)
        emit stepDown();
}
