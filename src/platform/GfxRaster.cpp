#include "platform/GfxRaster.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <type_traits>
#include <utility>

#include "platform/GfxRasterTables.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat::gfx::raster {

namespace {

// The small lane helpers must inline into the kernels, whatever the inliner's budget.
#define VD_LANES inline __attribute__((always_inline))

// kFade: a modulating factor whose colour is white (only its alpha changes anything).
enum ShadeKind { kWhite, kModulate, kAdd, kFade };
enum Mode { kNoBlend, kAlpha, kAddAlpha, kMul, kInvMul, kAddOne, kGeneric };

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

bool Is16(Fmt f) {
    return f == Fmt::R5G6B5 || f == Fmt::X1R5G5B5 || f == Fmt::A1R5G5B5 || f == Fmt::A4R4G4B4 || f == Fmt::A8R3G3B2;
}

// Eight lanes: SSE2, which every x86-64 processor has.
namespace k128 {
#define VD_KERNEL_LANES 8
#include "platform/GfxRasterKernels.inc"
}  // namespace k128

#if defined(__x86_64__) || defined(__i386__)
// Sixteen lanes in 256-bit registers, for processors with AVX2 (chosen at run time).
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
namespace k256 {
#define VD_KERNEL_LANES 16
#include "platform/GfxRasterKernels.inc"
}  // namespace k256
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#define VD_HAS_K256 1
#endif

bool HasAvx2() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();  // may run before the constructors that would have done it
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}
std::atomic<bool> g_wide{HasAvx2()};
int WidestTables() { return HasTableVectors() ? 512 : HasAvx2() ? 256 : 0; }
std::atomic<int> g_tableBits{WidestTables()};

}  // namespace

bool WideVectors() { return g_wide.load(std::memory_order_relaxed); }
void SetWideVectors(bool on) { g_wide.store(on && HasAvx2(), std::memory_order_relaxed); }
int TableBits() { return g_tableBits.load(std::memory_order_relaxed); }
void SetTableBits(int bits) {
    const bool has = (bits == 512 && HasTableVectors()) || (bits == 256 && HasAvx2());
    g_tableBits.store(has ? bits : 0, std::memory_order_relaxed);
}
bool TableVectors() { return TableBits() != 0; }
void SetTableVectors(bool on) { SetTableBits(on ? WidestTables() : 0); }

void Chunk::FromArgb(const uint32_t* argb, int n) {
    for (int i = 0; i < n; ++i) {
        a[i] = static_cast<uint16_t>(argb[i] >> 24);
        r[i] = static_cast<uint16_t>((argb[i] >> 16) & 255);
        g[i] = static_cast<uint16_t>((argb[i] >> 8) & 255);
        b[i] = static_cast<uint16_t>(argb[i] & 255);
    }
    // The rest of the last block of the widest kernels reads as clear black.
    for (int i = n; i < kChunk && (i & 15); ++i) a[i] = r[i] = g[i] = b[i] = 0;
}

bool CanDecode(Fmt f) { return Is16(f) || f == Fmt::A8R8G8B8 || f == Fmt::X8R8G8B8; }
bool CanSample16(Fmt f) { return Is16(f); }

#if defined(VD_HAS_K256)
#define VD_KERNEL(name) (WideVectors() ? &k256::name : &k128::name)
#else
#define VD_KERNEL(name) (&k128::name)
#endif

void Sample16(Fmt f, const uint8_t* texels, int readable, const Taps16& t, int n, Chunk& c) {
    VD_KERNEL(Sample16)(f, texels, readable, t, n, c);
}

void FilterRow(Fmt f, const uint8_t* row, int readable, const int32_t* c0, const int32_t* c1, int reach, const uint16_t* wx, int n,
               uint16_t* planes, int stride, const ColumnWindows* windows) {
    VD_KERNEL(FilterRow)(f, row, readable, c0, c1, reach, wx, n, planes, stride, windows);
}

void ColumnWindows::Make(const int32_t* c0, const int32_t* c1, int n, int texelBytes) {
    const int count = (n + kPlaces - 1) / kPlaces;
    first.assign(static_cast<size_t>(count), -1);
    i0.assign(static_cast<size_t>(count) * kPlaces, 0);
    i1.assign(static_cast<size_t>(count) * kPlaces, 0);
    for (int w = 0; w < count; ++w) {
        const int p0 = w * kPlaces, p1 = std::min(n, p0 + kPlaces);
        int lo = c0[p0], hi = c0[p0];
        for (int p = p0; p < p1; ++p) lo = std::min({lo, c0[p], c1[p]}), hi = std::max({hi, c0[p], c1[p]});
        if (hi - lo >= kPlaces * texelBytes) continue;
        first[static_cast<size_t>(w)] = lo;
        for (int p = p0; p < p1; ++p) {
            i0[static_cast<size_t>(p)] = (c0[p] - lo) / texelBytes;
            i1[static_cast<size_t>(p)] = (c1[p] - lo) / texelBytes;
        }
    }
}

void LerpRows(const uint16_t* top, const uint16_t* bottom, int stride, uint32_t wy, int n, Chunk& c) {
    VD_KERNEL(LerpRows)(top, bottom, stride, wy, n, c);
}

void Decode(Fmt f, const uint8_t* src, int n, Chunk& c) { VD_KERNEL(DecodeRow)(f, src, n, c); }

RowWriter::RowWriter(const Shade& s, Fmt target, Fmt texels) : m_s(s) {
    const bool white = s.factor == 0xFFFFFFFFu && !s.colorAdd;
    const int mode = ModeOf(s);
    const bool fade = !white && !s.colorAdd && (s.factor & 0xFFFFFFu) == 0xFFFFFFu;
    if (white && target == Fmt::R5G6B5) {
        m_direct = VD_KERNEL(DirectFor)(texels, mode);
        m_directRows = VD_KERNEL(DirectRowsFor)(texels, mode);
    } else if (target == Fmt::R5G6B5) {
        const int kind = s.colorAdd ? kAdd : fade ? kFade : kModulate;
        if (!VD_KERNEL(ShadedFor)(texels, kind, mode, m_direct, m_directRows)) m_direct = nullptr, m_directRows = nullptr;
    }
    m_shade = VD_KERNEL(ShadeFor)(white, s.colorAdd, fade);
    m_blend = VD_KERNEL(BlendFor<0>)(target, mode);
    // The blend kernels leave a clear block of these modes out for the same reason.
    m_clearLeaves = target == Fmt::R5G6B5 && (mode == kAlpha || mode == kAddAlpha);
    m_blendRuns = VD_KERNEL(BlendFor<1>)(target, mode);
    m_lerp[0] = VD_KERNEL(LerpFor<0>)(target, mode, white, s.colorAdd, fade);
    m_lerp[1] = VD_KERNEL(LerpFor<1>)(target, mode, white, s.colorAdd, fade);
    m_lerpRows = VD_KERNEL(LerpFor<2>)(target, mode, white, s.colorAdd, fade);
    if (target == Fmt::R5G6B5) m_uniform = VD_KERNEL(UniformFor)(mode);
    // One-bit alpha under source alpha, one colour under source alpha and 4-bit alpha (512
    // bits only) take the tables.
    if (WideVectors() && TableVectors() && target == Fmt::R5G6B5 && mode == kAlpha) {
        const bool bits512 = TableBits() == 512;
        if (texels == Fmt::A1R5G5B5 && m_directRows) m_directRows = bits512 ? &A1RowsTables : &A1RowsTables256;
        if (texels == Fmt::A4R4G4B4 && m_directRows && bits512) m_directRows = white ? &A4RowsTables : &A4ShadedRowsTables;
        m_uniformRows = bits512 ? &UniformRows565Tables : &UniformRows565Tables256;
        if (bits512 && m_lerpRows) m_lerpRows = &LerpRows565Tables, m_lerpByteRows = &LerpByteRows565Tables;
    }
}

#undef VD_KERNEL

RowWriter RowWriter::Of(Shade s, Fmt target, Fmt texels) {
    // The kernels a writer takes depend on the shade only through its kind (white, adding,
    // fading or modulating) and its blend mode; the rest of it (the factor itself, the alpha
    // test and its value) is what they are given. A particle fading out asks for a writer of
    // another factor each frame: it takes the kernels of one made before, with its own shade.
    // Each on lines of its own: a writer found was copied out of an entry whose reads straddled
    // two lines, and waited on them (three fifths of this function's time).
    struct alignas(64) Made {
        Fmt target = Fmt::Unknown, texels = Fmt::Unknown;
        bool wide = false, used = false, white = false, colorAdd = false, fade = false;
        int tables = 0, mode = 0;
        RowWriter writer{Shade{}, Fmt::Unknown};
    };
    constexpr unsigned kMade = 8;
    thread_local Made made[kMade];
    thread_local unsigned next = 0;
    const bool wide = WideVectors();
    const int tables = wide ? TableBits() : 0;  // the kernels chosen depend on them
    const bool white = s.factor == 0xFFFFFFFFu && !s.colorAdd;
    const bool fade = !white && !s.colorAdd && (s.factor & 0xFFFFFFu) == 0xFFFFFFu;
    const int mode = ModeOf(s);
    for (const Made& m : made)
        if (m.used && m.target == target && m.texels == texels && m.wide == wide && m.tables == tables && m.white == white &&
            m.colorAdd == s.colorAdd && m.fade == fade && m.mode == mode) {
            RowWriter w = m.writer;
            // Field by field: the shade was just stored in parts, and one read of it whole
            // would wait for those stores to land.
            w.m_s.factor = s.factor;
            w.m_s.colorAdd = s.colorAdd, w.m_s.alphaTest = s.alphaTest, w.m_s.blend = s.blend;
            w.m_s.ref = s.ref;
            w.m_s.src = s.src, w.m_s.dst = s.dst;
            return w;
        }
    Made& m = made[next++ % kMade];
    m.target = target, m.texels = texels, m.wide = wide, m.tables = tables, m.used = true;
    m.white = white, m.colorAdd = s.colorAdd, m.fade = fade, m.mode = mode;
    m.writer = RowWriter(s, target, texels);
    return m.writer;
}

void RowWriter::WriteUniformRows(uint8_t* dst, int rows, int n, int pitch, uint32_t argb) const {
    if (m_uniformRows) return m_uniformRows(dst, rows, n, pitch, argb);
    for (int k = 0; k < rows; ++k) m_uniform(dst + static_cast<ptrdiff_t>(k) * pitch, n, argb);
}

void RowWriter::WriteDirect(const uint8_t* texels, int n, uint8_t* dst) const { m_direct(texels, n, dst, m_s); }

void RowWriter::Write(Chunk& c, int n, uint8_t* dst) const {
    m_shade(c, n, m_s.factor);
    m_blend(c, 0, n, n, dst, m_s, nullptr);
}

}  // namespace plat::gfx::raster
