// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/export_devices.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

// Where it was installed beside the program, else beside the program itself, as in the build.
const ExportDevices *Load()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    for (const QString &dir : {programDir + QStringLiteral("/" XANTIRA_MODULE_DIR), programDir}) {
        QLibrary module(dir + QStringLiteral("/" XANTIRA_EXPORT_DEVICES_MODULE));
        if (const auto entry = reinterpret_cast<ExportDevicesEntry>(module.resolve(kExportDevicesEntry)))
            return entry();
    }
    return nullptr;
}

} // namespace

const ExportDevices *ExportDevices::Loaded()
{
    static const ExportDevices *const devices = Load();
    return devices;
}
