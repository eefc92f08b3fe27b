// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice/practice_window.h"

#include "app/practice/choice_panel.h"
#include "app/practice/progress_page.h"
#include "app/practice/question_page.h"
#include "app/widgets/window_behaviour.h"
#include "rows/practice_system.h"
#include "rows/row_readings.h"

#include <QBoxLayout>
#include <QLabel>
#include <QRandomGenerator>
#include <QTabWidget>

#include <utility>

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
    m_openingMessage = m_store.message();
    m_storeMessage->setText(m_openingMessage);
    m_storeMessage->setVisible(!m_openingMessage.isEmpty());

    m_pages = new QTabWidget(this);
    m_questionPage = new QuestionPage(this);
    m_progressPage = new ProgressPage(this);
    m_pages->addTab(m_questionPage, tr("Вопрос"));
    m_pages->addTab(m_progressPage, tr("Успехи"));
    m_choicePanel = new ChoicePanel(this);
    connect(m_choicePanel, &ChoicePanel::choiceEdited, this, &PracticeWindow::choiceEdited);
    connect(m_questionPage, &QuestionPage::entered, this, &PracticeWindow::entered);
    connect(m_progressPage, &ProgressPage::resetConfirmed, this, &PracticeWindow::resetProgress);

    auto *body = new QHBoxLayout;
    body->addWidget(m_choicePanel);
    body->addWidget(m_pages, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_storeMessage);
    layout->addLayout(body);
    resize(1100, 640);
    CloseOnEscape(*this);

    // A newcomer starts at once: the historical systems up to a hundred, reading.
    practice::Choice first;
    for (const rows::RowSpec &row : rows::Rows()) {
        if (rows::NoteOf(row).kind == numerals::SystemKind::Historical)
            first.systems.push_back(rows::PracticeSystemOf(row));
    }
    start(first, QRandomGenerator::global()->generate());
    m_progressPage->showProgress(m_progress);
}

void PracticeWindow::showPractice()
{
    BringToFront(*this);
    m_pages->setCurrentIndex(0);
    m_questionPage->focusAnswer();
}

void PracticeWindow::practise(const rows::RowSpec &row)
{
    practice::Choice choice = m_choice;
    choice.systems = {rows::PracticeSystemOf(row)};
    start(choice, QRandomGenerator::global()->generate());
    showPractice();
}

void PracticeWindow::start(const practice::Choice &choice, std::uint32_t seed)
{
    m_random = std::make_unique<practice::RandomSource>(seed);
    m_choicePanel->showChoice(choice);
    m_choice = choice;
    m_question.reset();
    ask();
}

// A change of the choice asks a new question from it.
void PracticeWindow::choiceEdited(const practice::Choice &choice)
{
    m_choice = choice;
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
    m_questionPage->showQuestion(m_question, m_choice.range);
}

void PracticeWindow::entered(const QString &text)
{
    if (!m_question)
        return;
    if (m_judgement)
        next();
    else
        answer(text);
}

void PracticeWindow::answer(const QString &text)
{
    if (!m_question || m_judgement)
        return;
    m_judgement = practice::Judge(*m_question, text.toStdString());
    practice::RecordAnswer(m_progress, m_question->pair(), m_judgement->right);
    saveProgress();
    m_questionPage->showJudgement(*m_question, *m_judgement, text);
    m_progressPage->showProgress(m_progress);
}

void PracticeWindow::next()
{
    if (!m_judgement)
        return;
    // The answer field takes the focus again, from a button of the signs too.
    const bool focused = m_pages->currentWidget()->isAncestorOf(focusWidget());
    ask();
    if (focused)
        m_questionPage->focusAnswer();
}

void PracticeWindow::resetProgress()
{
    m_progress.clear();
    saveProgress();
    m_progressPage->showProgress(m_progress);
}

// Said above the choice while the file cannot be written; the answers stay in
// the window, and the next save that succeeds writes them too.
void PracticeWindow::saveProgress()
{
    const bool saved = m_store.save(m_progress);
    if (saved)
        m_progress = m_store.saved(); // with the answers of other windows
    const QString message = saved && m_store.message().isEmpty() ? m_openingMessage : m_store.message();
    m_storeMessage->setText(message);
    m_storeMessage->setVisible(!message.isEmpty());
}
