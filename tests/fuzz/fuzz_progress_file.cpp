// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any bytes as a progress file: what the reader takes is what the
// writer can write (boxes from 1 to the top, counts within their range, each
// pair once, a system named), and written again it reads back the same.
#include "app/practice/practice_store.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<practice::Progress> progress = PracticeStore::FromJson(bytes);
    if (!progress)
        return 0;
    for (const auto &[pair, record] : *progress) {
        fuzz::Require(!pair.system.empty(), "a system is named");
        fuzz::Require(record.box >= 1 && record.box <= practice::kBoxes, "the box is one of the boxes", pair.system);
        fuzz::Require(record.right >= 0 && record.wrong >= 0, "the counts are not negative", pair.system);
    }
    fuzz::Require(PracticeStore::FromJson(PracticeStore::ToJson(*progress)) == progress, "written, it reads back");
    return 0;
}
