// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice/practice_window.h"

#include "app/accessibility/window_accessibility.h"
#include "app/practice/choice_memory.h"
#include "app/practice/choice_panel.h"
#include "app/practice/progress_page.h"
#include "app/practice/question_page.h"
#include "app/widgets/window_behaviour.h"
#include "app/widgets/window_fonts.h"
#include "rows/practice_system.h"

#include <QBoxLayout>
#include <QLabel>
#include <QRandomGenerator>
#include <QTabWidget>

#include <utility>

namespace {

// A newcomer's first session, one to succeed at: the Roman and the Egyptian
// numerals up to fifty, reading.
practice::Choice FirstChoice()
{
    practice::Choice first;
    for (const char *id : {"roman", "egyptian"})
        first.systems.push_back(rows::PracticeSystemOf(*rows::FindRowById(id)));
    first.range = 50;
    return first;
}

} // namespace

PracticeWindow::PracticeWindow(QWidget *parent, PracticeStore store)
    : QWidget(parent, Qt::Window)
    , m_store(std::move(store))
    , m_progress(m_store.load())
{
    setWindowTitle(tr("Упражнения"));
    setObjectName(QStringLiteral("practiceWindow"));
    MakeFrameAccessible(this);
    // Its own light colours, as the main window's: its inks are chosen for them, under any desktop palette.
    setPalette(WindowPalette());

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
    CloseOnEscape(*this);

    // A newcomer starts at once, anyone else where they left off.
    start(choice_memory::Load().value_or(FirstChoice()), QRandomGenerator::global()->generate());
    m_progressPage->showProgress(m_progress);
    FitIntoScreen(*this, QSize(1100, 640));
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
    m_session = practice::Session(choice.sessionLength);
    m_scoreShown = false;
    ask();
}

// A change of the choice is kept and starts a new session from it.
void PracticeWindow::choiceEdited(const practice::Choice &choice)
{
    choice_memory::Save(choice);
    m_choice = choice;
    m_question.reset();
    m_session = practice::Session(choice.sessionLength);
    m_scoreShown = false;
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
    if (m_scoreShown) {
        m_session = practice::Session(m_choice.sessionLength);
        m_scoreShown = false;
        ask();
    } else if (m_judgement) {
        next();
    } else {
        answer(text);
    }
}

void PracticeWindow::answer(const QString &text)
{
    if (!m_question || m_judgement || m_scoreShown)
        return;
    if (practice::Unanswered(text.toStdString())) {
        m_questionPage->askForAnAnswer();
        return;
    }
    m_judgement = practice::Judge(*m_question, text.toStdString());
    practice::RecordAnswer(m_progress, m_question->pair(), m_judgement->right);
    m_session.record(m_question->system.id, m_judgement->right);
    saveProgress();
    m_questionPage->showJudgement(*m_question, *m_judgement, text);
    m_progressPage->showProgress(m_progress);
}

void PracticeWindow::next()
{
    if (!m_judgement)
        return;
    if (m_session.over()) {
        m_judgement.reset();
        m_scoreShown = true;
        m_questionPage->showScore(m_session);
        return;
    }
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
