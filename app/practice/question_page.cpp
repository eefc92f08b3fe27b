// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice/question_page.h"

#include "app/accessibility/spoken_lines.h"
#include "app/practice/sign_face.h"
#include "app/widgets/qt_text.h"
#include "app/widgets/row_drawing.h"
#include "app/widgets/shown_text.h"
#include "app/widgets/window_layout.h"
#include "numerals/explanations.h"
#include "numerals/readings.h"
#include "numerals/spoken_forms.h"
#include "practice/palette.h"
#include "rows/row_readings.h"
#include "rows/row_table.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <vector>

using practice::Direction;

namespace {

// How large the question's numeral is drawn, for its signs to be studied.
constexpr qreal kDrawingScale = 1.8;
constexpr int kPaletteColumns = 10;

// A font larger by a factor, whether the window's font is set in points or in pixels.
QFont Enlarged(QFont font, qreal factor, bool bold = false)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(qRound(font.pixelSize() * factor));
    font.setBold(bold);
    return font;
}

// More than any numeral of the practice; a longer answer is shown cut.
constexpr qsizetype kLongestAnswerShown = 200;

// A sign as it shows alone: a vowel sign or another mark that joins the
// letter before it stands on a dotted circle, as the script's charts show it.
QString ShownAlone(const QString &sign)
{
    const QChar::Category category = sign.isEmpty() ? QChar::Other_NotAssigned : sign.front().category();
    const bool mark = category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
                      || category == QChar::Mark_Enclosing;
    return mark ? QChar(0x25CC) + sign : sign;
}

// A verdict said as a sentence, with its stop, before what follows it.
QString Sentence(const QString &text)
{
    return text.endsWith(u'!') || text.endsWith(u'.') ? text : text + u'.';
}

// The question's numeral as speech says it: its signs by value, in order.
QString SpokenNumeral(const practice::Question &question)
{
    return FromUtf8(numerals::SpokenForm(question.system.id, question.system.convert,
                                         numerals::DecimalText(question.number), question.number));
}

} // namespace

QuestionPage::QuestionPage(QWidget *parent)
    : QWidget(parent)
{
    m_systemName = new QLabel(this);
    m_systemName->setObjectName(QStringLiteral("practiceSystem"));
    m_systemName->setFont(Enlarged(font(), 1.3, true));
    m_prompt = new QLabel(this);
    m_prompt->setObjectName(QStringLiteral("practicePrompt"));
    const QFont large = Enlarged(font(), 1.5);
    m_prompt->setFont(large);

    m_drawingArea = new QScrollArea(this);
    m_drawingArea->setWidgetResizable(false);
    m_drawingArea->setFrameShape(QFrame::NoFrame);
    m_drawingArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The room for the scroll bar is the drawing's ground too.
    QPalette ground = m_drawingArea->palette();
    ground.setColor(QPalette::Window, app::layout::kRowColour);
    m_drawingArea->setPalette(ground);
    m_drawingArea->setAutoFillBackground(true);
    m_drawingArea->setFocusPolicy(Qt::NoFocus);

    m_answer = new QLineEdit(this);
    m_answer->setObjectName(QStringLiteral("practiceAnswer"));
    m_answer->setAccessibleName(tr("Ответ"));
    m_answer->setFont(large);
    connect(m_answer, &QLineEdit::returnPressed, this, [this] { emit entered(m_answer->text()); });

    m_check = new QPushButton(tr("Проверить"), this);
    m_check->setObjectName(QStringLiteral("practiceCheck"));
    m_check->setAutoDefault(true); // Enter on the button presses it
    connect(m_check, &QPushButton::clicked, this, [this] { emit entered(m_answer->text()); });
    auto *answerLine = new QHBoxLayout;
    answerLine->addWidget(m_answer, 1);
    answerLine->addWidget(m_check);

    m_paletteHolder = new QWidget(this);
    (new QVBoxLayout(m_paletteHolder))->setContentsMargins(0, 0, 0, 0);

    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("practiceVerdict"));
    m_verdict->setFont(Enlarged(font(), 1.5, true));
    m_details = new QLabel(this);
    m_details->setObjectName(QStringLiteral("practiceDetails"));
    m_details->setWordWrap(true);
    // An answer with no place to wrap must not widen the window: it is cut at the edge.
    QSizePolicy wrapped = m_details->sizePolicy();
    wrapped.setHorizontalPolicy(QSizePolicy::Ignored);
    m_details->setSizePolicy(wrapped);
    m_details->setFont(Enlarged(font(), 1.2));
    m_details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_hint = new QLabel(this);
    m_hint->setEnabled(false);
    m_announcement = MakeUnseenLine(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_systemName);
    layout->addWidget(m_prompt);
    layout->addWidget(m_drawingArea);
    layout->addLayout(answerLine);
    layout->addWidget(m_paletteHolder);
    layout->addWidget(m_verdict);
    layout->addWidget(m_details);
    layout->addStretch(1);
    layout->addWidget(m_hint);
}

void QuestionPage::showQuestion(const std::optional<practice::Question> &asked, int range)
{
    m_verdict->clear();
    m_details->clear();
    m_answer->clear();
    m_answer->setReadOnly(false);
    m_answer->setEnabled(asked.has_value());
    m_check->setEnabled(asked.has_value());
    m_check->setText(tr("Проверить"));
    if (!asked) {
        m_systemName->setText(tr("Не выбрано ни одной системы"));
        m_prompt->setText(tr("Отметьте системы слева, по видам или по одной."));
        m_hint->clear();
        showDrawing(false);
        fillPalette(asked, range);
        return;
    }
    const practice::Question &question = *asked;
    const rows::RowSpec &row = *rows::FindRowById(question.system.id);
    m_systemName->setText(QString::fromStdString(numerals::NameOf(rows::NoteOf(row))));
    if (m_drawing == nullptr || &m_drawing->row() != &row) {
        m_drawing = new RowDrawing(row, kDrawingScale);
        m_drawingArea->setWidget(m_drawing);
        m_drawingArea->setFixedHeight(m_drawing->sizeHint().height()
                                      + m_drawingArea->horizontalScrollBar()->sizeHint().height());
    }
    m_drawing->resize(m_drawing->sizeHint());
    m_drawing->setNumber(question.number);
    if (question.direction == Direction::Read) {
        m_prompt->setText(tr("Какое это число?"));
        m_answer->setPlaceholderText(tr("Число цифрами"));
        m_answer->setAccessibleDescription(m_prompt->text() + u' ' + SpokenNumeral(question));
        showDrawing(true);
    } else {
        m_prompt->setText(tr("Запишите число %1").arg(question.number));
        m_answer->setPlaceholderText(tr("Запись в этой системе: с клавиатуры или кнопками знаков"));
        m_answer->setAccessibleDescription(m_prompt->text());
        showDrawing(false);
    }
    // Said as the answer field describes it, where-am-I too: the numeral by value.
    Announce(m_announcement, Sentence(m_systemName->text()) + u' ' + m_answer->accessibleDescription());
    fillPalette(asked, range);
    m_hint->setText(tr("Enter — проверить ответ"));
}

void QuestionPage::showJudgement(const practice::Question &question, const practice::Judgement &judgement,
                                 const QString &answer)
{
    m_answer->setText(answer);
    m_answer->setReadOnly(true);
    showVerdict(judgement.right ? tr("Верно!") : tr("Неверно"),
                judgement.right ? QColor(0x1B, 0x7A, 0x2E) : QColor(0xB0, 0x20, 0x20));
    m_check->setText(tr("Дальше"));

    QStringList lines;
    const QString yours = answer.trimmed().isEmpty() ? tr("(пусто)") : Shortened(answer.trimmed(), kLongestAnswerShown);
    lines.append(tr("Ваш ответ: %1").arg(yours));
    lines.append(tr("Верный ответ: %1").arg(FromUtf8(judgement.expected)));
    if (!judgement.usualForm.empty())
        lines.append(tr("Обычная запись: %1").arg(FromUtf8(judgement.usualForm)));
    const numerals::Converter convert = question.system.convert;
    lines.append(FromUtf8(
        numerals::BreakdownLine(question.system.id, convert, numerals::DecimalText(question.number), question.number)));
    if (!judgement.rule.empty())
        lines.append(tr("Правило: %1").arg(FromUtf8(judgement.rule)));
    // Each line left to right, also where it opens with right-to-left signs.
    m_details->setText(QChar(0x200E) + lines.join(QStringLiteral("\n\u200E")));
    showDrawing(true);
    // The numeral's signs are said by value: the expected numeral of a
    // written answer is its spoken form, the number read is followed by it.
    const QString said = question.direction == Direction::Read
                             ? tr("Верный ответ: %1").arg(FromUtf8(judgement.expected)) + QStringLiteral(". ")
                                   + SpokenNumeral(question)
                             : tr("Верный ответ: %1").arg(SpokenNumeral(question));
    Announce(m_announcement, Sentence(m_verdict->text()) + u' ' + said);
    m_hint->setText(tr("Enter — следующий вопрос"));
}

void QuestionPage::askForAnAnswer()
{
    showVerdict(tr("Сначала напишите ответ"), palette().color(QPalette::WindowText));
    Announce(m_announcement, m_verdict->text());
    m_answer->setFocus();
}

void QuestionPage::showScore(const practice::Session &session)
{
    m_systemName->setText(tr("Серия окончена"));
    m_prompt->setText(tr("Верных ответов: %1 из %2").arg(session.right()).arg(session.length()));
    showDrawing(false);
    m_paletteHolder->hide();
    m_answer->clear();
    m_answer->setPlaceholderText({});
    m_answer->setReadOnly(true);
    QStringList missed;
    for (const auto &[id, times] : session.missed()) {
        const QString name = QString::fromStdString(numerals::NameOf(rows::NoteOf(*rows::FindRowById(id))));
        missed.append(times > 1 ? tr("%1 — ошибок: %2").arg(name).arg(times) : name);
    }
    const bool flawless = missed.isEmpty();
    showVerdict(flawless ? tr("Все ответы верны!") : tr("Стоит повторить:"),
                flawless ? QColor(0x1B, 0x7A, 0x2E) : palette().color(QPalette::WindowText));
    m_details->setText(missed.join(u'\n'));
    Announce(m_announcement, Sentence(m_systemName->text()) + u' ' + Sentence(m_prompt->text()) + u' '
                                 + m_verdict->text() + u' ' + missed.join(QStringLiteral(", ")));
    m_check->setText(tr("Новая серия"));
    m_hint->setText(tr("Enter — новая серия"));
}

void QuestionPage::showVerdict(const QString &text, const QColor &colour)
{
    m_verdict->setText(text);
    QPalette colours = m_verdict->palette();
    colours.setColor(QPalette::WindowText, colour);
    m_verdict->setPalette(colours);
}

void QuestionPage::focusAnswer()
{
    m_answer->setFocus();
}

// Hidden while the learner writes the numeral, so as not to give it away.
void QuestionPage::showDrawing(bool shown)
{
    m_drawingArea->setVisible(shown && m_drawing);
}

// Writing: a button for each sign of the system in the range, showing the
// sign as the row draws it wherever it can.
void QuestionPage::fillPalette(const std::optional<practice::Question> &question, int range)
{
    const bool writing = question && question->direction == Direction::Write;
    m_paletteHolder->setVisible(writing);
    // The buttons stay while the system and the range do.
    if (!writing || (m_palette && m_paletteOf == std::pair(std::string(question->system.id), range)))
        return;
    m_paletteOf = {std::string(question->system.id), range};
    delete m_palette;
    m_palette = new QWidget(m_paletteHolder);
    m_palette->setAccessibleName(tr("Знаки системы"));
    m_paletteHolder->layout()->addWidget(m_palette);
    const rows::RowSpec &row = *rows::FindRowById(question->system.id);
    practice::Palette palette = practice::PaletteOf(question->system, range);
    if (palette.blank)
        palette.signs.push_back({" "});
    auto *rows = new QVBoxLayout(m_palette);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    QHBoxLayout *line = nullptr;
    std::vector<QImage> faces; // a face drawn alike for two signs shows neither sign apart
    for (std::size_t i = 0; i < palette.signs.size(); ++i) {
        if (i % kPaletteColumns == 0) {
            line = new QHBoxLayout;
            line->setSpacing(2);
            line->addStretch(1);
            rows->addLayout(line);
        }
        const practice::PaletteSign &sign = palette.signs[i];
        const QString text = FromUtf8(sign.text);
        const QString name = text == u" " ? tr("пробел") : text;
        auto *button = new QToolButton(m_palette);
        const QPixmap face = SignFace(row, sign);
        const bool faceOfItsOwn = !face.isNull() && std::ranges::find(faces, face.toImage()) == faces.end();
        if (faceOfItsOwn) {
            faces.push_back(face.toImage());
            button->setIcon(face);
            button->setIconSize(face.deviceIndependentSize().toSize());
        } else {
            button->setText(ShownAlone(name));
            button->setFont(Enlarged(font(), 1.3));
        }
        button->setToolTip(sign.number >= 0 ? tr("%1 — это %2").arg(ShownAlone(name)).arg(sign.number)
                                            : ShownAlone(name));
        // Named as spoken forms say a sign: by its value, in digits.
        button->setAccessibleName(sign.number >= 0 ? tr("%1 — %2").arg(name).arg(sign.number) : name);
        button->setMinimumSize(40, 36);
        // The answer field keeps the focus on a click; Tab still reaches the buttons.
        button->setFocusPolicy(Qt::TabFocus);
        button->installEventFilter(this);
        connect(button, &QToolButton::clicked, this, [this, text, units = palette.units] { insertSign(text, units); });
        line->insertWidget(line->count() - 1, button);
    }
}

void QuestionPage::insertSign(const QString &sign, bool unit)
{
    if (m_answer->isReadOnly())
        return;
    m_answer->setFocus(); // for Enter to check what the buttons wrote
    const QString before = m_answer->text().left(m_answer->cursorPosition());
    const bool unitStarts = before.trimmed().isEmpty() || before.endsWith(u' ');
    if (!unit)
        m_answer->insert(sign);
    else if (sign.startsWith(u'+'))
        m_answer->insert(unitStarts ? sign.mid(1) : sign);
    else
        m_answer->insert(unitStarts ? sign : QStringLiteral(" · ") + sign);
}

// Enter on a button of the signs checks the answer, as in the answer field.
bool QuestionPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && m_palette && m_palette->isAncestorOf(qobject_cast<QWidget *>(watched))) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit entered(m_answer->text());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
