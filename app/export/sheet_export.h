// SPDX-License-Identifier: GPL-3.0-or-later
// Both sheets of the window, as the window draws them for the number in the
// box, on paper or in a file: on paper a page to a sheet, in a picture one
// sheet below the other, each under a heading with the number and its name.
#pragma once

#include "app/export/export_output.h"

class NumeralSheets;

class SheetsDocument final : public ExportDocument
{
    Q_DECLARE_TR_FUNCTIONS(SheetsDocument)

public:
    // Builds the sheet not shown yet, so that both have their rows.
    SheetsDocument(NumeralSheets &sheets, const QString &number);

    QPageLayout preferredPageLayout() const override;
    void paintPages(QPagedPaintDevice &device, QPainter &painter) const override;
    QSize pictureSize() const override;
    qreal pictureRatio() const override;
    void paintPicture(QPainter &painter, TextDrawing text) const override;

    // The part of a sheet that holds its rows, in the sheet's coordinates.
    static QRect SheetArea();
    // Where a sheet (1 or 2) has its top-left corner in the picture.
    static QPoint PicturePlace(int tab);

    // The window's actions: the print dialog, or a file chosen in a save dialog.
    static void print(QWidget *parent, NumeralSheets &sheets, const QString &number);
    static void saveAs(QWidget *parent, NumeralSheets &sheets, const QString &number);

private:
    QString heading(int tab) const;
    void paintSheet(QPainter &painter, int tab, QPoint at, TextDrawing text) const;

    NumeralSheets &m_sheets;
    QString m_number;
};
