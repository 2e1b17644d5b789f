/*
 * Draws overlay lines by turning the caller's coordinates and colours into device calls. Each
 * drawing function fetches the device first and does nothing when there is none. The circle sweep
 * also keeps one file-wide angle between calls, so all sweeps share it and advance it together.
 */
#include "media/DrawHelpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "media/device/jD3DDevice.h"

namespace {
constexpr uint32_t kOutlineColour = 0xFF00FF00u;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr int kMaxSegments = 4096;
float g_fSweepAngle = 0.0f;

plat::gfx::Device* Device() { return g_pD3DDevice ? g_pD3DDevice->GetDevice() : nullptr; }

// Clamps to 0-1 and rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.
uint32_t Byte(float v) {
    if (!(v >= 0.0f)) v = 0.0f;  // NaN too
    if (v > 1.0f) v = 1.0f;
    return static_cast<uint32_t>(v * 255.0f + 0.5f);
}
}  // namespace

void DrawLine2D(float x1, float y1, float x2, float y2, float red, float green, float blue, float alpha) {
    plat::gfx::Device* d = Device();
    if (!d) return;
    const uint32_t argb = Byte(alpha) << 24 | Byte(red) << 16 | Byte(green) << 8 | Byte(blue);
    d->DrawAaLine(x1, y1, x2, y2, 2.0f, argb);
}

void DrawLineList2D(float x1, float y1, float x2, float y2, float z, uint32_t colour) {
    plat::gfx::Device* d = Device();
    if (!d) return;
    const plat::gfx::LineVertex v[2] = {{x1, y1, z, colour}, {x2, y2, z, colour}};
    d->DrawLineList(v, 2);
}

void DrawCircleSweep(float centreX, float centreY, float radius, int segments, uint32_t colour) {
    plat::gfx::Device* d = Device();
    // The count is checked before it divides the full turn. A rejected call leaves the sweep angle
    // where it was.
    if (!d || segments <= 0 || segments > kMaxSegments) return;
    const float step = kTwoPi / static_cast<float>(segments);
    std::vector<plat::gfx::LineVertex> outline;
    outline.reserve(static_cast<size_t>(segments) * 2);
    for (int i = 0; i < segments; ++i) {
        // Each segment carries both of its end points because a line list shares no vertices: 4
        // segments give quarter-turn steps and 8 vertices.
        const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
        outline.push_back({centreX + radius * std::cos(a0), centreY + radius * std::sin(a0), 0.0f, kOutlineColour});
        outline.push_back({centreX + radius * std::cos(a1), centreY + radius * std::sin(a1), 0.0f, kOutlineColour});
    }
    d->DrawLineList(outline.data(), static_cast<int>(outline.size()));
    const plat::gfx::LineVertex sweep[2] = {
        {centreX, centreY, 0.0f, colour},
        {centreX + radius * std::cos(g_fSweepAngle), centreY + radius * std::sin(g_fSweepAngle), 0.0f, colour}};
    d->DrawLineList(sweep, 2);
    g_fSweepAngle += step;
    // One subtraction is enough, since the step is at most a full turn (when segments is 1).
    if (g_fSweepAngle >= kTwoPi) g_fSweepAngle -= kTwoPi;
}

float CircleSweepAngle() { return g_fSweepAngle; }
void ResetCircleSweep() { g_fSweepAngle = 0.0f; }
