// SPDX-License-Identifier: GPL-3.0-or-later
// The devices of Qt's print support and SVG modules. They live in a module
// of the program's own, loaded when a document is first printed or saved as
// SVG, so that no start of the window loads those two libraries.
#pragma once

#include <QPageLayout>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

class QIODevice;
class QPagedPaintDevice;
class QPaintDevice;
class QWidget;

// An SVG picture as it is written: its size in logical pixels and what the
// document round it says.
struct SvgPicture {
    QSize size;
    std::optional<int> resolution = {}; // dots per inch; the generator's own when none
    QRect viewBox = {};                 // none when null
    QString title = {};
};

class ExportDevices
{
public:
    virtual ~ExportDevices() = default;

    // An SVG generator that writes the picture to output as it is painted.
    virtual std::unique_ptr<QPaintDevice> svg(QIODevice &output, const SvgPicture &picture) const = 0;
    // The printer the user chose in the platform's print dialog, opened on
    // the layout; none when the dialog was cancelled.
    virtual std::unique_ptr<QPagedPaintDevice> chosenPrinter(QWidget *parent, const QPageLayout &layout) const = 0;

    // The module, loaded on the first call; null when it cannot be loaded.
    static const ExportDevices *Loaded();
};

// The function by which the module hands out its devices.
using ExportDevicesEntry = const ExportDevices *(*)();
inline constexpr char kExportDevicesEntry[] = "xantira_export_devices";
