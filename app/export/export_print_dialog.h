// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's print dialog for a document.
#pragma once

#include "app/export/export_output.h"

class QWidget;

class ExportPrintDialog
{
    Q_DECLARE_TR_FUNCTIONS(ExportPrintDialog)

public:
    // Opens the dialog on the document's page layout, then draws the
    // document on the printer chosen.
    static void print(QWidget *parent, const ExportDocument &document);
};
