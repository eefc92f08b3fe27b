// SPDX-License-Identifier: GPL-3.0-or-later
// The question asked and the learner's answer: the numeral drawn large to
// be read, or the number given to be written, by the keyboard or by a
// button for each sign; then whether the answer was right, and why, with the
// rule of the system when it was not; at a session's end its score.
#pragma once

#include "practice/questions.h"
#include "practice/session.h"

#include <QWidget>

#include <optional>
#include <string>
#include <utility>

class QLabel;
class QColor;
class QLineEdit;
class QPushButton;
class QScrollArea;
class RowDrawing;

class QuestionPage : public QWidget
{
    Q_OBJECT

public:
    explicit QuestionPage(QWidget *parent = nullptr);

    // A question to answer, none while no system is chosen; the buttons of
    // the signs are those of the numbers up to range.
    void showQuestion(const std::optional<practice::Question> &question, int range);
    // The answer to the question shown, judged; it can no longer be edited.
    void showJudgement(const practice::Question &question, const practice::Judgement &judgement, const QString &answer);
    // An empty answer is not judged: the page asks for one.
    void askForAnAnswer();
    // The session is over: how many answers were right, and where they were not.
    void showScore(const practice::Session &session);
    void focusAnswer();

signals:
    // Enter, in the answer field or on a button of the signs, or the button
    // that checks and goes on, with the answer written.
    void entered(const QString &answer);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showDrawing(bool shown);
    void showVerdict(const QString &text, const QColor &colour);
    void fillPalette(const std::optional<practice::Question> &question, int range);
    void insertSign(const QString &sign, bool unit);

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
    QPushButton *m_check = nullptr;
    QLabel *m_announcement = nullptr; // what a screen reader is told of the question and the verdict
};
