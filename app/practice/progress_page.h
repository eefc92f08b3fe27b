// SPDX-License-Identifier: GPL-3.0-or-later
// How well the practice goes: each system and direction answered, its box
// and its right and wrong answers, what to practise next, and the way to
// start over.
#pragma once

#include "practice/leitner.h"

#include <QWidget>

class QLabel;
class QTableWidget;

class ProgressPage : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressPage(QWidget *parent = nullptr);

    void showProgress(const practice::Progress &progress);

signals:
    // The learner asked to forget every answer and said yes when asked again.
    void resetConfirmed();

private:
    void confirmReset();

    QTableWidget *m_table = nullptr;
    QLabel *m_suggestion = nullptr;
};
