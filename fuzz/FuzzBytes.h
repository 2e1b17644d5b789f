// The input of a fuzz target read front to back: whole values while they last, then zeros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vdfuzz {

struct Bytes {
    const uint8_t* p;
    size_t n;
    template <class T>
    bool Take(T& out) {
        if (n < sizeof(T)) return false;
        std::memcpy(static_cast<void*>(&out), p, sizeof(T));
        p += sizeof(T);
        n -= sizeof(T);
        return true;
    }
    uint8_t Byte() {
        if (!n) return 0;
        --n;
        return *p++;
    }
    // Two bytes, low first (a missing byte reads as 0).
    uint16_t U16() {
        const int lo = Byte();
        return static_cast<uint16_t>(lo | Byte() << 8);
    }
};

}  // namespace vdfuzz
