// SPDX-License-Identifier: GPL-3.0-or-later
// The practice: the program shows a numeral and asks its value, or gives a
// value and asks its numeral, in the systems and up to the number the
// learner chooses, and keeps per system and direction how well it goes.
// Everything works from the keyboard: Enter checks an answer and goes on.
// Questions come in sessions of the length chosen, which end with a score;
// the choice is kept for the next start. The window draws the practice's cycle
// (practice/question_cycle.h) and keeps its boxes in the store; the
// choice, the question and the progress are its parts.
#pragma once

#include "app/practice/practice_store.h"
#include "practice/question_cycle.h"
#include "rows/row_table.h"

#include <QWidget>

#include <cstdint>
#include <optional>

class ChoicePanel;
class ProgressPage;
class QLabel;
class QTabWidget;
class QuestionPage;

class PracticeWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PracticeWindow(QWidget *parent = nullptr, PracticeStore store = PracticeStore());

    // Brings the window up with the answer field in focus.
    void showPractice();
    // Only the row's system, in the range and directions chosen.
    void practise(const rows::RowSpec &row);
    // Shows the choice in the controls and asks from it, drawing from seed.
    void start(const practice::Choice &choice, std::uint32_t seed);

    // The learner's answer to the question being asked: it is judged, shown
    // and kept; an empty one is not.
    void answer(const QString &text);
    // The next question after a judged one, or the score when that ended the session.
    void next();
    void resetProgress();
    void saveProgress();

    const practice::Choice &choice() const { return m_cycle.choice(); }
    // None while no system is chosen.
    const std::optional<practice::Question> &question() const { return m_cycle.question(); }
    // None until the question is answered.
    const std::optional<practice::Judgement> &judgement() const { return m_cycle.judgement(); }
    const practice::Progress &progress() const { return m_cycle.progress(); }
    const practice::Session &session() const { return m_cycle.session(); }
    // The session is over and its score shown; Enter starts the next.
    bool scoreShown() const { return m_cycle.atScore(); }

private:
    void choiceEdited(const practice::Choice &choice);
    void showQuestion();
    void entered(const QString &text);

    PracticeStore m_store;
    practice::QuestionCycle m_cycle;

    QString m_openingMessage; // what the store found when the window opened
    QLabel *m_storeMessage = nullptr;
    QTabWidget *m_pages = nullptr;
    QuestionPage *m_questionPage = nullptr;
    ProgressPage *m_progressPage = nullptr;
    ChoicePanel *m_choicePanel = nullptr;
};
