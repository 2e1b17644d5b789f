#pragma once
// The sprite vertex program the device runs on the shader constants the caller sets, one vertex
// at a time and four at once. Each lane of the four makes the same single operations in the
// same order as the one, so every result is the same bit for bit. V: any vertex with float
// members x, y, z, u and v.
#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace plat::gfx {

// The sprite program: scale the unit corner, rotate and shift (c4, c5), move to the centre
// (c0.xy), project (c8-c11); texture coordinate c1.xy + corner x c1.zw. One vertex at a time.
template <class V>
void SpriteProgramOne(const float (&c)[16][4], float vw, float vh, const float* xyz, V& out) {
    const float vx = xyz[0], vy = xyz[1], vz = xyz[2];
    const float r0[4] = {vx * c[0][2], vy * c[0][3], c[2][2], c[2][3]};
    float r1[4];
    r1[0] = r0[0] * c[4][0] + r0[1] * c[4][1] + r0[2] * c[4][2] + r0[3] * c[4][3];
    r1[1] = r0[0] * c[5][0] + r0[1] * c[5][1] + r0[2] * c[5][2] + r0[3] * c[5][3];
    r1[0] += c[0][0];
    r1[1] += c[0][1];
    r1[2] = c[2][2];
    r1[3] = c[2][3];
    float o[4];
    for (int k = 0; k < 4; ++k) o[k] = r1[0] * c[8 + k][0] + r1[1] * c[8 + k][1] + r1[2] * c[8 + k][2] + r1[3] * c[8 + k][3];
    // The sprites' projection leaves w at 1, and a quotient by 1 is the dividend itself.
    const float w = (o[3] != 0.0f) ? o[3] : 1.0f;
    const float px = w == 1.0f ? o[0] : o[0] / w, py = w == 1.0f ? o[1] : o[1] / w;
    out.x = (px + 1.0f) * 0.5f * vw;
    out.y = (1.0f - py) * 0.5f * vh;
    out.z = vz;
    out.u = vx * c[1][2] + c[1][0];
    out.v = vy * c[1][3] + c[1][1];
}

// The same program for four vertices at once, a vertex a lane: each lane makes the same single
// operations in the same order as SpriteProgramOne, so every result is the same bit for bit (a
// quotient by 1 is its dividend).
#if defined(__SSE2__)
template <class V>
void SpriteProgramFour(const float (&c)[16][4], float vw, float vh, const float* xyz, int n, V* out) {
    // Lanes past n take 0. Put together in registers: a vector read of four separate stores
    // would wait for all of them.
    auto in = [&](int i, int k) { return i < n ? xyz[3 * i + k] : 0.0f; };
    const __m128 vx = _mm_setr_ps(in(0, 0), in(1, 0), in(2, 0), in(3, 0));
    const __m128 vy = _mm_setr_ps(in(0, 1), in(1, 1), in(2, 1), in(3, 1));
    // Each constant row is read whole, as it was stored just before (one store a row), and its
    // lanes are spread from the register. A constant read on its own was widened by the
    // compiler into a 16-byte read from its place on, across two rows' stores, which waits for
    // both to land; the row is kept opaque so that it is not read that way again.
    auto row = [&](int i) {
        __m128 r = _mm_loadu_ps(c[i]);
        __asm__("" : "+x"(r));
        return r;
    };
    const __m128 c0 = row(0), c1 = row(1), c2 = row(2), c4 = row(4), c5 = row(5);
#define VD_LANE(r, j) _mm_shuffle_ps(r, r, _MM_SHUFFLE(j, j, j, j))
    auto mul = [](__m128 a, __m128 b) { return _mm_mul_ps(a, b); };
    auto add = [](__m128 a, __m128 b) { return _mm_add_ps(a, b); };
    const __m128 r00 = mul(vx, VD_LANE(c0, 2)), r01 = mul(vy, VD_LANE(c0, 3)), r02 = VD_LANE(c2, 2), r03 = VD_LANE(c2, 3);
    const __m128 r10 =
        add(add(add(add(mul(r00, VD_LANE(c4, 0)), mul(r01, VD_LANE(c4, 1))), mul(r02, VD_LANE(c4, 2))), mul(r03, VD_LANE(c4, 3))),
            VD_LANE(c0, 0));
    const __m128 r11 =
        add(add(add(add(mul(r00, VD_LANE(c5, 0)), mul(r01, VD_LANE(c5, 1))), mul(r02, VD_LANE(c5, 2))), mul(r03, VD_LANE(c5, 3))),
            VD_LANE(c0, 1));
    __m128 o[4];
    for (int j = 0; j < 4; ++j) {
        const __m128 p = row(8 + j);
        o[j] = add(add(add(mul(r10, VD_LANE(p, 0)), mul(r11, VD_LANE(p, 1))), mul(r02, VD_LANE(p, 2))), mul(r03, VD_LANE(p, 3)));
    }
    auto k = [](float f) { return _mm_set1_ps(f); };
    const __m128 one = k(1.0f), half = k(0.5f);
    // w = o.w where it is not 0, else 1.
    const __m128 zero = _mm_cmpeq_ps(o[3], _mm_setzero_ps());
    const __m128 w = _mm_or_ps(_mm_and_ps(zero, one), _mm_andnot_ps(zero, o[3]));
    // Where every w is 1 (the sprites' own projection) the quotients are their dividends.
    const bool ones = _mm_movemask_ps(_mm_cmpeq_ps(w, one)) == 0xF;
    const __m128 px = ones ? o[0] : _mm_div_ps(o[0], w), py = ones ? o[1] : _mm_div_ps(o[1], w);
    alignas(16) float x[4], y[4], u[4], v[4];
    _mm_store_ps(x, mul(mul(add(px, one), half), k(vw)));
    _mm_store_ps(y, mul(mul(_mm_sub_ps(one, py), half), k(vh)));
    _mm_store_ps(u, add(mul(vx, VD_LANE(c1, 2)), VD_LANE(c1, 0)));
    _mm_store_ps(v, add(mul(vy, VD_LANE(c1, 3)), VD_LANE(c1, 1)));
#undef VD_LANE
    for (int i = 0; i < n; ++i) out[i].x = x[i], out[i].y = y[i], out[i].z = xyz[3 * i + 2], out[i].u = u[i], out[i].v = v[i];
}
#endif

}  // namespace plat::gfx
