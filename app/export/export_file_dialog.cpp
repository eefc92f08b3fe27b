// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/export_file_dialog.h"

#include <QFileDialog>

std::optional<ExportFileDialog::ChosenFile> ExportFileDialog::ask(QWidget *parent, const QString &caption,
                                                                  const QString &suggestedName)
{
    const QStringList filters{tr("Документ PDF (*.pdf)"), tr("Рисунок PNG (*.png)"), tr("Рисунок SVG (*.svg)")};
    constexpr ExportFormat kFilterFormats[] = {ExportFormat::Pdf, ExportFormat::Png, ExportFormat::Svg};
    QString filter = filters.front();
    QString name
        = QFileDialog::getSaveFileName(parent, caption, suggestedName, filters.join(QStringLiteral(";;")), &filter);
    if (name.isEmpty())
        return std::nullopt;
    if (const std::optional<ExportFormat> format = FormatOfFile(name))
        return ChosenFile{name, *format};
    const ExportFormat format = kFilterFormats[std::max<qsizetype>(0, filters.indexOf(filter))];
    return ChosenFile{name + u'.' + FormatName(format).toLower(), format};
}
