#pragma once
// Rounding helpers of the ground queries, in single precision as the game computes them.
#include <cmath>
#include <cstdint>

namespace mapmath {

// Toward zero, saturated so that a wild coordinate cannot overflow the conversion.
inline int Trunc(double v) {
    if (!(v > -2147483520.0)) return v != v ? 0 : INT32_MIN;
    if (v >= 2147483520.0) return INT32_MAX;
    return static_cast<int>(v);
}
inline float SnapTenths(float v) { return std::floor((v + 0.05f) * 10.0f) / 10.0f; }
// The position snap every movement query starts with.
inline float SnapPos(double v) { return SnapTenths(static_cast<float>(v) + 0.001f); }
inline float InCell(float v) { return SnapTenths(std::fmod(v, 32.0f)); }

}  // namespace mapmath
