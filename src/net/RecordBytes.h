#pragma once
// Fixed-size records kept as bytes, for the game and messenger records alike.
#include <cstddef>
#include <cstdint>
#include <cstring>

// The bytes of a fixed-size record with typed access at offsets (kept within the record).
template <uint32_t Size>
struct RecordBytes {
    uint8_t m_abData[Size];

    template <typename T>
    T Get(size_t offset) const {
        T v{};
        if (offset + sizeof(T) <= Size) std::memcpy(&v, m_abData + offset, sizeof(T));
        return v;
    }
    template <typename T>
    void Set(size_t offset, T v) {
        if (offset + sizeof(T) <= Size) std::memcpy(m_abData + offset, &v, sizeof(T));
    }
    const uint8_t* Data() const { return m_abData; }
    uint8_t* Data() { return m_abData; }
};
