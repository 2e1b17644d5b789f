#pragma once
// The expected image of a wire record built from readable fields: little-endian words at
// offsets, text bytes, zero everywhere else.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace fixture {

struct RecordImage {
    explicit RecordImage(size_t size) : bytes(size, 0) {}
    RecordImage& U16(size_t at, uint16_t v) {
        bytes.at(at + 1);
        bytes[at] = static_cast<uint8_t>(v);
        bytes[at + 1] = static_cast<uint8_t>(v >> 8);
        return *this;
    }
    RecordImage& U32(size_t at, uint32_t v) {
        bytes.at(at + 3);
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
        return *this;
    }
    RecordImage& U8(size_t at, uint8_t v) {
        bytes.at(at) = v;
        return *this;
    }
    RecordImage& U64(size_t at, uint64_t v) {
        bytes.at(at + 7);
        for (int i = 0; i < 8; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
        return *this;
    }
    RecordImage& Text(size_t at, const std::string& s) {
        bytes.at(at + s.size() - (s.empty() ? 0 : 1));
        std::memcpy(bytes.data() + at, s.data(), s.size());
        return *this;
    }
    // The 12-byte game header: magic, id, length, check word, sequence.
    RecordImage& GameHeader(uint16_t id, uint16_t length, uint32_t seq) {
        return U16(0, 0x0105).U16(2, id).U16(4, length).U16(6, static_cast<uint16_t>(0x0105 + id + length)).U32(8, seq);
    }
    std::vector<uint8_t> bytes;
};

}  // namespace fixture
