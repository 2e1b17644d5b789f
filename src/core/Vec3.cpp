/*
 * Sets, subtracts and normalises vectors in place, passing a null argument over without a write.
 */
#include "core/Vec3.h"

#include <cmath>

Vec3* Vec3Set(Vec3* out, float x, float y, float z) {
    if (!out) return out;
    out->x = x;
    out->y = y;
    out->z = z;
    return out;
}

Vec3* Vec3Subtract(Vec3* out, const Vec3* a, const Vec3* b) {
    if (!out || !a || !b) return out;
    out->x = a->x - b->x;
    out->y = a->y - b->y;
    out->z = a->z - b->z;
    return out;
}

Vec3* Vec3Normalize(Vec3* v) {
    if (!v) return v;
    const float s = v->x * v->x + v->y * v->y + v->z * v->z;
    const float len = std::sqrt(s);
    // The negated test also catches a NaN length; an infinite one would scale by 0 and wipe out
    // the direction.
    if (!(len > 0.0f) || !std::isfinite(len)) return v;
    const float f = 1.0f / len;
    v->x *= f;
    v->y *= f;
    v->z *= f;
    return v;
}
