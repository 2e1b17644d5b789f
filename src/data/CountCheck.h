#pragma once
// Counts read from data files are checked against the bytes that follow them: every item but
// the last must start inside the data (the last may be cut short and reads as zeros).
#include <cstddef>
#include <cstdint>

inline bool CountFitsBytes(int64_t count, size_t remaining, size_t itemBytes) {
    if (count <= 0 || itemBytes == 0) return true;
    return static_cast<uint64_t>(count) <= (static_cast<uint64_t>(remaining) + itemBytes - 1) / itemBytes;
}
