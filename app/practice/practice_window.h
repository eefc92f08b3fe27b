// SPDX-License-Identifier: GPL-3.0-or-later
// The practice: the program shows a numeral and asks its value, or gives a
// value and asks its numeral, in the systems and up to the number the
// learner chooses, and keeps per system and direction how well it goes.
// Everything works from the keyboard: Enter checks an answer and goes on.
#pragma once

#include "app/practice/practice_store.h"
#include "practice/questions.h"
#include "rows/row_table.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTabWidget;
class RowDrawing;

class PracticeWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PracticeWindow(QWidget *parent = nullptr, PracticeStore store = PracticeStore());

    // The system of a row, as the practice asks it.
    static practice::PracticeSystem SystemOf(const rows::RowSpec &row);

    // Brings the window up with the answer field in focus.
    void showPractice();
    // Only the row's system, in the range and directions chosen.
    void practise(const rows::RowSpec &row);
    // Shows the choice in the controls and asks from it, drawing from seed.
    void start(const practice::Choice &choice, std::uint32_t seed);

    // The learner's answer to the question being asked: it is judged, shown and kept.
    void answer(const QString &text);
    // The next question, after a judged one.
    void next();
    void resetProgress();
    void saveProgress();

    const practice::Choice &choice() const { return m_choice; }
    // None while no system is chosen.
    const std::optional<practice::Question> &question() const { return m_question; }
    // None until the question is answered.
    const std::optional<practice::Judgement> &judgement() const { return m_judgement; }
    const practice::Progress &progress() const { return m_progress; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *makeChoicePanel();
    QWidget *makeQuestionPage();
    QWidget *makeProgressPage();
    void fillSystemList();
    void kindToggled(int kind, bool on);
    void choiceEdited();
    void showChoice(const practice::Choice &choice);
    void ask();
    void showQuestion();
    void showJudgement(const QString &answer);
    void showDrawing(bool shown);
    void fillPalette();
    void insertSign(const QString &sign, bool unit);
    void fillProgressTable();
    void confirmReset();
    void enterPressed();

    PracticeStore m_store;
    practice::Progress m_progress;
    practice::Choice m_choice;
    std::unique_ptr<practice::RandomSource> m_random;
    std::optional<practice::Question> m_question;
    std::optional<practice::Judgement> m_judgement;
    bool m_showingChoice = false;

    QList<QCheckBox *> m_kinds;
    QListWidget *m_systems = nullptr;
    QComboBox *m_range = nullptr;
    QComboBox *m_direction = nullptr;
    QTabWidget *m_pages = nullptr;
    QLabel *m_storeMessage = nullptr;
    QLabel *m_systemName = nullptr;
    QLabel *m_prompt = nullptr;
    QScrollArea *m_drawingArea = nullptr;
    RowDrawing *m_drawing = nullptr;
    QLineEdit *m_answer = nullptr;
    QWidget *m_paletteHolder = nullptr;
    QWidget *m_palette = nullptr;
    std::pair<std::string, int> m_paletteOf; // the system and range its buttons were made for
    QLabel *m_verdict = nullptr;
    QLabel *m_details = nullptr;
    QLabel *m_hint = nullptr;
    QTableWidget *m_table = nullptr;
};
