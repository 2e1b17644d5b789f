#pragma once
// The 12-byte header that opens every game packet, in both directions and in the compressed
// wrapper. A packet is recognised by its check word alone.
#include <cstdint>
#include <cstring>

constexpr int kGameHeaderSize = 12;
constexpr uint16_t kGameMagic = 0x0105;
constexpr uint16_t kWrapperId = 0x81;
constexpr uint16_t kMaxPacketId = 10000;

#pragma pack(push, 1)
struct GameHeader {
    uint16_t wMagic;   // 0x0105; the unpacked length in a wrapper
    uint16_t wId;
    uint16_t wLength;  // whole packet; the payload length in a wrapper
    uint16_t wCheck;
    uint32_t dwSeq;
};
#pragma pack(pop)
static_assert(sizeof(GameHeader) == kGameHeaderSize);

constexpr uint16_t GameCheckWord(uint16_t first, uint16_t id, uint16_t length) {
    return static_cast<uint16_t>(first + id + length);
}

// The one header writer of records and wrappers.
inline void WriteGameHeader(void* dst, uint16_t first, uint16_t id, uint16_t length, uint32_t seq) {
    const GameHeader h{first, id, length, GameCheckWord(first, id, length), seq};
    std::memcpy(dst, &h, sizeof h);
}

inline GameHeader ReadGameHeader(const void* src) {
    GameHeader h;
    std::memcpy(&h, src, sizeof h);
    return h;
}
