// SPDX-License-Identifier: GPL-3.0-or-later
// The window's dialog for a table of numbers: which numbers (a range or a
// list, maybe a random sample of them, maybe shuffled), which systems, a
// plain table or a worksheet with one side blank, for all the systems or one
// sheet per system, then printed or saved as PDF, PNG or SVG. It opens with
// the choices of the last table made.
#pragma once

#include "app/export/range_table.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;

class ExportDialog : public QDialog
{
    Q_OBJECT

public:
    // Opens on a hundred numbers from the number in the box, with a few
    // systems of different kinds checked.
    explicit ExportDialog(int number, QWidget *parent = nullptr);

    // The table the dialog asks for; nothing, with the reason shown in the
    // dialog, when the numbers are wrong or no system is checked.
    std::optional<TableRequest> request();

    void print();
    void save();

private:
    QWidget *buildNumbers(int number);
    QWidget *buildSystems();
    QWidget *buildWorksheet();
    void showProblem(const QString &problem);
    void recallChoices();
    void keepChoices() const;

    QRadioButton *m_rangeChoice = nullptr;
    QRadioButton *m_listChoice = nullptr;
    QSpinBox *m_from = nullptr;
    QSpinBox *m_to = nullptr;
    QLineEdit *m_list = nullptr;
    QCheckBox *m_sample = nullptr;
    QSpinBox *m_sampleSize = nullptr;
    QCheckBox *m_shuffle = nullptr;
    QSpinBox *m_seed = nullptr;
    QCheckBox *m_sheetPerSystem = nullptr;
    QListWidget *m_systems = nullptr;
    QCheckBox *m_worksheet = nullptr;
    QComboBox *m_blankSide = nullptr;
    QLabel *m_problem = nullptr;
};
