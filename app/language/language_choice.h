// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the program's language that the guide's window offers:
// Russian or English, each named in its own language. The choice is kept
// (app/language.h) and holds from the next start on; --lang still wins.
#pragma once

#include "app/language/language.h"

#include <QWidget>

class QComboBox;
class QLabel;

class LanguageChoice : public QWidget
{
    Q_OBJECT

public:
    explicit LanguageChoice(QWidget *parent = nullptr);

    // Keeps the choice; what to tell the user of it, empty when it is the language of this run.
    static QString choose(app::Language language);

private:
    void chosen(int index);

    QComboBox *m_languages = nullptr;
    QLabel *m_note = nullptr;
};
