// SPDX-License-Identifier: GPL-3.0-or-later
// The module of the export devices: nothing but Qt's print dialog, printer
// and SVG generator behind the interface the program loads.
#include "app/export/export_devices.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>

namespace {

class Devices final : public ExportDevices
{
public:
    std::unique_ptr<QPaintDevice> svg(QIODevice &output, const SvgPicture &picture) const override
    {
        auto svg = std::make_unique<QSvgGenerator>();
        svg->setOutputDevice(&output);
        if (picture.resolution)
            svg->setResolution(*picture.resolution);
        svg->setSize(picture.size);
        if (!picture.viewBox.isNull())
            svg->setViewBox(picture.viewBox);
        if (!picture.title.isEmpty())
            svg->setTitle(picture.title);
        return svg;
    }

    std::unique_ptr<QPagedPaintDevice> chosenPrinter(QWidget *parent, const QPageLayout &layout) const override
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPageLayout(layout);
        QPrintDialog dialog(printer.get(), parent);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        return printer;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT const ExportDevices *xantira_export_devices()
{
    static const Devices devices;
    return &devices;
}
