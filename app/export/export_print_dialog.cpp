// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/export_print_dialog.h"

#include "app/export/export_warning.h"

#include <QPrintDialog>
#include <QPrinter>

void ExportPrintDialog::print(QWidget *parent, const ExportDocument &document)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(document.preferredPageLayout());
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!ExportOutput::printPages(document, printer))
        ExportWarning::show(parent, tr("Не удалось напечатать: принтер не принимает страницы"));
}
