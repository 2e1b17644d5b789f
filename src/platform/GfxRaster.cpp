#include "platform/GfxRaster.h"

#include <atomic>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat::gfx::raster {

namespace {

// The small lane helpers must inline into the kernels, whatever the inliner's budget.
#define VD_LANES inline __attribute__((always_inline))

// Eight 16-bit lanes; the compiler maps the operators onto SSE2 (or whatever the target has).
typedef uint16_t u16x8 __attribute__((vector_size(16)));
typedef int16_t i16x8 __attribute__((vector_size(16)));

VD_LANES u16x8 Splat(uint32_t v) {
    const uint16_t s = static_cast<uint16_t>(v);
    return u16x8{s, s, s, s, s, s, s, s};
}
VD_LANES u16x8 Load(const uint16_t* p) {
    u16x8 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
VD_LANES void Store(uint16_t* p, u16x8 v) { std::memcpy(p, &v, sizeof v); }

// floor(x / 255) as the per-pixel path's Div255, for the x <= 65280 that occur here. The
// high multiply x * 0x8081 / 2^23 errs by less than 0.004 (exact for every 16-bit x).
VD_LANES u16x8 Div255(u16x8 x) {
#if defined(__SSE2__)
    return reinterpret_cast<u16x8>(_mm_mulhi_epu16(reinterpret_cast<__m128i>(x), _mm_set1_epi16(static_cast<short>(0x8081)))) >> 7;
#else
    return (x + 1 + (x >> 8)) >> 8;
#endif
}
VD_LANES u16x8 Mul255(u16x8 a, u16x8 b) { return Div255(a * b + 127); }
// Lanes hold at most 510 here, so the signed compare is exact.
VD_LANES u16x8 Min255(u16x8 v) {
    const u16x8 k = Splat(255);
    return reinterpret_cast<u16x8>(reinterpret_cast<i16x8>(v) > reinterpret_cast<i16x8>(k) ? reinterpret_cast<i16x8>(k)
                                                                                          : reinterpret_cast<i16x8>(v));
}
// No lane set.
VD_LANES bool None(u16x8 m) {
    typedef uint64_t u64x2 __attribute__((vector_size(16)));
    const u64x2 q = reinterpret_cast<u64x2>(m);
    return (q[0] | q[1]) == 0;
}
// All ones where the lanes differ.
VD_LANES u16x8 NotEqual(u16x8 a, u16x8 b) { return reinterpret_cast<u16x8>(a != b); }

VD_LANES u16x8 W5(u16x8 v) { return (v << 3) | (v >> 2); }
VD_LANES u16x8 W6(u16x8 v) { return (v << 2) | (v >> 4); }
VD_LANES u16x8 W3(u16x8 v) { return (v << 5) | (v << 2) | (v >> 1); }

struct Px {
    u16x8 a, r, g, b;
};

VD_LANES Px Decode16(Fmt f, u16x8 v) {
    switch (f) {
    case Fmt::R5G6B5: return {Splat(255), W5(v >> 11), W6((v >> 5) & 63), W5(v & 31)};
    case Fmt::X1R5G5B5: return {Splat(255), W5((v >> 10) & 31), W5((v >> 5) & 31), W5(v & 31)};
    case Fmt::A1R5G5B5: return {(v >> 15) * 255, W5((v >> 10) & 31), W5((v >> 5) & 31), W5(v & 31)};
    case Fmt::A4R4G4B4: return {(v >> 12) * 17, ((v >> 8) & 15) * 17, ((v >> 4) & 15) * 17, (v & 15) * 17};
    case Fmt::A8R3G3B2: return {v >> 8, W3((v >> 5) & 7), W3((v >> 2) & 7), (v & 3) * 0x55};
    default: return {Splat(0), Splat(0), Splat(0), Splat(0)};
    }
}

VD_LANES u16x8 Encode16(Fmt f, const Px& p) {
    switch (f) {
    case Fmt::R5G6B5: return ((p.r >> 3) << 11) | ((p.g >> 2) << 5) | (p.b >> 3);
    case Fmt::X1R5G5B5: return ((p.r >> 3) << 10) | ((p.g >> 3) << 5) | (p.b >> 3);
    case Fmt::A1R5G5B5: return ((p.a >> 7) << 15) | ((p.r >> 3) << 10) | ((p.g >> 3) << 5) | (p.b >> 3);
    case Fmt::A4R4G4B4: return ((p.a >> 4) << 12) | ((p.r >> 4) << 8) | ((p.g >> 4) << 4) | (p.b >> 4);
    default: return Splat(0);
    }
}

VD_LANES bool Is16(Fmt f) {
    return f == Fmt::R5G6B5 || f == Fmt::X1R5G5B5 || f == Fmt::A1R5G5B5 || f == Fmt::A4R4G4B4 || f == Fmt::A8R3G3B2;
}

// Reads eight pixels of a 32-bit format into lanes (X8R8G8B8 reads as opaque).
VD_LANES Px Decode32(Fmt f, const uint32_t* v) {
    Px p;
    for (int i = 0; i < 8; ++i) {
        p.a[i] = f == Fmt::X8R8G8B8 ? 255 : static_cast<uint16_t>(v[i] >> 24);
        p.r[i] = static_cast<uint16_t>((v[i] >> 16) & 255);
        p.g[i] = static_cast<uint16_t>((v[i] >> 8) & 255);
        p.b[i] = static_cast<uint16_t>(v[i] & 255);
    }
    return p;
}

// Runs block(i, in, out) over the pixels in blocks of eight: whole blocks in place, the
// last partial one through zero-padded copies, so that nothing reads or writes past n.
// A size of 0 means the block has no input (or no output) row.
template <int InBytes, int OutBytes, class F>
inline void Blocks(const uint8_t* in, uint8_t* out, int n, F&& block) {
    int i = 0;
    for (; i + 8 <= n; i += 8) block(i, in + static_cast<size_t>(i) * InBytes, out + static_cast<size_t>(i) * OutBytes);
    if (i == n) return;
    const size_t m = static_cast<size_t>(n - i);
    alignas(16) uint8_t tin[8 * (InBytes ? InBytes : 1)] = {}, tout[8 * (OutBytes ? OutBytes : 1)] = {};
    if (InBytes) std::memcpy(tin, in + static_cast<size_t>(i) * InBytes, m * InBytes);
    if (OutBytes) std::memcpy(tout, out + static_cast<size_t>(i) * OutBytes, m * OutBytes);
    block(i, tin, tout);
    if (OutBytes) std::memcpy(out + static_cast<size_t>(i) * OutBytes, tout, m * OutBytes);
}

// --- shading -------------------------------------------------------------------------------

enum ShadeKind { kWhite, kModulate, kAdd };

template <int K>
void ShadeChunk(Chunk& c, int n, uint32_t factor) {
    if constexpr (K == kWhite) {
        (void)c, (void)n, (void)factor;
    } else {
        const u16x8 fa = Splat(factor >> 24), fr = Splat((factor >> 16) & 255), fg = Splat((factor >> 8) & 255),
                    fb = Splat(factor & 255);
        for (int i = 0; i < n; i += 8) {
            Store(c.a + i, Mul255(Load(c.a + i), fa));
            if constexpr (K == kModulate) {
                Store(c.r + i, Mul255(Load(c.r + i), fr));
                Store(c.g + i, Mul255(Load(c.g + i), fg));
                Store(c.b + i, Mul255(Load(c.b + i), fb));
            } else {
                Store(c.r + i, Min255(Load(c.r + i) + fr));
                Store(c.g + i, Min255(Load(c.g + i) + fg));
                Store(c.b + i, Min255(Load(c.b + i) + fb));
            }
        }
    }
}

// --- blending ------------------------------------------------------------------------------

enum Mode { kNoBlend, kAlpha, kAddAlpha, kMul, kInvMul, kAddOne, kGeneric };

// The blend factor of one channel; alpha lanes take source alpha for the colour factors.
VD_LANES u16x8 Factor(BlendFactor f, u16x8 sc, u16x8 sa) {
    switch (f) {
    case BlendFactor::Zero: return Splat(0);
    case BlendFactor::One: return Splat(255);
    case BlendFactor::SrcColor: return sc;
    case BlendFactor::InvSrcColor: return 255 - sc;
    case BlendFactor::SrcAlpha: return sa;
    case BlendFactor::InvSrcAlpha: return 255 - sa;
    }
    return Splat(0);
}

// Div255(s * fs) + Div255(d * fd), limited to 255, for one channel.
template <int M>
VD_LANES u16x8 Mix(u16x8 s, u16x8 d, u16x8 sa, u16x8 sFactorColour, const Shade& st) {
    if constexpr (M == kAlpha) {
        return Div255(s * sa) + Div255(d * (255 - sa));  // never above 255
    } else if constexpr (M == kAddAlpha) {
        return Min255(Div255(s * sa) + d);
    } else if constexpr (M == kMul) {
        return Div255(d * sFactorColour);
    } else if constexpr (M == kInvMul) {
        return Div255(d * (255 - sFactorColour));
    } else if constexpr (M == kAddOne) {
        return Min255(s + d);
    } else {
        return Min255(Div255(s * Factor(st.src, sFactorColour, sa)) + Div255(d * Factor(st.dst, sFactorColour, sa)));
    }
}

VD_LANES bool HasAlphaChannel(Fmt f) { return f == Fmt::A1R5G5B5 || f == Fmt::A4R4G4B4 || f == Fmt::A8R8G8B8 || f == Fmt::X8R8G8B8; }

template <int M>
VD_LANES Px Blend(const Px& s, const Px& d, Fmt target, const Shade& st) {
    if constexpr (M == kNoBlend) {
        (void)d, (void)target, (void)st;
        return s;
    } else {
        Px o;
        o.r = Mix<M>(s.r, d.r, s.a, s.r, st);
        o.g = Mix<M>(s.g, d.g, s.a, s.g, st);
        o.b = Mix<M>(s.b, d.b, s.a, s.b, st);
        // The colour factors use source alpha for the alpha channel.
        o.a = HasAlphaChannel(target) ? Mix<M>(s.a, d.a, s.a, s.a, st) : Splat(255);
        return o;
    }
}

template <Fmt D, int M>
void BlendChunk(const Chunk& c, int n, uint8_t* dst, const Shade& st) {
    constexpr int bpp = (D == Fmt::X8R8G8B8 || D == Fmt::A8R8G8B8) ? 4 : 2;
    const u16x8 ref = Splat(st.ref);
    const u16x8 testOff = Splat(st.alphaTest ? 0 : 0xFFFF);
    Blocks<0, bpp>(nullptr, dst, n, [&](int i, const uint8_t*, uint8_t* px) {
        const Px s{Load(c.a + i), Load(c.r + i), Load(c.g + i), Load(c.b + i)};
        const u16x8 keep = NotEqual(s.a, ref) | testOff;
        if (None(keep)) return;  // the alpha test refuses all eight (a sprite's clear border)
        if constexpr (bpp == 2) {
            u16x8 dv;
            std::memcpy(&dv, px, sizeof dv);
            const Px d = M == kNoBlend ? Px{} : Decode16(D, dv);
            const u16x8 o = Encode16(D, Blend<M>(s, d, D, st));
            dv = (o & keep) | (dv & ~keep);
            std::memcpy(px, &dv, sizeof dv);
        } else {
            uint32_t dv[8];
            std::memcpy(dv, px, sizeof dv);
            const Px d = M == kNoBlend ? Px{} : Decode32(D, dv);
            const Px o = Blend<M>(s, d, D, st);
            for (int k = 0; k < 8; ++k) {
                if (!keep[k]) continue;
                const uint32_t a = o.a[k];
                dv[k] = (a << 24) | (static_cast<uint32_t>(o.r[k]) << 16) | (static_cast<uint32_t>(o.g[k]) << 8) | o.b[k];
            }
            std::memcpy(px, dv, sizeof dv);
        }
    });
}

// The kernel mode of a blend state.
int ModeOf(const Shade& s) {
    using B = BlendFactor;
    if (!s.blend) return kNoBlend;
    if (s.src == B::SrcAlpha && s.dst == B::InvSrcAlpha) return kAlpha;
    if (s.src == B::SrcAlpha && s.dst == B::One) return kAddAlpha;
    if (s.src == B::Zero && s.dst == B::SrcColor) return kMul;
    if (s.src == B::Zero && s.dst == B::InvSrcColor) return kInvMul;
    if (s.src == B::One && s.dst == B::One) return kAddOne;
    return kGeneric;
}

template <Fmt D, int... M>
RowWriter::BlendFn PickMode(int mode, std::integer_sequence<int, M...>) {
    static constexpr RowWriter::BlendFn kernels[] = {&BlendChunk<D, M>...};
    return kernels[mode];
}

// Texels read one after another straight into an RGB565 row, for a white texture factor.
// Sources whose alpha is 0 or 255 under plain alpha blending either keep the target pixel
// or replace it with the texel.
template <Fmt S, int M>
void DirectRow(const uint8_t* src, int n, uint8_t* dst, const Shade& st) {
    const u16x8 ref = Splat(st.ref);
    const u16x8 testOff = Splat(st.alphaTest ? 0 : 0xFFFF);
    if constexpr (S == Fmt::A1R5G5B5 && M == kAlpha) {
        // Alpha 0 blends to the target pixel itself and alpha 255 to the texel, which the
        // alpha test may refuse.
        if (st.alphaTest && st.ref == 255) return;
        Blocks<2, 2>(src, dst, n, [&](int, const uint8_t* in, uint8_t* px) {
            u16x8 v, d;
            std::memcpy(&v, in, sizeof v);
            std::memcpy(&d, px, sizeof d);
            const u16x8 keep = reinterpret_cast<u16x8>(reinterpret_cast<i16x8>(v) >> 15);
            // Green widens from 5 to 6 bits by its top bit, as decoding and encoding does.
            const u16x8 o = ((v << 1) & 0xFFC0) | ((v >> 4) & 0x0020) | (v & 0x001F);
            d = (o & keep) | (d & ~keep);
            std::memcpy(px, &d, sizeof d);
        });
        return;
    }
    if constexpr (S == Fmt::A1R5G5B5 && M == kAddOne) {
        // Red and blue: the widened sum narrows back to the saturated 5-bit sum (the widening's
        // low bits carry only once the sum is past 31). Green goes from 5 to 6 bits, so it
        // takes the 8-bit sum.
        Blocks<2, 2>(src, dst, n, [&](int, const uint8_t* in, uint8_t* px) {
            u16x8 v, d;
            std::memcpy(&v, in, sizeof v);
            std::memcpy(&d, px, sizeof d);
            const u16x8 keep = NotEqual((v >> 15) * 255, ref) | testOff;
            const u16x8 k31 = Splat(31), k255 = Splat(255);
            auto smin = [](u16x8 a, u16x8 b) {
                return reinterpret_cast<u16x8>(reinterpret_cast<i16x8>(a) < reinterpret_cast<i16x8>(b) ? reinterpret_cast<i16x8>(a)
                                                                                                      : reinterpret_cast<i16x8>(b));
            };
            const u16x8 r = smin(((v >> 10) & 31) + (d >> 11), k31);
            const u16x8 b = smin((v & 31) + (d & 31), k31);
            const u16x8 g = smin(W5((v >> 5) & 31) + W6((d >> 5) & 63), k255) >> 2;
            const u16x8 o = (r << 11) | (g << 5) | b;
            d = (o & keep) | (d & ~keep);
            std::memcpy(px, &d, sizeof d);
        });
        return;
    }
    constexpr bool opaque = (S == Fmt::X1R5G5B5 || S == Fmt::R5G6B5) && M == kAlpha;
    Blocks<2, 2>(src, dst, n, [&](int, const uint8_t* in, uint8_t* px) {
        u16x8 sv, dv;
        std::memcpy(&sv, in, sizeof sv);
        std::memcpy(&dv, px, sizeof dv);
        const Px s = Decode16(S, sv);
        const u16x8 keep = NotEqual(s.a, ref) | testOff;
        u16x8 o;
        if constexpr (opaque)
            o = Encode16(Fmt::R5G6B5, s);
        else
            o = Encode16(Fmt::R5G6B5, Blend<M>(s, M == kNoBlend ? Px{} : Decode16(Fmt::R5G6B5, dv), Fmt::R5G6B5, st));
        dv = (o & keep) | (dv & ~keep);
        std::memcpy(px, &dv, sizeof dv);
    });
}

template <Fmt S, int... M>
RowWriter::DirectFn PickDirect(int mode, std::integer_sequence<int, M...>) {
    static constexpr RowWriter::DirectFn kernels[] = {&DirectRow<S, M>...};
    return kernels[mode];
}

}  // namespace

void Chunk::FromArgb(const uint32_t* argb, int n) {
    for (int i = 0; i < n; ++i) {
        a[i] = static_cast<uint16_t>(argb[i] >> 24);
        r[i] = static_cast<uint16_t>((argb[i] >> 16) & 255);
        g[i] = static_cast<uint16_t>((argb[i] >> 8) & 255);
        b[i] = static_cast<uint16_t>(argb[i] & 255);
    }
    for (int i = n; i < kChunk && (i & 7); ++i) a[i] = r[i] = g[i] = b[i] = 0;
}

bool CanDecode(Fmt f) { return Is16(f) || f == Fmt::A8R8G8B8 || f == Fmt::X8R8G8B8; }
bool CanSample16(Fmt f) { return Is16(f); }

namespace {
bool HasAvx2() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();  // may run before the constructors that would have done it
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}
std::atomic<bool> g_wide{HasAvx2()};
}  // namespace

bool WideVectors() { return g_wide.load(std::memory_order_relaxed); }
void SetWideVectors(bool on) { g_wide.store(on && HasAvx2(), std::memory_order_relaxed); }

namespace {

// (a * (256 - w) + b * w + 128) >> 8 per lane, as the per-pixel lerp; the sum stays below
// 65,536 for 8-bit channels, so 16-bit lanes hold it.
VD_LANES u16x8 Lerp8(u16x8 a, u16x8 b, u16x8 w) { return (a * (256 - w) + b * w + 128) >> 8; }
VD_LANES Px LerpPx(const Px& a, const Px& b, u16x8 w) {
    return {Lerp8(a.a, b.a, w), Lerp8(a.r, b.r, w), Lerp8(a.g, b.g, w), Lerp8(a.b, b.b, w)};
}
VD_LANES uint16_t Texel16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
VD_LANES u16x8 LoadW(const uint16_t* w, int m) {
    u16x8 v = Splat(0);
    for (int k = 0; k < m; ++k) v[k] = w[k];
    return v;
}
VD_LANES void StorePx(Chunk& c, int i, const Px& px) {
    Store(c.a + i, px.a);
    Store(c.r + i, px.r);
    Store(c.g + i, px.g);
    Store(c.b + i, px.b);
}

}  // namespace

namespace {

// The bilinear filter of eight pixels' four texels. Where all four are one value (inside a
// flat area of a sprite, its clear border above all) every lerp gives that value back.
template <Fmt F>
VD_LANES Px Bilinear(u16x8 v00, u16x8 v10, u16x8 v01, u16x8 v11, u16x8 wx, u16x8 wy) {
    typedef uint64_t u64x2 __attribute__((vector_size(16)));
    const u64x2 same = reinterpret_cast<u64x2>((v00 == v10) & (v00 == v01) & (v00 == v11));
    if ((same[0] & same[1]) == ~uint64_t{0}) return Decode16(F, v00);
    const Px top = LerpPx(Decode16(F, v00), Decode16(F, v10), wx);
    const Px bot = LerpPx(Decode16(F, v01), Decode16(F, v11), wx);
    return LerpPx(top, bot, wy);
}

template <Fmt F>
void Sample16Of(const uint8_t* texels, const Taps16& t, int n, Chunk& c) {
    for (int i = 0; i < n; i += 8) {
        const int m = n - i < 8 ? n - i : 8;
        u16x8 v00 = Splat(0), v10 = Splat(0), v01 = Splat(0), v11 = Splat(0);
        for (int k = 0; k < m; ++k) {
            v00[k] = Texel16(texels + t.o00[i + k]);
            v10[k] = Texel16(texels + t.o10[i + k]);
            v01[k] = Texel16(texels + t.o01[i + k]);
            v11[k] = Texel16(texels + t.o11[i + k]);
        }
        const u16x8 wx = LoadW(t.wx + i, m), wy = LoadW(t.wy + i, m);
        StorePx(c, i, Bilinear<F>(v00, v10, v01, v11, wx, wy));
    }
}

template <Fmt F>
void Sample16RowOf(const uint8_t* row0, const uint8_t* row1, uint32_t wyv, const int32_t* c0, const int32_t* c1,
                   const uint16_t* wxs, int n, Chunk& c) {
    const u16x8 wy = Splat(wyv);
    for (int i = 0; i < n; i += 8) {
        const int m = n - i < 8 ? n - i : 8;
        u16x8 v00 = Splat(0), v10 = Splat(0), v01 = Splat(0), v11 = Splat(0);
        for (int k = 0; k < m; ++k) {
            v00[k] = Texel16(row0 + c0[i + k]);
            v10[k] = Texel16(row0 + c1[i + k]);
            v01[k] = Texel16(row1 + c0[i + k]);
            v11[k] = Texel16(row1 + c1[i + k]);
        }
        const u16x8 wx = LoadW(wxs + i, m);
        StorePx(c, i, Bilinear<F>(v00, v10, v01, v11, wx, wy));
    }
}

}  // namespace

void Sample16(Fmt f, const uint8_t* texels, const Taps16& t, int n, Chunk& c) {
    switch (f) {
    case Fmt::R5G6B5: Sample16Of<Fmt::R5G6B5>(texels, t, n, c); break;
    case Fmt::X1R5G5B5: Sample16Of<Fmt::X1R5G5B5>(texels, t, n, c); break;
    case Fmt::A1R5G5B5: Sample16Of<Fmt::A1R5G5B5>(texels, t, n, c); break;
    case Fmt::A4R4G4B4: Sample16Of<Fmt::A4R4G4B4>(texels, t, n, c); break;
    case Fmt::A8R3G3B2: Sample16Of<Fmt::A8R3G3B2>(texels, t, n, c); break;
    default: break;
    }
}

void Sample16Row(Fmt f, const uint8_t* row0, const uint8_t* row1, uint32_t wy, const int32_t* c0, const int32_t* c1,
                 const uint16_t* wx, int n, Chunk& c) {
    switch (f) {
    case Fmt::R5G6B5: Sample16RowOf<Fmt::R5G6B5>(row0, row1, wy, c0, c1, wx, n, c); break;
    case Fmt::X1R5G5B5: Sample16RowOf<Fmt::X1R5G5B5>(row0, row1, wy, c0, c1, wx, n, c); break;
    case Fmt::A1R5G5B5: Sample16RowOf<Fmt::A1R5G5B5>(row0, row1, wy, c0, c1, wx, n, c); break;
    case Fmt::A4R4G4B4: Sample16RowOf<Fmt::A4R4G4B4>(row0, row1, wy, c0, c1, wx, n, c); break;
    case Fmt::A8R3G3B2: Sample16RowOf<Fmt::A8R3G3B2>(row0, row1, wy, c0, c1, wx, n, c); break;
    default: break;
    }
}

void Decode(Fmt f, const uint8_t* src, int n, Chunk& c) {
    auto planes = [&c](int i, const Px& px) {
        Store(c.a + i, px.a);
        Store(c.r + i, px.r);
        Store(c.g + i, px.g);
        Store(c.b + i, px.b);
    };
    if (Is16(f)) {
        Blocks<2, 0>(src, nullptr, n, [&](int i, const uint8_t* in, uint8_t*) {
            u16x8 v;
            std::memcpy(&v, in, sizeof v);
            planes(i, Decode16(f, v));
        });
    } else {
        Blocks<4, 0>(src, nullptr, n, [&](int i, const uint8_t* in, uint8_t*) {
            uint32_t v[8];
            std::memcpy(v, in, sizeof v);
            planes(i, Decode32(f, v));
        });
    }
}

RowWriter::RowWriter(const Shade& s, Fmt target, Fmt texels) : m_s(s) {
    const bool white = s.factor == 0xFFFFFFFFu && !s.colorAdd;
    const int mode = ModeOf(s);
    const auto modes = std::make_integer_sequence<int, kGeneric + 1>{};
    if (white && target == Fmt::R5G6B5) {
        switch (texels) {
        case Fmt::A1R5G5B5: m_direct = PickDirect<Fmt::A1R5G5B5>(mode, modes); break;
        case Fmt::A4R4G4B4: m_direct = PickDirect<Fmt::A4R4G4B4>(mode, modes); break;
        case Fmt::X1R5G5B5: m_direct = PickDirect<Fmt::X1R5G5B5>(mode, modes); break;
        case Fmt::R5G6B5: m_direct = PickDirect<Fmt::R5G6B5>(mode, modes); break;
        default: break;
        }
    }
    m_shade = white ? &ShadeChunk<kWhite> : s.colorAdd ? &ShadeChunk<kAdd> : &ShadeChunk<kModulate>;
    switch (target) {
    case Fmt::R5G6B5: m_blend = PickMode<Fmt::R5G6B5>(mode, modes); break;
    case Fmt::X1R5G5B5: m_blend = PickMode<Fmt::X1R5G5B5>(mode, modes); break;
    case Fmt::A1R5G5B5: m_blend = PickMode<Fmt::A1R5G5B5>(mode, modes); break;
    case Fmt::A4R4G4B4: m_blend = PickMode<Fmt::A4R4G4B4>(mode, modes); break;
    case Fmt::X8R8G8B8: m_blend = PickMode<Fmt::X8R8G8B8>(mode, modes); break;
    case Fmt::A8R8G8B8: m_blend = PickMode<Fmt::A8R8G8B8>(mode, modes); break;
    default: m_blend = nullptr; break;
    }
}

void RowWriter::WriteDirect(const uint8_t* texels, int n, uint8_t* dst) const { m_direct(texels, n, dst, m_s); }

void RowWriter::Write(Chunk& c, int n, uint8_t* dst) const {
    m_shade(c, n, m_s.factor);
    m_blend(c, n, dst, m_s);
}

}  // namespace plat::gfx::raster
