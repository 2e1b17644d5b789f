#include "platform/GfxRasterTables.h"

#include <algorithm>
#include <cstdlib>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VD_HAS_TABLES 1
#endif

namespace plat::gfx::raster {

#if defined(VD_HAS_TABLES)

bool HasTableVectors() {
    __builtin_cpu_init();  // may run before the constructors that would have done it
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
}

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f,avx512bw"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,avx512bw")
#endif

namespace {

#define VD_TABLES inline __attribute__((always_inline))

// Lane k holds k, for the tables' entries 0-31 (and 32-63 with kTableHigh added).
alignas(64) constexpr uint16_t kTableIota[32] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                                 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};

VD_TABLES __m512i TableIota() { return _mm512_load_si512(kTableIota); }
VD_TABLES __m512i Words(uint32_t v) { return _mm512_set1_epi16(static_cast<short>(v)); }
// floor(x / 255) for every 16-bit x, as the row kernels' Div255.
VD_TABLES __m512i TableDiv255(__m512i x) { return _mm512_srli_epi16(_mm512_mulhi_epu16(x, Words(0x8081)), 7); }
VD_TABLES __m512i TableMul255(__m512i a, __m512i b) { return TableDiv255(_mm512_add_epi16(_mm512_mullo_epi16(a, b), Words(127))); }
// A 5- or 6-bit channel widened to 8 bits.
VD_TABLES __m512i TableW5(__m512i v) { return _mm512_or_si512(_mm512_slli_epi16(v, 3), _mm512_srli_epi16(v, 2)); }
VD_TABLES __m512i TableW6(__m512i v) { return _mm512_or_si512(_mm512_slli_epi16(v, 2), _mm512_srli_epi16(v, 4)); }
// Bits of m from x, the others from y.
VD_TABLES __m512i TableSelect(__m512i m, __m512i x, __m512i y) { return _mm512_ternarylogic_epi32(m, x, y, 0xCA); }
// Entry (low 5 bits of each lane of index) of a 32-entry table, and of a 64-entry one in two halves.
VD_TABLES __m512i Look32(__m512i table, __m512i index) { return _mm512_permutexvar_epi16(index, table); }
VD_TABLES __m512i Look64(__m512i low, __m512i high, __m512i index) { return _mm512_permutex2var_epi16(low, index, high); }
// A constant the compiler takes as unknown, so that it stays in its register instead of being
// made again inside a loop.
VD_TABLES void TableKeep(__m512i& v) { __asm__("" : "+v"(v)); }
// The lanes of the first n of 32 pixels.
VD_TABLES __mmask32 TableTail(int n) { return n >= 32 ? ~__mmask32{0} : static_cast<__mmask32>((1u << n) - 1u); }

// The lanes of drawn of v into px: a store of every lane costs less than one of some.
VD_TABLES void Put(uint16_t* px, __mmask32 drawn, __m512i v) {
    if (drawn == ~__mmask32{0})
        _mm512_storeu_si512(px, v);
    else
        _mm512_mask_storeu_epi16(px, drawn, v);
}

// The target's share of each channel of an RGB565 pixel, Div255(channel * inverse), from its
// 5- and 6-bit values.
struct TargetShares {
    __m512i r, gLow, gHigh, b;
    VD_TABLES explicit TargetShares(uint32_t inverse) {
        const __m512i iota = TableIota(), ia = Words(inverse);
        r = b = TableDiv255(_mm512_mullo_epi16(TableW5(iota), ia));
        gLow = TableDiv255(_mm512_mullo_epi16(TableW6(iota), ia));
        gHigh = TableDiv255(_mm512_mullo_epi16(TableW6(_mm512_add_epi16(iota, Words(32))), ia));
    }
};

// 8-bit channel sums into RGB565: red from sums shifted left by 8, green by 3, blue as they are.
VD_TABLES __m512i Pack565(__m512i r8, __m512i g3, __m512i b) {
    return TableSelect(Words(0x001F), _mm512_srli_epi16(b, 3), TableSelect(Words(0xF800), r8, g3));
}

// The source-alpha blend of a channel, Div255(s * a) + Div255(d * (255 - a)) for 8-bit s and d
// and each lane's alpha a from 1 to 255, each share one high product by a 16-bit multiplier:
// ma = 257a + 1 and m = 65536 - 257a (the negation of 257a). Each exceeds 65536 / 255 times
// its factor (a, 255 - a) by less than one (1 - a / 255, a / 255), so the product over 65536
// exceeds the quotient by at most the 8-bit value / 65536, less than 1/255, while the
// quotient's fraction is a whole number of 255ths below one: both have the same floor, for
// every a from 1 to 254 and, for the target's share, 255 too. An opaque texel's share (ma
// would be 65536) is its channel as it is. Lanes of alpha 0 must not be written.
struct AlphaShares {
    __m512i ma, m;
    __mmask32 opaque;
    VD_TABLES explicit AlphaShares(__m512i a)
        : m(_mm512_sub_epi16(_mm512_setzero_si512(), _mm512_or_si512(_mm512_slli_epi16(a, 8), a))),
          opaque(_mm512_cmpeq_epi16_mask(a, Words(255))) {
        ma = _mm512_sub_epi16(Words(1), m);
    }
    VD_TABLES __m512i Blend(__m512i s, __m512i d) const {
        return _mm512_add_epi16(_mm512_mask_mov_epi16(_mm512_mulhi_epu16(s, ma), opaque, s), _mm512_mulhi_epu16(d, m));
    }
};

}  // namespace

void UniformRows565Tables(uint8_t* dst, int rows, int n, int pitch, uint32_t argb) {
    const uint32_t a = argb >> 24, r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
    if (a == 0 || n <= 0) return;  // the target's share is the whole of each channel
    // Each output channel is a function of the target channel alone: whole RGB565 fields.
    const TargetShares d(255 - a);
    const __m512i sr = Words(r * a / 255), sg = Words(g * a / 255), sb = Words(b * a / 255);
    const __m512i outR = _mm512_slli_epi16(_mm512_srli_epi16(_mm512_add_epi16(d.r, sr), 3), 11);
    const __m512i outGLow = _mm512_slli_epi16(_mm512_srli_epi16(_mm512_add_epi16(d.gLow, sg), 2), 5);
    const __m512i outGHigh = _mm512_slli_epi16(_mm512_srli_epi16(_mm512_add_epi16(d.gHigh, sg), 2), 5);
    const __m512i outB = _mm512_srli_epi16(_mm512_add_epi16(d.b, sb), 3);
    auto blend = [&](__m512i v) {
        return _mm512_ternarylogic_epi32(Look32(outR, _mm512_srli_epi16(v, 11)), Look64(outGLow, outGHigh, _mm512_srli_epi16(v, 5)),
                                         Look32(outB, v), 0xFE);
    };
    const int whole = n & ~31;
    const __mmask32 tail = TableTail(n - whole);
    for (int k = 0; k < rows; ++k) {
        uint16_t* px = reinterpret_cast<uint16_t*>(dst + static_cast<ptrdiff_t>(k) * pitch);
        for (int i = 0; i < whole; i += 32) _mm512_storeu_si512(px + i, blend(_mm512_loadu_si512(px + i)));
        if (whole < n) _mm512_mask_storeu_epi16(px + whole, tail, blend(_mm512_maskz_loadu_epi16(tail, px + whole)));
    }
}

void A1RowsTables(const uint8_t* const* rowTexels, int rows, int n, uint8_t* dst, int pitch, int, const Shade& st) {
    if (n <= 0) return;
    const bool white = st.factor == 0xFFFFFFFFu && !st.colorAdd;
    const uint32_t fa = st.factor >> 24, fr = (st.factor >> 16) & 255, fg = (st.factor >> 8) & 255, fb = st.factor & 255;
    // A texel's alpha is 0 or 255, so a shaded one is 0 or sa. Alpha 0 blends to the target as
    // it is, and so does a pixel the alpha test refuses: only texels of the alpha bit change it.
    const uint32_t sa = white ? 255 : (255 * fa + 127) / 255;
    if (sa == 0 || (st.alphaTest && st.ref == sa)) return;
    // The texel's shaded colour and its share of each channel, from its 5-bit channels.
    const __m512i iota = TableIota(), t8 = TableW5(iota), saw = Words(sa);
    auto colour = [&](uint32_t f) {
        if (white || (!st.colorAdd && f == 255)) return t8;
        return st.colorAdd ? _mm512_min_epu16(_mm512_add_epi16(t8, Words(f)), Words(255)) : TableMul255(t8, Words(f));
    };
    auto share = [&](uint32_t f) { return TableDiv255(_mm512_mullo_epi16(colour(f), saw)); };
    // Red sums are kept shifted left by 8 and green ones by 3, where Pack565 takes them.
    const __m512i srcR = _mm512_slli_epi16(share(fr), 8), srcG = _mm512_slli_epi16(share(fg), 3), srcB = share(fb);
    const TargetShares d(255 - sa);
    const __m512i dstR = _mm512_slli_epi16(d.r, 8), dstGLow = _mm512_slli_epi16(d.gLow, 3), dstGHigh = _mm512_slli_epi16(d.gHigh, 3);
    const bool opaque = sa == 255;  // the target's shares are all 0
    // Opaque texels of their own colour are only a format conversion: red and green's top bits
    // one place up, blue as it is and green's low bit from its top one.
    const bool converted = opaque && (white || (!st.colorAdd && (st.factor & 0xFFFFFFu) == 0xFFFFFFu));
    const int whole = n & ~31;
    const __mmask32 tail = TableTail(n - whole);
    for (int k = 0; k < rows; ++k) {
        const uint16_t* in = reinterpret_cast<const uint16_t*>(rowTexels[k]);
        uint16_t* px = reinterpret_cast<uint16_t*>(dst + static_cast<ptrdiff_t>(k) * pitch);
        for (int i = 0; i < n; i += 32) {
            const __mmask32 lanes = i < whole ? ~__mmask32{0} : tail;
            const __m512i t = i < whole ? _mm512_loadu_si512(in + i) : _mm512_maskz_loadu_epi16(lanes, in + i);
            const __mmask32 drawn = _mm512_movepi16_mask(t) & lanes;
            if (drawn == 0) continue;
            if (converted) {
                const __m512i o = TableSelect(Words(0xFFC0), _mm512_slli_epi16(t, 1), TableSelect(Words(0x001F), t, _mm512_srli_epi16(t, 4)));
                Put(px + i, drawn, o);
                continue;
            }
            __m512i r = Look32(srcR, _mm512_srli_epi16(t, 10)), g = Look32(srcG, _mm512_srli_epi16(t, 5)), b = Look32(srcB, t);
            if (!opaque) {
                const __m512i v = i < whole ? _mm512_loadu_si512(px + i) : _mm512_maskz_loadu_epi16(drawn, px + i);
                r = _mm512_add_epi16(r, Look32(dstR, _mm512_srli_epi16(v, 11)));
                g = _mm512_add_epi16(g, Look64(dstGLow, dstGHigh, _mm512_srli_epi16(v, 5)));
                b = _mm512_add_epi16(b, Look32(d.b, v));
            }
            Put(px + i, drawn, Pack565(r, g, b));
        }
    }
}

// The multipliers of A4RowsTables by 4-bit alpha a (lanes 0-15): with both alphas multiples
// of 17, Div255(s * 17 * a * 17) = floor(17 s a / 15) and Div255(t * (255 - 17 a)) =
// floor(t * (15 - a) / 15) for a 4-bit channel s and an 8-bit one t. Each is a high product by
// a rounded-up fraction, exact over these ranges: s * 256 by ceil(17 a * 256 / 15), s * 32 by
// ceil(17 a * 2048 / 15), and t by (15 - a) * 4370 (alpha 0, whose product wraps, is never
// blended: it leaves the target as it is).
struct A4Multipliers {
    alignas(64) uint16_t high[32] = {}, low[32] = {}, target[32] = {};
    constexpr A4Multipliers() {
        for (uint32_t a = 0; a < 16; ++a) {
            high[a] = static_cast<uint16_t>((17 * a * 256 + 14) / 15);
            low[a] = static_cast<uint16_t>((17 * a * 2048 + 14) / 15);
            target[a] = static_cast<uint16_t>((15 - a) * 4370);
        }
    }
};
constexpr A4Multipliers kA4Multipliers;

void A4RowsTables(const uint8_t* const* rowTexels, int rows, int n, uint8_t* dst, int pitch, int, const Shade& st) {
    if (n <= 0) return;
    const __m512i byHigh = _mm512_load_si512(kA4Multipliers.high), byLow = _mm512_load_si512(kA4Multipliers.low);
    const __m512i byTarget = _mm512_load_si512(kA4Multipliers.target);
    __m512i alphaBits = Words(0xF000), redBits = Words(0x0F00), greenBits = Words(0x01E0), red = Words(0xF800), blue = Words(0x001F);
    // The target's channels widened to 8 bits, looked up from their 5- and 6-bit values.
    const __m512i iota = TableIota(), w5 = TableW5(iota), w6Low = TableW6(iota), w6High = TableW6(_mm512_add_epi16(iota, Words(32)));
    // Kept in registers through the loop: made again from their bits inside it, they cost
    // a third more.
    TableKeep(alphaBits), TableKeep(redBits), TableKeep(greenBits), TableKeep(red), TableKeep(blue);
    // Texels the alpha test refuses: an alpha of ref (17 times the 4-bit value) is refused.
    const bool tests = st.alphaTest && st.ref % 17 == 0;
    const __m512i refused = Words(st.ref / 17u);
    // The texels t onto the target pixels v: the blended pixels.
    auto blend = [&](__m512i t, __m512i v) {
        const __m512i a = _mm512_srli_epi16(t, 12);
        const __m512i mHigh = Look32(byHigh, a), mLow = Look32(byLow, a), mTarget = Look32(byTarget, a);
        // The texel's channels at 256 (red, blue) and 32 (green) times their values.
        const __m512i sr = _mm512_and_si512(t, redBits), sb = _mm512_and_si512(_mm512_slli_epi16(t, 8), redBits);
        const __m512i sg = _mm512_and_si512(_mm512_slli_epi16(t, 1), greenBits);
        const __m512i r = _mm512_add_epi16(_mm512_mulhi_epu16(sr, mHigh), _mm512_mulhi_epu16(Look32(w5, _mm512_srli_epi16(v, 11)), mTarget));
        const __m512i g = _mm512_add_epi16(_mm512_mulhi_epu16(sg, mLow),
                                           _mm512_mulhi_epu16(Look64(w6Low, w6High, _mm512_srli_epi16(v, 5)), mTarget));
        const __m512i b = _mm512_add_epi16(_mm512_mulhi_epu16(sb, mHigh), _mm512_mulhi_epu16(Look32(w5, v), mTarget));
        return TableSelect(blue, _mm512_srli_epi16(b, 3), TableSelect(red, _mm512_slli_epi16(r, 8), _mm512_slli_epi16(g, 3)));
    };
    // Clear texels blend to the target pixel itself, and refused ones leave it.
    auto drawnOf = [&](__m512i t, __mmask32 lanes) {
        __mmask32 drawn = _mm512_mask_test_epi16_mask(lanes, t, alphaBits);
        if (tests) drawn = _mm512_mask_cmpneq_epi16_mask(drawn, _mm512_srli_epi16(t, 12), refused);
        return drawn;
    };
    const int whole = n & ~31;
    const __mmask32 tail = TableTail(n - whole);
    for (int k = 0; k < rows; ++k) {
        const uint16_t* in = reinterpret_cast<const uint16_t*>(rowTexels[k]);
        uint16_t* px = reinterpret_cast<uint16_t*>(dst + static_cast<ptrdiff_t>(k) * pitch);
        for (int i = 0; i < whole; i += 32) {
            const __m512i t = _mm512_loadu_si512(in + i);
            const __mmask32 drawn = drawnOf(t, ~__mmask32{0});
            if (drawn == 0) continue;
            Put(px + i, drawn, blend(t, _mm512_loadu_si512(px + i)));
        }
        if (whole < n) {
            const __m512i t = _mm512_maskz_loadu_epi16(tail, in + whole);
            const __mmask32 drawn = drawnOf(t, tail);
            if (drawn != 0) _mm512_mask_storeu_epi16(px + whole, drawn, blend(t, _mm512_maskz_loadu_epi16(drawn, px + whole)));
        }
    }
}

namespace {

// The shaded alpha of each 4-bit alpha (entries 0-15) and the shaded value of each 4-bit
// channel (entries 0-15, again at 16-31: the permute also reads the bit above a channel's four).
struct A4ShadeTables {
    __m512i alpha, red, green, blue;
};

// The A4R4G4B4 texels t of shaded alpha a onto the target pixels v under source alpha.
VD_TABLES __m512i A4ShadedBlend(const A4ShadeTables& k, __m512i t, __m512i a, __m512i v, __m512i w5, __m512i w6Low, __m512i w6High) {
    const AlphaShares shares(a);
    const __m512i r = shares.Blend(Look32(k.red, _mm512_srli_epi16(t, 8)), Look32(w5, _mm512_srli_epi16(v, 11)));
    const __m512i g = shares.Blend(Look32(k.green, _mm512_srli_epi16(t, 4)), Look64(w6Low, w6High, _mm512_srli_epi16(v, 5)));
    const __m512i b = shares.Blend(Look32(k.blue, t), Look32(w5, v));
    // Each sum is at most 255: its top five (six) bits are the RGB565 field.
    return Pack565(_mm512_slli_epi16(r, 8), _mm512_slli_epi16(g, 3), b);
}

}  // namespace

void A4ShadedRowsTables(const uint8_t* const* rowTexels, int rows, int n, uint8_t* dst, int pitch, int, const Shade& st) {
    if (n <= 0) return;
    const uint32_t fa = st.factor >> 24;
    auto mul255 = [](uint32_t x, uint32_t y) { return (x * y + 127) / 255; };
    // The texture stage's arithmetic on each 4-bit value widened by 17. A shaded alpha of 0
    // blends to the target pixel itself, and a refused one leaves it: both are 0 here, and
    // lanes of alpha 0 are not written.
    alignas(64) uint16_t alpha[32] = {}, colour[3][32] = {};
    for (uint32_t v = 0; v < 32; ++v) {
        const uint32_t c = (v & 15) * 17;
        for (int ch = 0; ch < 3; ++ch) {
            const uint32_t f = (st.factor >> (16 - 8 * ch)) & 255;
            colour[ch][v] = static_cast<uint16_t>(st.colorAdd ? std::min<uint32_t>(c + f, 255) : mul255(c, f));
        }
        if (v >= 16) continue;
        const uint32_t a = mul255(c, fa);
        alpha[v] = static_cast<uint16_t>(st.alphaTest && a == st.ref ? 0 : a);
    }
    A4ShadeTables k{_mm512_load_si512(alpha), _mm512_load_si512(colour[0]), _mm512_load_si512(colour[1]), _mm512_load_si512(colour[2])};
    TableKeep(k.alpha), TableKeep(k.red), TableKeep(k.green), TableKeep(k.blue);
    const __m512i iota = TableIota();
    __m512i w5 = TableW5(iota), w6Low = TableW6(iota), w6High = TableW6(_mm512_add_epi16(iota, Words(32)));
    TableKeep(w5), TableKeep(w6Low), TableKeep(w6High);
    const int whole = n & ~31;
    const __mmask32 tail = TableTail(n - whole);
    for (int y = 0; y < rows; ++y) {
        const uint16_t* in = reinterpret_cast<const uint16_t*>(rowTexels[y]);
        uint16_t* px = reinterpret_cast<uint16_t*>(dst + static_cast<ptrdiff_t>(y) * pitch);
        for (int i = 0; i < whole; i += 32) {
            const __m512i t = _mm512_loadu_si512(in + i), a = Look32(k.alpha, _mm512_srli_epi16(t, 12));
            const __mmask32 drawn = _mm512_test_epi16_mask(a, a);
            if (drawn == 0) continue;
            Put(px + i, drawn, A4ShadedBlend(k, t, a, _mm512_loadu_si512(px + i), w5, w6Low, w6High));
        }
        if (whole < n) {
            const __m512i t = _mm512_maskz_loadu_epi16(tail, in + whole), a = Look32(k.alpha, _mm512_srli_epi16(t, 12));
            const __mmask32 drawn = _mm512_mask_test_epi16_mask(tail, a, a);
            if (drawn != 0)
                _mm512_mask_storeu_epi16(px + whole, drawn,
                                         A4ShadedBlend(k, t, a, _mm512_maskz_loadu_epi16(drawn, px + whole), w5, w6Low, w6High));
        }
    }
}

#undef VD_TABLES

namespace {

// The live lanes of 32 samples of a plane, 16-bit slots or bytes (read widened), the others 0.
template <class P>
inline __attribute__((always_inline)) __m512i PlaneLanes(__mmask32 live, const P* at) {
    if constexpr (sizeof(P) == 1)
        return _mm512_cvtepu8_epi16(_mm512_castsi512_si256(_mm512_maskz_loadu_epi8(static_cast<__mmask64>(live), at)));
    else
        return _mm512_maskz_loadu_epi16(live, at);
}

// The lerped rows of LerpRows565Tables, K: 0 a white factor, 1 modulating, 2 adding, 3 fading;
// P the planes' samples, 16-bit slots or bytes.
template <int K, class P>
void LerpRows565Of(const P* planes, size_t rowWords, int stride, int rows, int n, uint8_t* dst, int pitch, const Shade& st) {
    const uint32_t f = st.factor;
    const __m512i fa = Words(f >> 24), fr = Words((f >> 16) & 255), fg = Words((f >> 8) & 255), fb = Words(f & 255);
    const __m512i ref = Words(st.ref), k255 = Words(255);
    const bool test = st.alphaTest;
    auto shade = [&](__m512i c, __m512i factor) {
        if constexpr (K == 1) return TableMul255(c, factor);
        if constexpr (K == 2) return _mm512_min_epu16(_mm512_add_epi16(c, factor), k255);
        return c;
    };
    // The target's channels widened to 8 bits, looked up from their 5- and 6-bit values (one
    // permute each, which reads only the index bits it needs) instead of masked and shifted.
    const __m512i iota = TableIota();
    __m512i w5 = TableW5(iota), w6Low = TableW6(iota), w6High = TableW6(_mm512_add_epi16(iota, Words(32)));
    TableKeep(w5), TableKeep(w6Low), TableKeep(w6High);
    for (int y = 0; y < rows; ++y) {
        const P* row = planes + static_cast<size_t>(y) * rowWords;
        uint16_t* px = reinterpret_cast<uint16_t*>(dst + static_cast<ptrdiff_t>(y) * pitch);
        for (int i = 0; i < n; i += 32) {
            // Masked reads: a row's planes are `stride` samples each, which may end inside the block.
            const __mmask32 live = TableTail(n - i);
            __m512i a = PlaneLanes(live, row + i);
            if constexpr (K != 0) a = TableMul255(a, fa);
            // The alpha test's refusals and clear texels leave the target as it is.
            __mmask32 drawn = live & _mm512_test_epi16_mask(a, a);
            if (test) drawn &= _mm512_cmpneq_epi16_mask(a, ref);
            if (!drawn) continue;
            const __m512i r = shade(PlaneLanes(live, row + stride + i), fr);
            const __m512i g = shade(PlaneLanes(live, row + 2 * stride + i), fg);
            const __m512i b = shade(PlaneLanes(live, row + 3 * stride + i), fb);
            const __m512i d = _mm512_maskz_loadu_epi16(drawn, px + i);
            // Lanes of alpha 0 are not drawn.
            const AlphaShares shares(a);
            const __m512i ro = shares.Blend(r, Look32(w5, _mm512_srli_epi16(d, 11)));
            const __m512i go = shares.Blend(g, Look64(w6Low, w6High, _mm512_srli_epi16(d, 5)));
            const __m512i bo = shares.Blend(b, Look32(w5, d));
            // Each sum is at most 255: its top five (six) bits are the RGB565 field.
            _mm512_mask_storeu_epi16(px + i, drawn, Pack565(_mm512_slli_epi16(ro, 8), _mm512_slli_epi16(go, 3), bo));
        }
    }
}

template <class P>
void LerpRows565Kinds(const P* planes, size_t rowWords, int stride, int rows, int n, uint8_t* dst, int pitch, const Shade& st) {
    const bool white = st.factor == 0xFFFFFFFFu && !st.colorAdd;
    const bool fade = !white && !st.colorAdd && (st.factor & 0xFFFFFFu) == 0xFFFFFFu;
    if (white) return LerpRows565Of<0>(planes, rowWords, stride, rows, n, dst, pitch, st);
    if (st.colorAdd) return LerpRows565Of<2>(planes, rowWords, stride, rows, n, dst, pitch, st);
    if (fade) return LerpRows565Of<3>(planes, rowWords, stride, rows, n, dst, pitch, st);
    LerpRows565Of<1>(planes, rowWords, stride, rows, n, dst, pitch, st);
}

}  // namespace

void LerpRows565Tables(const uint16_t* planes, size_t rowWords, int stride, int rows, int n, uint8_t* dst, int pitch, int,
                       const Shade& st) {
    LerpRows565Kinds(planes, rowWords, stride, rows, n, dst, pitch, st);
}

void LerpByteRows565Tables(const uint8_t* planes, size_t rowBytes, int stride, int rows, int n, uint8_t* dst, int pitch, int,
                           const Shade& st) {
    LerpRows565Kinds(planes, rowBytes, stride, rows, n, dst, pitch, st);
}

namespace {
// The texels of one tap of 32 pixels (word indices idx) from a texture of at most 256 texels
// held in t[0..7], 32 texels each: each pair of registers answers the indices below 64 of its
// part, and the indices' bits 6 and 7 pick the part.
template <int Parts>
inline __attribute__((always_inline)) __m512i TapTexels(const __m512i* t, __m512i idx) {
    const __m512i p0 = _mm512_permutex2var_epi16(t[0], idx, t[1]);
    if constexpr (Parts == 1) return p0;
    const __m512i p1 = _mm512_permutex2var_epi16(t[2], idx, t[3]);
    const __m512i low = _mm512_mask_blend_epi16(_mm512_test_epi16_mask(idx, _mm512_set1_epi16(64)), p0, p1);
    if constexpr (Parts == 2) return low;
    const __m512i p2 = _mm512_permutex2var_epi16(t[4], idx, t[5]), p3 = _mm512_permutex2var_epi16(t[6], idx, t[7]);
    const __m512i high = _mm512_mask_blend_epi16(_mm512_test_epi16_mask(idx, _mm512_set1_epi16(64)), p2, p3);
    return _mm512_mask_blend_epi16(_mm512_test_epi16_mask(idx, _mm512_set1_epi16(128)), low, high);
}

// The word indices of sixteen pixels' taps a and b (byte offsets), a in the low half; lanes
// from `live` on read as 0. Sets `bad` where a live offset is odd or past the texels.
inline __attribute__((always_inline)) __m512i TapIndices(const int32_t* a, const int32_t* b, __mmask16 live, __m512i words, __mmask16& bad) {
    const __m512i oa = _mm512_maskz_loadu_epi32(live, a), ob = _mm512_maskz_loadu_epi32(live, b);
    const __m512i one = _mm512_set1_epi32(1);
    bad |= _mm512_test_epi32_mask(_mm512_or_si512(oa, ob), one);
    const __m512i ia = _mm512_srli_epi32(oa, 1), ib = _mm512_srli_epi32(ob, 1);
    bad |= _mm512_cmpge_epi32_mask(ia, words) | _mm512_cmpge_epi32_mask(ib, words);
    return _mm512_inserti64x4(_mm512_castsi256_si512(_mm512_cvtepi32_epi16(ia)), _mm512_cvtepi32_epi16(ib), 1);
}

template <int Parts>
bool TapTexelsOf(const __m512i* t, int words, const Taps16& taps, int n, uint16_t* out) {
    const __m512i limit = _mm512_set1_epi32(words);
    for (int i = 0; i < n; i += 16) {
        const __mmask16 live = n - i >= 16 ? static_cast<__mmask16>(0xFFFF) : static_cast<__mmask16>((1u << (n - i)) - 1);
        const __mmask32 both = static_cast<__mmask32>(live) | static_cast<__mmask32>(live) << 16;
        __mmask16 bad = 0;
        const __m512i top = TapIndices(taps.o00 + i, taps.o10 + i, live, limit, bad);
        const __m512i bottom = TapIndices(taps.o01 + i, taps.o11 + i, live, limit, bad);
        if (bad) return false;
        const __m512i vt = _mm512_maskz_mov_epi16(both, TapTexels<Parts>(t, top));
        const __m512i vb = _mm512_maskz_mov_epi16(both, TapTexels<Parts>(t, bottom));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm512_castsi512_si256(vt));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + kChunk + i), _mm512_extracti64x4_epi64(vt, 1));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 2 * kChunk + i), _mm512_castsi512_si256(vb));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 3 * kChunk + i), _mm512_extracti64x4_epi64(vb, 1));
    }
    return true;
}
}  // namespace

bool TapTexelsTables(const uint8_t* texels, int readable, const Taps16& taps, int n, uint16_t* out) {
    if (readable > kTapTableBytes || readable < 2) return false;
    const int words = readable / 2;
    __m512i t[8];
    for (int k = 0; k < 8; ++k) {
        const int left = std::max(0, std::min(32, words - 32 * k));
        const __mmask32 m = left == 32 ? ~__mmask32{0} : static_cast<__mmask32>((uint64_t{1} << left) - 1);
        t[k] = _mm512_maskz_loadu_epi16(m, texels + 64 * k);
    }
    if (words <= 64) return TapTexelsOf<1>(t, words, taps, n, out);
    if (words <= 128) return TapTexelsOf<2>(t, words, taps, n, out);
    return TapTexelsOf<4>(t, words, taps, n, out);
}

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#else  // no x86: the row kernels of GfxRaster.h do all

bool HasTableVectors() { return false; }
void UniformRows565Tables(uint8_t*, int, int, int, uint32_t) { std::abort(); }
void A1RowsTables(const uint8_t* const*, int, int, uint8_t*, int, int, const Shade&) { std::abort(); }
void A4RowsTables(const uint8_t* const*, int, int, uint8_t*, int, int, const Shade&) { std::abort(); }
void A4ShadedRowsTables(const uint8_t* const*, int, int, uint8_t*, int, int, const Shade&) { std::abort(); }
void LerpRows565Tables(const uint16_t*, size_t, int, int, int, uint8_t*, int, int, const Shade&) { std::abort(); }
void LerpByteRows565Tables(const uint8_t*, size_t, int, int, int, uint8_t*, int, int, const Shade&) { std::abort(); }
bool TapTexelsTables(const uint8_t*, int, const Taps16&, int, uint16_t*) { return false; }

#endif

}  // namespace plat::gfx::raster
