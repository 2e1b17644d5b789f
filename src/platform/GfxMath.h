#pragma once
// The few matrix helpers the display code needs, in Direct3D's row-vector convention
// (a point is a row vector multiplied on the left), and roundings of floats without a call.
#include <cmath>

namespace plat::gfx {

struct Mat4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

inline Mat4 Identity() { return Mat4{}; }

inline Mat4 Multiply(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a.m[i][k] * b.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

inline Mat4 Transpose(const Mat4& a) {
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = a.m[j][i];
    return r;
}

inline Mat4 Translation(float x, float y, float z) {
    Mat4 r;
    r.m[3][0] = x;
    r.m[3][1] = y;
    r.m[3][2] = z;
    return r;
}

inline Mat4 OrthoOffCenterLH(float l, float r, float b, float t, float zn, float zf) {
    Mat4 o;
    o.m[0][0] = 2.0f / (r - l);
    o.m[1][1] = 2.0f / (t - b);
    o.m[2][2] = 1.0f / (zf - zn);
    o.m[3][0] = (l + r) / (l - r);
    o.m[3][1] = (t + b) / (b - t);
    o.m[3][2] = zn / (zn - zf);
    return o;
}

inline Mat4 RotationZ(float a) {
    Mat4 r;
    const float c = std::cos(a), s = std::sin(a);
    r.m[0][0] = c;
    r.m[0][1] = s;
    r.m[1][0] = -s;
    r.m[1][1] = c;
    return r;
}

inline Mat4 RotationY(float a) {
    Mat4 r;
    const float c = std::cos(a), s = std::sin(a);
    r.m[0][0] = c;
    r.m[0][2] = -s;
    r.m[2][0] = s;
    r.m[2][2] = c;
    return r;
}

inline Mat4 RotationX(float a) {
    Mat4 r;
    const float c = std::cos(a), s = std::sin(a);
    r.m[1][1] = c;
    r.m[1][2] = s;
    r.m[2][1] = -s;
    r.m[2][2] = c;
    return r;
}

// The library's ceilf, floorf and nearbyintf are calls where the processor's baseline has no
// rounding instruction, each saving and restoring the vector registers around it: the set-up
// of every sprite takes several. Within the ranges each caller states these are the same
// values without a call.
// ceil(v) for a v within the int range: the integer part, one up where v lies above it.
inline int CeilOfFloat(float v) {
    const int i = static_cast<int>(v);
    return static_cast<float>(i) < v ? i + 1 : i;
}
// floor(x) for an x within the int range: the integer part, one down where x lies below it.
inline int FloorToInt(float x) {
    const int i = static_cast<int>(x);
    return static_cast<float>(i) > x ? i - 1 : i;
}
// Whether v, of magnitude below 2^23, is a whole number.
inline bool IsWholeFloat(float v) { return static_cast<float>(static_cast<int>(v)) == v; }
// nearbyint(v) for a v in [+0, 2^22] under the default rounding, to nearest even: the sum with
// 2^23 rounds v's fraction away as nearbyint does (its unit in the last place is 1), and the
// difference is exact.
inline float NearestOfSmall(float v) {
    constexpr float kTwo23 = 8388608.0f;
    return (v + kTwo23) - kTwo23;
}

}  // namespace plat::gfx
