#pragma once
// Three floats x, y, z: the points and directions of the effect code and of the players'
// action-state machines.
struct Vec3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

Vec3* Vec3Set(Vec3* out, float x, float y, float z);
// out = a - b, component by component.
Vec3* Vec3Subtract(Vec3* out, const Vec3* a, const Vec3* b);
// Scales v to length 1, each step rounded to a float. A zero vector is left as it is rather
// than filled with NaN, which would reach integer positions.
Vec3* Vec3Normalize(Vec3* v);
