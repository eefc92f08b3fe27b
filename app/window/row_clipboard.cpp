// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/row_clipboard.h"

#include "app/window/shown_readings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void RowClipboard::copyRow(const rows::RowSpec &row) const
{
    copyRowText(row, m_readings.reading(row));
}

void RowClipboard::copyStandardForm(const rows::RowSpec &row) const
{
    copyRowText(row, m_readings.standardForm(row));
}

void RowClipboard::copyAllRows() const
{
    QGuiApplication::clipboard()->setText(m_readings.allRows());
}

// A numeral may read as another number in another system (the Maya signs
// count days as well as plain twenties): the row's id travels with it.
void RowClipboard::copyRowText(const rows::RowSpec &row, const QString &text) const
{
    auto *data = new QMimeData;
    data->setText(text);
    data->setData(QString::fromLatin1(kRowMimeType), QByteArray(row.id));
    QGuiApplication::clipboard()->setMimeData(data);
    if (m_copied)
        m_copied(row);
}
