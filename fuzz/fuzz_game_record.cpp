// Any id and any bytes into the record reader; the record keeps its own size.
#include <cstdint>
#include <cstring>
#include <vector>

#include "net/PacketRecords.h"

// The first two bytes are the id and the rest is the body, which may be empty.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    uint16_t id;
    std::memcpy(&id, data, 2);
    const uint32_t recordSize = RecordSize(id);
    // Unknown ids and wrong sizes are refused.
    uint8_t probe[16];
    // The size passed never matches the record's: a 16-byte record is asked for with 15, others
    // with 16, and an unknown id has size 0.
    if (ReadRecord(id, data + 2, size - 2, probe, recordSize == sizeof probe ? 15 : sizeof probe)) __builtin_trap();
    if (recordSize == 0) return 0;
    std::vector<uint8_t> rec(recordSize);
    if (!ReadRecord(id, data + 2, size - 2, rec.data(), rec.size())) __builtin_trap();
    // A body of 40 bytes for a 100-byte record must give those 40 and then 60 zeros; for a 24-byte
    // record only the first 24 count.
    const size_t take = size - 2 < recordSize ? size - 2 : recordSize;
    if (std::memcmp(rec.data(), data + 2, take) != 0) __builtin_trap();
    for (size_t i = take; i < recordSize; ++i)
        if (rec[i]) __builtin_trap();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    for (uint16_t id : {uint16_t(17), uint16_t(68), uint16_t(100), uint16_t(324), uint16_t(9999)}) {
        std::vector<uint8_t> s(2 + 40, 0x5A);
        std::memcpy(s.data(), &id, 2);
        out->push_back(s);
    }
}
