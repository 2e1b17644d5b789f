#include "core/CStreamCipher.h"

#include <libdeflate.h>

#include <cstring>

namespace {

void PutWord(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}
uint32_t StreamCipherGetWord(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

CStreamCipher::CStreamCipher()
    : m_KeyA{kDefaultKeyA[0], kDefaultKeyA[1]}, m_KeyB{kDefaultKeyB[0], kDefaultKeyB[1]} {}

void CStreamCipher::SetKeyA(uint32_t first, uint32_t second) {
    m_KeyA[0] = first;
    m_KeyA[1] = second;
    UpdateKey();
}

void CStreamCipher::SetKeyB(uint32_t first, uint32_t second) {
    m_KeyB[0] = first;
    m_KeyB[1] = second;
    UpdateKey();
}

void CStreamCipher::UpdateKey() {
    m_WorkKey[0] = m_KeyB[0] ^ m_KeyA[0];
    m_WorkKey[1] = m_KeyB[1] ^ m_KeyA[1];
}

uint32_t CStreamCipher::Crc32(const uint8_t* bytes, size_t count, uint32_t start) {
    // The library keeps the published complement on both ends; the check word has neither.
    if (count == 0) return start;
    return ~libdeflate_crc32(~start, bytes, count);
}

namespace {

// The generator runs through a fixed cycle: it starts at the same seed for every message and
// depends neither on the key nor on the data, so its high bytes are read from a table instead
// of a serial multiply per byte. The multiplier is 1 mod 4, so the cycle of an odd seed is at
// most 2^14 long; it is a multiple of 8, and the key bytes line up with it at every lap.
constexpr size_t kCycle = 16384;

struct GeneratorBytes {
    alignas(64) uint8_t bytes[kCycle];
};

constexpr GeneratorBytes MakeGeneratorBytes() {
    GeneratorBytes t{};
    uint16_t g = CStreamCipher::kSeed;
    for (size_t i = 0; i < kCycle; ++i) {
        t.bytes[i] = static_cast<uint8_t>(g >> 8);
        // In unsigned 32 bits: the two 16-bit values would be multiplied as int and overflow.
        g = static_cast<uint16_t>(uint32_t{g} * CStreamCipher::kMultiplier);
    }
    return t;
}

constexpr bool CycleCloses() {
    uint16_t g = CStreamCipher::kSeed;
    for (size_t i = 0; i < kCycle; ++i) g = static_cast<uint16_t>(uint32_t{g} * CStreamCipher::kMultiplier);
    return g == CStreamCipher::kSeed;
}
static_assert(CycleCloses(), "the generator must return to its seed after one table length");

constexpr GeneratorBytes kGenerator = MakeGeneratorBytes();

}  // namespace

static_assert(kCycle == CStreamCipher::kKeystreamLap);

void CStreamCipher::Transform(const uint8_t* in, uint8_t* out, size_t m) const { TransformPart(in, out, m, m); }

void CStreamCipher::TransformPart(const uint8_t* in, uint8_t* out, size_t m, size_t total) const {
    uint8_t key[8];
    PutWord(key, m_WorkKey[0]);
    PutWord(key + 4, m_WorkKey[1]);
    const uint8_t lengthByte = static_cast<uint8_t>((total * kLengthFactor) & 0xFF);
    // Key and length byte folded into one word; each lap of the cycle starts at key byte 0.
    uint64_t mask;
    std::memcpy(&mask, key, 8);
    mask ^= 0x0101010101010101ull * lengthByte;
    size_t i = 0;
    while (i < m) {
        const size_t lap = m - i < kCycle ? m - i : kCycle;
        const uint8_t* gen = kGenerator.bytes;
        const size_t words = lap / 8;
        for (size_t w = 0; w < words; ++w) {
            uint64_t a, b;
            std::memcpy(&a, in + i + w * 8, 8);
            std::memcpy(&b, gen + w * 8, 8);
            a ^= b ^ mask;
            std::memcpy(out + i + w * 8, &a, 8);
        }
        for (size_t j = words * 8; j < lap; ++j)
            out[i + j] = static_cast<uint8_t>(in[i + j] ^ key[j & 7] ^ gen[j] ^ lengthByte);
        i += lap;
    }
}

bool CStreamCipher::EncryptWithCrc(int n, uint8_t* plain, uint8_t* out) const {
    if (n < 4 || !plain || !out) return false;
    const size_t body = static_cast<size_t>(n) - 4;
    PutWord(plain + body, Crc32(plain, body, kCrcStart));
    Transform(plain, out, static_cast<size_t>(n));
    return true;
}

int CStreamCipher::DecryptWithCrc(int n, const uint8_t* in, uint8_t* out) const {
    if (n < 4 || !in || !out) return -1;
    const size_t body = static_cast<size_t>(n) - 4;
    Transform(in, out, static_cast<size_t>(n));
    return StreamCipherGetWord(out + body) == Crc32(out, body, kCrcStart) ? n - 4 : -1;
}

bool CStreamCipher::EncryptAppendCrc(int n, const uint8_t* plain, int* outLength, uint8_t* out) const {
    if (n < 0 || !plain || !out || !outLength) return false;
    Transform(plain, out, static_cast<size_t>(n));
    PutWord(out + n, Crc32(out, static_cast<size_t>(n), kCrcStart));
    *outLength = n + 4;
    return true;
}

bool CStreamCipher::CheckCrcDecrypt(int n, const uint8_t* in, int* outLength, uint8_t* out) const {
    if (n < 4 || !in || !out || !outLength) return false;
    const size_t body = static_cast<size_t>(n) - 4;
    *outLength = n - 4;
    if (StreamCipherGetWord(in + body) != Crc32(in, body, kCrcStart)) return false;
    Transform(in, out, body);
    return true;
}
