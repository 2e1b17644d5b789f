#include "data/DataFileCrc.h"

#include <immintrin.h>

#include <cstring>

#include "core/CStreamCipher.h"

namespace {

// x^n mod P (the polynomial in its unreflected form, 32 bits).
constexpr uint32_t DataFileCrcXPowModP(unsigned n) {
    uint32_t r = 1;
    for (unsigned i = 0; i < n; ++i) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : (r << 1);
    return r;
}
constexpr uint32_t DataFileCrcReflect(uint32_t v) {
    uint32_t r = 0;
    for (int i = 0; i < 32; ++i)
        if (v >> i & 1) r |= 1u << (31 - i);
    return r;
}
// A fold multiplier of the reflected register: x^n mod P reflected, one bit up.
constexpr uint64_t DataFileCrcFold(unsigned n) { return uint64_t{DataFileCrcReflect(DataFileCrcXPowModP(n))} << 1; }
// The published multipliers of folding 128-bit blocks by four and by one.
static_assert(DataFileCrcFold(512 + 32) == 0x154442bd4u && DataFileCrcFold(512 - 32) == 0x1c6e41596u);
static_assert(DataFileCrcFold(128 + 32) == 0x1751997d0u && DataFileCrcFold(128 - 32) == 0x0ccaa009eu);

// Multipliers that carry a 128-bit block bits bits further: its low half by the first, its
// high half by the second.
constexpr uint64_t kFold2048[2] = {DataFileCrcFold(2048 + 32), DataFileCrcFold(2048 - 32)};
constexpr uint64_t kFold512[2] = {DataFileCrcFold(512 + 32), DataFileCrcFold(512 - 32)};
constexpr uint64_t kFold128[2] = {DataFileCrcFold(128 + 32), DataFileCrcFold(128 - 32)};

#define VD_DATA_CRC_WIDE __attribute__((target("avx512f,vpclmulqdq,pclmul,sse4.1")))

VD_DATA_CRC_WIDE inline __m512i DataFileCrcFold512(__m512i x, __m512i k) {
    return _mm512_xor_si512(_mm512_clmulepi64_epi128(x, k, 0x00), _mm512_clmulepi64_epi128(x, k, 0x11));
}
VD_DATA_CRC_WIDE inline __m128i DataFileCrcFold128(__m128i x, __m128i k) {
    return _mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11));
}

// The 64 bytes at p + off as the check word reads them: the bytes themselves.
struct DataFileCrcPlainLoad {
    const uint8_t* p;
    VD_DATA_CRC_WIDE __m512i operator()(size_t off) const { return _mm512_loadu_si512(p + off); }
};
// The same, deciphered first (and written back) with the keystream lap; p is at a lap's start.
struct DataFileCrcDecipherLoad {
    uint8_t* p;
    const uint8_t* lap;
    VD_DATA_CRC_WIDE __m512i operator()(size_t off) const {
        const __m512i x = _mm512_xor_si512(_mm512_loadu_si512(p + off),
                                           _mm512_loadu_si512(lap + (off & (kDataFileKeystreamLap - 1))));
        _mm512_storeu_si512(p + off, x);
        return x;
    }
};

// The bytes are folded, 256 at a time in four lanes of four 128-bit blocks, onto one block
// that is congruent to them; that block and the tail shorter than a block then go through the
// plain register from zero, which gives the register of the whole. count is at least 256.
// Every byte of the 256-byte steps is read once, through load; the bytes after them are read
// as they lie.
template <class Load>
VD_DATA_CRC_WIDE uint32_t DataFileCrcWide(const uint8_t* p, size_t count, uint32_t start, Load load) {
    const __m512i k2048 = _mm512_broadcast_i32x4(_mm_set_epi64x(static_cast<int64_t>(kFold2048[1]),
                                                                static_cast<int64_t>(kFold2048[0])));
    const __m512i k512 = _mm512_broadcast_i32x4(_mm_set_epi64x(static_cast<int64_t>(kFold512[1]),
                                                               static_cast<int64_t>(kFold512[0])));
    const __m128i k128 = _mm_set_epi64x(static_cast<int64_t>(kFold128[1]), static_cast<int64_t>(kFold128[0]));
    // The start register enters as the first four bytes' change.
    __m512i x0 = _mm512_xor_si512(load(0), _mm512_castsi128_si512(_mm_cvtsi32_si128(static_cast<int>(start))));
    __m512i x1 = load(64);
    __m512i x2 = load(128);
    __m512i x3 = load(192);
    size_t off = 256;
    for (; count - off >= 256; off += 256) {
        x0 = _mm512_xor_si512(DataFileCrcFold512(x0, k2048), load(off));
        x1 = _mm512_xor_si512(DataFileCrcFold512(x1, k2048), load(off + 64));
        x2 = _mm512_xor_si512(DataFileCrcFold512(x2, k2048), load(off + 128));
        x3 = _mm512_xor_si512(DataFileCrcFold512(x3, k2048), load(off + 192));
    }
    p += off;
    count -= off;
    x1 = _mm512_xor_si512(x1, DataFileCrcFold512(x0, k512));
    x2 = _mm512_xor_si512(x2, DataFileCrcFold512(x1, k512));
    __m512i x = _mm512_xor_si512(x3, DataFileCrcFold512(x2, k512));
    for (; count >= 64; p += 64, count -= 64) x = _mm512_xor_si512(DataFileCrcFold512(x, k512), _mm512_loadu_si512(p));
    __m128i a = _mm512_extracti32x4_epi32(x, 0);
    a = _mm_xor_si128(_mm512_extracti32x4_epi32(x, 1), DataFileCrcFold128(a, k128));
    a = _mm_xor_si128(_mm512_extracti32x4_epi32(x, 2), DataFileCrcFold128(a, k128));
    a = _mm_xor_si128(_mm512_extracti32x4_epi32(x, 3), DataFileCrcFold128(a, k128));
    for (; count >= 16; p += 16, count -= 16)
        a = _mm_xor_si128(DataFileCrcFold128(a, k128), _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    uint8_t last[32];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(last), a);
    if (count) std::memcpy(last + 16, p, count);
    return CStreamCipher::Crc32(last, 16 + count, 0);
}

// The lap's bytes over the count bytes at p, p at a lap's start.
void DataFileCrcDecipherNarrow(uint8_t* p, size_t count, const uint8_t* lap) {
    for (size_t i = 0; i < count; ++i) p[i] ^= lap[i & (kDataFileKeystreamLap - 1)];
}

bool DataFileCrcWideHere() {
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("vpclmulqdq") &&
           __builtin_cpu_supports("pclmul");
}

}  // namespace

bool DataFileCrcIsWide() {
    static const bool wide = DataFileCrcWideHere();
    return wide;
}

uint32_t DataFileCrc32Narrow(const uint8_t* bytes, size_t count, uint32_t start) {
    return CStreamCipher::Crc32(bytes, count, start);
}

uint32_t DataFileCrc32(const uint8_t* bytes, size_t count, uint32_t start) {
    if (count >= 256 && DataFileCrcIsWide()) return DataFileCrcWide(bytes, count, start, DataFileCrcPlainLoad{bytes});
    return DataFileCrc32Narrow(bytes, count, start);
}

uint32_t DataFileDecipherCrc32(uint8_t* bytes, size_t count, const uint8_t* lap, uint32_t start) {
    if (count < 256 || !DataFileCrcIsWide()) {
        DataFileCrcDecipherNarrow(bytes, count, lap);
        return DataFileCrc32Narrow(bytes, count, start);
    }
    // The wide fold deciphers its 256-byte steps as it reads them; the bytes after the last
    // step, which it reads as they lie, are deciphered before it.
    const size_t steps = count / 256 * 256;
    DataFileCrcDecipherNarrow(bytes + steps, count - steps, lap + (steps & (kDataFileKeystreamLap - 1)));
    return DataFileCrcWide(bytes, count, start, DataFileCrcDecipherLoad{bytes, lap});
}

#undef VD_DATA_CRC_WIDE
