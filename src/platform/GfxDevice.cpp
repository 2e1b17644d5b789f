#include "platform/GfxDevice.h"

#include <algorithm>
#include <limits>
#include <atomic>
#include <new>
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <thread>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "platform/GfxConverted.h"
#include "platform/GfxMath.h"
#include "platform/GfxDeviceSpriteProgram.h"
#include "platform/GfxPublished.h"
#include "platform/GfxRaster.h"

namespace plat::gfx {

struct Pipe {
    const Texture* tex;
    uint32_t factor;
    bool white;
    bool colorAdd, alphaTest, blend;
    uint8_t ref;
    BlendFactor src, dst;
    Surface* rt;
    float* depth;  // null when depth is off
    bool zWrite;
    ZFunc zFunc;
    Filter filter;
    bool general;  // the per-pixel path only
};

namespace {

std::mutex g_frameMutex;
Frame g_published;  // all but the pixels, which are shared
std::shared_ptr<const std::vector<uint8_t>> g_publishedBytes;
// Buffers of presented frames; one that only this list holds takes the next frame. Each keeps
// the rows in which its bytes may differ from the published ones [staleTop, staleBottom), so
// that the next frame is copied into it only there.
struct PooledFrame {
    std::shared_ptr<std::vector<uint8_t>> bytes;
    int staleTop = 0, staleBottom = std::numeric_limits<int>::max();
};
std::vector<PooledFrame> g_framePool;
// The rows [top, bottom) in which the bytes published last differ from those published before
// them (null when not known).
struct PublishedChange {
    const std::vector<uint8_t>* bytes = nullptr;
    const std::vector<uint8_t>* before = nullptr;
    int top = 0, bottom = 0;
};
PublishedChange g_change;

// floor(x / 255) for 0 <= x <= 65535.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }
inline uint32_t Mul255(uint32_t a, uint32_t b) { return Div255(a * b + 127); }

inline int MirrorIndex(int i, int n) {
    if (i >= 0 && i < n) return i;
    const int period = 2 * n;
    int m = i % period;
    if (m < 0) m += period;
    return m < n ? m : period - 1 - m;
}

struct Tap {
    int i0, i1;
    uint32_t w;  // weight of i1 in 1/256
};

// The texel index of a coordinate's floor, mirrored into 0..n-1, for any float: a coordinate far
// outside the texture (or a lane past a run's end, whose coordinate is whatever the buffer
// held) is folded in 64 bits, and one that is not a number reads texel 0.
inline int MirrorFloor(float fl, int64_t add, int n) {
    if (!(fl == fl)) return 0;
    constexpr float kLimit = 1099511627776.0f;  // 2^40
    const int64_t i = static_cast<int64_t>(std::clamp(fl, -kLimit, kLimit)) + add;
    if (i >= 0 && i < n) return static_cast<int>(i);
    const int64_t period = 2 * static_cast<int64_t>(n);
    int64_t m = i % period;
    if (m < 0) m += period;
    return static_cast<int>(m < n ? m : period - 1 - m);
}

// Texel taps along one axis for a texture coordinate t (0..1 across size texels).
inline Tap MakeTap(float t, int size, Filter f) {
    if (f != Filter::Linear) {
        const int i = MirrorFloor(std::floor(t * size), 0, size);
        return {i, i, 0};
    }
    const float x = t * size - 0.5f;
    float fl = std::floor(x);
    const float frac = (x - fl) * 256.0f;
    int w = frac == frac && frac >= 0.0f && frac < 512.0f ? static_cast<int>(std::lround(frac)) : 0;
    int64_t step = 0;
    if (w >= 256) {
        step = 1;
        w = 0;
    }
    return {MirrorFloor(fl, step, size), MirrorFloor(fl, step + 1, size), static_cast<uint32_t>(w)};
}

inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
    uint32_t r = 0;
    for (int s = 0; s < 32; s += 8) {
        const uint32_t ca = (a >> s) & 255, cb = (b >> s) & 255;
        r |= (((ca * (256 - w) + cb * w) + 128) >> 8) << s;
    }
    return r;
}

inline uint32_t Fetch(const Texture& t, int x, int y) {
    return DecodePixel(t.Format(), t.RowAsIs(y) + static_cast<size_t>(x) * t.Bpp());
}

inline uint32_t Sample(const Texture* t, const Tap& tx, const Tap& ty) {
    if (!t) return 0xFF000000u;
    const uint32_t a = Fetch(*t, tx.i0, ty.i0);
    if (tx.w == 0 && ty.w == 0) return a;
    const uint32_t top = Lerp(a, Fetch(*t, tx.i1, ty.i0), tx.w);
    const uint32_t bot = Lerp(Fetch(*t, tx.i0, ty.i1), Fetch(*t, tx.i1, ty.i1), tx.w);
    return Lerp(top, bot, ty.w);
}

inline uint32_t FactorOf(BlendFactor f, uint32_t sc, uint32_t sa, int ch) {
    switch (f) {
    case BlendFactor::Zero: return 0;
    case BlendFactor::One: return 255;
    case BlendFactor::SrcColor: return ch == 24 ? sa : ((sc >> ch) & 255);
    case BlendFactor::InvSrcColor: return 255 - (ch == 24 ? sa : ((sc >> ch) & 255));
    case BlendFactor::SrcAlpha: return sa;
    case BlendFactor::InvSrcAlpha: return 255 - sa;
    }
    return 0;
}

inline bool DepthPass(ZFunc f, float z, float d) {
    switch (f) {
    case ZFunc::Never: return false;
    case ZFunc::Less: return z < d;
    case ZFunc::Equal: return z == d;
    case ZFunc::LessEqual: return z <= d;
    case ZFunc::Greater: return z > d;
    case ZFunc::NotEqual: return z != d;
    case ZFunc::GreaterEqual: return z >= d;
    case ZFunc::Always: return true;
    }
    return true;
}

typedef float DepthF4 __attribute__((vector_size(16)));
typedef int32_t DepthI4 __attribute__((vector_size(16)));

// The depth test of four depths d at z, all ones where it passes (as DepthPass: ordered
// compares, so a NaN fails all but NotEqual and Always).
template <ZFunc F>
inline __attribute__((always_inline)) DepthI4 DepthPass4(DepthF4 z, DepthF4 d) {
    using I = DepthI4;
    if constexpr (F == ZFunc::Never) return I{} & 0;
    else if constexpr (F == ZFunc::Less) return z < d;
    else if constexpr (F == ZFunc::Equal) return z == d;
    else if constexpr (F == ZFunc::LessEqual) return z <= d;
    else if constexpr (F == ZFunc::Greater) return z > d;
    else if constexpr (F == ZFunc::NotEqual) return z != d;
    else if constexpr (F == ZFunc::GreaterEqual) return z >= d;
    else return (I{} & 0) - 1;
}

// The alpha test and the depth test of n shaded pixels at depth z over the depth row dz, in
// the per-pixel path's order: keep[k] is all ones where both pass, and those pixels' depth
// takes z when depth writes are on. False when no pixel passes.
template <ZFunc F>
bool DepthKeep(const uint16_t* a, bool alphaTest, uint8_t ref, float* dz, float z, bool write, int n, uint16_t* keep) {
    // Under EQUAL a passing pixel's depth equals z already (a -0 against 0 stays as it is, which
    // every test reads alike): writing it again only dirties the depth's lines (the texts on
    // the name plates).
    if constexpr (F == ZFunc::Equal || F == ZFunc::Never) write = false;
    uint16_t any = 0;
    int k = 0;
    // Eight pixels at a time: the two tests as lane masks, the depth taking z where both pass.
    typedef uint16_t U8 __attribute__((vector_size(16)));
    const DepthF4 zv = DepthF4{} + z;
    U8 refv, testOff, anyv;
    for (int j = 0; j < 8; ++j) refv[j] = ref, testOff[j] = alphaTest ? 0 : 0xFFFF, anyv[j] = 0;
    for (; k + 8 <= n; k += 8) {
        DepthF4 d0, d1;
        std::memcpy(&d0, dz + k, sizeof d0);
        std::memcpy(&d1, dz + k + 4, sizeof d1);
        const U8 p0 = reinterpret_cast<U8>(DepthPass4<F>(zv, d0)), p1 = reinterpret_cast<U8>(DepthPass4<F>(zv, d1));
        U8 av;
        std::memcpy(&av, a + k, sizeof av);
        const U8 pass = __builtin_shufflevector(p0, p1, 0, 2, 4, 6, 8, 10, 12, 14) & (reinterpret_cast<U8>(av != refv) | testOff);
        std::memcpy(keep + k, &pass, sizeof pass);
        anyv |= pass;
        if (write)
            for (int j = 0; j < 8; ++j)
                if (pass[j]) dz[k + j] = z;
    }
    for (int j = 0; j < 8; ++j) any |= anyv[j];
    for (; k < n; ++k) {
        const bool pass = (!alphaTest | (a[k] != ref)) & DepthPass(F, z, dz[k]);
        keep[k] = pass ? 0xFFFF : 0;
        any |= keep[k];
        if (write) dz[k] = pass ? z : dz[k];
    }
    return any != 0;
}
using DepthKeepFn = bool (*)(const uint16_t*, bool, uint8_t, float*, float, bool, int, uint16_t*);
DepthKeepFn DepthKeepFor(ZFunc f) {
    switch (f) {
    case ZFunc::Never: return &DepthKeep<ZFunc::Never>;
    case ZFunc::Less: return &DepthKeep<ZFunc::Less>;
    case ZFunc::Equal: return &DepthKeep<ZFunc::Equal>;
    case ZFunc::LessEqual: return &DepthKeep<ZFunc::LessEqual>;
    case ZFunc::Greater: return &DepthKeep<ZFunc::Greater>;
    case ZFunc::NotEqual: return &DepthKeep<ZFunc::NotEqual>;
    case ZFunc::GreaterEqual: return &DepthKeep<ZFunc::GreaterEqual>;
    case ZFunc::Always: break;
    }
    return &DepthKeep<ZFunc::Always>;
}

// Whether the depth test at z passes for none (0), all (1) or some (2) of the n depths of dz.
template <ZFunc F>
int DepthRun(const float* dz, float z, int n) {
    const DepthF4 zv = DepthF4{} + z;
    DepthI4 all = DepthI4{} - 1, any = DepthI4{};
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        DepthF4 d;
        std::memcpy(&d, dz + k, sizeof d);
        const DepthI4 pass = DepthPass4<F>(zv, d);
        all &= pass, any |= pass;
    }
    bool every = (all[0] & all[1] & all[2] & all[3]) != 0, some = (any[0] | any[1] | any[2] | any[3]) != 0;
    for (; k < n; ++k) {
        const bool pass = DepthPass(F, z, dz[k]);
        every = every && pass, some = some || pass;
    }
    return every ? 1 : some ? 2 : 0;
}
using DepthRunFn = int (*)(const float*, float, int);
DepthRunFn DepthRunFor(ZFunc f) {
    switch (f) {
    case ZFunc::Never: return &DepthRun<ZFunc::Never>;
    case ZFunc::Less: return &DepthRun<ZFunc::Less>;
    case ZFunc::Equal: return &DepthRun<ZFunc::Equal>;
    case ZFunc::LessEqual: return &DepthRun<ZFunc::LessEqual>;
    case ZFunc::Greater: return &DepthRun<ZFunc::Greater>;
    case ZFunc::NotEqual: return &DepthRun<ZFunc::NotEqual>;
    case ZFunc::GreaterEqual: return &DepthRun<ZFunc::GreaterEqual>;
    case ZFunc::Always: break;
    }
    return &DepthRun<ZFunc::Always>;
}

// Whether every sample of the texture is one value, given in texel: without a texture, or
// with a small one of one texel value (the fill sprite's). Every filter gives that value back,
// as a lerp of a value with itself does.
bool UniformTexel(const Texture* t, uint32_t& texel) {
    if (!t) {
        texel = 0xFF000000u;
        return true;
    }
    const int bpp = t->Bpp(), w = t->W(), h = t->H();
    if (bpp <= 0 || w * h > 256) return false;
    // The answer holds while the texels do: a small sprite drawn every frame is read once.
    struct Memo {
        uint64_t version = 0;
        uint32_t texel = 0;
        bool flat = false;
    };
    thread_local Memo memo[64];
    const uint64_t version = t->Version();
    Memo& m = memo[version & 63];
    if (m.version == version) {
        texel = m.texel;
        return m.flat;
    }
    m.version = version;
    m.flat = false;
    const uint8_t* first = t->RowAsIs(0);
    // Read a row at a time: a sprite that is not flat is mostly left after its first row.
    auto same = [&](auto unit) {
        using T = decltype(unit);
        T v0;
        std::memcpy(&v0, first, sizeof v0);
        for (int y = 0; y < h; ++y) {
            const uint8_t* row = t->RowAsIs(y);
            T diff = 0;
            for (int x = 0; x < w; ++x) {
                T v;
                std::memcpy(&v, row + static_cast<size_t>(x) * sizeof v, sizeof v);
                diff |= v ^ v0;
            }
            if (diff) return false;
        }
        return true;
    };
    bool flat;
    if (bpp == 2) {
        flat = same(uint16_t{});
    } else if (bpp == 4) {
        flat = same(uint32_t{});
    } else {
        flat = true;
        for (int y = 0; y < h && flat; ++y)
            for (int x = 0; x < w && flat; ++x)
                flat = std::memcmp(t->RowAsIs(y) + static_cast<size_t>(x) * bpp, first, static_cast<size_t>(bpp)) == 0;
    }
    if (!flat) return false;
    texel = m.texel = DecodePixel(t->Format(), first);
    m.flat = true;
    return true;
}

// Tap rows of the rectangle path, kept between draws.
thread_local std::vector<Tap> g_cols, g_rows;

// The columns and rows of the rectangle being drawn: g_cols and g_rows, or lines of the cache.
thread_local const std::vector<Tap>* g_rectCols;
thread_local const std::vector<Tap>* g_rectRows;
// Whether the rows' taps take one texel row each, one after another (known on the fast path).
thread_local bool g_rectRowsInOrder;
thread_local std::vector<int32_t> g_colOff0, g_colOff1;
thread_local std::vector<uint16_t> g_colW;

// MakeTap without the library calls; coordinates far out (where the integer maths would
// not hold) go to MakeTap itself.
inline Tap FastTap(float t, int size, Filter f) {
    constexpr float kRange = 4194304.0f;
    if (f != Filter::Linear) {
        const float x = t * size;
        if (!(std::fabs(x) < kRange)) return MakeTap(t, size, f);
        const int i = MirrorIndex(FloorToInt(x), size);
        return {i, i, 0};
    }
    const float x = t * size - 0.5f;
    if (!(std::fabs(x) < kRange)) return MakeTap(t, size, f);
    int i0 = FloorToInt(x);
    const float y = (x - static_cast<float>(i0)) * 256.0f;
    int w = static_cast<int>(y);
    if (y - static_cast<float>(w) >= 0.5f) ++w;  // halves round up, as lround does for y >= 0
    if (w >= 256) {
        ++i0;
        w = 0;
    }
    return {MirrorIndex(i0, size), MirrorIndex(i0 + 1, size), static_cast<uint32_t>(w)};
}

// Lanes of N floats or integers. The same code runs four wide on SSE2 and eight wide where
// the processor has AVX2 (chosen at run time); every lane computes what the scalar form does.
template <int N>
struct Lanes {
    typedef float F __attribute__((vector_size(4 * N)));
    typedef int32_t I __attribute__((vector_size(4 * N)));
};

#define VD_LANES inline __attribute__((always_inline))

// Every lane of a comparison's mask set: a movemask where the processor has one (lane by
// lane extracts cost more than the rest of the tap maths).
template <class V>
VD_LANES bool All(const V& m) {
#if defined(__SSE2__)
    typedef int32_t I4 __attribute__((vector_size(16)));
    if constexpr (sizeof(V) == 16) {
        return _mm_movemask_ps(reinterpret_cast<__m128>(m)) == 0xF;
    } else if constexpr (sizeof(V) == 32) {
        const I4 both = __builtin_shufflevector(m, m, 0, 1, 2, 3) & __builtin_shufflevector(m, m, 4, 5, 6, 7);
        return _mm_movemask_ps(reinterpret_cast<__m128>(both)) == 0xF;
    }
#endif
    int32_t r = -1;
    for (unsigned k = 0; k < sizeof(V) / 4; ++k) r &= m[k];
    return r != 0;
}

// MirrorIndex on all lanes: one reflection reaches indices in [-n, 2n), the others go
// through the scalar form.
template <class I>
VD_LANES void MirrorLanes(I& i, int n) {
    if (!All((i >= -n) & (i < 2 * n))) {
        for (unsigned k = 0; k < sizeof(I) / 4; ++k) i[k] = MirrorIndex(i[k], n);
        return;
    }
    const I neg = i < 0;
    i = (~i & neg) | (i & ~neg);  // -1 - i below 0
    const I over = i >= n;
    i = ((2 * n - 1 - i) & over) | (i & ~over);
}

// FastTap on all lanes: first and second texel and the weight of the second.
template <int N>
VD_LANES void AxisTaps(const typename Lanes<N>::F& t, int size, Filter f, typename Lanes<N>::I& i0, typename Lanes<N>::I& i1,
                       typename Lanes<N>::I& w) {
    using F = typename Lanes<N>::F;
    using I = typename Lanes<N>::I;
    constexpr float kRange = 4194304.0f;
    const float fs = static_cast<float>(size);
    const F x = f == Filter::Linear ? t * fs - 0.5f : t * fs;
    if (!All((x < kRange) & (x > -kRange))) {
        for (int k = 0; k < N; ++k) {
            const Tap tap = FastTap(t[k], size, f);
            i0[k] = tap.i0;
            i1[k] = tap.i1;
            w[k] = static_cast<int32_t>(tap.w);
        }
        return;
    }
    I i = __builtin_convertvector(x, I);
    i += __builtin_convertvector(i, F) > x;  // truncation went up: one less
    if (f != Filter::Linear) {
        if (!All((i >= 0) & (i < size))) MirrorLanes(i, size);
        i0 = i;
        i1 = i;
        w = I{};
        return;
    }
    const F y = (x - __builtin_convertvector(i, F)) * 256.0f;
    I wt = __builtin_convertvector(y, I);
    wt -= (y - __builtin_convertvector(wt, F)) >= 0.5f;  // halves round up
    const I carry = wt >= 256;
    i -= carry;
    wt &= ~carry;
    I j = i + 1;
    // Inside the texture no index mirrors.
    if (!All((i >= 0) & (j < size))) {
        MirrorLanes(i, size);
        MirrorLanes(j, size);
    }
    i0 = i;
    i1 = j;
    w = wt;
}

// Taps of t = a + (i - origin) * (b - a) / span for n places i from first on, as a
// rectangle's columns and rows compute them.
template <int N>
VD_LANES void LineTapsOf(float a, float b, float origin, float span, int first, int n, int size, Filter f, Tap* out) {
    using F = typename Lanes<N>::F;
    using I = typename Lanes<N>::I;
    F iota;
    for (int j = 0; j < N; ++j) iota[j] = static_cast<float>(j);
    const float d = b - a;
    for (int k = 0; k < n; k += N) {
        const F p = static_cast<float>(first + k) + iota;
        I i0, i1, w;
        AxisTaps<N>(a + (p - origin) * d / span, size, f, i0, i1, w);
        for (int j = 0; j < N && k + j < n; ++j) out[k + j] = {i0[j], i1[j], static_cast<uint32_t>(w[j])};
    }
}
void LineTaps4(float a, float b, float origin, float span, int first, int n, int size, Filter f, Tap* out) {
    LineTapsOf<4>(a, b, origin, span, first, n, size, f, out);
}
#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx2"))) void LineTaps8(float a, float b, float origin, float span, int first, int n, int size,
                                               Filter f, Tap* out) {
    LineTapsOf<8>(a, b, origin, span, first, n, size, f, out);
}
#endif
inline void LineTaps(float a, float b, float origin, float span, int first, int n, int size, Filter f, Tap* out) {
#if defined(__x86_64__) || defined(__i386__)
    if (raster::WideVectors()) return LineTaps8(a, b, origin, span, first, n, size, f, out);
#endif
    LineTaps4(a, b, origin, span, first, n, size, f, out);
}

// Lerp on two channels at once; each 16-bit field stays below 65,536, so no channel carries.
inline uint32_t LerpPairs(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t iw = 256 - w;
    const uint32_t lo = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w + 0x00800080u) >> 8) & 0x00FF00FFu;
    const uint32_t hi = ((((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w + 0x00800080u) >> 8) & 0x00FF00FFu;
    return lo | (hi << 8);
}

// Sample with the texture's format looked up once per draw.
struct Texels {
    const Texture* t;
    const uint32_t* lut = nullptr;
    explicit Texels(const Texture* tex) : t(tex) {
        if (t && t->Bpp() == 2) lut = Decode16Table(t->Format());
    }
    uint32_t Fetch(int x, int y) const {
        const uint8_t* p = t->RowAsIs(y) + static_cast<size_t>(x) * t->Bpp();
        if (lut) {
            uint16_t v;
            std::memcpy(&v, p, 2);
            return lut[v];
        }
        return DecodePixel(t->Format(), p);
    }
    uint32_t Sample(const Tap& tx, const Tap& ty) const {
        if (!t) return 0xFF000000u;
        const uint32_t a = Fetch(tx.i0, ty.i0);
        if (tx.w == 0 && ty.w == 0) return a;
        const uint32_t top = LerpPairs(a, Fetch(tx.i1, ty.i0), tx.w);
        const uint32_t bot = LerpPairs(Fetch(tx.i0, ty.i1), Fetch(tx.i1, ty.i1), tx.w);
        return LerpPairs(top, bot, ty.w);
    }
};

struct Edge {
    float x0, y0, dx, dy;
    bool topLeft;
    float xPerY = 0;  // dx / dy where dy is not 0: where ClipSpan starts looking
    float At(float px, float py) const { return dx * (py - y0) - dy * (px - x0); }
    bool In(float e) const { return e > 0 || (e == 0 && topLeft); }
    bool Inside(int px, float py) const { return In(At(static_cast<float>(px), py)); }
};

// Narrows [lo, hi] to the pixels of row py inside edge e. Along a row the edge value is
// monotonic (rounding keeps the order), so the inside pixels form one run: start from where
// the edge crosses the row and step to the exact boundary of the per-pixel test.
inline __attribute__((always_inline)) void ClipSpan(const Edge& e, float py, int& lo, int& hi) {
    if (lo > hi) return;
    // Edge::Inside with the row's term worked out once: the same sums.
    const float row = e.dx * (py - e.y0);
    auto inside = [&e, row](int k) { return e.In(row - e.dy * (static_cast<float>(k) - e.x0)); };
    if (e.dy == 0) {
        if (!inside(lo)) hi = lo - 1;
        return;
    }
    // Only a place to start from: the steps below find the exact boundary from any place.
    const float cross = e.x0 + (py - e.y0) * e.xPerY;
    int k = !(cross >= static_cast<float>(lo)) ? lo : !(cross <= static_cast<float>(hi)) ? hi : static_cast<int>(cross);
    if (e.dy < 0) {  // inside to the right
        if (inside(k)) {
            while (k > lo && inside(k - 1)) --k;
        } else {
            do ++k;
            while (k <= hi && !inside(k));
        }
        lo = k;
    } else {  // inside to the left
        if (inside(k)) {
            while (k < hi && inside(k + 1)) ++k;
        } else {
            do --k;
            while (k >= lo && !inside(k));
        }
        hi = k;
    }
}

// What the span path needs of a triangle to find its pixels' texel taps.
struct SpanTri {
    Edge ebc, eca, eab;
    float area;
    float au, bu, cu, av, bv, cv;
    int tw, th;
    Filter filt;
    int32_t tpitch;
};

// Taps of m pixels at (xs[i], ys[i]) (the runs of one or more rows): the per-pixel path's
// barycentric sums and taps, N pixels at a time (xs and ys hold whole groups of N). planes:
// 16-bit texel offsets into taps; otherwise Tap pairs.
template <int N>
VD_LANES void SpanTapsOf(const SpanTri& t, const float* xs, const float* ys, int m, bool planes, raster::Taps16& taps, Tap* tus,
                         Tap* tvs) {
    using F = typename Lanes<N>::F;
    using I = typename Lanes<N>::I;
    for (int k = 0; k < m; k += N) {
        F px, py;
        std::memcpy(&px, xs + k, sizeof px);
        std::memcpy(&py, ys + k, sizeof py);
        const F rbc = t.ebc.dx * (py - t.ebc.y0), rca = t.eca.dx * (py - t.eca.y0), rab = t.eab.dx * (py - t.eab.y0);
        const F la = (rbc - t.ebc.dy * (px - t.ebc.x0)) / t.area;
        const F lb = (rca - t.eca.dy * (px - t.eca.x0)) / t.area;
        const F lc = (rab - t.eab.dy * (px - t.eab.x0)) / t.area;
        const F u = la * t.au + lb * t.bu + lc * t.cu;
        const F v = la * t.av + lb * t.bv + lc * t.cv;
        I xi0, xi1, xw, yi0, yi1, yw;
        AxisTaps<N>(u, t.tw, t.filt, xi0, xi1, xw);
        AxisTaps<N>(v, t.th, t.filt, yi0, yi1, yw);
        if (planes) {
            const I r0 = yi0 * t.tpitch, r1 = yi1 * t.tpitch, c0 = xi0 * 2, c1 = xi1 * 2;
            const I o00 = r0 + c0, o10 = r0 + c1, o01 = r1 + c0, o11 = r1 + c1;
            std::memcpy(taps.o00 + k, &o00, sizeof o00);
            std::memcpy(taps.o10 + k, &o10, sizeof o10);
            std::memcpy(taps.o01 + k, &o01, sizeof o01);
            std::memcpy(taps.o11 + k, &o11, sizeof o11);
            typedef uint16_t W __attribute__((vector_size(2 * N)));
            const W wx = __builtin_convertvector(xw, W), wy = __builtin_convertvector(yw, W);
            std::memcpy(taps.wx + k, &wx, sizeof wx);
            std::memcpy(taps.wy + k, &wy, sizeof wy);
        } else {
            for (int j = 0; j < N && k + j < m; ++j) {
                tus[k + j] = {xi0[j], xi1[j], static_cast<uint32_t>(xw[j])};
                tvs[k + j] = {yi0[j], yi1[j], static_cast<uint32_t>(yw[j])};
            }
        }
    }
}

using SpanTapsFn = void (*)(const SpanTri&, const float*, const float*, int, bool, raster::Taps16&, Tap*, Tap*);
void SpanTaps4(const SpanTri& t, const float* xs, const float* ys, int m, bool planes, raster::Taps16& taps, Tap* tus, Tap* tvs) {
    SpanTapsOf<4>(t, xs, ys, m, planes, taps, tus, tvs);
}
#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx2"))) void SpanTaps8(const SpanTri& t, const float* xs, const float* ys, int m, bool planes,
                                               raster::Taps16& taps, Tap* tus, Tap* tvs) {
    SpanTapsOf<8>(t, xs, ys, m, planes, taps, tus, tvs);
}

// Bilinear 16-bit taps sixteen pixels at a time where the processor has AVX-512, written with
// its mask compares: the sums, roundings and steps of SpanTapsOf in the same order, so every
// lane is the one of the other widths (products are never fused into the sums that follow).
// xs and ys hold whole groups of sixteen. A group with a lane out of the fast range or
// mirrored more than once, or a draw that is not bilinear into planes, takes the eight-wide
// taps.
#if defined(__clang__)
#define VD_AVX512 __attribute__((target("avx512f,avx512vl,avx512bw,avx512dq")))
#else
#define VD_AVX512 __attribute__((target("avx512f,avx512vl,avx512bw,avx512dq"), optimize("fp-contract=off")))
#endif

// MirrorLanes: one reflection for indices in [-n, 2n); false where a lane lies further out.
VD_AVX512 inline bool MirrorLanes16(__m512i& i, int n) {
    const __m512i vn = _mm512_set1_epi32(n);
    if ((_mm512_cmpge_epi32_mask(i, _mm512_sub_epi32(_mm512_setzero_si512(), vn)) &
         _mm512_cmplt_epi32_mask(i, _mm512_add_epi32(vn, vn))) != 0xFFFF)
        return false;
    // -1 - i below 0, then 2n - 1 - i from n on.
    i = _mm512_mask_mov_epi32(i, _mm512_cmplt_epi32_mask(i, _mm512_setzero_si512()), _mm512_xor_si512(i, _mm512_set1_epi32(-1)));
    i = _mm512_mask_sub_epi32(i, _mm512_cmpge_epi32_mask(i, vn), _mm512_set1_epi32(2 * n - 1), i);
    return true;
}

// One axis: the first and second texel and the weight of the second; false where the lanes
// need the slow forms.
VD_AVX512 inline bool AxisTaps16(__m512 tc, int size, __m512i& i0, __m512i& i1, __m512i& w) {
    const __m512 half = _mm512_set1_ps(0.5f);
    const __m512i one = _mm512_set1_epi32(1);
    const __m512 x = _mm512_sub_ps(_mm512_mul_ps(tc, _mm512_set1_ps(static_cast<float>(size))), half);
    const __mmask16 in = _mm512_cmp_ps_mask(x, _mm512_set1_ps(4194304.0f), _CMP_LT_OQ) &
                         _mm512_cmp_ps_mask(x, _mm512_set1_ps(-4194304.0f), _CMP_GT_OQ);
    if (in != 0xFFFF) return false;
    __m512i i = _mm512_cvttps_epi32(x);
    i = _mm512_mask_sub_epi32(i, _mm512_cmp_ps_mask(_mm512_cvtepi32_ps(i), x, _CMP_GT_OQ), i, one);
    const __m512 y = _mm512_mul_ps(_mm512_sub_ps(x, _mm512_cvtepi32_ps(i)), _mm512_set1_ps(256.0f));
    __m512i wt = _mm512_cvttps_epi32(y);
    wt = _mm512_mask_add_epi32(wt, _mm512_cmp_ps_mask(_mm512_sub_ps(y, _mm512_cvtepi32_ps(wt)), half, _CMP_GE_OQ), wt, one);
    const __mmask16 carry = _mm512_cmpge_epi32_mask(wt, _mm512_set1_epi32(256));
    i = _mm512_mask_add_epi32(i, carry, i, one);
    wt = _mm512_mask_mov_epi32(wt, carry, _mm512_setzero_si512());
    i0 = i;
    i1 = _mm512_add_epi32(i, one);
    w = wt;
    // Inside the texture no index mirrors.
    const __m512i n = _mm512_set1_epi32(size);
    if ((_mm512_cmpge_epi32_mask(i0, _mm512_setzero_si512()) & _mm512_cmplt_epi32_mask(i1, n)) == 0xFFFF) return true;
    return MirrorLanes16(i0, size) && MirrorLanes16(i1, size);
}
VD_AVX512 inline __m512 Barycentric16(const Edge& e, __m512 px, __m512 py, __m512 area) {
    const __m512 row = _mm512_mul_ps(_mm512_set1_ps(e.dx), _mm512_sub_ps(py, _mm512_set1_ps(e.y0)));
    return _mm512_div_ps(_mm512_sub_ps(row, _mm512_mul_ps(_mm512_set1_ps(e.dy), _mm512_sub_ps(px, _mm512_set1_ps(e.x0)))), area);
}
VD_AVX512 inline __m512 Mix16(__m512 la, __m512 lb, __m512 lc, float a, float b, float c) {
    return _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(la, _mm512_set1_ps(a)), _mm512_mul_ps(lb, _mm512_set1_ps(b))),
                         _mm512_mul_ps(lc, _mm512_set1_ps(c)));
}
// The weight of a corner whose texture place is (0, 0) adds only zeros to u and v, as long as
// it is finite: its division is left out (TapsWithoutA).
VD_AVX512 inline __m512 Mix16WithoutA(__m512 lb, __m512 lc, float b, float c) {
    return _mm512_add_ps(_mm512_mul_ps(lb, _mm512_set1_ps(b)), _mm512_mul_ps(lc, _mm512_set1_ps(c)));
}
template <bool WithoutA>
VD_AVX512 inline void SpanTaps16Of(const SpanTri& t, const float* xs, const float* ys, int m, raster::Taps16& taps, Tap* tus,
                                   Tap* tvs) {
    const __m512 area = _mm512_set1_ps(t.area);
    const __m512i pitch = _mm512_set1_epi32(t.tpitch);
    for (int k = 0; k < m; k += 16) {
        const __m512 px = _mm512_loadu_ps(xs + k), py = _mm512_loadu_ps(ys + k);
        const __m512 lb = Barycentric16(t.eca, px, py, area), lc = Barycentric16(t.eab, px, py, area);
        __m512 u, v;
        if constexpr (WithoutA) {
            u = Mix16WithoutA(lb, lc, t.bu, t.cu);
            v = Mix16WithoutA(lb, lc, t.bv, t.cv);
        } else {
            const __m512 la = Barycentric16(t.ebc, px, py, area);
            u = Mix16(la, lb, lc, t.au, t.bu, t.cu);
            v = Mix16(la, lb, lc, t.av, t.bv, t.cv);
        }
        __m512i xi0, xi1, xw, yi0, yi1, yw;
        if (!AxisTaps16(u, t.tw, xi0, xi1, xw) || !AxisTaps16(v, t.th, yi0, yi1, yw)) {
            // The group through the eight-wide taps, into the places of this group.
            raster::Taps16 part;
            SpanTaps8(t, xs + k, ys + k, 16, true, part, tus, tvs);
            std::memcpy(taps.o00 + k, part.o00, 16 * sizeof(int32_t));
            std::memcpy(taps.o10 + k, part.o10, 16 * sizeof(int32_t));
            std::memcpy(taps.o01 + k, part.o01, 16 * sizeof(int32_t));
            std::memcpy(taps.o11 + k, part.o11, 16 * sizeof(int32_t));
            std::memcpy(taps.wx + k, part.wx, 16 * sizeof(uint16_t));
            std::memcpy(taps.wy + k, part.wy, 16 * sizeof(uint16_t));
            continue;
        }
        const __m512i r0 = _mm512_mullo_epi32(yi0, pitch), r1 = _mm512_mullo_epi32(yi1, pitch);
        const __m512i c0 = _mm512_slli_epi32(xi0, 1), c1 = _mm512_slli_epi32(xi1, 1);
        _mm512_storeu_si512(taps.o00 + k, _mm512_add_epi32(r0, c0));
        _mm512_storeu_si512(taps.o10 + k, _mm512_add_epi32(r0, c1));
        _mm512_storeu_si512(taps.o01 + k, _mm512_add_epi32(r1, c0));
        _mm512_storeu_si512(taps.o11 + k, _mm512_add_epi32(r1, c1));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(taps.wx + k), _mm512_cvtepi32_epi16(xw));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(taps.wy + k), _mm512_cvtepi32_epi16(yw));
    }
}
// Whether corner a's weight can be left out of a triangle's texture places: its place is
// (0, 0), the first corner of every sprite quad, so its terms are products with zero, which
// add nothing to the other two but a zero's sign, and a zero's sign is lost in the taps'
// "u * size - 0.5". That holds while the weight is finite: the corners lie within 2^20 of the
// origin and the area is at least one pixel, so no edge value (below 2^43) divided by it
// overflows. Anything else keeps the whole sum.
bool TapsWithoutA(const SpanTri& t) {
    auto near = [](float c) { return std::fabs(c) < 1048576.0f; };
    return t.au == 0.0f && t.av == 0.0f && t.area >= 1.0f && near(t.ebc.x0) && near(t.ebc.y0) && near(t.eca.x0) &&
           near(t.eca.y0) && near(t.eab.x0) && near(t.eab.y0);
}
VD_AVX512 void SpanTaps16(const SpanTri& t, const float* xs, const float* ys, int m, bool planes, raster::Taps16& taps, Tap* tus,
                          Tap* tvs) {
    if (!planes || t.filt != Filter::Linear) return SpanTaps8(t, xs, ys, m, planes, taps, tus, tvs);
    if (TapsWithoutA(t)) return SpanTaps16Of<true>(t, xs, ys, m, taps, tus, tvs);
    SpanTaps16Of<false>(t, xs, ys, m, taps, tus, tvs);
}
bool HasAvx512() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512dq");
}

// ClipSpan compiled apart, for the rows ClipRows16 leaves to it: inlined into a function built
// for AVX-512 its products could be fused into the sums that follow, which rounds otherwise.
__attribute__((noinline)) void ClipSpanApart(const Edge& e, float py, int& lo, int& hi) { ClipSpan(e, py, lo, hi); }

// Edge::In of the edge values at columns k of sixteen rows whose row terms are `row`.
VD_AVX512 inline __mmask16 InsideLanes(__m512 row, __m512 dy, __m512 x0, __m512i k, bool topLeft) {
    const __m512 v = _mm512_sub_ps(row, _mm512_mul_ps(dy, _mm512_sub_ps(_mm512_cvtepi32_ps(k), x0)));
    const __mmask16 over = _mm512_cmp_ps_mask(v, _mm512_setzero_ps(), _CMP_GT_OQ);
    return topLeft ? static_cast<__mmask16>(over | _mm512_cmp_ps_mask(v, _mm512_setzero_ps(), _CMP_EQ_OQ)) : over;
}
// ClipSpan of sixteen rows at once, rows y to y + 15 (lanes outside `live` are left alone), each
// with its lo and hi: the same sums for the edge crossing and the edge values, and the same
// first step from the same start. A row whose boundary lies further than that step goes on
// through ClipSpan, from where it stood, so every row ends where ClipSpan would end it. The
// bounds stay in registers from edge to edge: each edge's read of them from memory waited on
// the stores just before it, of other widths (the rows' first bounds, a row ClipSpan ended).
VD_AVX512 inline void ClipLanes16(const Edge& e, int y, __mmask16 live, __m512i& vlo, __m512i& vhi) {
    const __mmask16 active = live & _mm512_cmple_epi32_mask(vlo, vhi);
    if (!active) return;
    const __m512i one = _mm512_set1_epi32(1);
    const __m512i ys = _mm512_add_epi32(_mm512_set1_epi32(y), _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
    const __m512 fromY0 = _mm512_sub_ps(_mm512_cvtepi32_ps(ys), _mm512_set1_ps(e.y0));
    const __m512 row = _mm512_mul_ps(_mm512_set1_ps(e.dx), fromY0);
    const __m512 dy = _mm512_set1_ps(e.dy), x0 = _mm512_set1_ps(e.x0);
    if (e.dy == 0) {
        const __mmask16 out = active & static_cast<__mmask16>(~InsideLanes(row, dy, x0, vlo, e.topLeft));
        vhi = _mm512_mask_sub_epi32(vhi, out, vlo, one);
        return;
    }
    const __m512 cross = _mm512_add_ps(x0, _mm512_mul_ps(fromY0, _mm512_set1_ps(e.xPerY)));
    const __mmask16 atLeast = _mm512_cmp_ps_mask(cross, _mm512_cvtepi32_ps(vlo), _CMP_GE_OQ);
    const __mmask16 atMost = _mm512_cmp_ps_mask(cross, _mm512_cvtepi32_ps(vhi), _CMP_LE_OQ);
    __m512i k = _mm512_cvttps_epi32(cross);
    k = _mm512_mask_mov_epi32(k, static_cast<__mmask16>(~atMost), vhi);
    k = _mm512_mask_mov_epi32(k, static_cast<__mmask16>(~atLeast), vlo);
    const __mmask16 in = InsideLanes(row, dy, x0, k, e.topLeft), inBefore = InsideLanes(row, dy, x0, _mm512_sub_epi32(k, one), e.topLeft),
                    inAfter = InsideLanes(row, dy, x0, _mm512_add_epi32(k, one), e.topLeft);
    const __mmask16 atLo = _mm512_cmpeq_epi32_mask(k, vlo), atHi = _mm512_cmpeq_epi32_mask(k, vhi);
    __mmask16 slow;
    if (e.dy < 0) {  // inside to the right: lo moves
        const __mmask16 here = active & in & (atLo | static_cast<__mmask16>(~inBefore));
        const __mmask16 next = active & static_cast<__mmask16>(~in) & (atHi | inAfter);
        vlo = _mm512_mask_add_epi32(_mm512_mask_mov_epi32(vlo, here, k), next, k, one);
        slow = active & static_cast<__mmask16>(~(here | next));
    } else {  // inside to the left: hi moves
        const __mmask16 here = active & in & (atHi | static_cast<__mmask16>(~inAfter));
        const __mmask16 next = active & static_cast<__mmask16>(~in) & (atLo | inBefore);
        vhi = _mm512_mask_sub_epi32(_mm512_mask_mov_epi32(vhi, here, k), next, k, one);
        slow = active & static_cast<__mmask16>(~(here | next));
    }
    if (!slow) return;
    alignas(64) int lo[16], hi[16];
    _mm512_store_si512(lo, vlo);
    _mm512_store_si512(hi, vhi);
    for (unsigned m = slow; m; m &= m - 1) {
        const int i = __builtin_ctz(m);
        ClipSpanApart(e, static_cast<float>(y + i), lo[i], hi[i]);
    }
    vlo = _mm512_load_si512(lo), vhi = _mm512_load_si512(hi);
}
// The bounds [x0, x1] of rows y to y + rows - 1 (rows <= 16) clipped by the three edges in turn,
// into lo and hi (16 each; the lanes from rows on hold x0 and x1).
VD_AVX512 void ClipRows16(const Edge& a, const Edge& b, const Edge& c, int y, int rows, int x0, int x1, int* lo, int* hi) {
    const __mmask16 live = rows >= 16 ? static_cast<__mmask16>(0xFFFF) : static_cast<__mmask16>((1u << rows) - 1);
    __m512i vlo = _mm512_set1_epi32(x0), vhi = _mm512_set1_epi32(x1);
    ClipLanes16(a, y, live, vlo, vhi);
    ClipLanes16(b, y, live, vlo, vhi);
    ClipLanes16(c, y, live, vlo, vhi);
    _mm512_storeu_si512(lo, vlo);
    _mm512_storeu_si512(hi, vhi);
}
#endif
// Whether the span path clips sixteen rows at once (ClipRows16): with the sixteen-wide taps.
bool ClipsRowsAtOnce(SpanTapsFn f) {
#if defined(__x86_64__) || defined(__i386__)
    return f == &SpanTaps16;
#else
    (void)f;
    return false;
#endif
}
void ClipRows(const Edge& a, const Edge& b, const Edge& c, int y, int rows, int x0, int x1, int* lo, int* hi) {
#if defined(__x86_64__) || defined(__i386__)
    ClipRows16(a, b, c, y, rows, x0, x1, lo, hi);
#else
    for (int i = 0; i < rows; ++i) {
        lo[i] = x0, hi[i] = x1;
        for (const Edge* e : {&a, &b, &c}) ClipSpan(*e, static_cast<float>(y + i), lo[i], hi[i]);
    }
#endif
}
#if defined(__x86_64__) || defined(__i386__)
// The four planes of n pixels from each of in's planes of 16-bit slots, planes words apart, to
// out's bytes, outPlanes apart: the slots hold 8-bit values.
VD_AVX512 void NarrowPlanes512(const uint16_t* in, size_t planes, uint8_t* out, size_t outPlanes, int n) {
    for (int i = 0; i < n; i += 32) {
        const __mmask32 live = n - i >= 32 ? ~__mmask32{0} : (__mmask32{1} << (n - i)) - 1;
        for (int k = 0; k < 4; ++k)
            _mm256_mask_storeu_epi8(out + k * outPlanes + i, live, _mm512_cvtepi16_epi8(_mm512_maskz_loadu_epi16(live, in + k * planes + i)));
    }
}
// n bytes (a multiple of 32) widened into 16-bit slots.
VD_AVX512 void WidenBytes512(const uint8_t* in, uint16_t* out, size_t n) {
    for (size_t i = 0; i < n; i += 32)
        _mm512_store_si512(out + i, _mm512_cvtepu8_epi16(_mm256_load_si256(reinterpret_cast<const __m256i*>(in + i))));
}
#endif
SpanTapsFn PickSpanTaps() {
#if defined(__x86_64__) || defined(__i386__)
    static const bool avx512 = HasAvx512();
    if (raster::WideVectors() && avx512) return &SpanTaps16;
    if (raster::WideVectors()) return &SpanTaps8;
#endif
    return &SpanTaps4;
}
// The lanes of the groups the taps read their places in.
int SpanTapsLanes(SpanTapsFn f) {
#if defined(__x86_64__) || defined(__i386__)
    if (f == &SpanTaps16) return 16;
    if (f == &SpanTaps8) return 8;
#endif
    (void)f;
    return 4;
}

// Set while a thread draws whole bands of kept draws (not only some rows of them): a turned
// quad a band cuts is then kept whole (Device::Rasterise).
thread_local bool g_keepCutQuads = false;
// Quads a thread drew from kept pictures; the workers add theirs to the shared count at the end
// of each job, so a caller can tell the kept path was taken whichever threads took the bands.
thread_local uint64_t g_turnedDraws = 0;
std::atomic<uint64_t> g_workerTurnedDraws{0};

// The processors this process may run on, where the system says.
int UsableProcessors() {
    int processors = static_cast<int>(std::thread::hardware_concurrency());
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) processors = CPU_COUNT(&set);
#endif
    return processors;
}

// A few threads that run the bands of one job at a time; the calling thread takes bands too.
class BandPool {
public:
    static constexpr const char* kThreadName = "vd raster";
    using Job = void (*)(void* ctx, int band);
    explicit BandPool(int threads) : m_next(std::make_unique<std::atomic<int>[]>(static_cast<size_t>(threads) + 1)) {
        for (int i = 0; i < threads; ++i)
            m_threads.emplace_back([this, i] {
#if defined(__linux__)
                // Named, so that a look at the process's threads (the idle benchmark's) tells
                // the device's workers from the rest.
                pthread_setname_np(pthread_self(), kThreadName);
#endif
                Work(i + 1);
            });
    }
    ~BandPool() {
        {
            std::lock_guard lk(m_m);
            m_stop = true;
        }
        m_start.notify_all();
        for (auto& t : m_threads) t.join();
    }
    int Threads() const { return static_cast<int>(m_threads.size()); }

    // Runs job(ctx, b) for every band b in [0, bands) and returns once all have run.
    void Run(int bands, Job job, void* ctx) {
        Start(bands, job, ctx);
        Finish(bands, job, ctx);
    }
    // Run in two halves: Start gives the job to the workers and returns at once, so that the
    // caller can go on with other work while they draw; Finish has the caller take the bands
    // still left and returns once all have run. One job at a time: each Start has its Finish
    // before the next.
    void Start(int bands, Job job, void* ctx) {
        {
            std::unique_lock lk(m_m);
            // A worker that woke too late for the last job may still be looking at it.
            m_done.wait(lk, [this] { return m_active == 0; });
            m_job = job;
            m_ctx = ctx;
            m_bands = bands;
            for (int k = 0; k < Parts(); ++k) m_next[k].store(Home(k, bands), std::memory_order_relaxed);
            m_left.store(bands, std::memory_order_relaxed);
            ++m_gen;
        }
        m_start.notify_all();
    }
    void Finish(int bands, Job job, void* ctx) {
        TakeBands(0, job, ctx, bands);
        Wait();
    }
    // Waits, without taking bands, until the workers have run every band of the job started.
    void Wait() {
        std::unique_lock lk(m_m);
        m_done.wait(lk, [this] { return m_left.load(std::memory_order_acquire) == 0 && m_active == 0; });
    }

private:
    // The caller (0) and each worker (1 on) have a home run of bands, the same ones from
    // frame to frame, so that the samples each thread keeps meet the same quads again; one
    // whose home run is done takes the others' bands, from the run after its own on, so the
    // work stays even. Which thread draws a band changes no pixel.
    int Parts() const { return static_cast<int>(m_threads.size()) + 1; }
    int Home(int part, int bands) const {
        return static_cast<int>(static_cast<int64_t>(bands) * part / Parts());
    }
    void TakeBands(int part, Job job, void* ctx, int bands) {
        const int parts = Parts();
        for (int i = 0; i < parts; ++i) {
            const int run = (part + i) % parts, end = Home(run + 1, bands);
            for (int b; (b = m_next[run].fetch_add(1, std::memory_order_relaxed)) < end;) {
                job(ctx, b);
                if (m_left.fetch_sub(1, std::memory_order_acq_rel) == 1) {
                    std::lock_guard lk(m_m);
                    m_done.notify_all();
                }
            }
        }
    }
    void Work(int part) {
        uint64_t seen = 0;
        for (;;) {
            Job job;
            void* ctx;
            int bands;
            {
                std::unique_lock lk(m_m);
                m_start.wait(lk, [&] { return m_stop || m_gen != seen; });
                if (m_stop) return;
                seen = m_gen;
                job = m_job;
                ctx = m_ctx;
                bands = m_bands;
                ++m_active;
            }
            const uint64_t drawn = g_turnedDraws;
            TakeBands(part, job, ctx, bands);
            g_workerTurnedDraws.fetch_add(g_turnedDraws - drawn, std::memory_order_relaxed);
            std::lock_guard lk(m_m);
            if (--m_active == 0) m_done.notify_all();
        }
    }

    std::vector<std::thread> m_threads;
    std::mutex m_m;
    std::condition_variable m_start, m_done;
    uint64_t m_gen = 0;
    bool m_stop = false;
    Job m_job = nullptr;
    void* m_ctx = nullptr;
    int m_bands = 0;
    int m_active = 0;  // workers inside a job
    std::unique_ptr<std::atomic<int>[]> m_next;  // each home run's next band
    std::atomic<int> m_left{0};
};

}  // namespace

// Draws kept for the worker threads (or for a keep), all into one target, in the order they
// were made.
struct Deferred {
    static constexpr double kInlineShare = 12.0;
    struct Cmd {
        Pipe pipe;
        int first, count;  // vertices in verts
        int top, bottom;   // rows the fan may cover, inclusive
        bool kept;         // made under a keep (a candidate to leave out)
        bool left = false;  // left out: a later draw repeats it
        uint64_t hash = 0;  // of the draw for LeaveOutRepeats, 0: not worked out yet
        // The same draw of the next replay of the recording this one was replayed from, or -1;
        // and whether no pixel it writes depends on the target's (-1: not asked yet).
        int repeatOf = -1;
        int8_t overwrites = -1;
    };
    std::vector<Cmd> cmds;
    std::vector<Device::Vtx> verts;
    std::vector<const Surface*> marked;  // surfaces that run these draws when touched
    double area = 0;                     // pixels the kept draws may cover, at most
    // The recording replayed last among these draws (0: none) and where its draws begin.
    uint64_t replayed = 0;
    size_t replayedAt = 0;
    bool elide = false;                  // some draws were kept by a keep: repeats may be left out
    bool selfSampled = false;            // a draw samples the target: nothing is left out
    int bandRows;
    BandPool pool;

    Deferred(int threads, int rows) : bandRows(rows), pool(threads), shareCores(threads + 1 > UsableProcessors()) {}
    // A batch still in flight reads the draws this frees.
    ~Deferred() { Land(); }

    void Mark(Device* dev, const Surface* s) {
        // Most draws touch surfaces the draws before them marked already.
        if (s->PendingIn() == dev) return;
        Device* before = s->MarkPending(dev);
        if (before == dev) return;
        // A surface that another device still draws with or into: its draws run first.
        if (before) before->Flush();
        marked.push_back(s);
    }

    // The rows [top, bottom] a fan may cover and the pixels it may cover at most.
    static double Extent(const Pipe& p, const Device::Vtx* v, int count, int& top, int& bottom) {
        float yt = v[0].y, yb = yt, xl = v[0].x, xr = xl;
        for (int i = 1; i < count; ++i) {
            yt = std::min(yt, v[i].y);
            yb = std::max(yb, v[i].y);
            xl = std::min(xl, v[i].x);
            xr = std::max(xr, v[i].x);
        }
        const float limit = static_cast<float>(p.rt->H()) + 1.0f;
        top = static_cast<int>(std::floor(std::clamp(yt, -1.0f, limit)));
        bottom = static_cast<int>(std::ceil(std::clamp(yb, -1.0f, limit)));
        const float wide = static_cast<float>(p.rt->W()) + 1.0f;
        const double across = std::ceil(std::clamp(xr, -1.0f, wide)) - std::floor(std::clamp(xl, -1.0f, wide)) + 1.0;
        return across * (bottom - top + 1);
    }

    void Keep(Device* dev, const Pipe& p, const Device::Vtx* v, int count, bool kept) {
        if (!cmds.empty() && cmds.front().pipe.rt != p.rt) dev->Flush();
        int top, bottom;
        area += Extent(p, v, count, top, bottom);
        Mark(dev, p.rt);
        if (p.tex) Mark(dev, p.tex);
        elide = elide || kept;
        selfSampled = selfSampled || static_cast<const Surface*>(p.tex) == p.rt;
        cmds.push_back(Cmd{p, static_cast<int>(verts.size()), count, top, bottom, kept});
        verts.insert(verts.end(), v, v + count);
    }

    // Keeps n recorded draws again, each made under a keep, whose vertices follow one another
    // in v: their rows and hashes as worked out when they were recorded, recArea their area.
    // serial: the recording's, whose replays keep the same draws (the same pipes and vertices).
    void KeepRecorded(Device* dev, const Cmd* rec, size_t n, const Device::Vtx* v, double recArea, uint64_t serial) {
        if (n == 0) return;
        if (!cmds.empty() && cmds.front().pipe.rt != rec[0].pipe.rt) dev->Flush();
        area += recArea;
        // The recording's draws kept last are each repeated by this replay's.
        if (replayed == serial && replayedAt + n <= cmds.size())
            for (size_t i = 0; i < n; ++i) cmds[replayedAt + i].repeatOf = static_cast<int>(cmds.size() + i);
        replayed = serial;
        replayedAt = cmds.size();
        const int base = static_cast<int>(verts.size()) - rec[0].first;
        for (size_t i = 0; i < n; ++i) {
            const Cmd& c = rec[i];
            Mark(dev, c.pipe.rt);
            if (c.pipe.tex) Mark(dev, c.pipe.tex);
            selfSampled = selfSampled || static_cast<const Surface*>(c.pipe.tex) == c.pipe.rt;
            cmds.push_back(c);
            cmds.back().first += base;
        }
        elide = true;
        const Cmd& last = rec[n - 1];
        verts.insert(verts.end(), v + rec[0].first, v + last.first + last.count);
    }

    static bool Overwrites(const Pipe& p, const Device::Vtx* v, int count);
    static bool SamePipe(const Pipe& a, const Pipe& b) {
        return a.tex == b.tex && a.factor == b.factor && a.white == b.white && a.colorAdd == b.colorAdd &&
               a.alphaTest == b.alphaTest && a.blend == b.blend && a.ref == b.ref && a.src == b.src && a.dst == b.dst &&
               a.rt == b.rt && a.depth == b.depth && a.zWrite == b.zWrite && a.zFunc == b.zFunc && a.filter == b.filter &&
               a.general == b.general;
    }
    bool Same(const Cmd& a, const Cmd& b) const {
        return a.count == b.count && SamePipe(a.pipe, b.pipe) &&
               std::memcmp(verts.data() + a.first, verts.data() + b.first, sizeof(Device::Vtx) * a.count) == 0;
    }
    uint64_t Hash(const Cmd& c) const { return HashOf(c, verts.data() + c.first); }
    // Eight bytes a step; never 0, which marks a hash not worked out.
    static uint64_t HashOf(const Cmd& c, const Device::Vtx* v) {
        uint64_t h = 1469598103934665603ull;
        auto mix = [&h](uint64_t w) {
            h = (h ^ w) * 0x9E3779B97F4A7C15ull;
            h ^= h >> 32;
        };
        mix(reinterpret_cast<uintptr_t>(c.pipe.tex));
        mix(static_cast<uint64_t>(c.pipe.factor) << 32 | static_cast<uint32_t>(c.count));
        const uint8_t* b = reinterpret_cast<const uint8_t*>(v);
        const size_t bytes = sizeof(Device::Vtx) * static_cast<size_t>(c.count);
        size_t i = 0;
        for (; i + 8 <= bytes; i += 8) {
            uint64_t w;
            std::memcpy(&w, b + i, 8);
            mix(w);
        }
        if (i < bytes) {
            uint32_t w;
            std::memcpy(&w, b + i, 4);
            mix(w);
        }
        return h ? h : 1;
    }

    // The draws met so far by hash, in a table kept between flushes (open addressing: a map
    // made and freed on every flush cost more than the search).
    struct Later {
        uint64_t hash;
        int index;       // the nearest later draw with this hash; -1: a free place
        int overwrites;  // of that draw: -1 not asked yet
    };
    std::vector<Later> later;
    // Leaves out each kept draw that a later draw repeats exactly, where no pixel it writes
    // depends on the target's. Whether it does is asked once for each repeated draw. Gives
    // the count left out.
    int LeaveOutRepeats() {
        int left = 0;
        // Replayed draws that a later replay repeats are not searched for.
        size_t searched = 0;
        for (const Cmd& c : cmds) searched += c.kept && c.repeatOf < 0;
        size_t places = 16;
        while (places < 2 * searched) places *= 2;
        later.assign(places, Later{0, -1, -1});
        const size_t mask = places - 1;
        for (int i = static_cast<int>(cmds.size()) - 1; i >= 0; --i) {
            Cmd& c = cmds[i];
            if (!c.kept) continue;
            // A replayed draw that the next replay repeats is the same draw: it is left out as
            // that one would be, without its search (later draws meet that one instead).
            if (c.repeatOf >= 0) {
                Cmd& next = cmds[static_cast<size_t>(c.repeatOf)];
                if (next.overwrites < 0) next.overwrites = Overwrites(next.pipe, verts.data() + next.first, next.count) ? 1 : 0;
                c.overwrites = next.overwrites;
                c.left = c.overwrites == 1;
                left += c.left;
                continue;
            }
            const uint64_t h = c.hash ? c.hash : Hash(c);
            size_t at = static_cast<size_t>(h ^ (h >> 31)) & mask;
            while (later[at].index >= 0 && later[at].hash != h) at = (at + 1) & mask;
            Later& l = later[at];
            if (l.index < 0) {
                l = Later{h, i, -1};
                continue;
            }
            if (Same(c, cmds[l.index])) {
                if (l.overwrites < 0) l.overwrites = Overwrites(c.pipe, verts.data() + c.first, c.count) ? 1 : 0;
                c.left = l.overwrites == 1;
                left += c.left;
            } else {
                l.overwrites = -1;
            }
            l.index = i;
        }
        return left;
    }

    struct Run {
        const std::vector<Cmd>* cmds;
        const Device::Vtx* verts;
        int rows, height;
        const std::vector<std::pair<int, int>>* only;  // the rows drawn, when not all
    };
    static void Band(void* ctx, int band) {
        const Run& r = *static_cast<const Run*>(ctx);
        const int by0 = band * r.rows, by1 = std::min(by0 + r.rows, r.height);
        g_keepCutQuads = !r.only;
        for (const Cmd& c : *r.cmds) {
            if (c.left || c.bottom < by0 || c.top >= by1) continue;
            if (!r.only) {
                Device::Rasterise(c.pipe, r.verts + c.first, c.count, by0, by1);
                continue;
            }
            for (const auto& [y0, y1] : *r.only) {
                const int a = std::max({y0, by0, c.top}), b = std::min({y1, by1, c.bottom + 1});
                if (a < b) Device::Rasterise(c.pipe, r.verts + c.first, c.count, a, b);
            }
        }
        g_keepCutQuads = false;
    }
    // The height of a band of a target h rows high.
    int BandRows(int h) const {
        const int parts = pool.Threads() + 1;
        // Without workers the whole target is one band.
        return parts == 1 ? h : bandRows > 0 ? bandRows : std::max(16, (h + 4 * parts - 1) / (4 * parts));
    }

    // Draws handed to the workers while the caller keeps the next ones (HandOff): the workers
    // draw them while the caller works out and keeps later draws, instead of waiting, idle,
    // for the flush at the end of the frame. Each band's draws still run in the order they
    // were made: a batch is handed off, or flushed, only once the one in flight has landed.
    static constexpr double kHandOffShare = 4.0;
    std::vector<Cmd> flyCmds;
    std::vector<Device::Vtx> flyVerts;
    Run flyRun{};
    int flyBands = 0;
    bool flying = false;
    uint64_t handOffs = 0;

    // Whether the caller and the workers share processors (more threads than the process may
    // use): a worker then draws only while the caller waits.
    const bool shareCores;

    // The batch in flight drawn to its end. take: the caller takes the bands no worker has
    // begun. Otherwise it waits for the workers: where they share its processors, taking their
    // bands would only move the work from one thread to the other on the same processor, and
    // the workers keep their home bands, and so the pictures they keep.
    void Land(bool take = true) {
        if (!flying) return;
        if (take)
            pool.Finish(flyBands, &Band, &flyRun);
        else
            pool.Wait();
        flying = false;
        flyCmds.clear();
        flyVerts.clear();
    }
    // Hands the draws kept so far to the workers once they cover a quarter of the target's
    // pixels (few hand-offs a frame); the batch before lands first, the caller taking its bands
    // left unless the threads share processors. The surfaces stay marked, so whoever reads or
    // writes them has the device land the batch first. Not for draws of a keep or of some rows
    // only (the caller says), nor for draws that sample their own target.
    void HandOff(uint64_t& leftOut) {
        if (pool.Threads() == 0 || cmds.empty() || selfSampled) return;
        const Surface* rt = cmds.front().pipe.rt;
        const int h = rt->H();
        if (area * kHandOffShare < static_cast<double>(h) * rt->W()) return;
        Land(!shareCores);
        if (elide) leftOut += static_cast<uint64_t>(LeaveOutRepeats());
        std::swap(flyCmds, cmds);
        std::swap(flyVerts, verts);
        const int rows = BandRows(h);
        flyRun = Run{&flyCmds, flyVerts.data(), rows, h, nullptr};
        flyBands = (h + rows - 1) / rows;
        pool.Start(flyBands, &Band, &flyRun);
        flying = true;
        ++handOffs;
        cmds.clear();
        verts.clear();
        area = 0;
        replayed = 0;
        elide = false;
    }

    // only (when given): the rows of back that its draws write.
    void Flush(Device* dev, uint64_t& leftOut, const std::vector<std::pair<int, int>>* only = nullptr,
               const Surface* back = nullptr) {
        Land();
        // The workers touch these surfaces now: they must not ask for a flush themselves.
        for (const Surface* s : marked) s->ClearPending(dev);
        marked.clear();
        if (cmds.empty()) return;
        if (elide && !selfSampled) leftOut += static_cast<uint64_t>(LeaveOutRepeats());
        const int h = cmds.front().pipe.rt->H();
        const int parts = pool.Threads() + 1;
        const int rows = BandRows(h);
        const Run r{&cmds, verts.data(), rows, h, only && cmds.front().pipe.rt == back ? only : nullptr};
        const int bands = (h + rows - 1) / rows;
        // Waking the workers costs more than a few small draws take: draws covering less than
        // a twelfth of the target run here, band after band, which draws the same pixels.
        // Bands of a height the caller chose always go to the workers.
        if (parts == 1 || (bandRows == 0 && area * kInlineShare < static_cast<double>(h) * cmds.front().pipe.rt->W())) {
            for (int b = 0; b < bands; ++b) Band(const_cast<Run*>(&r), b);
        } else {
            pool.Run(bands, &Band, const_cast<Run*>(&r));
        }
        cmds.clear();
        verts.clear();
        area = 0;
        replayed = 0;
        elide = selfSampled = false;
    }
};


// State groups a recording follows: a group the run reads before it writes it must be as it
// was; a group it writes is left as the run left it.
enum : uint32_t {
    kGroupTex = 1,
    kGroupFactor = 2,
    kGroupBlendFn = 4,
    kGroupBlendOn = 8,
    kGroupAlphaTest = 16,
    kGroupColorAdd = 32,
    kGroupFilter = 64,
    kGroupZOn = 128,
    kGroupZFunc = 256,
    kGroupZWrite = 512,
    kGroupsAll = 1023,
};
// The registers the sprite program reads: c0-c2, c4, c5, c8-c11.
constexpr uint32_t kSpriteProgramReads = 0x0F37;

template <class S>
bool SameIn(const S& a, const S& b, uint32_t g) {
    return (!(g & kGroupTex) || a.tex == b.tex) && (!(g & kGroupFactor) || a.factor == b.factor) &&
           (!(g & kGroupBlendFn) || (a.src == b.src && a.dst == b.dst)) && (!(g & kGroupBlendOn) || a.blend == b.blend) &&
           (!(g & kGroupAlphaTest) || (a.alphaTest == b.alphaTest && a.alphaRef == b.alphaRef)) &&
           (!(g & kGroupColorAdd) || a.colorAdd == b.colorAdd) && (!(g & kGroupFilter) || a.filter == b.filter) &&
           (!(g & kGroupZOn) || a.zEnable == b.zEnable) && (!(g & kGroupZFunc) || a.zFunc == b.zFunc) &&
           (!(g & kGroupZWrite) || a.zWrite == b.zWrite);
}

template <class S>
void CopyIn(S& to, const S& from, uint32_t g) {
    if (g & kGroupTex) to.tex = from.tex;
    if (g & kGroupFactor) to.factor = from.factor;
    if (g & kGroupBlendFn) to.src = from.src, to.dst = from.dst;
    if (g & kGroupBlendOn) to.blend = from.blend;
    if (g & kGroupAlphaTest) to.alphaTest = from.alphaTest, to.alphaRef = from.alphaRef;
    if (g & kGroupColorAdd) to.colorAdd = from.colorAdd;
    if (g & kGroupFilter) to.filter = from.filter;
    if (g & kGroupZOn) to.zEnable = from.zEnable;
    if (g & kGroupZFunc) to.zFunc = from.zFunc;
    if (g & kGroupZWrite) to.zWrite = from.zWrite;
}

// Recordings are told apart by serial: a new one may take the memory of one let go.
static std::atomic<uint64_t> g_recordingSerial{0};

struct Device::Recording {
    uint64_t serial = 0;  // of this recording among every device's
    bool open = true;
    size_t firstCmd = 0;   // of the kept draws when the run began
    uint64_t flushes = 0;  // Device::m_flushes when the run began
    State before, after;
    // What the run set first in each group it wrote, and the groups whose first set changed
    // the state: a replay counts its state changes from the state it meets.
    State firstSet;
    uint32_t firstChanged = 0;
    uint32_t stateRead = 0, stateWritten = 0;  // groups read before written; groups written
    uint32_t constRead = 0, constWritten = 0;  // the same for the shader constant registers
    float constBefore[16][4], constAfter[16][4];
    Surface* target = nullptr;
    bool general = false;
    uint64_t draws = 0, changes = 0;  // the device's counts before the run, then the run's own
    bool depth = false;               // some draw tests or writes depth
    double area = 0;                  // the kept draws' area, as Deferred counts it
    std::vector<Deferred::Cmd> cmds;
    std::vector<Device::Vtx> verts;

    void Wrote(uint32_t g, const State& now, bool changed) {
        g &= ~stateWritten;
        if (!g) return;
        stateWritten |= g;
        CopyIn(firstSet, now, g);
        if (changed) firstChanged |= g;
    }
};

void Device::NoteStateSet(uint32_t groups, bool changed) {
    if (m_recording && m_recording->open) m_recording->Wrote(groups, m_st, changed);
}

void Device::NoteConstants(uint32_t read, uint32_t written) {
    Recording* r = m_recording.get();
    if (!r || !r->open) return;
    r->constRead |= read & ~r->constWritten;
    r->constWritten |= written;
}

void Device::StartRecording() {
    std::lock_guard lk(m_mutex);
    // A recording reads the kept draws as they are made: the frame is drawn as it comes.
    BreakRepeat();
    m_recording.reset();
    if (m_keepDepth == 0 || !m_deferred) return;
    auto r = std::make_unique<Recording>();
    r->serial = ++g_recordingSerial;
    r->firstCmd = m_deferred->cmds.size();
    r->flushes = m_flushes;
    r->before = m_st;
    std::memcpy(r->constBefore, m_const, sizeof m_const);
    r->target = m_target;
    r->general = m_generalPath;
    r->draws = m_draws;
    r->changes = m_stateChanges;
    m_recording = std::move(r);
}

bool Device::StopRecording() {
    std::lock_guard lk(m_mutex);
    Recording* r = m_recording.get();
    if (!r || !r->open) return false;
    // A flush ran some of the run's draws already (or another kind of draw came between), or
    // the target changed: the run is not wholly among the kept draws.
    if (m_keepDepth == 0 || !m_deferred || m_flushes != r->flushes || m_target != r->target ||
        m_deferred->cmds.size() < r->firstCmd) {
        m_recording.reset();
        return false;
    }
    r->open = false;
    r->after = m_st;
    std::memcpy(r->constAfter, m_const, sizeof m_const);
    r->draws = m_draws - r->draws;
    r->changes = m_stateChanges - r->changes;
    const int base = r->firstCmd < m_deferred->cmds.size() ? m_deferred->cmds[r->firstCmd].first : 0;
    for (size_t i = r->firstCmd; i < m_deferred->cmds.size(); ++i) {
        Deferred::Cmd c = m_deferred->cmds[i];
        c.first -= base;
        c.left = false;
        c.repeatOf = -1;
        c.overwrites = -1;
        r->depth = r->depth || c.pipe.depth != nullptr;
        r->cmds.push_back(c);
    }
    r->verts.assign(m_deferred->verts.begin() + base, m_deferred->verts.end());
    // What every replay keeps again is worked out once.
    for (Deferred::Cmd& c : r->cmds) {
        int top, bottom;
        r->area += Deferred::Extent(c.pipe, r->verts.data() + c.first, c.count, top, bottom);
        c.hash = Deferred::HashOf(c, r->verts.data() + c.first);
    }
    return true;
}

bool Device::ReplayRecording() {
    std::lock_guard lk(m_mutex);
    BreakRepeat();
    const Recording* r = m_recording.get();
    if (!r || r->open || m_keepDepth == 0 || !m_deferred) return false;
    if (!SameIn(m_st, r->before, r->stateRead) || m_target != r->target || m_generalPath != r->general) return false;
    for (int k = 0; k < 16; ++k)
        if ((r->constRead >> k & 1) && std::memcmp(m_const[k], r->constBefore[k], sizeof m_const[k]) != 0) return false;
    // A clear since then left the depth to be written when a draw first needs it; the
    // recorded draws may write any row of it.
    if (r->depth) {
        WriteHeldDepth();
        Depth();
        m_depthDirtyLo = 0;
        m_depthDirtyHi = m_h;
    }
    m_deferred->KeepRecorded(this, r->cmds.data(), r->cmds.size(), r->verts.data(), r->area, r->serial);
    uint64_t changes = r->changes;
    for (uint32_t g = 1; g <= kGroupsAll; g <<= 1) {
        if (!(r->stateWritten & g)) continue;
        changes -= (r->firstChanged & g) ? 1 : 0;
        changes += SameIn(m_st, r->firstSet, g) ? 0 : 1;
    }
    m_stateChanges += changes;
    CopyIn(m_st, r->after, r->stateWritten);
    for (int k = 0; k < 16; ++k)
        if (r->constWritten >> k & 1) std::memcpy(m_const[k], r->constAfter[k], sizeof m_const[k]);
    m_draws += r->draws;
    return true;
}

// The clears, fan draws and keeps of the frame being made and of the frame before, for Present
// to tell whether the picture is the one before.
struct Device::FrameRepeat {
    enum Kind : uint8_t { kClear, kFan, kKeepBegin, kKeepEnd };
    struct Call {
        Kind kind;
        Pipe pipe;  // of a draw; its depth says where depth goes, not yet written
        uint32_t argb;
        float z;  // of a clear
        int first, count;  // the draw's vertices
        uint64_t texVersion;
    };
    struct Log {
        std::vector<Call> calls;
        std::vector<Vtx> verts;
        void Clear() {
            calls.clear();
            verts.clear();
        }
    };
    // A longer frame is drawn as it comes.
    static constexpr size_t kMaxCalls = 50000;

    Log prev, cur;
    bool prevWhole = false;  // prev is a whole frame that began with a clear of the back buffer
    bool logging = true;     // cur may become such a frame
    bool holding = false;    // every call of cur is kept aside: all matched prev so far
    int heldKeeps = 0;       // keeps begun and not ended among the held calls
    std::vector<const Surface*> marked;  // touching one of these runs the held calls
    uint64_t backVersion = 0;      // of the back buffer as the last Present left it
    uint64_t publishedSerial = 0;  // of the frame the last Present published
    uint64_t repeated = 0;
    // Whether the back buffer was written by nothing but the logged calls since the frame's
    // first clear (cur) and in the whole frame before (prev): the back buffer's version as the
    // last clear of it left it, since the device's own draws into it keep that version.
    bool curClean = true, prevClean = false;
    bool watching = false;
    uint64_t watch = 0;
    uint64_t narrowed = 0;  // frames whose compare was narrowed to the rows their changed calls reach
    bool diverged = false;  // some held draws differ from the frame before's
    uint64_t rowRedrawn = 0;

    // A draw that differs from the frame before's is held as well, while the frame may yet be
    // drawn only where it changed: a draw where the frame before, as whole and clean, had one.
    bool HoldsOn(const Call& c) const {
        const size_t i = cur.calls.size();
        return prevClean && c.kind == kFan && i < prev.calls.size() && prev.calls[i].kind == kFan;
    }

    static bool Same(const Call& p, const Vtx* pv, const Call& c, const Vtx* v) {
        if (p.kind != c.kind) return false;
        if (c.kind == kClear) return p.argb == c.argb && std::memcmp(&p.z, &c.z, sizeof c.z) == 0;
        if (c.kind != kFan) return true;
        return p.count == c.count && p.texVersion == c.texVersion && Deferred::SamePipe(p.pipe, c.pipe) &&
               std::memcmp(pv, v, sizeof(Vtx) * static_cast<size_t>(c.count)) == 0;
    }
    bool Matches(const Call& c, const Vtx* v) const {
        const size_t i = cur.calls.size();
        if (i >= prev.calls.size()) return false;
        const Call& p = prev.calls[i];
        return Same(p, prev.verts.data() + p.first, c, v);
    }
    void Cleared(const Surface& back) {
        watching = true;
        watch = back.Version();
    }
    void Watch(const Surface& back) {
        if (watching && back.Version() != watch) curClean = false;
    }
    // The rows in which this frame's picture may differ from the one before, as flags of h
    // rows; false where any row may. Both frames start with a clear of the whole back buffer and
    // are the same calls in the same order but for some draws: a pixel none of those draws
    // covers, in either frame, meets the same calls with the same colour and depth before each,
    // so it ends the same. A draw covers only the rows of its vertices' bounds (one more row on
    // each side is taken).
    bool RowsThatMayDiffer(int h, std::vector<uint8_t>& rows) const {
        if (!curClean || !prevClean || cur.calls.size() != prev.calls.size()) return false;
        rows.assign(static_cast<size_t>(h), 0);
        for (size_t i = 0; i < cur.calls.size(); ++i) {
            const Call &p = prev.calls[i], &c = cur.calls[i];
            const Vtx *pv = prev.verts.data() + p.first, *cv = cur.verts.data() + c.first;
            if (Same(p, pv, c, cv)) continue;
            if (p.kind != kFan || c.kind != kFan) return false;
            for (const auto& [call, v] : {std::pair{&p, pv}, std::pair{&c, cv}}) {
                int top = 0, bottom = 0;
                Deferred::Extent(call->pipe, v, call->count, top, bottom);
                top = std::max(top - 1, 0);
                bottom = std::min(bottom + 1, h - 1);
                for (int y = top; y <= bottom; ++y) rows[static_cast<size_t>(y)] = 1;
            }
        }
        return true;
    }
    void Add(Call c, const Vtx* v) {
        c.first = static_cast<int>(cur.verts.size());
        cur.calls.push_back(c);
        if (c.kind == kFan) cur.verts.insert(cur.verts.end(), v, v + c.count);
    }
    void Mark(Device* dev, const Surface* s) {
        Device* before = s->MarkPending(dev);
        if (before == dev) return;
        // Draws another device keeps for the surface run first.
        if (before) before->Flush();
        marked.push_back(s);
    }
    void Unmark(Device* dev) {
        for (const Surface* s : marked) s->ClearPending(dev);
        marked.clear();
    }
};

Device::Device(int width, int height, bool windowed, Fmt backBuffer)
    : m_w(width), m_h(height), m_windowed(windowed), m_bbFmt(backBuffer) {
    AllocateTargets(width, height);
    m_repeat = std::make_unique<FrameRepeat>();
}

void Device::SetFrameRepeats(bool on) {
    std::lock_guard lk(m_mutex);
    if (on == (m_repeat != nullptr)) return;
    if (on) {
        // The frame under way did not start with the log: it is not compared.
        m_repeat = std::make_unique<FrameRepeat>();
        m_repeat->logging = false;
        return;
    }
    RunHeld();
    m_repeat.reset();
}

uint64_t Device::RepeatedFrames() const {
    std::lock_guard lk(m_mutex);
    return m_repeat ? m_repeat->repeated : 0;
}

uint64_t Device::NarrowedCompares() const {
    std::lock_guard lk(m_mutex);
    return m_repeat ? m_repeat->narrowed : 0;
}

uint64_t Device::RowRedrawnFrames() const {
    std::lock_guard lk(m_mutex);
    return m_repeat ? m_repeat->rowRedrawn : 0;
}

void Device::RunHeld() {
    FrameRepeat* r = m_repeat.get();
    if (!r || !r->holding) return;
    r->holding = false;
    r->diverged = false;
    r->heldKeeps = 0;
    r->Unmark(this);
    // Each call as it would have run when it was made.
    for (const FrameRepeat::Call& c : r->cur.calls) {
        switch (c.kind) {
        case FrameRepeat::kClear:
            FlushKept();
            ClearNow(m_back.get(), c.argb, c.z);
            break;
        case FrameRepeat::kFan: RunFan(c.pipe, r->cur.verts.data() + c.first, c.count); break;
        case FrameRepeat::kKeepBegin: BeginKeepNow(); break;
        case FrameRepeat::kKeepEnd: EndKeepNow(); break;
        }
    }
}

void Device::RunHeldInRows(const std::vector<std::pair<int, int>>& rows) {
    m_onlyRows = &rows;
    RunHeld();
    FlushKept();
    m_onlyRows = nullptr;
}

void Device::BreakRepeat() {
    FrameRepeat* r = m_repeat.get();
    if (!r || !r->logging) return;
    RunHeld();
    r->logging = false;
    r->cur.Clear();
}

bool Device::HoldClear(uint32_t argb, float z) {
    FrameRepeat* r = m_repeat.get();
    if (!r || !r->logging) return false;
    r->Watch(*m_back);
    if (m_target != m_back.get()) {
        BreakRepeat();
        return false;
    }
    const FrameRepeat::Call c{FrameRepeat::kClear, Pipe{}, argb, z, 0, 0, 0};
    if (r->holding) {
        if (r->Matches(c, nullptr)) {
            r->Add(c, nullptr);
            r->Mark(this, m_back.get());
            return true;
        }
        RunHeld();
    }
    if (r->cur.calls.size() >= FrameRepeat::kMaxCalls) {
        BreakRepeat();
        return false;
    }
    r->Add(c, nullptr);
    return false;
}

bool Device::HoldFan(const Pipe& p, const Vtx* v, int count) {
    FrameRepeat* r = m_repeat.get();
    if (!r || !r->logging) return false;
    r->Watch(*m_back);
    // Only a frame that starts from a cleared back buffer and stays in it can be compared.
    if (p.rt != m_back.get() || static_cast<const Surface*>(p.tex) == p.rt || r->cur.calls.empty() ||
        r->cur.calls.size() >= FrameRepeat::kMaxCalls) {
        BreakRepeat();
        return false;
    }
    const FrameRepeat::Call c{FrameRepeat::kFan, p, 0, 0, 0, count, p.tex ? p.tex->Version() : 0};
    if (r->holding) {
        const bool same = r->Matches(c, v);
        if (same || r->HoldsOn(c)) {
            r->diverged = r->diverged || !same;
            r->Add(c, v);
            if (p.tex) r->Mark(this, p.tex);
            return true;
        }
        RunHeld();
    }
    r->Add(c, v);
    return false;
}

bool Device::HoldKeep(bool begin) {
    FrameRepeat* r = m_repeat.get();
    if (!r || !r->logging) return false;
    r->Watch(*m_back);
    if (r->cur.calls.empty() || r->cur.calls.size() >= FrameRepeat::kMaxCalls) {
        BreakRepeat();
        return false;
    }
    const FrameRepeat::Call c{begin ? FrameRepeat::kKeepBegin : FrameRepeat::kKeepEnd, Pipe{}, 0, 0, 0, 0, 0};
    if (r->holding) {
        if (r->Matches(c, nullptr)) {
            r->Add(c, nullptr);
            r->heldKeeps += begin ? 1 : -1;
            return true;
        }
        RunHeld();
    }
    r->Add(c, nullptr);
    return false;
}

Device::~Device() { SetWorkerThreads(0); }

void Device::SetWorkerThreads(int threads, int bandRows) {
    std::lock_guard lk(m_mutex);
    Flush();
    m_recording.reset();
    m_deferred.reset();
    m_keepOnly = false;
    if (threads > 0) {
        m_deferred = std::make_unique<Deferred>(threads, bandRows);
    } else if (m_keepDepth > 0) {
        m_deferred = std::make_unique<Deferred>(0, 0);
        m_keepOnly = true;
    }
}

void Device::BeginKeep() {
    std::lock_guard lk(m_mutex);
    if (!HoldKeep(true)) BeginKeepNow();
}

void Device::BeginKeepNow() {
    if (m_keepDepth++ > 0 || m_deferred) return;
    m_deferred = std::make_unique<Deferred>(0, 0);
    m_keepOnly = true;
}

uint64_t Device::LeftOutCount() const {
    std::lock_guard lk(m_mutex);
    return m_leftOut;
}

void Device::EndKeep() {
    std::lock_guard lk(m_mutex);
    if (!HoldKeep(false)) EndKeepNow();
}

void Device::EndKeepNow() {
    if (m_keepDepth == 0 || --m_keepDepth > 0) return;
    Flush();
    m_recording.reset();
    if (m_keepOnly) m_deferred.reset();
    m_keepOnly = false;
}

int DefaultWorkerThreads() { return std::clamp(UsableProcessors() - 1, 0, 3); }

uint64_t Device::HandedOffBatches() const {
    std::lock_guard lk(m_mutex);
    return m_deferred ? m_deferred->handOffs : 0;
}

int Device::WorkerThreads() const {
    std::lock_guard lk(m_mutex);
    return m_deferred ? m_deferred->pool.Threads() : 0;
}

void Device::Flush() {
    std::lock_guard lk(m_mutex);
    RunHeld();
    FlushKept();
}

void Device::FlushKept() {
    ++m_flushes;
    if (m_deferred) m_deferred->Flush(this, m_leftOut, m_onlyRows, m_back.get());
}

void Device::AllocateTargets(int width, int height) {
    BreakRepeat();
    if (m_repeat) m_repeat->prevWhole = false;
    Flush();
    // Recorded draws point into the old targets.
    m_recording.reset();
    m_w = std::max(width, 1);
    m_h = std::max(height, 1);
    m_back = std::make_unique<Surface>(m_w, m_h, m_bbFmt);
    m_depth.assign(static_cast<size_t>(m_w) * m_h, 1.0f);
    m_depthClearPending = false;
    m_depthFilled = 1.0f;
    m_depthDirtyLo = m_depthDirtyHi = 0;
    m_heldDepth.on = false;
    m_target = m_back.get();
}

Caps Device::GetCaps() const {
    std::lock_guard lk(m_mutex);
    return m_caps;
}
void Device::SetCaps(const Caps& caps) {
    std::lock_guard lk(m_mutex);
    m_caps = caps;
}
bool Device::CheckFormat(Fmt f) const {
    std::lock_guard lk(m_mutex);
    if (f == Fmt::Unknown) return false;
    if (!IsCompressed(f) && BytesPerPixel(f) == 0) return false;
    return m_unsupported.count(f) == 0;
}
void Device::SetFormatSupported(Fmt f, bool supported) {
    std::lock_guard lk(m_mutex);
    if (supported)
        m_unsupported.erase(f);
    else
        m_unsupported.insert(f);
}
Fmt Device::BackBufferFormat() const { return m_bbFmt; }
bool Device::Windowed() const {
    std::lock_guard lk(m_mutex);
    return m_windowed;
}

void Device::ScriptCooperativeLevel(std::vector<int32_t> results) {
    std::lock_guard lk(m_mutex);
    m_coopScript = std::move(results);
    std::reverse(m_coopScript.begin(), m_coopScript.end());
}
void Device::ScriptResetFailures(int count) {
    std::lock_guard lk(m_mutex);
    m_resetFailures = count;
}
int32_t Device::TestCooperativeLevel() {
    std::lock_guard lk(m_mutex);
    if (m_coopScript.empty()) return kOk;
    const int32_t r = m_coopScript.back();
    m_coopScript.pop_back();
    return r;
}
int32_t Device::Reset(int width, int height, bool windowed) {
    // Taking the lock waits for a Present running on another thread.
    std::lock_guard lk(m_mutex);
    if (m_resetFailures > 0) {
        --m_resetFailures;
        return kErrDeviceLost;
    }
    if (width <= 0 || height <= 0) return kErrInvalidCall;
    m_windowed = windowed;
    AllocateTargets(width, height);
    m_st = State{};
    ++m_resetCount;
    return kOk;
}
int Device::ResetCount() const {
    std::lock_guard lk(m_mutex);
    return m_resetCount;
}

Surface* Device::BackBuffer() {
    std::lock_guard lk(m_mutex);
    return m_back.get();
}
void Device::SetRenderTarget(Surface* target) {
    std::lock_guard lk(m_mutex);
    // Held calls need not run for this: drawing into another target, or touching its pixels,
    // runs them first.
    FlushKept();
    m_target = target ? target : m_back.get();
}
Surface* Device::RenderTarget() {
    std::lock_guard lk(m_mutex);
    return m_target;
}

#define VD_SET(field, value, group)          \
    std::lock_guard lk(m_mutex);             \
    const bool changed = m_st.field != (value); \
    if (changed) {                           \
        m_st.field = (value);                \
        ++m_stateChanges;                    \
    }                                        \
    NoteStateSet(group, changed);

void Device::SetTexture(const Texture* tex) { VD_SET(tex, tex, kGroupTex) }
void Device::SetTextureFactor(uint32_t argb) { VD_SET(factor, argb, kGroupFactor) }
void Device::SetAlphaBlend(bool on) { VD_SET(blend, on, kGroupBlendOn) }
void Device::SetColorAdd(bool on) { VD_SET(colorAdd, on, kGroupColorAdd) }
void Device::SetFilter(Filter f) { VD_SET(filter, f, kGroupFilter) }
void Device::SetZEnable(bool on) { VD_SET(zEnable, on, kGroupZOn) }
void Device::SetZFunc(ZFunc f) { VD_SET(zFunc, f, kGroupZFunc) }
void Device::SetZWrite(bool on) { VD_SET(zWrite, on, kGroupZWrite) }
#undef VD_SET

bool Device::BlendsOverWithoutDepth() const {
    std::lock_guard lk(m_mutex);
    return m_st.blend && m_st.src == BlendFactor::SrcAlpha && m_st.dst == BlendFactor::InvSrcAlpha && !m_st.zEnable;
}

void Device::SetBlend(BlendFactor src, BlendFactor dst) {
    std::lock_guard lk(m_mutex);
    const bool changed = m_st.src != src || m_st.dst != dst;
    if (changed) {
        m_st.src = src;
        m_st.dst = dst;
        ++m_stateChanges;
    }
    NoteStateSet(kGroupBlendFn, changed);
}
void Device::SetAlphaTest(bool on, uint8_t ref) {
    std::lock_guard lk(m_mutex);
    const bool changed = m_st.alphaTest != on || m_st.alphaRef != ref;
    if (changed) {
        m_st.alphaTest = on;
        m_st.alphaRef = ref;
        ++m_stateChanges;
    }
    NoteStateSet(kGroupAlphaTest, changed);
}
void Device::SetVertexShaderConstantF(int start, const float* data, int count) {
    std::lock_guard lk(m_mutex);
    uint32_t written = 0;
    for (int i = 0; i < count; ++i) {
        const int r = start + i;
        if (r < 0 || r >= 16) continue;
#if defined(__SSE2__)
        // The caller has just stored the floats one by one: a read of the four at once would
        // wait for those stores to land. Read one by one (kept apart from each other, so that
        // they are not joined into that one read) and stored as one row, which the sprite
        // program reads whole.
        float f[4];
        for (int k = 0; k < 4; ++k) {
            f[k] = data[4 * i + k];
            __asm__("" : "+x"(f[k]));
        }
        _mm_storeu_ps(m_const[r], _mm_setr_ps(f[0], f[1], f[2], f[3]));
#else
        std::memcpy(m_const[r], data + 4 * i, sizeof(float) * 4);
#endif
        written |= 1u << r;
    }
    NoteConstants(0, written);
}
void Device::GetVertexShaderConstantF(int start, float* data, int count) const {
    std::lock_guard lk(m_mutex);
    for (int i = 0; i < count; ++i) {
        const int r = start + i;
        if (r < 0 || r >= 16)
            std::memset(data + 4 * i, 0, sizeof(float) * 4);
        else
            std::memcpy(data + 4 * i, m_const[r], sizeof(float) * 4);
    }
}
BlendFactor Device::SrcBlend() const {
    std::lock_guard lk(m_mutex);
    return m_st.src;
}
BlendFactor Device::DstBlend() const {
    std::lock_guard lk(m_mutex);
    return m_st.dst;
}
uint32_t Device::TextureFactor() const {
    std::lock_guard lk(m_mutex);
    return m_st.factor;
}
const Texture* Device::CurrentTexture() const {
    std::lock_guard lk(m_mutex);
    return m_st.tex;
}
Filter Device::CurrentFilter() const {
    std::lock_guard lk(m_mutex);
    return m_st.filter;
}
uint64_t Device::StateChanges() const {
    std::lock_guard lk(m_mutex);
    return m_stateChanges;
}

void Device::Clear(uint32_t argb, float z) {
    std::lock_guard lk(m_mutex);
    if (HoldClear(argb, z)) return;
    Flush();
    ClearNow(m_target, argb, z);
}

namespace {

// A clear of the rows of these runs only, as Fill clears every row.
void FillRowRuns(Surface& s, uint32_t argb, const std::vector<std::pair<int, int>>& runs) {
    if (s.Bpp() == 0 || s.W() == 0) return;
    uint8_t px[4];
    EncodePixel(s.Format(), argb, px);
    const size_t bpp = static_cast<size_t>(s.Bpp()), bytes = static_cast<size_t>(s.W()) * bpp;
    const uint8_t* first = nullptr;
    for (const auto& [y0, y1] : runs)
        for (int y = y0; y < y1; ++y) {
            uint8_t* row = s.Row(y);
            if (first) {
                std::memcpy(row, first, bytes);
                continue;
            }
            for (size_t x = 0; x < bytes; x += bpp) std::memcpy(row + x, px, bpp);
            first = row;
        }
}

// The runs [first, second) of rows that cover the rows flagged in a row's flags. Each run is a
// draw's set-up again for every draw it cuts, so runs a few rows apart are joined, and rows
// that cover most of the target are taken whole: rows drawn again that did not change are
// drawn as they were.
void RowRunsOf(const std::vector<uint8_t>& flags, std::vector<std::pair<int, int>>& runs) {
    constexpr int kJoinGap = 16;
    runs.clear();
    const int h = static_cast<int>(flags.size());
    int covered = 0;
    for (int y = 0; y < h;) {
        if (!flags[static_cast<size_t>(y)]) {
            ++y;
            continue;
        }
        const int start = y;
        while (y < h && flags[static_cast<size_t>(y)]) ++y;
        if (!runs.empty() && start - runs.back().second < kJoinGap) {
            covered += y - runs.back().second;
            runs.back().second = y;
        } else {
            covered += y - start;
            runs.emplace_back(start, y);
        }
    }
    if (covered * 4 > h * 3) runs.assign(1, {0, h});
}

}  // namespace

void Device::ClearNow(Surface* target, uint32_t argb, float z) {
    if (m_onlyRows && target == m_back.get()) FillRowRuns(*target, argb, *m_onlyRows);
    else target->Fill(argb);
    if (target == m_back.get()) {
        if (m_repeat) m_repeat->Cleared(*target);
        m_heldDepth.on = false;  // the clear's depth goes over it
        m_depthClearPending = true;
        m_depthClear = z;
    }
}
void Device::BeginScene() {
    std::lock_guard lk(m_mutex);
    ++m_sceneDepth;
}
void Device::EndScene() {
    std::lock_guard lk(m_mutex);
    // Held calls wait for Present, which may find the frame a repeat.
    FlushKept();
    if (m_sceneDepth > 0) --m_sceneDepth;
}
namespace {

// The first and last row (at pitch bytes a row) in which two pictures of h rows differ, as
// [top, bottom); top == bottom when they are the same. Rows that mayDiffer (when given) flags 0
// are known to be the same and are not compared.
void ChangedRowsOf(const uint8_t* now, const uint8_t* was, size_t pitch, int h, const std::vector<uint8_t>* mayDiffer,
                   int& top, int& bottom) {
    auto differs = [&](int y) {
        return (!mayDiffer || (*mayDiffer)[static_cast<size_t>(y)]) && std::memcmp(now + y * pitch, was + y * pitch, pitch) != 0;
    };
    top = 0;
    bottom = h;
    while (top < bottom && !differs(top)) ++top;
    while (bottom > top && !differs(bottom - 1)) --bottom;
}

// Publishes the back buffer's picture and gives the serial it has. unchanged: the frame
// published last, of serial `last`, is known to hold this picture (it is shared again if it is
// still the one published). mayDiffer (when given) flags the rows in which the picture may
// differ from that frame's, when it is still the one published; narrowed says whether they were
// taken.
uint64_t Publish(const Surface& back, bool unchanged, uint64_t last, const std::vector<uint8_t>* mayDiffer,
                 bool& narrowed) {
    narrowed = false;
    const std::vector<uint8_t>& bytes = back.Bytes();
    const size_t pitch = static_cast<size_t>(back.Pitch());
    const int h = back.H();
    int top = 0, bottom = h;
    bool sameShape = false;
    const std::vector<uint8_t>* before = nullptr;
    {
        // A quiet screen presents the picture it presented last: that frame is published again
        // as it is, its bytes shared, and whoever shows frames sees it is the same one.
        std::lock_guard fl(g_frameMutex);
        if (unchanged && g_publishedBytes && g_published.serial == last) return ++g_published.serial;
        sameShape = g_publishedBytes && g_published.w == back.W() && g_published.h == h && g_published.fmt == back.Format() &&
                    g_published.pitch == back.Pitch() && g_publishedBytes->size() == bytes.size() &&
                    bytes.size() >= pitch * static_cast<size_t>(h);
        if (sameShape) {
            narrowed = mayDiffer && g_published.serial == last && mayDiffer->size() == static_cast<size_t>(h);
            ChangedRowsOf(bytes.data(), g_publishedBytes->data(), pitch, h, narrowed ? mayDiffer : nullptr, top, bottom);
            if (top == bottom) return ++g_published.serial;
            before = g_publishedBytes.get();
        }
    }
    // The one copy of a finished frame goes into a buffer nobody holds any more (usually the
    // one before last), which is then shared as it is. It is written only in the rows where
    // it may differ from this frame: its own stale rows and the rows this frame changed.
    std::shared_ptr<std::vector<uint8_t>> buf;
    size_t slot = 0;
    int copyTop = 0, copyBottom = h;
    {
        std::lock_guard fl(g_frameMutex);
        for (slot = 0; slot < g_framePool.size(); ++slot)
            if (g_framePool[slot].bytes.use_count() == 1) {
                buf = g_framePool[slot].bytes;
                break;
            }
        if (!buf) {
            buf = std::make_shared<std::vector<uint8_t>>();
            // Readers that hold on to frames get fresh buffers beyond the few kept here.
            slot = g_framePool.size();
            if (g_framePool.size() < 3) g_framePool.push_back({buf});
        }
        // The stale rows are known against the picture the change was found against.
        if (sameShape && g_publishedBytes.get() == before && slot < g_framePool.size() && buf->size() == bytes.size()) {
            copyTop = std::min(g_framePool[slot].staleTop, top);
            copyBottom = std::min(std::max(g_framePool[slot].staleBottom, bottom), h);
        }
    }
    if (copyTop == 0 && copyBottom == h) buf->assign(bytes.begin(), bytes.end());
    else if (copyTop < copyBottom)
        std::memcpy(buf->data() + copyTop * pitch, bytes.data() + copyTop * pitch, (copyBottom - copyTop) * pitch);
    std::lock_guard fl(g_frameMutex);
    g_published.w = back.W();
    g_published.h = h;
    g_published.fmt = back.Format();
    g_published.pitch = back.Pitch();
    // The other buffers differ from the new picture where they differed from the one before and
    // where it changed; after a change of shape, anywhere.
    for (size_t k = 0; k < g_framePool.size(); ++k) {
        PooledFrame& e = g_framePool[k];
        if (k == slot) {
            e.staleTop = e.staleBottom = 0;
        } else if (sameShape && before == g_publishedBytes.get()) {
            e.staleTop = e.staleTop < e.staleBottom ? std::min(e.staleTop, top) : top;
            e.staleBottom = std::max(e.staleBottom, bottom);
        } else {
            e.staleTop = 0;
            e.staleBottom = std::numeric_limits<int>::max();
        }
    }
    g_change = {buf.get(), sameShape && before == g_publishedBytes.get() ? before : nullptr, top, bottom};
    g_publishedBytes = std::move(buf);
    return ++g_published.serial;
}

}  // namespace

void Device::Present() {
    std::lock_guard lk(m_mutex);
    FrameRepeat* r = m_repeat.get();
    const Surface& back = *m_back;
    // Every call of the frame matched the frame before and nothing wrote the back buffer since
    // then: it holds this frame's picture already.
    const bool repeat = r && r->holding && !r->diverged && r->heldKeeps == 0 &&
                        r->cur.calls.size() == r->prev.calls.size() && back.Version() == r->backVersion;
    std::vector<uint8_t>& mayDiffer = m_mayDiffer;
    bool narrow = false;
    if (repeat) {
        r->holding = false;
        r->Unmark(this);
        ++r->repeated;
        FlushKept();
    } else {
        if (r) r->Watch(back);
        // Held to the end, a frame that differs from the one before only in some draws is drawn
        // only in the rows those reach: the back buffer still holds the frame before.
        bool rowsKnown = false;
        if (r && r->holding && r->diverged && r->heldKeeps == 0 && back.Version() == r->backVersion &&
            r->RowsThatMayDiffer(back.H(), mayDiffer)) {
            rowsKnown = true;
            RowRunsOf(mayDiffer, m_rowRuns);
            RunHeldInRows(m_rowRuns);
            ++r->rowRedrawn;
        }
        Flush();
        if (r) {
            // A keep left open goes on into the next frame: that frame does not start afresh.
            const bool whole = r->logging && !r->cur.calls.empty() && m_keepDepth == 0;
            narrow = whole && r->prevWhole && (rowsKnown || r->RowsThatMayDiffer(back.H(), mayDiffer));
            r->prevWhole = whole;
            r->prevClean = whole && r->curClean;
            if (r->prevWhole) std::swap(r->prev, r->cur);
        }
    }
    ++m_presents;
    bool narrowed = false;
    const uint64_t serial = Publish(back, repeat, r ? r->publishedSerial : 0, narrow ? &mayDiffer : nullptr, narrowed);
    if (r) {
        r->narrowed += narrowed;
        r->publishedSerial = serial;
        r->backVersion = back.Version();
        r->cur.Clear();
        r->logging = m_keepDepth == 0;
        r->holding = r->logging && r->prevWhole;
        r->curClean = true;
        r->watching = false;
    }
}
uint64_t Device::PresentCount() const {
    std::lock_guard lk(m_mutex);
    return m_presents;
}
uint64_t Device::DrawCount() const {
    std::lock_guard lk(m_mutex);
    return m_draws;
}

void Device::SetGeneralPath(bool on) {
    std::lock_guard lk(m_mutex);
    m_generalPath = on;
}

std::shared_ptr<const std::vector<uint8_t>> PublishedBytes() {
    std::lock_guard fl(g_frameMutex);
    return g_publishedBytes;
}

bool PublishedRowsChanged(const std::vector<uint8_t>* bytes, const std::vector<uint8_t>* before, int& top, int& bottom) {
    std::lock_guard fl(g_frameMutex);
    if (!bytes || !before || g_change.bytes != bytes || g_change.before != before) return false;
    top = g_change.top;
    bottom = g_change.bottom;
    return true;
}

bool TakePublishedFrame(Frame& out, uint64_t newerThan) {
    std::lock_guard fl(g_frameMutex);
    if (g_published.serial == 0 || g_published.serial <= newerThan || !g_publishedBytes) return false;
    out = g_published;
    out.px = *g_publishedBytes;
    return true;
}

// --- drawing ----------------------------------------------------------------------------

void Device::DrawSpriteFan(const float* xyz, int count) {
    std::lock_guard lk(m_mutex);
    if (!xyz || count < 3 || count > 64) return;
    NoteConstants(kSpriteProgramReads, 0);
    const float vw = static_cast<float>(m_target->W()), vh = static_cast<float>(m_target->H());
    Vtx out[64];
#if defined(__SSE2__)
    // The general path runs the program a vertex at a time, as the tests' reference.
    if (!m_generalPath) {
        for (int i = 0; i < count; i += 4) SpriteProgramFour(m_const, vw, vh, xyz + 3 * i, std::min(4, count - i), out + i);
        DrawFan(out, count);
        return;
    }
#endif
    for (int i = 0; i < count; ++i) SpriteProgramOne(m_const, vw, vh, xyz + 3 * i, out[i]);
    DrawFan(out, count);
}

namespace {

// Samples lie inside a fan's bounds, so a fan wholly off the target covers nothing; most of an
// interface's quads are clipped this way on a small target, and they need no set-up at all.
template <class V>
bool OffTarget(const V* v, int count, const Surface& target) {
    float xl = v[0].x, xr = xl, yt = v[0].y, yb = yt;
    for (int i = 1; i < count; ++i) {
        xl = std::min(xl, v[i].x);
        xr = std::max(xr, v[i].x);
        yt = std::min(yt, v[i].y);
        yb = std::max(yb, v[i].y);
    }
    return xr <= 0.0f || yb <= 0.0f || xl >= static_cast<float>(target.W()) || yt >= static_cast<float>(target.H());
}

}  // namespace

void Device::DrawRhwFan(const RhwVertex* v, int count) {
    std::lock_guard lk(m_mutex);
    DrawRhwFanLocked(v, count);
}

void Device::DrawRhwFanLocked(const RhwVertex* v, int count) {
    if (!v || count < 3 || count > 64) return;
    if (OffTarget(v, count, *m_target)) {
        ++m_draws;
        return;
    }
    Vtx out[64];
    for (int i = 0; i < count; ++i) out[i] = {v[i].x, v[i].y, v[i].z, v[i].u, v[i].v};
    DrawFan(out, count);
}

void Device::DrawRhwFan(const RhwVertex* v, int count, uint32_t factor) {
    std::lock_guard lk(m_mutex);
    const bool changed = m_st.factor != factor;
    if (changed) {
        m_st.factor = factor;
        ++m_stateChanges;
    }
    NoteStateSet(kGroupFactor, changed);
    DrawRhwFanLocked(v, count);
}

// The taps of a rectangle's columns or rows depend only on LineTaps' arguments. Sprites are
// drawn again and again at the same places with the same sizes (the effects drawn with each
// Seance above all), so the lines of recent draws are kept: a line whose arguments match bit
// for bit is the same line.
namespace {
struct FilteredRows;
}  // namespace

class TapLineCache {
public:
    struct Line {
        std::vector<Tap> taps;
        bool oneTap = true;  // every weight 0
        bool inOrder = true;  // oneTap, and each place takes the texel after the last one's
        // Changes whenever the taps do: a line and its generation name one set of taps.
        uint64_t generation = 0;
        // What the stretch path makes of these taps as columns, for texels of offsetBpp bytes
        // (0: not made): a particle drawn at one scale again and again reads the same columns.
        mutable int offsetBpp = 0;
        mutable bool offsetLinear = false;
        mutable int offsetReach = 0;
        mutable std::vector<int32_t> offset0, offset1;
        mutable std::vector<uint16_t> offsetWeight;
        // The kept filtered rows these columns found last, by picture: each is taken again
        // only while it still holds what it held (its epoch) for that picture's version.
        struct Found {
            FilteredRows* rows = nullptr;
            uint64_t epoch = 0, version = 0;
        };
        static constexpr int kFound = 4;
        mutable Found found[kFound];
        mutable int nextFound = 0;
    };
    // The line stays as it is until the next call.
    const Line& Get(float a, float b, float origin, float span, int first, int n, int size, Filter f) {
        // Each place's distance from the origin is all a tap depends on. Where that distance is
        // exact (a half-pixel origin, places well inside the float's integers) the line is
        // counted from 0: a sprite drawn at the centre of any pixel at one size shares it.
        constexpr float kExact = 4194304.0f;  // 2^22
        if (std::fabs(origin) < kExact && std::fabs(static_cast<float>(first)) + static_cast<float>(n) < kExact &&
            IsWholeFloat(origin * 2.0f)) {
            origin -= static_cast<float>(first);
            first = 0;
        }
        const Key key{Bits(a), Bits(b), Bits(origin), Bits(span), first, n, size, static_cast<int>(f)};
        // A line of text and its outline passes ask for one line again and again.
        if (m_last && SameKey(m_last->key, key)) return m_last->line;
        Entry& e = m_entries[Slot(key)];
        m_last = &e;
        if (!e.used || !SameKey(e.key, key)) {
            e.line.taps.resize(static_cast<size_t>(n));
            LineTaps(a, b, origin, span, first, n, size, f, e.line.taps.data());
            e.line.oneTap = true;
            for (const Tap& t : e.line.taps) e.line.oneTap = e.line.oneTap && t.w == 0;
            e.line.inOrder = e.line.oneTap;
            for (int i = 1; e.line.inOrder && i < n; ++i) e.line.inOrder = e.line.taps[i].i0 == e.line.taps[0].i0 + i;
            e.line.generation = ++t_lineGenerations;
            e.line.offsetBpp = 0;
            for (Line::Found& f : e.line.found) f = Line::Found{};
            e.key = key;
            e.used = true;
        }
        return e.line;
    }

private:
    struct Key {
        uint32_t a, b, origin, span;
        int32_t first, n, size, filter;
    };
    struct Entry {
        Key key{};
        bool used = false;
        Line line;
    };
    static constexpr int kSlots = 64;
    Entry* m_last = nullptr;  // the entry of the last call
    static inline thread_local uint64_t t_lineGenerations = 0;
    static uint32_t Bits(float v) {
        uint32_t u;
        std::memcpy(&u, &v, sizeof u);
        return u;
    }
    // Word by word, with the new key's words where they were made: a compare of its bytes read
    // back the key just stored a word at a time in wider loads, which waited on the stores.
    static bool SameKey(const Key& kept, const Key& k) {
        const uint32_t floats = (kept.a ^ k.a) | (kept.b ^ k.b) | (kept.origin ^ k.origin) | (kept.span ^ k.span);
        const int32_t ints = (kept.first ^ k.first) | (kept.n ^ k.n) | (kept.size ^ k.size) | (kept.filter ^ k.filter);
        return (floats | static_cast<uint32_t>(ints)) == 0;
    }
    // The key's words in pairs, each pair multiplied on its own so that the products do not
    // wait for one another; the slot is the top bits of their mix.
    static size_t Slot(const Key& k) {
        auto pair = [](uint32_t hi, int32_t lo) { return static_cast<uint64_t>(hi) << 32 | static_cast<uint32_t>(lo); };
        const uint64_t h = pair(k.a, static_cast<int32_t>(k.b)) * 0x9E3779B97F4A7C15ull ^
                           pair(k.origin, static_cast<int32_t>(k.span)) * 0xC2B2AE3D27D4EB4Full ^
                           pair(static_cast<uint32_t>(k.first), k.n) * 0x165667B19E3779F9ull ^
                           pair(static_cast<uint32_t>(k.size), k.filter) * 0x27D4EB2F165667C5ull;
        static_assert(kSlots == 64, "the slot is six bits");
        return static_cast<size_t>((h ^ (h >> 29)) * 0x9E3779B97F4A7C15ull >> 58);
    }
    Entry m_entries[kSlots];
};
thread_local TapLineCache g_colLines, g_rowLines;
// The lines g_rectCols and g_rectRows are the taps of, where they come from the caches.
thread_local const TapLineCache::Line* g_rectColLine = nullptr;
thread_local const TapLineCache::Line* g_rectRowLine = nullptr;

namespace {

// An axis-aligned rectangle whose texture coordinates follow x and y separately.
template <class V>
bool AxisRect(const V* v) {
    return v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[3].x && v[1].x == v[2].x && v[0].u == v[3].u &&
           v[1].u == v[2].u && v[0].v == v[1].v && v[2].v == v[3].v && v[0].z == v[1].z && v[0].z == v[2].z &&
           v[0].z == v[3].z;
}

// The pixels [x0, x1) x [y0, y1) of rows [by0, by1) that an axis-aligned rectangle covers;
// false when none.
template <class V>
bool RectCover(const Surface& rt, const V* v, int by0, int by1, int& x0, int& x1, int& y0, int& y1) {
    const float xa = v[0].x, xb = v[1].x, ya = v[0].y, yb = v[3].y;
    const int W = rt.W(), H = rt.H();
    // Sample points at integers; left and top edges inclusive, right and bottom exclusive.
    const float xl = std::min(xa, xb), xr = std::max(xa, xb), yt = std::min(ya, yb), ybm = std::max(ya, yb);
    // Clamped before the conversion so that far-off rectangles stay in the integer range.
    auto edge = [](float v, int limit) {
        return CeilOfFloat(std::clamp(v, -1.0f, static_cast<float>(limit) + 1.0f));
    };
    x0 = std::max(edge(xl, W), 0);
    x1 = std::min(edge(xr, W), W);
    y0 = std::max({edge(yt, H), 0, by0});
    y1 = std::min({edge(ybm, H), H, by1});
    return x0 < x1 && y0 < y1;
}

// Whether each pixel a draw writes takes a value that does not depend on the target's: no
// depth, and no blending or every shaded alpha 0 or 255 under source-alpha blending (the
// pixel then stays or becomes the texel). Only the RGB565 target is taken, where a pixel
// that stays is written back exactly as it was.
template <class V>
bool OverwritesOf(const Pipe& p, const V* v, int count) {
    if (p.depth || p.general || p.rt->Format() != Fmt::R5G6B5 || static_cast<const Surface*>(p.tex) == p.rt) return false;
    if (!p.blend || (p.src == BlendFactor::One && p.dst == BlendFactor::Zero)) return true;
    if (p.src != BlendFactor::SrcAlpha || p.dst != BlendFactor::InvSrcAlpha) return false;
    const uint32_t factorAlpha = p.factor >> 24;
    if (factorAlpha == 0) return true;  // every shaded alpha is 0
    if (factorAlpha != 255 || !p.tex) return factorAlpha == 255;
    switch (p.tex->Format()) {
    case Fmt::R5G6B5:
    case Fmt::X1R5G5B5:
    case Fmt::X8R8G8B8: return true;  // every texel and every lerp of them opaque
    case Fmt::A1R5G5B5: break;
    default: return false;
    }
    // One-bit alpha stays 0 or 255 while each pixel takes one texel.
    if (p.filter != Filter::Linear) return true;
    if (count != 4 || !AxisRect(v)) return false;
    int x0, x1, y0, y1;
    if (v[0].x == v[1].x || v[0].y == v[3].y || !RectCover(*p.rt, v, 0, p.rt->H(), x0, x1, y0, y1)) return true;
    const TapLineCache::Line& c = g_colLines.Get(v[0].u, v[1].u, v[0].x, v[1].x - v[0].x, x0, x1 - x0, p.tex->W(), p.filter);
    if (!c.oneTap) return false;
    return g_rowLines.Get(v[0].v, v[3].v, v[0].y, v[3].y - v[0].y, y0, y1 - y0, p.tex->H(), p.filter).oneTap;
}

}  // namespace

bool Deferred::Overwrites(const Pipe& p, const Device::Vtx* v, int count) { return OverwritesOf(p, v, count); }

void Device::DrawFan(const Vtx* v, int count) {
    ++m_draws;
    if (m_recording && m_recording->open) m_recording->stateRead |= kGroupsAll & ~m_recording->stateWritten;
    if (OffTarget(v, count, *m_target)) return;
    // A vertex that is not a finite number covers nothing (and must not reach the integer maths).
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(v[i].x) || !std::isfinite(v[i].y) || !std::isfinite(v[i].u) || !std::isfinite(v[i].v) ||
            !std::isfinite(v[i].z))
            return;
    // A texture without texels samples nothing (and must not reach the mirror arithmetic).
    if (m_st.tex && (m_st.tex->W() <= 0 || m_st.tex->H() <= 0)) return;
    const Pipe p = MakePipe(m_target);
    // A texture drawn into is a picture that changes.
    if (m_target != m_back.get()) m_target->Touch();
    if (HoldFan(p, v, count)) return;
    RunFan(p, v, count);
}

void Device::RunFan(const Pipe& given, const Vtx* v, int count) {
    // The pipe is copied only where its depth changes: a copy of a pipe made just before reads
    // back whole what was stored field by field, and waits for those stores.
    Pipe withDepth;
    const Pipe& p = given.depth ? withDepth : given;
    // A clear before leaves the depth to be written when a draw first needs it.
    if (given.depth) {
        withDepth = given;
        withDepth.depth = Depth();
        if (RunWithHeldDepth(p, v, count)) return;
        // Under EQUAL a passing pixel holds z already: only other tests change the depth.
        if (p.zWrite && p.zFunc != ZFunc::Equal && p.zFunc != ZFunc::Never) MarkDepthRows(v, count);
    }
    if (m_deferred) {
        m_deferred->Keep(this, p, v, count, m_keepDepth > 0);
        // Draws of a keep may yet be left out or recorded, and those of some rows only take
        // the rows of their flush: they wait for it.
        if (m_keepDepth == 0 && !m_onlyRows) m_deferred->HandOff(m_leftOut);
        return;
    }
    // Draws another device keeps for these surfaces run first.
    p.rt->Settle();
    if (p.tex) p.tex->Settle();
    if (m_onlyRows && p.rt == m_back.get()) {
        int top = 0, bottom = 0;
        Deferred::Extent(p, v, count, top, bottom);
        for (const auto& [y0, y1] : *m_onlyRows) {
            const int a = std::max(y0, top), b = std::min(y1, bottom + 1);
            if (a < b) Rasterise(p, v, count, a, b);
        }
        return;
    }
    Rasterise(p, v, count, 0, p.rt->H());
}

namespace {

std::atomic<bool> g_keptSamplesOn{true};  // SetKeptSamples

// Kept planes start on a cache line, and their rows are whole blocks of kRowBlock pixels: a
// block the row kernels read then lies in one line, or two of a 64-byte read, instead of
// straddling one more (the allocator's 16-byte alignment made nearly every 64-byte read of
// the kept rows a split one).
template <class T>
struct PlaneAllocator {
    using value_type = T;
    static constexpr std::align_val_t kAlign{64};
    PlaneAllocator() = default;
    template <class U>
    PlaneAllocator(const PlaneAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), kAlign)); }
    void deallocate(T* p, size_t) { ::operator delete(p, kAlign); }
    template <class U>
    bool operator==(const PlaneAllocator<U>&) const {
        return true;
    }
};
using PlaneWords = std::vector<uint16_t, PlaneAllocator<uint16_t>>;

// A turned quad's pixels as the span path sampled them, before shading and blending, with the
// rows' runs they go to, counted from a whole pixel of the quad. A quad on the corner grid
// whose corners lie the same way within their pixels over the same texels samples the same
// values at the same places from that pixel wherever it is drawn (KeptTurnedKey): its pixels
// are then shaded and blended again without their taps or samples.
//
// The samples are kept in place, in the rows of the quad's bounds (its box), the pixels the
// quad does not cover clear. Where a clear pixel leaves the target as it is, the box is drawn
// as the stretch path draws its lerped rows, all rows in one call and each row in masked steps,
// instead of as the two runs, one of each triangle, that each row is cut into; elsewhere the
// runs are drawn from the box in the order they were sampled.
struct TurnedPicture {
    struct Run {
        int16_t n, dx, dy;  // pixels to the row dy from column dx, in the order they were sampled
    };
    static constexpr int kKeyWords = 21;
    uint32_t key[kKeyWords] = {};
    bool used = false;
    bool complete = true;  // every pixel went through the span path, once
    int bx = 0, by = 0, bw = 0, bh = 0;  // the box, from the quad's whole pixel
    // Per box row, its a, r, g and b planes of `stride` pixels (a multiple of kRowBlock, clear
    // black past bw), as the stretch path's rows are, but a byte a sample: the samples are
    // 8-bit values, and half the bytes leave room in the caches for twice the pictures.
    int stride = 0;
    uint8_t* box = nullptr;  // in the thread's ring of boxes (TurnedStore), from `at` of its bytes on
    uint64_t at = 0;
    std::vector<Run> runs;
    size_t RowBytes() const { return 4 * static_cast<size_t>(stride); }
    uint8_t* At(int dx, int dy) { return box + static_cast<size_t>(dy - by) * RowBytes() + (dx - bx); }
    const uint8_t* At(int dx, int dy) const { return box + static_cast<size_t>(dy - by) * RowBytes() + (dx - bx); }
};
// The box's pixels sampled so far, a bit each, per row (a box is at most 61 pixels wide): a
// pixel the two triangles both cover (its centre on their shared edge) is blended twice and
// has two samples, which one box cannot hold.
thread_local uint64_t g_turnedCovered[64];
// 16,384 pictures a thread, whose boxes lie one after another in a ring of kTurnedRing bytes
// (what 2,048 pictures of the largest boxes, 64 x 64 pixels of four byte planes, could take
// before): a quad sampled anew costs about seven drawings of a kept one, and on the corner grid
// a busy particle frame meets most of its turns and scales again, but long after (the
// benchmark's frames drew 303 turned quads a frame from 2,048 pictures, 370 from these; of a
// steady frame's 377 quads on the grid all but 14 had been met before). A new box goes where
// the ring has come to, over the oldest boxes, whose pictures are then no longer found: no box
// is allocated or freed (boxes of their own, freed as pictures were let go for the bytes, took
// 3% of a steady frame in the allocator).
constexpr int kTurnedSets = 8192, kTurnedWays = 2, kTurnedPictures = kTurnedSets * kTurnedWays;
constexpr size_t kTurnedRing = size_t{32} << 20;
// Each set's ways' key hashes and last uses, apart from the pictures (256 KB a thread): a lookup
// reads one line of them, and a picture's key only where its hash matches. The pictures are
// mostly out of the cache when a quad asks for them.
struct alignas(32) TurnedSet {
    uint64_t hash[kTurnedWays];
    uint64_t stamp[kTurnedWays];
};
// A thread's pictures and their ring, made when it first draws a quad on the grid with the
// pictures kept: a thread that draws none has none (as thread-local arrays every thread had
// their room). The ring's pages are taken as its boxes first reach them.
struct TurnedStore {
    TurnedPicture pictures[kTurnedPictures];
    TurnedSet sets[kTurnedSets] = {};
    uint64_t clock = 0;
    uint8_t* const ring = static_cast<uint8_t*>(::operator new(kTurnedRing, std::align_val_t{64}));
    uint64_t head = 0;  // the bytes the ring has given, its boxes' `at` counted the same way
    TurnedStore() = default;
    TurnedStore(const TurnedStore&) = delete;
    TurnedStore& operator=(const TurnedStore&) = delete;
    ~TurnedStore() { ::operator delete(ring, std::align_val_t{64}); }
    // Whether no box given since has reached the picture's.
    bool Intact(const TurnedPicture& e) const { return head - e.at <= kTurnedRing; }
    // A box of n bytes (a multiple of 64, at most a ring's) where the ring has come to, or from
    // its start where the rest of the ring is too short.
    void Give(TurnedPicture& e, size_t n) {
        uint64_t at = head;
        const size_t in = static_cast<size_t>(at % kTurnedRing);
        if (in + n > kTurnedRing) at += kTurnedRing - in;
        e.at = at;
        e.box = ring + static_cast<size_t>(at % kTurnedRing);
        head = at + n;
    }
};
thread_local std::unique_ptr<TurnedStore> g_turnedStore;
TurnedStore& Turned() {
    if (!g_turnedStore) g_turnedStore = std::make_unique<TurnedStore>();
    return *g_turnedStore;
}
// The picture the span path records into, and the whole pixel it counts from.
thread_local TurnedPicture* g_turnedRecord = nullptr;
// The span path only samples into the picture, which is drawn once it is whole (DrawTurned).
thread_local bool g_turnedRecordOnly = false;
thread_local int g_turnedOx = 0, g_turnedOy = 0;
// The rows the triangle path blends: all, but for a quad a band cuts, which is sampled and
// kept whole and blended only in the band's rows (the thread's next band draws the rest of it
// from the kept picture).
thread_local int g_turnedRows0 = 0, g_turnedRows1 = std::numeric_limits<int>::max();

// A small turned quad's corners are put on a grid of 1/256 of a pixel before it is drawn, as
// a rasteriser with eight bits below the pixel does: no corner moves by more than 1/512 of a
// pixel in either axis. The sprite program's sums round a quad's corners differently at each
// screen place, so the same sprite at the same turn and scale would be a few last bits
// different at every whole-pixel place it is drawn; on the grid it is one shape, whose
// sampled picture is kept and drawn again (TurnedFor). The grid's values are exact in a float:
// a corner within 2^15 of the origin needs 15 bits above the point and 8 below.
constexpr float kCornerGrid = 256.0f;

// A quad wholly inside the target (no edge cuts it) and within 60 pixels (a kept picture stays
// small): its corners on the grid, in `on`, counted from the whole pixel (ox, oy) of its top
// left; inBand: no edge of the band [by0, by1) cuts it either. Whether a quad goes on the grid
// depends on its corners alone, not on the pipe or on whether its pictures are kept, so that
// every path draws it as the same shape.
template <class V>
bool OnCornerGrid(const Pipe& p, const V* v, int by0, int by1, V* on, int& ox, int& oy, bool& inBand) {
    constexpr float kReach = 60.0f;
    float minx = v[0].x, maxx = minx, miny = v[0].y, maxy = miny;
    for (int i = 1; i < 4; ++i) {
        minx = std::min(minx, v[i].x), maxx = std::max(maxx, v[i].x);
        miny = std::min(miny, v[i].y), maxy = std::max(maxy, v[i].y);
    }
    if (!(minx >= 0.0f && maxx <= static_cast<float>(p.rt->W() - 1) && miny >= 0.0f &&
          maxy <= static_cast<float>(p.rt->H() - 1) && maxx - minx < kReach && maxy - miny < kReach &&
          maxx < 32768.0f && maxy < 32768.0f))
        return false;
    inBand = miny >= static_cast<float>(by0) && maxy <= static_cast<float>(by1 - 1);
    ox = static_cast<int>(minx), oy = static_cast<int>(miny);
    const float fx = static_cast<float>(ox), fy = static_cast<float>(oy);
    for (int i = 0; i < 4; ++i) {
        on[i] = v[i];
        // The differences from the whole pixel are exact, and so are their products with a
        // power of two and the sums back.
        // Each product lies in [+0, 60 x 256] (a difference of equal values is +0).
        on[i].x = fx + NearestOfSmall((v[i].x - fx) * kCornerGrid) / kCornerGrid;
        on[i].y = fy + NearestOfSmall((v[i].y - fy) * kCornerGrid) / kCornerGrid;
    }
    return true;
}

// The key of a quad on the grid (OnCornerGrid): each corner less the whole pixel (ox, oy), the
// texture coordinates, the texture and its version, and the sampler. Two quads of one key are
// one shape moved by whole pixels: each difference the span path takes (corner from corner,
// pixel centre from corner) is the same real number in both and so rounds to the same float;
// the bounds, runs and taps are those of the other moved by whole pixels. Each pixel's taps and
// sample are its own whatever shares its chunk, so a band's rows of a quad are those rows of
// the whole quad. False while the pictures are not kept, and for a quad that is untextured,
// off the span path or drawn from its own target.
template <class V>
bool KeptTurnedKey(const Pipe& p, const V* on, int ox, int oy, uint32_t* key) {
    if (!g_keptSamplesOn.load(std::memory_order_relaxed) || !p.tex || p.general || p.depth ||
        static_cast<const Surface*>(p.tex) == p.rt)
        return false;
    float rel[16];
    for (int i = 0; i < 4; ++i) {
        rel[4 * i] = on[i].x - static_cast<float>(ox);
        rel[4 * i + 1] = on[i].y - static_cast<float>(oy);
        rel[4 * i + 2] = on[i].u;
        rel[4 * i + 3] = on[i].v;
    }
    std::memcpy(key, rel, sizeof rel);
    const uintptr_t tex = reinterpret_cast<uintptr_t>(p.tex);
    const uint64_t version = p.tex->Version();
    key[16] = static_cast<uint32_t>(tex), key[17] = static_cast<uint32_t>(static_cast<uint64_t>(tex) >> 32);
    key[18] = static_cast<uint32_t>(version), key[19] = static_cast<uint32_t>(version >> 32);
    key[20] = static_cast<uint32_t>(p.filter);
    return true;
}

// Whether a picture's key is the key: word by word in line, where a call of the library's
// compare cost more than the 21 words it reads.
inline bool SameTurnedKey(const uint32_t* kept, const uint32_t* key) {
    uint32_t differ = 0;
    for (int i = 0; i < TurnedPicture::kKeyWords; ++i) differ |= kept[i] ^ key[i];
    return differ == 0;
}

// The kept picture of the key, or (claim) the least recently used one of its set emptied for
// it, or null.
TurnedPicture* TurnedFor(const uint32_t* key, bool claim, bool& kept) {
    // The key's words in pairs, each pair multiplied on its own so that the products do not
    // wait for one another (a word-by-word hash was a chain of 21 multiplies a quad).
    static_assert(TurnedPicture::kKeyWords == 21, "ten pairs and one word");
    static constexpr uint64_t kOdd[11] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull, 0x27D4EB2F165667C5ull,
                                          0xFF51AFD7ED558CCDull, 0xC4CEB9FE1A85EC53ull, 0x94D049BB133111EBull, 0xBF58476D1CE4E5B9ull,
                                          0x85EBCA77C2B2AE63ull, 0xD6E8FEB86659FD93ull, 0xA0761D6478BD642Full};
    uint64_t mix = 0;
    for (int i = 0; i < 10; ++i) mix ^= (static_cast<uint64_t>(key[2 * i]) << 32 | key[2 * i + 1]) * kOdd[i];
    mix ^= static_cast<uint64_t>(key[20]) * kOdd[10];
    const uint64_t mixed = (mix ^ (mix >> 29)) * 0x9E3779B97F4A7C15ull, h = mixed >> 32;
    const size_t s = static_cast<size_t>(h % kTurnedSets);
    TurnedStore& store = Turned();
    TurnedSet& set = store.sets[s];
    TurnedPicture* ways = store.pictures + s * kTurnedWays;
    int oldest = 0;
    for (int w = 0; w < kTurnedWays; ++w) {
        TurnedPicture& e = ways[w];
        if (set.hash[w] == mixed && e.used && store.Intact(e) && SameTurnedKey(e.key, key)) {
            set.stamp[w] = ++store.clock;
            kept = true;
            return &e;
        }
        if (set.stamp[w] < set.stamp[oldest]) oldest = w;
    }
    kept = false;
    if (!claim) return nullptr;
    TurnedPicture& e = ways[oldest];
    std::memcpy(e.key, key, sizeof e.key);
    e.used = false;
    e.complete = true;
    set.hash[oldest] = mixed;
    set.stamp[oldest] = ++store.clock;
    e.runs.clear();
    return &e;
}

// Makes the picture's box for the quad on the grid `on` with its whole pixel at (ox, oy): the
// pixels the span path may cover, every one clear.
template <class V>
void TurnedBox(TurnedStore& s, TurnedPicture& e, const V* on, int ox, int oy) {
    float minx = on[0].x, maxx = minx, miny = on[0].y, maxy = miny;
    for (int i = 1; i < 4; ++i) {
        minx = std::min(minx, on[i].x), maxx = std::max(maxx, on[i].x);
        miny = std::min(miny, on[i].y), maxy = std::max(maxy, on[i].y);
    }
    const int x0 = static_cast<int>(std::ceil(minx)), x1 = static_cast<int>(std::floor(maxx));
    const int y0 = static_cast<int>(std::ceil(miny)), y1 = static_cast<int>(std::floor(maxy));
    e.bx = x0 - ox, e.by = y0 - oy;
    e.bw = std::max(0, x1 - x0 + 1), e.bh = std::max(0, y1 - y0 + 1);
    if (e.bw > 64 || e.bh > 64) e.bw = e.bh = 0, e.complete = false;  // beyond the grid's reach: not kept
    e.stride = (e.bw + raster::kRowBlock - 1) / raster::kRowBlock * raster::kRowBlock;
    // Clear black in one pass: the box's lines are mostly not in the cache (the ring came round
    // to them long ago), and whole lines written are the cheapest way to them (a clear of the
    // alpha plane and the tails alone, row by row, took twice as long).
    const size_t bytes = static_cast<size_t>(e.bh) * e.RowBytes();
    s.Give(e, bytes);
    std::memset(e.box, 0, bytes);
    std::fill_n(g_turnedCovered, std::max(e.bh, 0), uint64_t{0});
}

// The four planes of n pixels from a chunk's 16-bit slots, planes words apart, into a box's
// bytes, outPlanes apart (a chunk's values are 8-bit ones), and back.
inline void NarrowPlanes(const uint16_t* in, size_t planes, uint8_t* out, size_t outPlanes, int n) {
#if defined(__x86_64__) || defined(__i386__)
    static const bool avx512 = HasAvx512();
    if (avx512) return NarrowPlanes512(in, planes, out, outPlanes, n);
#endif
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < n; ++i) out[k * outPlanes + i] = static_cast<uint8_t>(in[k * planes + i]);
}
inline void WidenPlanes(const uint8_t* in, size_t planes, uint16_t* out, size_t outPlanes, int n) {
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < n; ++i) out[k * outPlanes + i] = in[k * planes + i];
}
// n bytes from in (on a cache line, n a multiple of 64) into the 16-bit slots from out on.
inline void WidenBytes(const uint8_t* in, uint16_t* out, size_t n) {
#if defined(__x86_64__) || defined(__i386__)
    static const bool avx512 = HasAvx512();
    if (avx512) return WidenBytes512(in, out, n);
#endif
    for (size_t i = 0; i < n; ++i) out[i] = in[i];
}
// The rows of a kept picture widened for the row kernels, which read 16-bit planes.
thread_local PlaneWords g_turnedWide;

// The span path's chunk of sampled pixels, each run of them into its place in the box.
template <class R>
void RecordTurned(TurnedPicture& e, const raster::Chunk& c, const R* runs, int count) {
    for (int r = 0; r < count && e.complete; ++r) {
        const R& run = runs[r];
        const int dx = run.x - g_turnedOx, dy = run.y - g_turnedOy, col = dx - e.bx, row = dy - e.by;
        if (run.n <= 0) continue;
        if (col < 0 || row < 0 || col + run.n > e.bw || row >= e.bh) {
            e.complete = false;
            break;
        }
        const uint64_t bits = (run.n >= 64 ? ~uint64_t{0} : (uint64_t{1} << run.n) - 1) << col;
        if (g_turnedCovered[row] & bits) {
            e.complete = false;
            break;
        }
        g_turnedCovered[row] |= bits;
        static_assert(offsetof(raster::Chunk, r) == sizeof raster::Chunk::a && offsetof(raster::Chunk, b) == 3 * sizeof raster::Chunk::a,
                      "the chunk's planes one after another");
        NarrowPlanes(c.a + run.first, std::size(c.a), e.At(dx, dy), static_cast<size_t>(e.stride), run.n);
        e.runs.push_back({static_cast<int16_t>(run.n), static_cast<int16_t>(dx), static_cast<int16_t>(dy)});
    }
}

inline raster::Shade ShadeOf(const Pipe& p);

// Shades and blends the rows [by0, by1) of a kept picture with the quad's whole pixel at
// (ox, oy) through the draw's writer, as the span path shades and blends the chunks it samples.
void DrawTurned(const Pipe& p, const raster::RowWriter& writer, const TurnedPicture& e, int ox, int oy, int by0, int by1) {
    const int W = p.rt->W(), bpp = p.rt->Bpp();
    if (writer.ClearLeavesTarget() && writer.Lerped()) {
        // The box's rows within the band, all in one call: its clear pixels are left as they are.
        const int top = oy + e.by, y0 = std::max(top, by0), y1 = std::min(top + e.bh, by1);
        if (y0 >= y1 || e.bw == 0) return;
        const int x = ox + e.bx;
        uint8_t* const out = p.rt->RowAsIs(y0) + static_cast<size_t>(x) * bpp;
        const uint8_t* const rows = e.At(e.bx, y0 - oy);
        if (writer.LerpedBytes()) return writer.WriteLerpedByteRows(rows, e.RowBytes(), e.stride, y1 - y0, e.bw, out, p.rt->Pitch(), W - x);
        // The other kernels read 16-bit planes: the rows widened first.
        const size_t rowWords = e.RowBytes(), words = static_cast<size_t>(y1 - y0) * rowWords;
        if (g_turnedWide.size() < words) g_turnedWide.resize(words);
        WidenBytes(rows, g_turnedWide.data(), words);
        writer.WriteLerpedRows(g_turnedWide.data(), rowWords, e.stride, y1 - y0, e.bw, out, p.rt->Pitch(), W - x);
        return;
    }
    // The runs in the order they were sampled, gathered from the box into chunks.
    raster::Chunk chunk;
    raster::BlendRun blends[raster::kChunk];
    int filled = 0, count = 0;
    auto flush = [&] {
        writer.ShadeOnly(chunk, filled);
        writer.BlendRuns(chunk, blends, count);
        filled = count = 0;
    };
    for (const TurnedPicture::Run& run : e.runs) {
        const int x = ox + run.dx, y = oy + run.dy;
        if (y < by0 || y >= by1) continue;
        if (filled + run.n > raster::kChunk) flush();
        WidenPlanes(e.At(run.dx, run.dy), static_cast<size_t>(e.stride), chunk.a + filled, std::size(chunk.a), run.n);
        blends[count++] = {p.rt->RowAsIs(y) + static_cast<size_t>(x) * bpp, filled, run.n, W - x};
        filled += run.n;
    }
    if (filled) flush();
}

}  // namespace

void SetKeptSamples(bool on) { g_keptSamplesOn.store(on, std::memory_order_relaxed); }
bool KeptSamples() { return g_keptSamplesOn.load(std::memory_order_relaxed); }
uint64_t KeptTurnedDraws() { return g_turnedDraws; }
uint64_t KeptTurnedDrawsOfAllThreads() { return g_turnedDraws + g_workerTurnedDraws.load(std::memory_order_relaxed); }

void Device::Rasterise(const Pipe& p, const Vtx* v, int count, int by0, int by1) {
    if (count == 4 && TryRect(p, v, by0, by1)) return;
    Vtx on[4];
    uint32_t key[TurnedPicture::kKeyWords];
    int ox = 0, oy = 0;
    bool inBand = false;
    if (count == 4 && OnCornerGrid(p, v, by0, by1, on, ox, oy, inBand)) v = on;
    if (v == on && KeptTurnedKey(p, on, ox, oy, key)) {
        bool kept = false;
        // A quad a band cuts is drawn from a kept picture, and kept (whole) only where the
        // thread draws whole bands.
        if (TurnedPicture* e = TurnedFor(key, inBand || g_keepCutQuads, kept)) {
            const raster::RowWriter writer = raster::RowWriter::Of(ShadeOf(p), p.rt->Format());
            if (kept) {
                ++g_turnedDraws;
                return DrawTurned(p, writer, *e, ox, oy, by0, by1);
            }
            TurnedBox(*g_turnedStore, *e, on, ox, oy);
            // Where the box is drawn in rows, the triangles only sample into it and it is drawn
            // whole; a picture that cannot be kept (a pixel both triangles cover) has drawn
            // nothing then, and its triangles are drawn as any are.
            const bool recordOnly = writer.Usable() && writer.ClearLeavesTarget() && writer.Lerped();
            g_turnedRecord = e, g_turnedOx = ox, g_turnedOy = oy, g_turnedRecordOnly = recordOnly;
            const int sy0 = inBand ? by0 : 0, sy1 = inBand ? by1 : p.rt->H();
            g_turnedRows0 = by0, g_turnedRows1 = by1;
            Triangle(p, v[0], v[1], v[2], sy0, sy1);
            Triangle(p, v[0], v[2], v[3], sy0, sy1);
            g_turnedRows0 = 0, g_turnedRows1 = std::numeric_limits<int>::max();
            g_turnedRecord = nullptr, g_turnedRecordOnly = false;
            e->used = e->complete;
            if (!recordOnly) return;
            if (e->complete) return DrawTurned(p, writer, *e, ox, oy, by0, by1);
        }
    }
    for (int i = 1; i + 1 < count; ++i) Triangle(p, v[0], v[i], v[i + 1], by0, by1);
}



namespace {

inline raster::Shade ShadeOf(const Pipe& p) {
    return raster::Shade{p.factor, p.colorAdd, p.alphaTest, p.blend, p.ref, p.src, p.dst};
}

// Shades one sample and writes it into the target at dst. z is the sample's depth.
inline void ShadeWrite(const Pipe& p, uint32_t t, uint8_t* dst, float* dz, float z) {
    uint32_t a, rgb;
    if (p.white) {
        a = t >> 24;
        rgb = t & 0xFFFFFFu;
        if (p.colorAdd) rgb = 0xFFFFFFu;
    } else {
        a = Mul255(t >> 24, p.factor >> 24);
        rgb = 0;
        for (int s = 0; s < 24; s += 8) {
            const uint32_t tc = (t >> s) & 255, fc = (p.factor >> s) & 255;
            const uint32_t c = p.colorAdd ? std::min<uint32_t>(tc + fc, 255) : Mul255(tc, fc);
            rgb |= c << s;
        }
    }
    if (p.alphaTest && a == p.ref) return;
    if (dz) {
        if (!DepthPass(p.zFunc, z, *dz)) return;
        if (p.zWrite) *dz = z;
    }
    const Fmt f = p.rt->Format();
    if (!p.blend) {
        EncodePixel(f, (a << 24) | rgb, dst);
        return;
    }
    const uint32_t s = (a << 24) | rgb;
    if (p.src == BlendFactor::SrcAlpha && p.dst == BlendFactor::InvSrcAlpha && a == 255) {
        EncodePixel(f, s, dst);
        return;
    }
    const uint32_t d = DecodePixel(f, dst);
    uint32_t out = 0;
    for (int ch = 0; ch < 32; ch += 8) {
        const uint32_t sc = (s >> ch) & 255, dc = (d >> ch) & 255;
        const uint32_t v = Div255(sc * FactorOf(p.src, s, a, ch)) + Div255(dc * FactorOf(p.dst, s, a, ch));
        out |= std::min<uint32_t>(v, 255) << ch;
    }
    EncodePixel(f, out, dst);
}

// Texture rows filtered along x by the stretch path, two at a time, kept between draws.
thread_local PlaneWords g_filtered;
// Their columns' texel windows.
thread_local raster::ColumnWindows g_colWindows;

// The filtered rows of the pictures stretched lately, by the picture's version and the
// columns' taps. A name or an icon drawn at one scale frame after frame reads the same texels
// through the same taps, so its rows filtered in the frame before are the rows it needs: only
// the lerp between them and the write into the target are done again. An entry holds the
// texture rows [firstRow, lastRow]: a line of scaled text reads a few rows of a tall page, and
// its outline passes read the same rows through the same taps.
struct FilteredRows {
    uint64_t version = 0;  // 0: empty
    int n = 0, stride = 0;
    bool linear = false;
    int firstRow = 0, lastRow = -1;
    std::vector<int32_t> c0, c1;
    std::vector<uint16_t> cw;
    PlaneWords planes;  // four planes of `stride` per texture row held
    std::vector<uint8_t> held;     // per texture row held: filtered already
    // The target rows of the last draw lerped from the filtered rows, by their taps: a sprite
    // drawn again at one scale lerps the same rows with the same weights.
    std::vector<Tap> lerpTaps;
    PlaneWords lerped;  // four planes of `stride` per target row
    // The row line whose taps lerpTaps are, and its generation then (none: compare the taps).
    const TapLineCache::Line* lerpLine = nullptr;
    uint64_t lerpGeneration = 0;
    uint64_t used = 0;
    uint64_t epoch = 0;  // changes whenever the entry is given to other columns or another picture
    bool Holds(int row) const { return row >= firstRow && row <= lastRow; }
    uint16_t* Planes(int row) { return planes.data() + static_cast<size_t>(row - firstRow) * 4 * stride; }
    uint8_t& Held(int row) { return held[static_cast<size_t>(row - firstRow)]; }
};
constexpr size_t kFilteredEntries = 16;
// A picture whose rows would take more is filtered two rows at a time, as it comes. A band
// stretched across a 1024-wide screen from a picture of up to 128 rows still fits, so a banner
// held on the screen is filtered once, not again every frame.
constexpr size_t kFilteredEntryBytes = 1024 * 1024;
// The lerped target rows an entry keeps at most: a sprite's, not a stretched background's.
constexpr size_t kLerpedBytes = 256 * 1024;
thread_local FilteredRows g_filteredRows[kFilteredEntries];
thread_local uint64_t g_filteredClock = 0;
thread_local uint64_t g_filteredEpochs = 0;

bool SameInts(const std::vector<int32_t>& kept, const int32_t* now, int n) {
    return std::memcmp(kept.data(), now, sizeof(int32_t) * static_cast<size_t>(n)) == 0;
}

// The entry of the picture and taps holding texture rows [lo, hi]: the one kept, or the
// least recently used one emptied for them; null when the rows are too large to keep. An entry
// of the same picture and taps that holds other rows is emptied for the rows of both where
// they fit, else for these. known: the entry of this picture and these taps, where the caller
// knows it (no two entries hold the same picture and taps, so it is the one the search finds).
FilteredRows* FilteredRowsFor(const Texture& tex, int n, int stride, bool linear, const std::vector<int32_t>& c0,
                              const std::vector<int32_t>& c1, const std::vector<uint16_t>& cw, int lo, int hi,
                              FilteredRows* known) {
    const size_t rowWords = static_cast<size_t>(4) * stride;
    auto fits = [&](int first, int last) {
        return static_cast<size_t>(last - first + 1) * rowWords * sizeof(uint16_t) <= kFilteredEntryBytes;
    };
    if (tex.H() <= 0 || lo > hi || !fits(lo, hi)) return nullptr;
    const uint64_t version = tex.Version();
    FilteredRows* oldest = &g_filteredRows[0];
    FilteredRows* same = nullptr;
    if (known) {
        known->used = ++g_filteredClock;
        if (known->Holds(lo) && known->Holds(hi)) return known;
        same = known;
    } else {
        for (FilteredRows& e : g_filteredRows) {
            if (e.version == version && e.n == n && e.stride == stride && e.linear == linear && SameInts(e.c0, c0.data(), n) &&
                SameInts(e.c1, c1.data(), n) &&
                (!linear || std::memcmp(e.cw.data(), cw.data(), sizeof(uint16_t) * static_cast<size_t>(n)) == 0)) {
                e.used = ++g_filteredClock;
                if (e.Holds(lo) && e.Holds(hi)) return &e;
                same = &e;
                break;
            }
            if (e.used < oldest->used) oldest = &e;
        }
    }
    FilteredRows& e = same ? *same : *oldest;
    if (same && fits(std::min(lo, e.firstRow), std::max(hi, e.lastRow))) lo = std::min(lo, e.firstRow), hi = std::max(hi, e.lastRow);
    e.version = version;
    e.n = n, e.stride = stride, e.linear = linear;
    e.firstRow = lo, e.lastRow = hi;
    e.c0.assign(c0.begin(), c0.begin() + n);
    e.c1.assign(c1.begin(), c1.begin() + n);
    e.cw.assign(cw.begin(), cw.begin() + n);
    e.planes.resize(static_cast<size_t>(hi - lo + 1) * rowWords);
    e.held.assign(static_cast<size_t>(hi - lo + 1), 0);
    if (!same) {
        e.lerpTaps.clear();
        e.lerpLine = nullptr;
        e.epoch = ++g_filteredEpochs;
    }
    e.used = ++g_filteredClock;
    return &e;
}

// A stretched, shrunk or flipped picture of a format the kernels decode. Each texture row the
// draw reads is filtered along x once, and each target row is the lerp of its two filtered
// rows: target rows step through the texture rows in order (either way), so the two rows kept
// are all a row needs and most rows find both there.
void StretchRect(const Pipe& p, const raster::RowWriter& writer, const std::vector<Tap>& cols, const std::vector<Tap>& rows, int x0,
                 int x1, int y0, int y1, float z) {
    const Texture& tex = *p.tex;
    Surface* rt = p.rt;
    const int n = x1 - x0, bpp = rt->Bpp(), tb = tex.Bpp();
    const int stride = (n + raster::kRowBlock - 1) / raster::kRowBlock * raster::kRowBlock;
    // The columns' texel offsets and weights: made from the taps, or those their cached line
    // made for texels of this size before.
    const bool keptOn = g_keptSamplesOn.load(std::memory_order_relaxed);
    const TapLineCache::Line* const colLine =
        keptOn && g_rectColLine && &g_rectColLine->taps == &cols ? g_rectColLine : nullptr;
    const TapLineCache::Line* const rowLine =
        keptOn && g_rectRowLine && &g_rectRowLine->taps == &rows ? g_rectRowLine : nullptr;
    const bool madeBefore = colLine && colLine->offsetBpp == tb;
    std::vector<int32_t>& c0 = colLine ? colLine->offset0 : g_colOff0;
    std::vector<int32_t>& c1 = colLine ? colLine->offset1 : g_colOff1;
    std::vector<uint16_t>& cw = colLine ? colLine->offsetWeight : g_colW;
    bool linear = false;  // some column weighs a second texel
    int reach = 0;
    if (madeBefore) {
        linear = colLine->offsetLinear;
        reach = colLine->offsetReach;
    } else {
        c0.resize(static_cast<size_t>(stride));
        c1.resize(static_cast<size_t>(stride));
        cw.resize(static_cast<size_t>(stride));
        for (int i = 0; i < n; ++i) {
            c0[i] = cols[i].i0 * tb;
            c1[i] = cols[i].i1 * tb;
            cw[i] = static_cast<uint16_t>(cols[i].w);
            linear = linear || cols[i].w != 0;
            reach = std::max({reach, c0[i], c1[i]});
        }
        for (int i = n; i < stride; ++i) c0[i] = c0[n - 1], c1[i] = c1[n - 1], cw[i] = cw[n - 1];
        if (colLine) {
            colLine->offsetBpp = tb;
            colLine->offsetLinear = linear;
            colLine->offsetReach = reach;
            for (TapLineCache::Line::Found& f : colLine->found) f = TapLineCache::Line::Found{};
        }
    }
    // Only the wide kernels read windows, and only in rows of a whole block or more; they are
    // made when a row is first filtered.
    raster::ColumnWindows* windows = nullptr;
    bool windowsMade = false;
    auto filterInto = [&](int row, uint16_t* out) {
        if (!windowsMade) {
            windowsMade = true;
            if (raster::WideVectors() && n >= 2 * raster::ColumnWindows::kPlaces) {
                windows = &g_colWindows;
                windows->Make(c0.data(), c1.data(), stride, tb);
            }
        }
        const int readable = (tex.H() - row) * tex.Pitch();
        raster::FilterRow(tex.Format(), tex.RowAsIs(row), readable, c0.data(), c1.data(), reach, linear ? cw.data() : nullptr, n,
                          out, stride, windows);
    };
    // The texture rows read, where not all of them can be kept: a picture stretched over the
    // screen is found too tall after a few rows.
    const size_t keptRows = kFilteredEntryBytes / (static_cast<size_t>(4) * stride * sizeof(uint16_t));
    int lo = 0, hi = tex.H() - 1;
    if (static_cast<size_t>(tex.H()) > keptRows) {
        lo = tex.H(), hi = -1;
        for (int y = y0; y < y1 && (hi < lo || static_cast<size_t>(hi - lo) < keptRows); ++y) {
            const Tap& ty = rows[y - y0];
            lo = std::min(lo, ty.i0), hi = std::max(hi, ty.i0);
            if (ty.w != 0) lo = std::min(lo, ty.i1), hi = std::max(hi, ty.i1);
        }
    }
    // The entry these columns found for this picture before, while it holds the same.
    FilteredRows* known = nullptr;
    TapLineCache::Line::Found* found = nullptr;
    const uint64_t version = colLine ? tex.Version() : 0;
    if (colLine) {
        for (TapLineCache::Line::Found& f : colLine->found)
            if (f.rows && f.version == version) found = &f;
        if (found && found->rows->epoch == found->epoch && found->rows->version == version) known = found->rows;
    }
    FilteredRows* kept = FilteredRowsFor(tex, n, stride, linear, c0, c1, cw, lo, hi, known);
    if (colLine && kept) {
        if (!found) {
            found = &colLine->found[colLine->nextFound];
            colLine->nextFound = (colLine->nextFound + 1) % TapLineCache::Line::kFound;
        }
        *found = {kept, kept->epoch, version};
    }
    uint16_t* slot[2] = {nullptr, nullptr};
    if (!kept) {
        g_filtered.resize(static_cast<size_t>(8) * stride);
        slot[0] = g_filtered.data(), slot[1] = g_filtered.data() + static_cast<size_t>(4) * stride;
    }
    int held[2] = {-1, -1};
    // The filtered texture row: kept, or filtered now into the slot that does not hold `keep`.
    auto filtered = [&](int row, int keep) -> const uint16_t* {
        if (kept) {
            uint16_t* out = kept->Planes(row);
            if (!kept->Held(row)) {
                filterInto(row, out);
                kept->Held(row) = 1;
            }
            return out;
        }
        for (int s = 0; s < 2; ++s)
            if (held[s] == row) return slot[s];
        const int s = held[0] == keep ? 1 : 0;
        filterInto(row, slot[s]);
        held[s] = row;
        return slot[s];
    };
    const DepthKeepFn depthKeep = p.depth ? DepthKeepFor(p.zFunc) : nullptr;
    const bool fused = !depthKeep && writer.Lerped();
    raster::Chunk chunk;
    const bool keepLerped = keptOn && static_cast<size_t>(y1 - y0) * 4 * stride * sizeof(uint16_t) <= kLerpedBytes;
    if (fused && kept && keepLerped) {
        // The lerp of a row is that of its two filtered rows by its weight, the same values
        // whenever the taps are; each row is then shaded and blended as it is.
        const size_t rowWords = static_cast<size_t>(4) * stride, count = static_cast<size_t>(y1 - y0);
        // Rows of the line the lerped rows were made from, unchanged since, are its taps.
        const bool sameLine = rowLine && kept->lerpLine == rowLine && kept->lerpGeneration == rowLine->generation &&
                              kept->lerpTaps.size() == count;
        const bool same = sameLine ||
                          (kept->lerpTaps.size() == count &&
                           std::equal(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(count), kept->lerpTaps.begin(),
                                      [](const Tap& a, const Tap& b) { return a.i0 == b.i0 && a.i1 == b.i1 && a.w == b.w; }));
        kept->lerpLine = rowLine;
        kept->lerpGeneration = rowLine ? rowLine->generation : 0;
        if (!same) {
            kept->lerpTaps.assign(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(count));
            kept->lerped.resize(count * rowWords);
            for (size_t y = 0; y < count; ++y) {
                const Tap& ty = rows[y];
                const bool two = ty.w != 0;
                const uint16_t* top = filtered(ty.i0, two ? ty.i1 : -1);
                const uint16_t* bottom = two ? filtered(ty.i1, ty.i0) : nullptr;
                uint16_t* out = kept->lerped.data() + y * rowWords;
                for (int i = 0; i < stride; i += raster::kChunk) {
                    const int m = std::min(raster::kChunk, stride - i);
                    raster::LerpRows(top + i, bottom ? bottom + i : nullptr, stride, ty.w, m, chunk);
                    const size_t bytes = static_cast<size_t>(m) * sizeof(uint16_t);
                    std::memcpy(out + i, chunk.a, bytes), std::memcpy(out + stride + i, chunk.r, bytes);
                    std::memcpy(out + 2 * stride + i, chunk.g, bytes), std::memcpy(out + 3 * stride + i, chunk.b, bytes);
                }
            }
        }
        writer.WriteLerpedRows(kept->lerped.data(), rowWords, stride, static_cast<int>(count), n,
                               rt->RowAsIs(y0) + static_cast<size_t>(x0) * bpp, rt->Pitch(), rt->W() - x0);
        return;
    }
    alignas(16) uint16_t keep[raster::kChunk] = {};
    for (int y = y0; y < y1; ++y) {
        const Tap& ty = rows[y - y0];
        const bool two = ty.w != 0;
        const uint16_t* top = filtered(ty.i0, two ? ty.i1 : -1);
        const uint16_t* bottom = two ? filtered(ty.i1, ty.i0) : nullptr;
        uint8_t* drow = rt->RowAsIs(y) + static_cast<size_t>(x0) * bpp;
        if (fused) {
            writer.WriteLerped(top, bottom, stride, ty.w, n, drow);
            continue;
        }
        float* zrow = p.depth ? p.depth + static_cast<size_t>(y) * rt->W() + x0 : nullptr;
        for (int i = 0; i < n; i += raster::kChunk) {
            const int m = std::min(raster::kChunk, n - i);
            raster::LerpRows(top + i, bottom ? bottom + i : nullptr, stride, ty.w, m, chunk);
            if (depthKeep) {
                writer.ShadeOnly(chunk, m);
                if (depthKeep(chunk.a, p.alphaTest, p.ref, zrow + i, z, p.zWrite, m, keep))
                    writer.Blend(chunk, m, drow + static_cast<size_t>(i) * bpp, keep);
            } else {
                writer.Write(chunk, m, drow + static_cast<size_t>(i) * bpp);
            }
        }
    }
}

}  // namespace

float* Device::Depth() {
    if (m_depthClearPending) {
        // Rows no draw reached since the last fill hold its depth already.
        const bool same = m_depthClear == m_depthFilled;
        const size_t w = static_cast<size_t>(m_w);
        const size_t lo = same ? static_cast<size_t>(m_depthDirtyLo) * w : 0;
        const size_t hi = same ? static_cast<size_t>(m_depthDirtyHi) * w : m_depth.size();
        std::fill(m_depth.begin() + static_cast<std::ptrdiff_t>(lo), m_depth.begin() + static_cast<std::ptrdiff_t>(hi),
                  m_depthClear);
        m_depthFilled = m_depthClear;
        m_depthDirtyLo = m_depthDirtyHi = 0;
        m_depthClearPending = false;
    }
    return m_depth.data();
}

// The rows a fan of these vertices may write, with a row of margin each side, join the rows
// the next clear writes.
void Device::MarkDepthRows(const Vtx* v, int count) {
    float y0 = v[0].y, y1 = v[0].y;
    for (int i = 1; i < count; ++i) {
        y0 = std::min(y0, v[i].y);
        y1 = std::max(y1, v[i].y);
    }
    const int lo = std::isfinite(y0) ? static_cast<int>(std::clamp(std::floor(y0) - 1.0f, 0.0f, float(m_h))) : 0;
    const int hi = std::isfinite(y1) ? static_cast<int>(std::clamp(std::ceil(y1) + 2.0f, 0.0f, float(m_h))) : m_h;
    MarkDepthRowRange(lo, hi);
}

void Device::MarkDepthRowRange(int lo, int hi) {
    if (lo >= hi) return;
    if (m_depthDirtyLo >= m_depthDirtyHi) {
        m_depthDirtyLo = lo;
        m_depthDirtyHi = hi;
    } else {
        m_depthDirtyLo = std::min(m_depthDirtyLo, lo);
        m_depthDirtyHi = std::max(m_depthDirtyHi, hi);
    }
}

Pipe Device::MakePipe(Surface* rt) {
    return Pipe{m_st.tex,
                m_st.factor,
                m_st.factor == 0xFFFFFFFFu && !m_st.colorAdd,
                m_st.colorAdd,
                m_st.alphaTest,
                m_st.blend,
                m_st.alphaRef,
                m_st.src,
                m_st.dst,
                rt,
                (m_st.zEnable && rt == m_back.get()) ? m_depth.data() : nullptr,
                m_st.zWrite,
                m_st.zFunc,
                m_st.filter,
                m_generalPath};
}

bool Device::TryRect(const Pipe& p, const Vtx* v, int by0, int by1) {
    if (!AxisRect(v)) return false;
    const float xa = v[0].x, xb = v[1].x, ya = v[0].y, yb = v[3].y;
    if (xa == xb || ya == yb) return true;  // nothing covered
    const float ua = v[0].u, ub = v[1].u, va = v[0].v, vb = v[3].v;
    Surface* rt = p.rt;
    const int W = rt->W();
    int x0, x1, y0, y1;
    if (!RectCover(*rt, v, by0, by1, x0, x1, y0, y1)) return true;

    const float z = v[0].z;
    uint32_t texel;
    if (!p.general && UniformTexel(p.tex, texel) && RectUniform(p, x0, x1, y0, y1, texel, z)) return true;

    const Texture* tex = p.tex;
    const Filter filt = p.filter;
    const int tw = tex ? tex->W() : 1, th = tex ? tex->H() : 1;
    bool oneTap = true;
    bool colsInOrder = false;  // known on the fast path only
    if (p.general) {
        std::vector<Tap>& cols = g_cols;
        std::vector<Tap>& rows = g_rows;
        cols.resize(static_cast<size_t>(x1 - x0));
        rows.resize(static_cast<size_t>(y1 - y0));
        for (int x = x0; x < x1; ++x) {
            const float u = ua + (static_cast<float>(x) - xa) * (ub - ua) / (xb - xa);
            cols[x - x0] = MakeTap(u, tw, filt);
        }
        for (int y = y0; y < y1; ++y) {
            const float vv = va + (static_cast<float>(y) - ya) * (vb - va) / (yb - ya);
            rows[y - y0] = MakeTap(vv, th, filt);
        }
        for (const Tap& t : cols) oneTap = oneTap && t.w == 0;
        for (const Tap& t : rows) oneTap = oneTap && t.w == 0;
        g_rectCols = &cols;
        g_rectRows = &rows;
        g_rectColLine = g_rectRowLine = nullptr;
        g_rectRowsInOrder = false;
    } else {
        const TapLineCache::Line& c = g_colLines.Get(ua, ub, xa, xb - xa, x0, x1 - x0, tw, filt);
        const TapLineCache::Line& r = g_rowLines.Get(va, vb, ya, yb - ya, y0, y1 - y0, th, filt);
        oneTap = c.oneTap && r.oneTap;
        colsInOrder = c.inOrder;
        g_rectCols = &c.taps;
        g_rectRows = &r.taps;
        g_rectColLine = &c;
        g_rectRowLine = &r;
        g_rectRowsInOrder = r.inOrder;
    }
    const std::vector<Tap>& cols = *g_rectCols;
    const std::vector<Tap>& rows = *g_rectRows;

    const int bpp = rt->Bpp();

    if (!p.general && RectFast(p, x0, x1, y0, y1, oneTap && colsInOrder, oneTap, z)) return true;

    for (int y = y0; y < y1; ++y) {
        uint8_t* drow = rt->RowAsIs(y);
        float* zrow = p.depth ? p.depth + static_cast<size_t>(y) * W : nullptr;
        const Tap& ty = rows[y - y0];
        for (int x = x0; x < x1; ++x) {
            const uint32_t t = Sample(tex, cols[x - x0], ty);
            ShadeWrite(p, t, drow + static_cast<size_t>(x) * bpp, zrow ? zrow + x : nullptr, z);
        }
    }
    return true;
}

namespace {

// Whether blending one shaded colour gives every RGB565 value back, for the last few states
// asked: a name plate and its traceless second drawing alternate, a plate after a plate.
class TracelessMemo {
public:
    template <class Test>
    bool Get(const raster::Shade& s, uint32_t shaded, Test&& test) {
        const Key k{shaded, s.alphaTest, s.blend, s.ref, static_cast<uint8_t>(s.src), static_cast<uint8_t>(s.dst)};
        for (const Entry& e : m_entries)
            if (e.used && std::memcmp(&e.key, &k, sizeof k) == 0) return e.traceless;
        Entry& e = m_entries[m_next++ % kEntries];
        e = Entry{k, test(), true};
        return e.traceless;
    }

private:
    struct Key {
        uint32_t shaded;
        bool alphaTest, blend;
        uint8_t ref, src, dst;
    };
    struct Entry {
        Key key{};
        bool traceless = false, used = false;
    };
    static constexpr int kEntries = 4;
    Entry m_entries[kEntries];
    unsigned m_next = 0;
};
thread_local TracelessMemo g_traceless;

// Quads of at most this many pixels have their rows fetched before they are drawn.
constexpr int kFetchedQuadPixels = 4096;

}  // namespace

namespace {

// Every pixel of a one-texel fill shades to one colour: one block of the widest kernels is
// shaded, and the chunk is filled with it only where rows go through the chunks.
constexpr int kUniformShaded = 16;

// The writer of a fill of one texel, and that texel shaded in the chunk's first
// kUniformShaded pixels (when the writer is usable).
raster::RowWriter ShadeUniformFill(const Pipe& p, uint32_t texel, raster::Chunk& chunk) {
    const raster::RowWriter writer = raster::RowWriter::Of(ShadeOf(p), p.rt->Format());
    if (!writer.Usable()) return writer;
    uint32_t argb[kUniformShaded];
    std::fill(argb, argb + kUniformShaded, texel);
    chunk.FromArgb(argb, kUniformShaded);
    writer.ShadeOnly(chunk, kUniformShaded);
    return writer;
}

}  // namespace

bool Device::RectUniform(const Pipe& p, int x0, int x1, int y0, int y1, uint32_t texel, float z) {
    Surface* rt = p.rt;
    // A small quad's rows lie each in lines of their own (a name plate's in the target and in
    // the depth): they are all asked for at once, while the colour is worked out.
    if ((y1 - y0) * (x1 - x0) <= kFetchedQuadPixels) {
        const size_t bytes = static_cast<size_t>(x1 - x0) * rt->Bpp();
        for (int y = y0; y < y1; ++y) {
            const uint8_t* row = rt->RowAsIs(y) + static_cast<size_t>(x0) * rt->Bpp();
            for (size_t b = 0; b < bytes; b += 64) __builtin_prefetch(row + b, 1);
            __builtin_prefetch(row + bytes - 1, 1);
            if (p.depth) {
                const float* zrow = p.depth + static_cast<size_t>(y) * rt->W() + x0;
                for (int i = 0; i < x1 - x0; i += 16) __builtin_prefetch(zrow + i, 1);
                __builtin_prefetch(zrow + (x1 - x0) - 1, 1);
            }
        }
    }
    const raster::Shade shade = ShadeOf(p);
    raster::Chunk chunk;
    const raster::RowWriter writer = ShadeUniformFill(p, texel, chunk);
    if (!writer.Usable()) return false;
    constexpr int kShaded = kUniformShaded;
    bool filled = false;
    auto fill = [&] {
        if (filled) return;
        std::fill(chunk.a + kShaded, chunk.a + raster::kChunk, chunk.a[0]);
        std::fill(chunk.r + kShaded, chunk.r + raster::kChunk, chunk.r[0]);
        std::fill(chunk.g + kShaded, chunk.g + raster::kChunk, chunk.g[0]);
        std::fill(chunk.b + kShaded, chunk.b + raster::kChunk, chunk.b[0]);
        filled = true;
    };
    DepthKeepFn depthKeep = p.depth ? DepthKeepFor(p.zFunc) : nullptr;
    alignas(16) uint16_t keep[raster::kChunk] = {};
    const int n = x1 - x0, bpp = rt->Bpp();
    // A depth test that always passes, with one alpha for every pixel: all of them pass the
    // two tests or none does, and the depth rows only take z.
    const bool always = depthKeep && p.zFunc == ZFunc::Always;
    if (always) {
        if (p.alphaTest && chunk.a[0] == p.ref) return true;
        depthKeep = nullptr;
    }
    const uint32_t shaded = static_cast<uint32_t>(chunk.a[0]) << 24 | static_cast<uint32_t>(chunk.r[0]) << 16 |
                            static_cast<uint32_t>(chunk.g[0]) << 8 | chunk.b[0];
    // A colour whose blend gives every RGB565 value back (a name plate drawn again at another
    // depth in an alpha that leaves no trace) changes only the depth rows. The channels blend
    // each on its own, so a row holding every value of each channel shows whether it does.
    bool traceless = false;
    if (always && p.zWrite && rt->Format() == Fmt::R5G6B5)
        traceless = g_traceless.Get(shade, shaded, [&] {
            fill();
            uint16_t all[raster::kChunk], blended[raster::kChunk];
            for (int i = 0; i < raster::kChunk; ++i) all[i] = static_cast<uint16_t>((i & 31) << 11 | i << 5 | (i & 31));
            std::memcpy(blended, all, sizeof all);
            writer.Blend(chunk, raster::kChunk, reinterpret_cast<uint8_t*>(blended), nullptr);
            return std::memcmp(blended, all, sizeof all) == 0;
        });
    // Without a depth test every pixel takes the one shaded colour (or none does).
    const bool uniform = !depthKeep && writer.Uniform();
    const bool refused = p.alphaTest && chunk.a[0] == p.ref;
    if (!traceless && !uniform) fill();
    // Through a test that always passes the depth rows take z whatever the colour does, so
    // they are written first and the colour goes on as without depth.
    if (always && p.zWrite)
        for (int y = y0; y < y1; ++y) {
            float* zrow = p.depth + static_cast<size_t>(y) * rt->W() + x0;
            std::fill(zrow, zrow + n, z);
        }
    if (traceless) return true;
    // The one colour goes over all rows in one call.
    if (uniform) {
        if (!refused) writer.WriteUniformRows(rt->RowAsIs(y0) + static_cast<size_t>(x0) * bpp, y1 - y0, n, rt->Pitch(), shaded);
        return true;
    }
    for (int y = y0; y < y1; ++y) {
        uint8_t* drow = rt->RowAsIs(y) + static_cast<size_t>(x0) * bpp;
        float* zrow = p.depth ? p.depth + static_cast<size_t>(y) * rt->W() + x0 : nullptr;
        for (int i = 0; i < n; i += raster::kChunk) {
            const int m = std::min(raster::kChunk, n - i);
            if (!depthKeep)
                writer.Blend(chunk, m, drow + static_cast<size_t>(i) * bpp, nullptr);
            else if (depthKeep(chunk.a, p.alphaTest, p.ref, zrow + i, z, p.zWrite, m, keep))
                writer.Blend(chunk, m, drow + static_cast<size_t>(i) * bpp, keep);
        }
    }
    return true;
}

bool Device::RunWithHeldDepth(const Pipe& p, const Vtx* v, int count) {
    HeldDepth& held = m_heldDepth;
    // Draws kept for later, and those of some rows only, read and write m_depth itself.
    if (m_deferred || m_onlyRows) {
        WriteHeldDepth();
        return false;
    }
    Surface& rt = *p.rt;
    const bool rect = count == 4 && AxisRect(v);
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    const bool covers = rect && v[0].x != v[1].x && v[0].y != v[3].y && RectCover(rt, v, 0, rt.H(), x0, x1, y0, y1);
    const auto run = [&](const Pipe& q, int by0, int by1) {
        if (by0 >= by1) return;
        q.rt->Settle();
        if (q.tex) q.tex->Settle();
        Rasterise(q, v, count, by0, by1);
    };
    Pipe colourOnly = p;
    colourOnly.depth = nullptr;
    // A fill of one texel through a test that always passes, with depth writes: its depth is
    // z over the rectangle it covers, or nothing where the alpha test refuses its one alpha,
    // and its colour that of the fill without depth (RectUniform).
    uint32_t texel;
    if (rect && !p.general && p.zFunc == ZFunc::Always && p.zWrite && UniformTexel(p.tex, texel)) {
        raster::Chunk chunk;
        if (!ShadeUniformFill(p, texel, chunk).Usable()) {
            WriteHeldDepth();
            return false;
        }
        if (covers && !(p.alphaTest && chunk.a[0] == p.ref)) {
            // A held rectangle this one covers whole is written over: it is left.
            if (held.on && !(x0 <= held.x0 && held.x1 <= x1 && y0 <= held.y0 && held.y1 <= y1)) WriteHeldDepth();
            held = HeldDepth{x0, x1, y0, y1, v[0].z, true};
        }
        run(colourOnly, 0, rt.H());
        return true;
    }
    if (!held.on) return false;
    // A fan whose rows or columns miss the held rectangle reads and writes the depth as it is.
    float xl = v[0].x, xr = xl, yt = v[0].y, yb = yt;
    for (int i = 1; i < count; ++i) {
        xl = std::min(xl, v[i].x), xr = std::max(xr, v[i].x);
        yt = std::min(yt, v[i].y), yb = std::max(yb, v[i].y);
    }
    if (xr + 1.0f < static_cast<float>(held.x0) || xl - 1.0f > static_cast<float>(held.x1) ||
        yb + 1.0f < static_cast<float>(held.y0) || yt - 1.0f > static_cast<float>(held.y1))
        return false;
    // A rectangle whose columns lie within the held ones: in the held rows every pixel's test
    // reads the held z, so all pass or none does, and a pass writes nothing new where its z is
    // the held one (or without writes). Those rows go without depth; the others as they are.
    if (covers && held.x0 <= x0 && x1 <= held.x1) {
        const float z = v[0].z;
        const bool pass = DepthPass(p.zFunc, z, held.z);
        if (!pass || !p.zWrite || p.zFunc == ZFunc::Equal || z == held.z) {
            const int a = std::clamp(held.y0, y0, y1), b = std::clamp(held.y1, a, y1);
            run(p, y0, a);
            if (pass) run(colourOnly, a, b);
            run(p, b, y1);
            if (p.zWrite && p.zFunc != ZFunc::Equal && p.zFunc != ZFunc::Never) MarkDepthRows(v, count);
            return true;
        }
    }
    WriteHeldDepth();
    return false;
}

void Device::WriteHeldDepth() {
    HeldDepth& held = m_heldDepth;
    if (!held.on) return;
    held.on = false;
    // Rows no draw reached since the last fill hold its depth already.
    const bool clean = !m_depthClearPending && (m_depthDirtyLo >= m_depthDirtyHi || held.y1 <= m_depthDirtyLo ||
                                                held.y0 >= m_depthDirtyHi);
    if (clean && held.z == m_depthFilled) return;
    float* depth = Depth();
    for (int y = held.y0; y < held.y1; ++y) {
        float* row = depth + static_cast<size_t>(y) * static_cast<size_t>(m_w) + held.x0;
        std::fill(row, row + (held.x1 - held.x0), held.z);
    }
    MarkDepthRowRange(held.y0, held.y1);
}

namespace {

// The texels of each row a rectangle draws one texel a pixel.
thread_local std::vector<const uint8_t*> g_directTexels;

// A rectangle whose columns take one texel a pixel in order from texel column c0: the rows'
// texels, then every row in one call. Out of line, so that the picture loops beside its call
// keep their registers.
// rowsInOrder: the rows take texel rows one after another, whose places are then a pitch apart
// without reading each row's tap (a sprite drawn 1:1, most of a frame's draws).
__attribute__((noinline)) void DirectRect(const raster::RowWriter& writer, const Texture& tex, int c0, const std::vector<Tap>& rows,
                                          bool rowsInOrder, Surface& rt, int x0, int x1, int y0, int y1) {
    std::vector<const uint8_t*>& src = g_directTexels;
    const int n = y1 - y0;
    src.resize(static_cast<size_t>(n));
    const size_t first = static_cast<size_t>(c0) * tex.Bpp();
    int lowest = 0;
    if (rowsInOrder) {
        const uint8_t* top = tex.RowAsIs(rows[0].i0) + first;
        const size_t pitch = static_cast<size_t>(tex.Pitch());
        for (int k = 0; k < n; ++k) src[static_cast<size_t>(k)] = top + static_cast<size_t>(k) * pitch;
        lowest = std::max(0, rows[0].i0 + n - 1);
    } else {
        for (int y = y0; y < y1; ++y) {
            const int ty = rows[y - y0].i0;
            src[static_cast<size_t>(y - y0)] = tex.RowAsIs(ty) + first;
            lowest = std::max(lowest, ty);
        }
    }
    // Texels past a row's end are the next row's; only the last row ends the picture. Target
    // pixels past the rectangle are read and written back only up to their row's end.
    const int texRoom = static_cast<int>(((static_cast<size_t>(tex.H() - lowest) * tex.Pitch()) - first) / tex.Bpp());
    const int room = std::min(texRoom, rt.W() - x0);
    writer.WriteDirectRows(src.data(), y1 - y0, x1 - x0, rt.RowAsIs(y0) + static_cast<size_t>(x0) * rt.Bpp(), rt.Pitch(), room);
}

}  // namespace

bool Device::RectFast(const Pipe& p, int x0, int x1, int y0, int y1, bool inOrder, bool oneTap, float z) {
    Surface* rt = p.rt;
    const raster::RowWriter writer = raster::RowWriter::Of(ShadeOf(p), rt->Format(), p.tex ? p.tex->Format() : Fmt::Unknown);
    if (!writer.Usable()) return false;
    const std::vector<Tap>& cols = *g_rectCols;
    const std::vector<Tap>& rows = *g_rectRows;
    const Texture* tex = p.tex;
    const int n = x1 - x0, bpp = rt->Bpp();

    // With depth every pixel is tested before it is written, so the rows go through the chunks.
    const DepthKeepFn depthKeep = p.depth ? DepthKeepFor(p.zFunc) : nullptr;

    // Opaque RGB565 texels in order into an RGB565 target come out as they are.
    const bool keepsOpaque = !p.blend || (p.src == BlendFactor::SrcAlpha && p.dst == BlendFactor::InvSrcAlpha);
    if (!depthKeep && inOrder && tex && tex->Format() == Fmt::R5G6B5 && rt->Format() == Fmt::R5G6B5 && p.white && keepsOpaque &&
        !(p.alphaTest && p.ref == 255)) {
        for (int y = y0; y < y1; ++y)
            std::memcpy(rt->RowAsIs(y) + static_cast<size_t>(x0) * 2, tex->RowAsIs(rows[y - y0].i0) + static_cast<size_t>(cols[0].i0) * 2,
                        static_cast<size_t>(n) * 2);
        return true;
    }

    // A large 32-bit picture drawn 1:1 again (a background): its opaque runs are copied from
    // the picture's conversion, its clear blocks leave the target as it is (as the blend does
    // for alpha 0 into RGB565), and only the blocks between are blended.
    if (!depthKeep && inOrder && tex && p.white && writer.Direct() && p.blend && p.src == BlendFactor::SrcAlpha &&
        p.dst == BlendFactor::InvSrcAlpha && !(p.alphaTest && p.ref == 255))
        if (ConvertedPicture* pic = ConvertedPicture::For(*tex)) {
            const int c0 = cols[0].i0, c1 = c0 + n;
            for (int y = y0; y < y1; ++y) {
                const int ty = rows[y - y0].i0;
                const std::vector<ConvertedPicture::Run>* runs = nullptr;
                const uint16_t* conv = pic->Row(ty, runs);
                const uint8_t* texels = tex->RowAsIs(ty);
                uint8_t* drow = rt->RowAsIs(y) + static_cast<size_t>(x0) * 2;
                for (const ConvertedPicture::Run& r : *runs) {
                    const int b = std::max(r.begin, c0), e = std::min(r.end, c1);
                    if (b >= e) continue;
                    uint8_t* at = drow + static_cast<size_t>(b - c0) * 2;
                    if (r.cls == ConvertedPicture::kOpaque)
                        std::memcpy(at, conv + b, static_cast<size_t>(e - b) * 2);
                    else if (r.cls == ConvertedPicture::kMixed)
                        writer.WriteDirect(texels + static_cast<size_t>(b) * 4, e - b, at);
                }
            }
            return true;
        }

    if (!depthKeep && inOrder && tex && writer.Direct()) {
        DirectRect(writer, *tex, cols[0].i0, rows, g_rectRowsInOrder, *rt, x0, x1, y0, y1);
        return true;
    }

    const bool decode = oneTap && tex && raster::CanDecode(tex->Format());
    // Stretched and shrunk pictures filter each texture row once. A texture drawn into itself
    // stays on the loop below, which reads its texels a chunk at a time as it always has.
    if (tex && raster::CanDecode(tex->Format()) && !(decode && inOrder) && static_cast<const Surface*>(tex) != rt) {
        StretchRect(p, writer, cols, rows, x0, x1, y0, y1, z);
        return true;
    }
    const int tb = tex ? tex->Bpp() : 0;
    const Texels texels(tex);
    raster::Chunk chunk;
    uint32_t argb[raster::kChunk];
    alignas(16) uint16_t keep[raster::kChunk] = {};
    // Where the depth test writes nothing new (EQUAL, or no depth writes), which pixels pass it
    // does not hang on the texels: a row whose depths all pass is drawn as without depth (a
    // name's text over its plate), one where none pass is left, and only mixed rows go through
    // the chunks.
    const DepthRunFn depthRun =
        depthKeep && decode && inOrder && writer.Direct() && (p.zFunc == ZFunc::Equal || !p.zWrite) && static_cast<const Surface*>(tex) != rt
            ? DepthRunFor(p.zFunc)
            : nullptr;
    // Rows that pass whole, one after another, are drawn together by the direct rows.
    std::vector<const uint8_t*>& passed = g_directTexels;
    passed.clear();
    int passedFrom = y0, lowest = 0;
    const size_t first = depthRun ? static_cast<size_t>(cols[0].i0) * tb : 0;
    auto drawPassed = [&] {
        if (passed.empty()) return;
        // As DirectRect: texels past a row's end are the next row's, the target's up to its row's end.
        const int texRoom = static_cast<int>(((static_cast<size_t>(tex->H() - lowest) * tex->Pitch()) - first) / tb);
        writer.WriteDirectRows(passed.data(), static_cast<int>(passed.size()), n,
                               rt->RowAsIs(passedFrom) + static_cast<size_t>(x0) * bpp, rt->Pitch(), std::min(texRoom, rt->W() - x0));
        passed.clear();
        lowest = 0;
    };
    for (int y = y0; y < y1; ++y) {
        uint8_t* drow = rt->RowAsIs(y) + static_cast<size_t>(x0) * bpp;
        float* zrow = p.depth ? p.depth + static_cast<size_t>(y) * rt->W() + x0 : nullptr;
        const Tap& ty = rows[y - y0];
        if (depthRun) {
            const int run = depthRun(zrow, z, n);
            if (run == 1) {
                if (passed.empty()) passedFrom = y;
                passed.push_back(tex->RowAsIs(ty.i0) + first);
                lowest = std::max(lowest, ty.i0);
                continue;
            }
            drawPassed();
            if (run == 0) continue;
        }
        for (int i = 0; i < n; i += raster::kChunk) {
            const int m = std::min(raster::kChunk, n - i);
            if (decode && inOrder) {
                raster::Decode(tex->Format(), tex->RowAsIs(ty.i0) + static_cast<size_t>(cols[0].i0 + i) * tb, m, chunk);
            } else {
                for (int k = 0; k < m; ++k) argb[k] = texels.Sample(cols[i + k], ty);
                chunk.FromArgb(argb, m);
            }
            if (depthKeep) {
                writer.ShadeOnly(chunk, m);
                if (depthKeep(chunk.a, p.alphaTest, p.ref, zrow + i, z, p.zWrite, m, keep))
                    writer.Blend(chunk, m, drow + static_cast<size_t>(i) * bpp, keep);
            } else {
                writer.Write(chunk, m, drow + static_cast<size_t>(i) * bpp);
            }
        }
    }
    drawPassed();
    return true;
}

void Device::Triangle(const Pipe& p, const Vtx& a, const Vtx& b0, const Vtx& c0, int by0, int by1) {
    const Vtx* b = &b0;
    const Vtx* c = &c0;
    float area = (b->x - a.x) * (c->y - a.y) - (b->y - a.y) * (c->x - a.x);
    if (area == 0.0f || !std::isfinite(area)) return;
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    Surface* rt = p.rt;
    const int W = rt->W(), H = rt->H();
    const float minx = std::min({a.x, b->x, c->x}), maxx = std::max({a.x, b->x, c->x});
    const float miny = std::min({a.y, b->y, c->y}), maxy = std::max({a.y, b->y, c->y});
    const int x0 = std::max(0, static_cast<int>(std::ceil(std::max(minx, -1.0f))));
    const int x1 = std::min(W - 1, static_cast<int>(std::floor(std::min(maxx, static_cast<float>(W)))));
    const int y0 = std::max(by0, static_cast<int>(std::ceil(std::max(miny, -1.0f))));
    const int y1 = std::min(by1 - 1, static_cast<int>(std::floor(std::min(maxy, static_cast<float>(H)))));
    if (x0 > x1 || y0 > y1) return;

    auto mk = [](const Vtx& p, const Vtx& q) {
        const float dx = q.x - p.x, dy = q.y - p.y;
        return Edge{p.x, p.y, dx, dy, (dy == 0 && dx > 0) || dy < 0, dy != 0 ? dx / dy : 0.0f};
    };
    const Edge eab = mk(a, *b), ebc = mk(*b, *c), eca = mk(*c, a);

    const int tw = p.tex ? p.tex->W() : 1, th = p.tex ? p.tex->H() : 1;
    const int bpp = rt->Bpp();
    if (!p.general && !p.depth) {
        const raster::RowWriter writer = raster::RowWriter::Of(ShadeOf(p), rt->Format());
        if (writer.Usable()) {
            // Spans: each row's covered run is found once, then shaded in chunks.
            const Texels texels(p.tex);
            const Filter filt = p.filter;
            // 16-bit texels are filtered eight at a time straight into the chunk planes.
            const bool planes = p.tex && p.tex->Bpp() == 2 && raster::CanSample16(p.tex->Format());
            const int32_t tpitch = p.tex ? p.tex->Pitch() : 0;
            const int texelBytes = p.tex ? p.tex->Pitch() * p.tex->H() : 0;
            raster::Chunk chunk;
            raster::Taps16 taps;
            uint32_t argb[raster::kChunk];
            Tap tus[raster::kChunk], tvs[raster::kChunk];
            const SpanTri tri{ebc, eca, eab, area, a.u, b->u, c->u, a.v, b->v, c->v, tw, th, filt, tpitch};
            const SpanTapsFn spanTaps = PickSpanTaps();
            const int spanLanes = SpanTapsLanes(spanTaps);
            // The runs of short rows (a particle's are a few pixels each) fill one chunk together,
            // so that the taps and the sampling work on whole blocks; each run is blended into its
            // row. Every pixel's taps and sample are its own, whatever else shares the chunk.
            struct Run {
                int first, n, x, y;  // for the kept picture
            };
            TurnedPicture* const record = g_turnedRecord;
            const bool recordOnly = record && g_turnedRecordOnly;
            Run runs[raster::kChunk];
            raster::BlendRun blends[raster::kChunk];  // the runs as the blend takes them
            // Room for the last group of sixteen.
            alignas(64) float xs[raster::kChunk + 16], ys[raster::kChunk + 16];
            int filled = 0, count = 0, blended = 0;
            auto flush = [&] {
                // The spare lanes of the taps' last group repeat the last pixel: inside the
                // triangle, so that their taps stay on the texture as the pixels' own do (places
                // past a small triangle's end lay many texels beyond it, which sent the whole
                // group to the slower taps). Their texels are dropped.
                for (int k = filled; k & (spanLanes - 1); ++k) xs[k] = xs[filled - 1], ys[k] = ys[filled - 1];
                spanTaps(tri, xs, ys, filled, planes, taps, tus, tvs);
                if (planes) {
                    raster::Sample16(p.tex->Format(), p.tex->RowAsIs(0), texelBytes, taps, filled, chunk);
                } else {
                    for (int k = 0; k < filled; ++k) argb[k] = texels.Sample(tus[k], tvs[k]);
                    chunk.FromArgb(argb, filled);
                }
                if (record) RecordTurned(*record, chunk, runs, count);
                if (!recordOnly) {
                    writer.ShadeOnly(chunk, filled);
                    writer.BlendRuns(chunk, blends, blended);
                }
                filled = count = blended = 0;
            };
            const int rows0 = g_turnedRows0, rows1 = g_turnedRows1;
            // The rows' runs sixteen rows at a time where the processor allows it.
            const bool atOnce = ClipsRowsAtOnce(spanTaps);
            int los[16], his[16];
            for (int y = y0; y <= y1; ++y) {
                const float py = static_cast<float>(y);
                int lo = x0, hi = x1;
                if (atOnce) {
                    const int i = (y - y0) & 15;
                    if (i == 0) ClipRows(ebc, eca, eab, y, std::min(16, y1 - y + 1), x0, x1, los, his);
                    lo = los[i], hi = his[i];
                } else {
                    ClipSpan(ebc, py, lo, hi);
                    ClipSpan(eca, py, lo, hi);
                    ClipSpan(eab, py, lo, hi);
                }
                uint8_t* drow = rt->RowAsIs(y);
                for (int x = lo; x <= hi;) {
                    const int m = std::min(raster::kChunk - filled, hi - x + 1);
                    if (y >= rows0 && y < rows1) blends[blended++] = {drow + static_cast<size_t>(x) * bpp, filled, m, W - x};
                    runs[count++] = {filled, m, x, y};
                    // Eight at a time, as the taps read them: x + k is exact in a float here.
                    // Vectors of four, which stay in registers: an eight-wide splat was built
                    // on the stack from single stores and read back whole, stalling.
                    typedef float F4 __attribute__((vector_size(16)));
                    const F4 low{0, 1, 2, 3}, high{4, 5, 6, 7}, row = F4{} + py;
                    for (int k = 0; k < m; k += 8) {
                        const F4 at = F4{} + static_cast<float>(x + k), at0 = at + low, at1 = at + high;
                        std::memcpy(xs + filled + k, &at0, sizeof at0);
                        std::memcpy(xs + filled + k + 4, &at1, sizeof at1);
                        std::memcpy(ys + filled + k, &row, sizeof row);
                        std::memcpy(ys + filled + k + 4, &row, sizeof row);
                    }
                    filled += m;
                    x += m;
                    if (filled == raster::kChunk) flush();
                }
            }
            if (filled) flush();
            return;
        }
    }
    if (g_turnedRecord) g_turnedRecord->complete = false;
    for (int y = std::max(y0, g_turnedRows0); y <= std::min(y1, g_turnedRows1 - 1); ++y) {
        const float py = static_cast<float>(y);
        uint8_t* drow = rt->RowAsIs(y);
        for (int x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x);
            const float wa = ebc.At(px, py), wb = eca.At(px, py), wc = eab.At(px, py);
            if (!ebc.In(wa) || !eca.In(wb) || !eab.In(wc)) continue;
            const float la = wa / area, lb = wb / area, lc = wc / area;
            const float u = la * a.u + lb * b->u + lc * c->u;
            const float v = la * a.v + lb * b->v + lc * c->v;
            const float z = la * a.z + lb * b->z + lc * c->z;
            const uint32_t t = Sample(p.tex, MakeTap(u, tw, p.filter), MakeTap(v, th, p.filter));
            float* dz = p.depth ? p.depth + static_cast<size_t>(y) * W + x : nullptr;
            ShadeWrite(p, t, drow + static_cast<size_t>(x) * bpp, dz, z);
        }
    }
}

}  // namespace plat::gfx
