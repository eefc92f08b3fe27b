// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice/progress_page.h"

#include "app/widgets/qt_text.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

ProgressPage::ProgressPage(QWidget *parent)
    : QWidget(parent)
{
    // The five columns stand in the same order here, in the header labels and in the cells of
    // showProgress. A change to one needs the other two.
    m_table = new QTableWidget(0, 5, this);
    m_table->setObjectName(QStringLiteral("practiceProgress"));
    m_table->setAccessibleName(tr("Успехи по системам"));
    m_table->setHorizontalHeaderLabels({tr("Система"), tr("Направление"), tr("Ящик"), tr("Верно"), tr("Неверно")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto *note = new QLabel(tr("Ящики от 1 до %1: верный ответ поднимает систему на ящик выше, неверный возвращает "
                               "в первый; из нижних ящиков вопросы приходят чаще.")
                                .arg(practice::kBoxes),
                            this);
    note->setWordWrap(true);
    m_suggestion = new QLabel(this);
    m_suggestion->setObjectName(QStringLiteral("practiceSuggestion"));
    m_suggestion->setWordWrap(true);
    auto *reset = new QPushButton(tr("&Сбросить успехи"), this);
    reset->setObjectName(QStringLiteral("practiceReset"));
    // The button only asks; the page forgets nothing by itself.
    connect(reset, &QPushButton::clicked, this, &ProgressPage::confirmReset);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_suggestion);
    layout->addWidget(reset, 0, Qt::AlignRight);
}

namespace {

// A free function has no tr() of its own, so it borrows the page's, and its words are translated
// in the same context.
QString DirectionText(practice::Direction direction)
{
    return direction == practice::Direction::Read ? ProgressPage::tr("чтение") : ProgressPage::tr("запись");
}

} // namespace

// Builds the advice and the whole table anew from the progress given; nothing is kept from the
// call before.
void ProgressPage::showProgress(const practice::Progress &progress)
{
    const std::optional<practice::PairKey> next = practice::NextToPractise(progress);
    // Null both when there is nothing to advise and when the advised id has no row. A row
    // therefore means that next holds a value, and *next below is read only then.
    const rows::RowSpec *nextRow = next ? rows::FindRowById(next->system) : nullptr;
    // The two texts go in with one arg() call, so a percent sign in a caption is not taken for a
    // place to fill. The numbers follow as %3 and %4.
    m_suggestion->setText(nextRow ? tr("Упражнять дальше: %1, %2 — ящик %3 из %4")
                                        .arg(CaptionOf(*nextRow), DirectionText(next->direction))
                                        .arg(practice::BoxOf(progress, *next))
                                        .arg(practice::kBoxes)
                                  : tr("Ответьте на первые вопросы, и здесь появится совет, что упражнять дальше."));
    // Dropping the rows deletes their items too, so repeated calls do not pile up.
    m_table->setRowCount(0);
    for (const auto &[pair, record] : progress) {
        const rows::RowSpec *row = rows::FindRowById(pair.system);
        // A pair whose id has no row is left out of the table but stays in the progress. Rows are
        // therefore added one at a time, not counted from the progress size.
        if (!row)
            continue;
        const int at = m_table->rowCount();
        m_table->insertRow(at);
        const QStringList cells{
            CaptionOf(*row),
            DirectionText(pair.direction),
            QString::number(record.box),
            QString::number(record.right),
            QString::number(record.wrong),
        };
        for (int column = 0; column < cells.size(); ++column)
            m_table->setItem(at, column, new QTableWidgetItem(cells[column]));
    }
}

void ProgressPage::confirmReset()
{
    const auto answer = QMessageBox::question(this, tr("Сбросить успехи"),
                                              tr("Забыть все ответы и вернуть все системы в первый ящик?"));
    // No, or closing the box, changes nothing. On Yes the window empties the progress, saves it
    // and calls showProgress again, which refreshes this page.
    if (answer == QMessageBox::Yes)
        emit resetConfirmed();
}
