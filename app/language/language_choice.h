// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the program's language that the guide's window offers:
// Russian or English, each named in its own language. The choice is kept
// (app/language.h) and holds from the next start on; --lang still wins.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

class LanguageChoice : public QWidget
{
    Q_OBJECT

public:
    explicit LanguageChoice(QWidget *parent = nullptr);

private:
    void choose(int index);

    QComboBox *m_languages = nullptr;
    QLabel *m_note = nullptr;
};
