/*
 * Reads the rate file through the data-file cipher and parses its bytes into m_Rows. Both loaders
 * clear the table first, so a failed load leaves it empty.
 */
#include "features/PropertyRateTable.h"

#include <algorithm>
#include <string>

#include "data/CFileCipher.h"
#include "data/DataLog.h"
#include "platform/ByteReader.h"

bool PropertyRateTable::Load(const char16_t* path) {
    Clear();
    std::vector<uint8_t> bytes;
    if (!path || !CFileCipher::ReadDataFile(path, kFileKind, bytes)) return false;
    return LoadBytes(bytes.data(), bytes.size());
}

bool PropertyRateTable::LoadBytes(const uint8_t* data, size_t size) {
    Clear();
    vd::ByteReader r(data, size);
    const uint32_t count = r.U32();
    if (r.Failed()) {
        DataLog("property rate file of %zu bytes has no record count, refused", size);
        return false;
    }
    // Only ten records fit the tables, and only the records the bytes hold whole are read.
    constexpr size_t kRecordBytes = kRecordInts * sizeof(uint32_t);
    // The count was read, so size is at least 4 and the subtraction cannot wrap. A file of 128
    // bytes holds 124 / 60 = 2 whole records; if it claims 5, 2 are read.
    const size_t held = (size - sizeof(uint32_t)) / kRecordBytes;
    const uint32_t taken = static_cast<uint32_t>(std::min<size_t>({count, size_t{kMaxRows}, held}));
    if (taken < std::min<uint32_t>(count, kMaxRows))
        DataLog("property rate file claims %u records but its %zu bytes hold %zu; %u read", count, size, held, taken);
    std::vector<std::vector<uint32_t>> rows(taken);
    for (auto& row : rows) {
        for (int i = 0; i < kRecordInts - kLevels; ++i) r.U32();
        row.resize(kLevels);
        for (uint32_t& rate : row) rate = r.U32();
    }
    if (r.Failed()) return false;
    // The rows are built aside and moved in only after every read has succeeded.
    m_Rows = std::move(rows);
    return true;
}
