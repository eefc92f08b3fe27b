// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice/practice_window.h"

#include "app/widgets/glyph_panel.h"
#include "app/widgets/qt_text.h"
#include "app/widgets/row_drawing.h"
#include "app/widgets/window_behaviour.h"
#include "app/widgets/window_layout.h"
#include "numerals/explanations.h"
#include "numerals/readings.h"
#include "numerals/row_notes.h"
#include "practice/palette.h"
#include "rows/row_readings.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <map>
#include <string>

using numerals::SystemKind;
using practice::Direction;

namespace {

struct KindEntry {
    SystemKind kind;
    const char *name;
};

constexpr std::array<KindEntry, 4> kKinds{{
    {SystemKind::Historical, QT_TRANSLATE_NOOP("PracticeWindow", "Исторические")},
    {SystemKind::LivingDigits, QT_TRANSLATE_NOOP("PracticeWindow", "Живые цифры")},
    {SystemKind::Code, QT_TRANSLATE_NOOP("PracticeWindow", "Коды")},
    {SystemKind::Invented, QT_TRANSLATE_NOOP("PracticeWindow", "Вымышленные")},
}};

// How large the question's numeral is drawn, for its signs to be studied.
constexpr qreal kDrawingScale = 1.8;
constexpr int kPaletteColumns = 10;
constexpr int kRowIdRole = Qt::UserRole;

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

// The range as the learner reads it: 79 999 with a thin gap.
QString RangeText(int range)
{
    QString digits = QString::number(range);
    for (qsizetype at = digits.size() - 3; at > 0 && range >= 10000; at -= 3)
        digits.insert(at, QChar(0x00A0));
    if (range == 1000)
        digits.insert(1, QChar(0x00A0));
    return digits;
}

std::vector<Direction> DirectionsAt(int index)
{
    if (index == 0)
        return {Direction::Read};
    if (index == 1)
        return {Direction::Write};
    return {Direction::Read, Direction::Write};
}

int DirectionIndex(const std::vector<Direction> &directions)
{
    if (directions.size() > 1)
        return 2;
    return directions.front() == Direction::Read ? 0 : 1;
}

// The glyph of a sign in the text row that writes it, for the signs of the
// picture rows that the pictures never show alone: the Maya picture's
// digits are the Maya script's.
struct SignGlyph {
    const rows::RowSpec *row = nullptr;
    char16_t code = 0;
};
const std::map<std::string, SignGlyph> &SignGlyphs()
{
    static const std::map<std::string, SignGlyph> glyphs = [] {
        // Every text row writes all its signs below a hundred, but for the places of higher numbers.
        constexpr int kRange = 100;
        std::map<std::string, SignGlyph> found;
        for (const rows::RowSpec &row : rows::Rows()) {
            if (row.kind != rows::RowKind::Panel)
                continue;
            for (const practice::PaletteSign &sign : practice::PaletteOf(PracticeWindow::SystemOf(row), kRange).signs) {
                if (sign.code != 0)
                    found.try_emplace(sign.text, SignGlyph{&row, sign.code});
            }
        }
        return found;
    }();
    return glyphs;
}

QPixmap GlyphFace(const rows::RowSpec &row, char16_t code)
{
    RowDrawing drawing(row);
    drawing.resize(drawing.sizeHint());
    drawing.findChild<GlyphPanel *>()->setGlyphText(numerals::GlyphText{u' ', code});
    return InkedPart(drawing.grab().toImage(), 2);
}

// A sign as the rows draw it: its glyph in the row's font, the picture of a
// number that is this sign alone, or the glyph of a text row with the same
// sign; none where there is no such drawing.
QPixmap SignFace(const rows::RowSpec &row, const practice::PaletteSign &sign)
{
    if (row.kind == rows::RowKind::Panel && sign.code != 0)
        return GlyphFace(row, sign.code);
    if (row.kind == rows::RowKind::PaintBox && sign.number >= 0) {
        RowDrawing drawing(row);
        drawing.resize(drawing.sizeHint());
        drawing.setNumber(sign.number);
        return InkedPart(drawing.grab().toImage(), 2);
    }
    const auto elsewhere = SignGlyphs().find(sign.text);
    if (row.kind == rows::RowKind::PaintBox && elsewhere != SignGlyphs().end())
        return GlyphFace(*elsewhere->second.row, elsewhere->second.code);
    return {};
}

} // namespace

PracticeWindow::PracticeWindow(QWidget *parent, PracticeStore store)
    : QWidget(parent, Qt::Window)
    , m_store(std::move(store))
    , m_progress(m_store.load())
{
    setWindowTitle(tr("Упражнения"));
    setObjectName(QStringLiteral("practiceWindow"));

    m_storeMessage = new QLabel(this);
    m_storeMessage->setWordWrap(true);
    m_storeMessage->setObjectName(QStringLiteral("practiceStoreMessage"));
    m_storeMessage->setText(m_store.message());
    m_storeMessage->setVisible(!m_store.message().isEmpty());

    m_pages = new QTabWidget(this);
    m_pages->addTab(makeQuestionPage(), tr("Вопрос"));
    m_pages->addTab(makeProgressPage(), tr("Успехи"));

    auto *body = new QHBoxLayout;
    body->addWidget(makeChoicePanel());
    body->addWidget(m_pages, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_storeMessage);
    layout->addLayout(body);
    resize(1100, 640);
    CloseOnEscape(*this);

    // A newcomer starts at once: the historical systems up to a hundred, reading.
    practice::Choice first;
    for (const rows::RowSpec &row : rows::Rows()) {
        if (rows::NoteOf(row).kind == SystemKind::Historical)
            first.systems.push_back(SystemOf(row));
    }
    start(first, QRandomGenerator::global()->generate());
    fillProgressTable();
}

practice::PracticeSystem PracticeWindow::SystemOf(const rows::RowSpec &row)
{
    return {row.id, row.convert};
}

QWidget *PracticeWindow::makeChoicePanel()
{
    auto *panel = new QGroupBox(tr("Что упражнять"), this);
    auto *layout = new QVBoxLayout(panel);
    for (std::size_t k = 0; k < kKinds.size(); ++k) {
        auto *kind = new QCheckBox(tr(kKinds[k].name), panel);
        connect(kind, &QCheckBox::clicked, this, [this, k](bool on) { kindToggled(int(k), on); });
        layout->addWidget(kind);
        m_kinds.append(kind);
    }
    m_systems = new QListWidget(panel);
    m_systems->setAccessibleName(tr("Системы"));
    m_systems->setObjectName(QStringLiteral("practiceSystems"));
    fillSystemList();
    connect(m_systems, &QListWidget::itemChanged, this, &PracticeWindow::choiceEdited);
    layout->addWidget(m_systems, 1);

    auto *form = new QFormLayout;
    m_range = new QComboBox(panel);
    m_range->setObjectName(QStringLiteral("practiceRange"));
    for (int range : practice::kRanges)
        m_range->addItem(tr("до %1").arg(RangeText(range)), range);
    m_direction = new QComboBox(panel);
    m_direction->setObjectName(QStringLiteral("practiceDirection"));
    m_direction->addItems({tr("Читать числа"), tr("Писать числа"), tr("Читать и писать")});
    form->addRow(tr("&Числа:"), m_range);
    form->addRow(tr("&Направление:"), m_direction);
    layout->addLayout(form);
    connect(m_range, &QComboBox::currentIndexChanged, this, &PracticeWindow::choiceEdited);
    connect(m_direction, &QComboBox::currentIndexChanged, this, &PracticeWindow::choiceEdited);
    panel->setFixedWidth(260);
    return panel;
}

// The systems grouped by kind, each a box to tick.
void PracticeWindow::fillSystemList()
{
    for (const KindEntry &kind : kKinds) {
        for (const rows::RowSpec &row : rows::Rows()) {
            if (rows::NoteOf(row).kind != kind.kind)
                continue;
            auto *item = new QListWidgetItem(CaptionOf(row), m_systems);
            item->setData(kRowIdRole, QString::fromLatin1(row.id));
            item->setToolTip(QString::fromStdString(numerals::NameOf(rows::NoteOf(row))));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            item->setCheckState(Qt::Unchecked);
        }
    }
}

QWidget *PracticeWindow::makeQuestionPage()
{
    auto *page = new QWidget(this);
    m_systemName = new QLabel(page);
    m_systemName->setObjectName(QStringLiteral("practiceSystem"));
    m_systemName->setFont(Enlarged(font(), 1.3, true));
    m_prompt = new QLabel(page);
    m_prompt->setObjectName(QStringLiteral("practicePrompt"));
    const QFont large = Enlarged(font(), 1.5);
    m_prompt->setFont(large);

    m_drawingArea = new QScrollArea(page);
    m_drawingArea->setWidgetResizable(false);
    m_drawingArea->setFrameShape(QFrame::NoFrame);
    m_drawingArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The room for the scroll bar is the drawing's ground too.
    QPalette ground = m_drawingArea->palette();
    ground.setColor(QPalette::Window, app::layout::kRowColour);
    m_drawingArea->setPalette(ground);
    m_drawingArea->setAutoFillBackground(true);
    m_drawingArea->setFocusPolicy(Qt::NoFocus);

    m_answer = new QLineEdit(page);
    m_answer->setObjectName(QStringLiteral("practiceAnswer"));
    m_answer->setAccessibleName(tr("Ответ"));
    m_answer->setFont(large);
    connect(m_answer, &QLineEdit::returnPressed, this, &PracticeWindow::enterPressed);

    m_paletteHolder = new QWidget(page);
    (new QVBoxLayout(m_paletteHolder))->setContentsMargins(0, 0, 0, 0);

    m_verdict = new QLabel(page);
    m_verdict->setObjectName(QStringLiteral("practiceVerdict"));
    m_verdict->setFont(Enlarged(font(), 1.5, true));
    m_details = new QLabel(page);
    m_details->setObjectName(QStringLiteral("practiceDetails"));
    m_details->setWordWrap(true);
    m_details->setFont(Enlarged(font(), 1.2));
    m_details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_hint = new QLabel(page);
    m_hint->setEnabled(false);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_systemName);
    layout->addWidget(m_prompt);
    layout->addWidget(m_drawingArea);
    layout->addWidget(m_answer);
    layout->addWidget(m_paletteHolder);
    layout->addWidget(m_verdict);
    layout->addWidget(m_details);
    layout->addStretch(1);
    layout->addWidget(m_hint);
    return page;
}

QWidget *PracticeWindow::makeProgressPage()
{
    auto *page = new QWidget(this);
    m_table = new QTableWidget(0, 5, page);
    m_table->setObjectName(QStringLiteral("practiceProgress"));
    m_table->setAccessibleName(tr("Успехи по системам"));
    m_table->setHorizontalHeaderLabels({tr("Система"), tr("Направление"), tr("Ящик"), tr("Верно"), tr("Неверно")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto *note = new QLabel(tr("Ящики от 1 до %1: верный ответ поднимает систему на ящик выше, неверный возвращает "
                               "в первый; из нижних ящиков вопросы приходят чаще.")
                                .arg(practice::kBoxes),
                            page);
    note->setWordWrap(true);
    auto *reset = new QPushButton(tr("&Сбросить успехи"), page);
    reset->setObjectName(QStringLiteral("practiceReset"));
    connect(reset, &QPushButton::clicked, this, &PracticeWindow::confirmReset);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(note);
    layout->addWidget(m_table, 1);
    layout->addWidget(reset, 0, Qt::AlignRight);
    return page;
}

void PracticeWindow::showPractice()
{
    BringToFront(*this);
    m_pages->setCurrentIndex(0);
    m_answer->setFocus();
}

void PracticeWindow::practise(const rows::RowSpec &row)
{
    practice::Choice choice = m_choice;
    choice.systems = {SystemOf(row)};
    start(choice, QRandomGenerator::global()->generate());
    showPractice();
}

void PracticeWindow::start(const practice::Choice &choice, std::uint32_t seed)
{
    m_random = std::make_unique<practice::RandomSource>(seed);
    showChoice(choice);
    m_choice = choice;
    m_question.reset();
    ask();
}

// The controls set to a choice without asking anew at each change.
void PracticeWindow::showChoice(const practice::Choice &choice)
{
    m_showingChoice = true;
    for (int i = 0; i < m_systems->count(); ++i) {
        QListWidgetItem *item = m_systems->item(i);
        const std::string id = item->data(kRowIdRole).toString().toStdString();
        const bool chosen = std::ranges::any_of(choice.systems, [&](const auto &system) { return system.id == id; });
        item->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
    }
    for (std::size_t k = 0; k < kKinds.size(); ++k) {
        bool all = true;
        for (const rows::RowSpec &row : rows::Rows()) {
            if (rows::NoteOf(row).kind == kKinds[k].kind)
                all = all && std::ranges::find(choice.systems, SystemOf(row)) != choice.systems.end();
        }
        m_kinds[qsizetype(k)]->setChecked(all);
    }
    m_range->setCurrentIndex(std::max(0, m_range->findData(choice.range)));
    m_direction->setCurrentIndex(DirectionIndex(choice.directions));
    m_showingChoice = false;
}

void PracticeWindow::kindToggled(int kind, bool on)
{
    m_showingChoice = true;
    for (int i = 0; i < m_systems->count(); ++i) {
        QListWidgetItem *item = m_systems->item(i);
        if (numerals::FindRowNote(item->data(kRowIdRole).toString().toStdString())->kind
            == kKinds[std::size_t(kind)].kind)
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    m_showingChoice = false;
    choiceEdited();
}

// A change of the choice asks a new question from it.
void PracticeWindow::choiceEdited()
{
    if (m_showingChoice)
        return;
    practice::Choice choice;
    for (int i = 0; i < m_systems->count(); ++i) {
        if (m_systems->item(i)->checkState() == Qt::Checked)
            choice.systems.push_back(
                SystemOf(*rows::FindRowById(m_systems->item(i)->data(kRowIdRole).toString().toStdString())));
    }
    choice.range = m_range->currentData().toInt();
    choice.directions = DirectionsAt(m_direction->currentIndex());
    m_choice = choice;
    showChoice(m_choice);
    m_question.reset();
    ask();
}

void PracticeWindow::ask()
{
    m_judgement.reset();
    if (m_choice.systems.empty())
        m_question.reset();
    else
        m_question = practice::NextQuestion(m_choice, m_progress, *m_random, m_question ? &*m_question : nullptr);
    showQuestion();
}

void PracticeWindow::showQuestion()
{
    m_verdict->clear();
    m_details->clear();
    m_answer->clear();
    m_answer->setReadOnly(false);
    m_answer->setEnabled(m_question.has_value());
    if (!m_question) {
        m_systemName->setText(tr("Не выбрано ни одной системы"));
        m_prompt->setText(tr("Отметьте системы слева, по видам или по одной."));
        m_hint->clear();
        showDrawing(false);
        fillPalette();
        return;
    }
    const practice::Question &question = *m_question;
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
        m_answer->setAccessibleDescription(m_prompt->text() + u' '
                                           + FromUtf8(practice::NumeralText(question.system, question.number)));
        showDrawing(true);
    } else {
        m_prompt->setText(tr("Запишите число %1").arg(question.number));
        m_answer->setPlaceholderText(tr("Запись в этой системе: с клавиатуры или кнопками знаков"));
        m_answer->setAccessibleDescription(m_prompt->text());
        showDrawing(false);
    }
    fillPalette();
    m_hint->setText(tr("Enter — проверить ответ"));
}

// Hidden while the learner writes the numeral, so as not to give it away.
void PracticeWindow::showDrawing(bool shown)
{
    m_drawingArea->setVisible(shown && m_drawing);
}

// Writing: a button for each sign of the system in the range, showing the
// sign as the row draws it wherever it can, for few fonts have every script.
void PracticeWindow::fillPalette()
{
    const bool writing = m_question && m_question->direction == Direction::Write;
    m_paletteHolder->setVisible(writing);
    // The buttons stay while the system and the range do.
    if (!writing || (m_palette && m_paletteOf == std::pair(std::string(m_question->system.id), m_choice.range)))
        return;
    m_paletteOf = {std::string(m_question->system.id), m_choice.range};
    delete m_palette;
    m_palette = new QWidget(m_paletteHolder);
    m_palette->setAccessibleName(tr("Знаки системы"));
    m_paletteHolder->layout()->addWidget(m_palette);
    const rows::RowSpec &row = *rows::FindRowById(m_question->system.id);
    practice::Palette palette = practice::PaletteOf(m_question->system, m_choice.range);
    if (palette.blank)
        palette.signs.push_back({" "});
    auto *rows = new QVBoxLayout(m_palette);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    QHBoxLayout *line = nullptr;
    for (std::size_t i = 0; i < palette.signs.size(); ++i) {
        if (i % kPaletteColumns == 0) {
            line = new QHBoxLayout;
            line->setSpacing(2);
            line->addStretch(1);
            rows->addLayout(line);
        }
        const QString text = FromUtf8(palette.signs[i].text);
        const QString name = text == u" " ? tr("пробел") : text;
        auto *button = new QToolButton(m_palette);
        const QPixmap face = SignFace(row, palette.signs[i]);
        if (face.isNull()) {
            button->setText(name);
            button->setFont(Enlarged(font(), 1.3));
        } else {
            button->setIcon(face);
            button->setIconSize(face.deviceIndependentSize().toSize());
        }
        button->setToolTip(name);
        button->setAccessibleName(name);
        button->setMinimumSize(40, 36);
        // The answer field keeps the focus on a click; Tab still reaches the buttons.
        button->setFocusPolicy(Qt::TabFocus);
        button->installEventFilter(this);
        connect(button, &QToolButton::clicked, this, [this, text, units = palette.units] { insertSign(text, units); });
        line->insertWidget(line->count() - 1, button);
    }
}

void PracticeWindow::insertSign(const QString &sign, bool unit)
{
    if (m_answer->isReadOnly())
        return;
    const QString before = m_answer->text().left(m_answer->cursorPosition());
    const bool unitStarts = before.trimmed().isEmpty() || before.endsWith(u' ');
    if (!unit)
        m_answer->insert(sign);
    else if (sign.startsWith(u'+'))
        m_answer->insert(unitStarts ? sign.mid(1) : sign);
    else
        m_answer->insert(unitStarts ? sign : QStringLiteral(" · ") + sign);
}

void PracticeWindow::enterPressed()
{
    if (!m_question)
        return;
    if (m_judgement)
        next();
    else
        answer(m_answer->text());
}

void PracticeWindow::answer(const QString &text)
{
    if (!m_question || m_judgement)
        return;
    m_answer->setText(text);
    m_judgement = practice::Judge(*m_question, text.toStdString());
    practice::RecordAnswer(m_progress, m_question->pair(), m_judgement->right);
    saveProgress();
    showJudgement(text);
    fillProgressTable();
}

void PracticeWindow::showJudgement(const QString &answer)
{
    const practice::Question &question = *m_question;
    const practice::Judgement &judgement = *m_judgement;
    m_answer->setReadOnly(true);
    m_verdict->setText(judgement.right ? tr("Верно!") : tr("Неверно"));
    QPalette colours = m_verdict->palette();
    colours.setColor(QPalette::WindowText, judgement.right ? QColor(0x1B, 0x7A, 0x2E) : QColor(0xB0, 0x20, 0x20));
    m_verdict->setPalette(colours);

    QStringList lines;
    const QString yours = answer.trimmed().isEmpty() ? tr("(пусто)") : answer.trimmed();
    lines.append(tr("Ваш ответ: %1").arg(yours));
    lines.append(tr("Верный ответ: %1").arg(FromUtf8(judgement.expected)));
    if (!judgement.usualForm.empty())
        lines.append(tr("Обычная запись: %1").arg(FromUtf8(judgement.usualForm)));
    const numerals::Converter convert = question.system.convert;
    lines.append(FromUtf8(
        numerals::BreakdownLine(question.system.id, convert, numerals::DecimalText(question.number), question.number)));
    // Each line left to right, also where it opens with right-to-left signs.
    m_details->setText(QChar(0x200E) + lines.join(QStringLiteral("\n\u200E")));
    showDrawing(true);
    m_hint->setText(tr("Enter — следующий вопрос"));
}

void PracticeWindow::next()
{
    if (!m_judgement)
        return;
    // The answer field takes the focus again, from a button of the signs too.
    const bool focused = m_pages->currentWidget()->isAncestorOf(focusWidget());
    ask();
    if (focused)
        m_answer->setFocus();
}

// Enter on a button of the signs checks the answer, as in the answer field.
bool PracticeWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && m_palette && m_palette->isAncestorOf(qobject_cast<QWidget *>(watched))) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterPressed();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PracticeWindow::fillProgressTable()
{
    m_table->setRowCount(0);
    for (const auto &[pair, record] : m_progress) {
        const rows::RowSpec *row = rows::FindRowById(pair.system);
        if (!row)
            continue;
        const int at = m_table->rowCount();
        m_table->insertRow(at);
        const QStringList cells{
            CaptionOf(*row),
            pair.direction == Direction::Read ? tr("чтение") : tr("запись"),
            QString::number(record.box),
            QString::number(record.right),
            QString::number(record.wrong),
        };
        for (int column = 0; column < cells.size(); ++column)
            m_table->setItem(at, column, new QTableWidgetItem(cells[column]));
    }
}

void PracticeWindow::confirmReset()
{
    const auto answer = QMessageBox::question(this, tr("Сбросить успехи"),
                                              tr("Забыть все ответы и вернуть все системы в первый ящик?"));
    if (answer == QMessageBox::Yes)
        resetProgress();
}

void PracticeWindow::resetProgress()
{
    m_progress.clear();
    saveProgress();
    fillProgressTable();
}

// Said beside the choice when the file cannot be written; the answers stay in the window.
void PracticeWindow::saveProgress()
{
    if (m_store.save(m_progress))
        return;
    m_storeMessage->setText(m_store.message());
    m_storeMessage->show();
}
