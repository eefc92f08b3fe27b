// SPDX-License-Identifier: GPL-3.0-or-later
// What the sheets and the tables of numbers are written to: a paged PDF, a
// printer, or one picture as PNG or SVG. A file is written whole or not at
// all; text drawn in glyphs that SVG cannot name goes into it as outlines.
#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QSize>
#include <QString>

#include <optional>

class QPagedPaintDevice;
class QPainter;

enum class ExportFormat { Pdf, Png, Svg };

// The format a file name asks for by its suffix (any letter case).
std::optional<ExportFormat> FormatOfFile(const QString &fileName);
// "PDF", "PNG" or "SVG".
QString FormatName(ExportFormat format);

// How text is drawn: as glyphs of embedded fonts (PDF, printers, pixels), or
// as outlines, for SVG, which holds no glyphs of fonts it cannot name.
enum class TextDrawing { Glyphs, Outlines };

// A drawing that goes onto pages or into one picture.
class ExportDocument
{
public:
    virtual ~ExportDocument() = default;

    // The page layout that suits the drawing on the paper of this locale:
    // A4 or Letter, portrait or landscape.
    virtual QPageLayout preferredPageLayout() const = 0;
    // Draws every page onto the device, whose layout has been set; the
    // painter is open on it.
    virtual void paintPages(QPagedPaintDevice &device, QPainter &painter) const = 0;

    // The size of the one picture in logical pixels, the device pixels to
    // each of them in a PNG, and the drawing of it.
    virtual QSize pictureSize() const = 0;
    virtual qreal pictureRatio() const = 0;
    virtual void paintPicture(QPainter &painter, TextDrawing text) const = 0;
};

// What an export said: nothing on success, or the message of the failure.
using ExportError = std::optional<QString>;

class ExportOutput
{
    Q_DECLARE_TR_FUNCTIONS(ExportOutput)

public:
    // Writes the document to the file in the format; the file appears only
    // when all of it has been written, and an old file stays as it was when
    // the new one cannot be. A place that holds no regular file is not opened.
    static ExportError save(const ExportDocument &document, const QString &fileName, ExportFormat format);
    // Why the place cannot take an export (it holds a directory, a FIFO, a
    // device or a link to one); empty when it can.
    static QString Refusal(const QString &fileName);

    // Draws the document onto a printer or another paged device whose page
    // layout has been chosen; false when it cannot be painted on.
    static bool printPages(const ExportDocument &document, QPagedPaintDevice &device);
};

// The logical pixels of a drawing meant for the screen: 96 to the inch on paper.
inline constexpr int kPixelsPerInch = 96;

// The blank round a picture of a document; paper has margins of its own.
inline constexpr int kPictureMargin = 16;

// The title at the head of a document: the window's family, large and bold.
const QFont &TitleFont();

// The paintable area of a page in logical pixels, and the painter scaled so
// that it draws in them whatever the device's resolution.
QSizeF PageArea(const QPagedPaintDevice &device);
void DrawInPixels(QPainter &painter, const QPagedPaintDevice &device);

// The paper of the locale: Letter where the locale measures in inches, A4 elsewhere.
QPageLayout LocalePageLayout(QPageLayout::Orientation orientation);
