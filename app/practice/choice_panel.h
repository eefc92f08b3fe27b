// SPDX-License-Identifier: GPL-3.0-or-later
// What the learner practises: the systems, ticked one by one or by kind, the
// numbers they go up to, whether numbers are read or written, and how many
// questions a session has.
#pragma once

#include "numerals/row_notes.h"
#include "practice/questions.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QListWidget;

class ChoicePanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit ChoicePanel(QWidget *parent = nullptr);

    // Sets the controls to a choice; choiceEdited says nothing of it.
    void showChoice(const practice::Choice &choice);

signals:
    // The learner changed the choice in the controls.
    void choiceEdited(const practice::Choice &choice);

private:
    void fillSystemList();
    void kindToggled(numerals::SystemKind kind, bool on);
    void controlsEdited();

    bool m_showingChoice = false;
    QList<QCheckBox *> m_kinds; // in the order of numerals::kSystemKinds
    QListWidget *m_systems = nullptr;
    QComboBox *m_range = nullptr;
    QComboBox *m_direction = nullptr;
    QComboBox *m_length = nullptr;
};
