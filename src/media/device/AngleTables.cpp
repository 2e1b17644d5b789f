/*
 * Looks up sine and cosine by whole degree to move points, and measures straight-line distances.
 * BuildSinCosTables must run before MovePointByAngle, since zero-filled tables would leave the
 * point where it is.
 */
#include "media/device/AngleTables.h"

#include <cmath>

float g_SinTable[360];
float g_CosTable[360];

void BuildSinCosTables() {
    for (int i = 0; i < 360; ++i) {
        const float a = static_cast<float>(i * 0.017453292519943278);
        g_SinTable[i] = static_cast<float>(std::sin(static_cast<double>(a)));
        g_CosTable[i] = static_cast<float>(std::cos(static_cast<double>(a)));
    }
}

void MovePointByAngle(float* x, float* y, float distance, int angle) {
    if (!x || !y) return;
    if (angle >= 360) angle %= 359;
    // Negative angles are folded into 0..359 so the tables are never read outside.
    if (angle < 0) angle = ((angle % 360) + 360) % 360;
    const float dx = g_CosTable[angle] * distance;
    // The sine is negated so that angle 90 with distance 10 lowers y by 10.
    const float dy = -g_SinTable[angle] * distance;
    *x += dx;
    *y += dy;
}

float GetDistance2D(float x1, float y1, float x2, float y2) {
    const float dx = x1 - x2, dy = y1 - y2;
    const float d2 = dx * dx + dy * dy;
    return std::sqrt(d2);
}
