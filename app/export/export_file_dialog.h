// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog of a document: a PDF, PNG or SVG file.
#pragma once

#include "app/export/export_output.h"

class QWidget;

class ExportFileDialog
{
    Q_DECLARE_TR_FUNCTIONS(ExportFileDialog)

public:
    // The file the dialog chose and its format, from its suffix or else from
    // the type chosen, whose suffix it is then given.
    struct ChosenFile {
        QString name;
        ExportFormat format = ExportFormat::Pdf;
    };
    static std::optional<ChosenFile> ask(QWidget *parent, const QString &caption, const QString &suggestedName);
};
