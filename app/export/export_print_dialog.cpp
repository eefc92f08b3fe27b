// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/export_print_dialog.h"

#include "app/export/export_devices.h"
#include "app/export/export_warning.h"

#include <QPagedPaintDevice>

// Prints a document through the printing module that ExportDevices loads, and reports a missing
// module or refused pages in a warning box over the parent. A null printer ends the call without a
// message.
void ExportPrintDialog::print(QWidget *parent, const ExportDocument &document)
{
    const ExportDevices *devices = ExportDevices::Loaded();
    if (!devices) {
        ExportWarning::show(parent, tr("Не удалось напечатать: модуль печати программы не найден"));
        return;
    }
    const std::unique_ptr<QPagedPaintDevice> printer = devices->chosenPrinter(parent, document.preferredPageLayout());
    if (printer && !ExportOutput::printPages(document, *printer))
        ExportWarning::show(parent, tr("Не удалось напечатать: принтер не принимает страницы"));
}
