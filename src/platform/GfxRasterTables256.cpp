// The table kernels in 256-bit registers (AVX2), for processors without AVX-512 BW. A step
// takes 32 pixels, packed into one byte a channel so that each byte shuffle reads 32 entries:
// a shuffle looks up 16 bytes, so a 32-entry table is two halves picked by bit 4 of the index,
// and a 64-entry one two such tables picked by bit 5. Every blended channel sum fits a byte,
// so sums are added as bytes and packed into RGB565 at the end.
#include <cstdint>
#include <cstdlib>

#include "platform/GfxRasterTables.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VD_HAS_TABLES256 1
#endif

namespace plat::gfx::raster {

#if defined(VD_HAS_TABLES256)

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

namespace {

#define VD_TABLES256 inline __attribute__((always_inline))

// floor(x / 255) for a 16-bit x, in the mulhi form the other kernels use.
VD_TABLES256 uint32_t T256Div255(uint32_t x) { return ((x * 0x8081u) >> 16) >> 7; }
VD_TABLES256 uint32_t T256W5(uint32_t v) { return (v << 3) | (v >> 2); }
VD_TABLES256 uint32_t T256W6(uint32_t v) { return (v << 2) | (v >> 4); }

VD_TABLES256 __m256i T256Bytes(int v) { return _mm256_set1_epi8(static_cast<char>(v)); }
VD_TABLES256 __m256i T256Words(int v) { return _mm256_set1_epi16(static_cast<short>(v)); }

// A 32-entry byte table: entries 0-15 and 16-31, each in both 128-bit lanes.
struct T256Table32 {
    __m256i low, high;
    VD_TABLES256 explicit T256Table32(const uint8_t* e)
        : low(_mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(e)))),
          high(_mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(e + 16)))) {}
    // Entry index (0-31) of each byte. The shuffle reads the low 4 bits; bit 4, moved to the
    // top bit of its byte, picks the half.
    VD_TABLES256 __m256i Look(__m256i index) const {
        return _mm256_blendv_epi8(_mm256_shuffle_epi8(low, index), _mm256_shuffle_epi8(high, index), _mm256_slli_epi16(index, 3));
    }
};

// A 64-entry byte table; bit 5 of the index picks the half.
struct T256Table64 {
    T256Table32 low, high;
    VD_TABLES256 explicit T256Table64(const uint8_t* e) : low(e), high(e + 32) {}
    VD_TABLES256 __m256i Look(__m256i index) const { return _mm256_blendv_epi8(low.Look(index), high.Look(index), _mm256_slli_epi16(index, 2)); }
};

// Sixteen pixels' words a and b packed into bytes: their high bytes and low bytes. Pixel k of a
// is byte k of the first lane (k < 8) or k - 8 + 16 of the second; b's follow a's in each lane,
// the order T256Words565 undoes.
struct T256Packed {
    __m256i high, low;
    VD_TABLES256 T256Packed(__m256i a, __m256i b)
        : high(_mm256_packus_epi16(_mm256_srli_epi16(a, 8), _mm256_srli_epi16(b, 8))),
          low(_mm256_packus_epi16(_mm256_and_si256(a, T256Words(0xFF)), _mm256_and_si256(b, T256Words(0xFF)))) {}
};

// Channel sums (8-bit) into RGB565 words, back in the order of the pixels packed.
VD_TABLES256 void T256Words565(__m256i r, __m256i g, __m256i b, __m256i& a0, __m256i& b0) {
    const __m256i high = _mm256_or_si256(_mm256_and_si256(r, T256Bytes(0xF8)), _mm256_and_si256(_mm256_srli_epi16(g, 5), T256Bytes(0x07)));
    const __m256i low =
        _mm256_or_si256(_mm256_and_si256(_mm256_slli_epi16(g, 3), T256Bytes(0xE0)), _mm256_and_si256(_mm256_srli_epi16(b, 3), T256Bytes(0x1F)));
    a0 = _mm256_unpacklo_epi8(low, high);
    b0 = _mm256_unpackhi_epi8(low, high);
}

// The tables of one channel sum each for an RGB565 target: its 5-bit red, 6-bit green and
// 5-bit blue, each entry Div255(channel * inverse) plus a constant.
struct T256TargetTables {
    alignas(32) uint8_t r[32], g[64], b[32];
    T256TargetTables(uint32_t inverse, uint32_t addR, uint32_t addG, uint32_t addB) {
        for (uint32_t k = 0; k < 32; ++k) {
            const uint32_t share = T256Div255(T256W5(k) * inverse);
            r[k] = static_cast<uint8_t>(share + addR);
            b[k] = static_cast<uint8_t>(share + addB);
        }
        for (uint32_t k = 0; k < 64; ++k) g[k] = static_cast<uint8_t>(T256Div255(T256W6(k) * inverse) + addG);
    }
};

// Looks up the RGB565 target pixels v0, v1 in t: the channel sums as packed bytes.
struct T256TargetLook {
    T256Table32 r, b;
    T256Table64 g;
    VD_TABLES256 explicit T256TargetLook(const T256TargetTables& t) : r(t.r), b(t.b), g(t.g) {}
    VD_TABLES256 void Look(__m256i v0, __m256i v1, __m256i& sr, __m256i& sg, __m256i& sb) const {
        const T256Packed p(v0, v1);
        sr = r.Look(_mm256_and_si256(_mm256_srli_epi16(p.high, 3), T256Bytes(0x1F)));
        sg = g.Look(_mm256_or_si256(_mm256_and_si256(_mm256_slli_epi16(p.high, 3), T256Bytes(0x38)),
                                    _mm256_and_si256(_mm256_srli_epi16(p.low, 5), T256Bytes(0x07))));
        sb = b.Look(_mm256_and_si256(p.low, T256Bytes(0x1F)));
    }
};

VD_TABLES256 __m256i T256Load(const uint16_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
VD_TABLES256 void T256Store(uint16_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

// The first r (1-31) pixels of a block of 32, read and written in place: pairs of them as
// masked 32-bit lanes and an odd last one on its own. Lanes past r read as 0. (A copy through
// memory would cost a stalled load a row.)
struct T256Tail {
    int r;
    __m256i pairs0, pairs1, odd0, odd1;
    VD_TABLES256 explicit T256Tail(int r_) : r(r_) {
        const __m256i k = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), pairs = _mm256_set1_epi32(r / 2);
        pairs0 = _mm256_cmpgt_epi32(pairs, k);
        pairs1 = _mm256_cmpgt_epi32(pairs, _mm256_add_epi32(k, _mm256_set1_epi32(8)));
        const __m256i w = _mm256_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15), last = T256Words(r - 1);
        odd0 = _mm256_cmpeq_epi16(w, last);
        odd1 = _mm256_cmpeq_epi16(_mm256_add_epi16(w, T256Words(16)), last);
    }
    VD_TABLES256 void Load(const uint16_t* p, __m256i& a, __m256i& b) const {
        a = _mm256_maskload_epi32(reinterpret_cast<const int*>(p), pairs0);
        b = _mm256_maskload_epi32(reinterpret_cast<const int*>(p + 16), pairs1);
        if (r & 1) {
            const __m256i v = T256Words(p[r - 1]);
            a = _mm256_blendv_epi8(a, v, odd0), b = _mm256_blendv_epi8(b, v, odd1);
        }
    }
    VD_TABLES256 void Store(uint16_t* p, __m256i a, __m256i b) const {
        _mm256_maskstore_epi32(reinterpret_cast<int*>(p), pairs0, a);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(p + 16), pairs1, b);
        if (r & 1) {
            alignas(32) uint16_t out[32];
            T256Store(out, a), T256Store(out + 16, b);
            p[r - 1] = out[r - 1];
        }
    }
};

#undef VD_TABLES256

}  // namespace

void UniformRows565Tables256(uint8_t* dst, int rows, int n, int pitch, uint32_t argb) {
    const uint32_t a = argb >> 24, r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
    if (a == 0 || n <= 0) return;  // the target's share is the whole of each channel
    // Each output channel is a function of the target channel alone: the colour's share is in
    // the tables.
    T256TargetTables tables(255 - a, r * a / 255, g * a / 255, b * a / 255);
    // Red and blue sums already narrowed to their bits of the high and the low byte.
    for (int k = 0; k < 32; ++k) tables.r[k] &= 0xF8, tables.b[k] >>= 3;
    const T256TargetLook look(tables);
    auto blend = [&](__m256i v0, __m256i v1, __m256i& o0, __m256i& o1) {
        __m256i sr, sg, sb;
        look.Look(v0, v1, sr, sg, sb);
        const __m256i high = _mm256_or_si256(sr, _mm256_and_si256(_mm256_srli_epi16(sg, 5), T256Bytes(0x07)));
        const __m256i low = _mm256_or_si256(_mm256_and_si256(_mm256_slli_epi16(sg, 3), T256Bytes(0xE0)), sb);
        o0 = _mm256_unpacklo_epi8(low, high);
        o1 = _mm256_unpackhi_epi8(low, high);
    };
    const int whole = n & ~31;
    const T256Tail tail(n - whole);
    for (int k = 0; k < rows; ++k) {
        uint16_t* px = reinterpret_cast<uint16_t*>(dst + static_cast<ptrdiff_t>(k) * pitch);
        __m256i v0, v1, o0, o1;
        for (int i = 0; i < whole; i += 32) {
            blend(T256Load(px + i), T256Load(px + i + 16), o0, o1);
            T256Store(px + i, o0), T256Store(px + i + 16, o1);
        }
        if (whole < n) {
            tail.Load(px + whole, v0, v1);
            blend(v0, v1, o0, o1);
            tail.Store(px + whole, o0, o1);
        }
    }
}

void A1RowsTables256(const uint8_t* const* rowTexels, int rows, int n, uint8_t* dst, int pitch, int, const Shade& st) {
    if (n <= 0) return;
    const bool white = st.factor == 0xFFFFFFFFu && !st.colorAdd;
    const uint32_t fa = st.factor >> 24, fr = (st.factor >> 16) & 255, fg = (st.factor >> 8) & 255, fb = st.factor & 255;
    // A texel's alpha is 0 or 255, so a shaded one is 0 or sa. Alpha 0 blends to the target as
    // it is, and so does a pixel the alpha test refuses: only texels of the alpha bit change it.
    const uint32_t sa = white ? 255 : (255 * fa + 127) / 255;
    if (sa == 0 || (st.alphaTest && st.ref == sa)) return;
    // The texel's share of each channel, from its 5-bit channels: its shaded colour times sa.
    alignas(32) uint8_t srcR[32], srcG[32], srcB[32];
    auto shares = [&](uint32_t f, uint8_t* out) {
        for (uint32_t k = 0; k < 32; ++k) {
            const uint32_t t8 = T256W5(k);
            uint32_t c = t8;
            if (st.colorAdd)
                c = t8 + f < 255 ? t8 + f : 255;
            else if (!white && f != 255)
                c = T256Div255(t8 * f + 127);
            out[k] = static_cast<uint8_t>(T256Div255(c * sa));
        }
    };
    shares(fr, srcR), shares(fg, srcG), shares(fb, srcB);
    const T256Table32 lookR(srcR), lookG(srcG), lookB(srcB);
    const T256TargetTables tables(255 - sa, 0, 0, 0);
    const T256TargetLook target(tables);
    const bool opaque = sa == 255;  // the target's shares are all 0
    // Opaque texels of their own colour are only a format conversion: red and green's top bits
    // one place up, blue as it is and green's low bit from its top one.
    const bool converted = opaque && (white || (!st.colorAdd && (st.factor & 0xFFFFFFu) == 0xFFFFFFu));
    // 32 texels t0, t1 onto the target pixels of load: whether any is drawn, and o0, o1 to store.
    auto step = [&](__m256i t0, __m256i t1, auto&& load, __m256i& o0, __m256i& o1) {
        // The alpha bits: a signed pack keeps each word's sign in its byte.
        const uint32_t drawn = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_packs_epi16(t0, t1)));
        if (drawn == 0) return false;
        __m256i v0 = _mm256_setzero_si256(), v1 = v0;
        if (!opaque || drawn != ~0u) load(v0, v1);
        if (converted) {
            auto convert = [](__m256i v) {
                return _mm256_or_si256(_mm256_and_si256(_mm256_slli_epi16(v, 1), T256Words(0xFFC0)),
                                       _mm256_or_si256(_mm256_and_si256(v, T256Words(0x001F)), _mm256_and_si256(_mm256_srli_epi16(v, 4), T256Words(0x0020))));
            };
            o0 = convert(t0), o1 = convert(t1);
        } else {
            const T256Packed t(t0, t1);
            __m256i r = lookR.Look(_mm256_and_si256(_mm256_srli_epi16(t.high, 2), T256Bytes(0x1F)));
            __m256i g = lookG.Look(_mm256_or_si256(_mm256_and_si256(_mm256_slli_epi16(t.high, 3), T256Bytes(0x18)),
                                                   _mm256_and_si256(_mm256_srli_epi16(t.low, 5), T256Bytes(0x07))));
            __m256i b = lookB.Look(_mm256_and_si256(t.low, T256Bytes(0x1F)));
            if (!opaque) {
                __m256i dr, dg, db;
                target.Look(v0, v1, dr, dg, db);
                r = _mm256_add_epi8(r, dr), g = _mm256_add_epi8(g, dg), b = _mm256_add_epi8(b, db);
            }
            T256Words565(r, g, b, o0, o1);
        }
        if (drawn != ~0u) {  // the pixels of clear texels keep the target's
            o0 = _mm256_blendv_epi8(v0, o0, _mm256_srai_epi16(t0, 15));
            o1 = _mm256_blendv_epi8(v1, o1, _mm256_srai_epi16(t1, 15));
        }
        return true;
    };
    const int whole = n & ~31;
    const T256Tail tail(n - whole);
    for (int k = 0; k < rows; ++k) {
        const uint16_t* in = reinterpret_cast<const uint16_t*>(rowTexels[k]);
        uint16_t* px = reinterpret_cast<uint16_t*>(dst + static_cast<ptrdiff_t>(k) * pitch);
        __m256i t0, t1, o0, o1;
        for (int i = 0; i < whole; i += 32) {
            uint16_t* at = px + i;
            auto load = [at](__m256i& v0, __m256i& v1) { v0 = T256Load(at), v1 = T256Load(at + 16); };
            if (step(T256Load(in + i), T256Load(in + i + 16), load, o0, o1)) T256Store(at, o0), T256Store(at + 16, o1);
        }
        if (whole < n) {  // texels past n read as clear, so nothing is drawn there
            uint16_t* at = px + whole;
            auto load = [&tail, at](__m256i& v0, __m256i& v1) { tail.Load(at, v0, v1); };
            tail.Load(in + whole, t0, t1);
            if (step(t0, t1, load, o0, o1)) tail.Store(at, o0, o1);
        }
    }
}

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#else  // no x86: the row kernels of GfxRaster.h do all

void UniformRows565Tables256(uint8_t*, int, int, int, uint32_t) { std::abort(); }
void A1RowsTables256(const uint8_t* const*, int, int, uint8_t*, int, int, const Shade&) { std::abort(); }

#endif

}  // namespace plat::gfx::raster
