// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/export_warning.h"

#include <QMessageBox>

// Blocks in a modal box until the user closes it.
void ExportWarning::show(QWidget *parent, const QString &error)
{
    QMessageBox::warning(parent, tr("Ксантира других культур"), error);
}
