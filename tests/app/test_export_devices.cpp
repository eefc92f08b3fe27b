// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's print support and SVG come in only with the export's own module: the
// started window has loaded neither library, and the first SVG loads both.
#include "app/export/export_devices.h"
#include "support/started_window.h"

#include <QBuffer>
#include <QPainter>
#include <QTest>

#include <cstring>

#include <link.h>

namespace {

// Whether a library whose file name holds the text is loaded into the process.
bool Loaded(const char *name)
{
    const auto holds = [](dl_phdr_info *info, size_t, void *wanted) {
        return int(std::strstr(info->dlpi_name, static_cast<const char *>(wanted)) != nullptr);
    };
    return dl_iterate_phdr(holds, const_cast<char *>(name)) != 0;
}

} // namespace

class TestExportDevices : public QObject
{
    Q_OBJECT

private slots:
    void loadedOnlyForTheFirstExport();
};

void TestExportDevices::loadedOnlyForTheFirstExport()
{
    const StartedWindow started;
    QVERIFY(!Loaded("libQt6PrintSupport"));
    QVERIFY(!Loaded("libQt6Svg"));

    const ExportDevices *devices = ExportDevices::Loaded();
    QVERIFY(devices);
    QVERIFY(Loaded("libQt6PrintSupport"));
    QByteArray written;
    QBuffer output(&written);
    QVERIFY(output.open(QIODevice::WriteOnly));
    {
        const std::unique_ptr<QPaintDevice> svg = devices->svg(
            output,
            {.size = QSize(20, 10), .resolution = 96, .viewBox = QRect(0, 0, 20, 10), .title = QStringLiteral("T")});
        QPainter painter(svg.get());
        painter.fillRect(QRect(0, 0, 5, 5), Qt::black);
    }
    QVERIFY(written.contains(R"(viewBox="0 0 20 10")"));
    QVERIFY(written.contains("<title>T</title>"));
    QVERIFY(written.trimmed().endsWith("</svg>"));
}

QTEST_MAIN(TestExportDevices)
#include "test_export_devices.moc"
