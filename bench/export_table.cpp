// SPDX-License-Identifier: GPL-3.0-or-later
// What a table of numbers costs on paper: 1 000 numbers in five systems (the
// Roman numerals, two rows of the numeral fonts and two picture rows),
// measured cell by cell and written as a PDF, and as much as a picture holds
// written as PNG and SVG. The PDF is to take under two seconds.

#include "app/export/range_table.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

TableRequest FiveSystems(int numbers)
{
    TableRequest request;
    for (int n = 1; n <= numbers; ++n)
        request.numbers.push_back(n);
    for (const char *id : {"roman", "maya", "egyptian", "klingon", "hieratic"})
        request.rows.push_back(rows::FindRowById(id));
    return request;
}

void BM_ExportTable(benchmark::State &state)
{
    const auto format = ExportFormat(state.range(0));
    const int numbers = format == ExportFormat::Pdf ? 1000 : 200;
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("table"));
    for (auto _ : state) {
        const RangeTable table(FiveSystems(numbers));
        if (ExportOutput::save(table, file, format))
            state.SkipWithError("the table could not be written");
    }
    state.SetItemsProcessed(state.iterations() * numbers);
}
BENCHMARK(BM_ExportTable)
    ->ArgName("format")
    ->Arg(int(ExportFormat::Pdf))
    ->Arg(int(ExportFormat::Png))
    ->Arg(int(ExportFormat::Svg))
    ->Unit(benchmark::kMillisecond);

} // namespace
