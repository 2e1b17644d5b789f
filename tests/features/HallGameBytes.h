#pragma once
// The hall games' message bodies: little-endian int32 fields in order.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace hallgames {

inline std::vector<uint8_t> Ints(std::initializer_list<int32_t> values) {
    std::vector<uint8_t> b;
    for (int32_t v : values) {
        const size_t at = b.size();
        b.resize(at + 4);
        std::memcpy(b.data() + at, &v, 4);
    }
    return b;
}

}  // namespace hallgames
