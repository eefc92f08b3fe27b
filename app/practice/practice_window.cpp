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
    , m_cycle(m_store.load())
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
    m_progressPage->showProgress(m_cycle.progress());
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
    practice::Choice choice = m_cycle.choice();
    choice.systems = {rows::PracticeSystemOf(row)};
    start(choice, QRandomGenerator::global()->generate());
    showPractice();
}

void PracticeWindow::start(const practice::Choice &choice, std::uint32_t seed)
{
    m_choicePanel->showChoice(choice);
    m_cycle.start(choice, seed);
    showQuestion();
}

// A change of the choice is kept and starts a new session from it.
void PracticeWindow::choiceEdited(const practice::Choice &choice)
{
    choice_memory::Save(choice);
    m_cycle.choose(choice);
    showQuestion();
}

void PracticeWindow::showQuestion()
{
    m_questionPage->showQuestion(m_cycle.question(), m_cycle.choice().range);
}

void PracticeWindow::entered(const QString &text)
{
    if (!m_cycle.question())
        return;
    if (m_cycle.atScore()) {
        m_cycle.nextSession();
        showQuestion();
    } else if (m_cycle.judgement()) {
        next();
    } else {
        answer(text);
    }
}

void PracticeWindow::answer(const QString &text)
{
    if (!m_cycle.asking())
        return;
    const std::string answer = text.toStdString();
    if (practice::Unanswered(answer)) {
        m_questionPage->askForAnAnswer();
        return;
    }
    m_cycle.answer(answer);
    saveProgress();
    m_questionPage->showJudgement(*m_cycle.question(), *m_cycle.judgement(), text);
    m_progressPage->showProgress(m_cycle.progress());
}

void PracticeWindow::next()
{
    if (!m_cycle.judgement())
        return;
    m_cycle.next();
    if (m_cycle.atScore()) {
        m_questionPage->showScore(m_cycle.session());
        return;
    }
    // The answer field takes the focus again, from a button of the signs too.
    const bool focused = m_pages->currentWidget()->isAncestorOf(focusWidget());
    showQuestion();
    if (focused)
        m_questionPage->focusAnswer();
}

void PracticeWindow::resetProgress()
{
    m_cycle.setProgress({});
    saveProgress();
    m_progressPage->showProgress(m_cycle.progress());
}

// Said above the choice while the file cannot be written; the answers stay in
// the window, and the next save that succeeds writes them too.
void PracticeWindow::saveProgress()
{
    const bool saved = m_store.save(m_cycle.progress());
    if (saved)
        m_cycle.setProgress(m_store.saved()); // with the answers of other windows
    const QString message = saved && m_store.message().isEmpty() ? m_openingMessage : m_store.message();
    m_storeMessage->setText(message);
    m_storeMessage->setVisible(!message.isEmpty());
}
