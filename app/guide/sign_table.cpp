// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/guide/sign_table.h"

#include "app/guide/guide_look.h"
#include "app/widgets/label_text.h"
#include "app/widgets/qt_text.h"
#include "app/widgets/row_drawing.h"
#include "app/widgets/window_fonts.h"
#include "app/widgets/window_layout.h"
#include "numerals/system_guide.h"
#include "rows/row_readings.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace app::guide;
using namespace app::layout;

namespace {

constexpr qreal kSignScale = 1.5;
constexpr int kSignTextPixels = 36; // a sign the row cannot draw, written out
const QColor kFrameColour(200, 200, 200);

} // namespace

SignTable::SignTable(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("guideSigns"));
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(tr("Знаки системы"));
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(6);
}

// Each sign alone, drawn as the row draws it where it can, written out
// where the row's font and pictures lack it, with its value below; all
// cells as wide as the widest.
void SignTable::showSigns(const rows::RowSpec &row, int room)
{
    qDeleteAll(m_cells);
    m_cells.clear();
    QStringList spoken;
    int widest = 0;
    for (const numerals::GuideSign &sign : numerals::SignsOfSystem(row.id, row.convert)) {
        const int value = sign.value;
        // A label, so that a screen reader takes the cell for the text it is named by.
        auto *cell = new QLabel(this);
        cell->setObjectName(QStringLiteral("guideSign"));
        cell->setFrameShape(QFrame::Box);
        QPalette palette = cell->palette();
        palette.setColor(QPalette::WindowText, kFrameColour);
        cell->setPalette(palette);
        FillWith(cell, kRowColour);
        QWidget *drawing = nullptr;
        if (RowDrawing::DrawsSign(row, sign)) {
            auto *drawn = new RowDrawing(row, sign, kSignScale, cell);
            FitToInk(*drawn);
            drawing = drawn;
        } else {
            auto *written = NewTextLabel(cell, kSignTextPixels);
            written->setWordWrap(false);
            written->setText(FromUtf8(sign.text));
            InkWith(written, kNumeralColour);
            written->setFixedSize(written->sizeHint());
            drawing = written;
        }
        auto *valueLabel = NewTextLabel(cell, kTextPixels, true);
        valueLabel->setWordWrap(false);
        valueLabel->setText(QString::number(value));
        valueLabel->setAlignment(Qt::AlignCenter);
        InkWith(valueLabel, kCaptionColour);
        auto *cellLayout = new QVBoxLayout(cell);
        cellLayout->setContentsMargins(kSignPadding, 2, 2, 4);
        cellLayout->setSpacing(0);
        cellLayout->addWidget(drawing, 0, Qt::AlignLeft);
        cellLayout->addWidget(valueLabel);
        cell->setFixedHeight(cellLayout->sizeHint().height()); // a label's own size is its text's

        const QString reading = FromUtf8(sign.text);
        cell->setAccessibleName(tr("%1 — знак %2").arg(value).arg(reading));
        spoken << tr("%1 — %2").arg(reading).arg(value);
        widest = std::max(widest, drawing->width());
        m_cells.push_back(cell);
    }
    for (QFrame *cell : m_cells)
        cell->setFixedWidth(widest + kSignPadding + 4);
    setAccessibleDescription(spoken.join(QStringLiteral("; ")));
    place(room);
}

void SignTable::place(int room)
{
    while (QLayoutItem *item = m_grid->takeAt(0))
        delete item;
    for (int column = 0; column < m_grid->columnCount(); ++column)
        m_grid->setColumnStretch(column, 0);
    if (m_cells.empty())
        return;
    const int step = m_cells.front()->maximumWidth() + m_grid->spacing();
    const int columns = std::max(1, (room + m_grid->spacing()) / step);
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        m_grid->addWidget(m_cells[i], int(i) / columns, int(i) % columns);
    m_grid->setColumnStretch(columns, 1);
}
