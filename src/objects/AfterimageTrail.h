#pragma once
// The six-point afterimage trail both player classes keep: one step of its fading and
// refreshing, and the screen point of a trail point.
#include <cstddef>
#include <cstdint>

#include "platform/WinRect.h"

class jObject;

// One update step: every point still showing fades by its step while it stays above 0 (the
// step growing by one); on counts 3, 7, ... 23 point count / 4 takes (x, y) at alpha 220,
// step 5; the count runs 0-24 and wraps.
template <typename Point, std::size_t N>
void StepAfterimageTrail(Point (&trail)[N], int16_t& count, int32_t x, int32_t y) {
    for (Point& e : trail) {
        if (e.alpha == 0 || e.alpha <= e.step) continue;
        e.alpha = static_cast<uint8_t>(e.alpha - e.step);
        e.step = static_cast<uint8_t>(e.step + 1);
    }
    if (count % 4 == 3 && static_cast<std::size_t>(count / 4) < N) {
        Point& e = trail[count / 4];
        e.x = x;
        e.y = y;
        e.alpha = 220;
        e.step = 5;
    }
    if (++count > 24) count = 0;
}

// Where the object's current frame is drawn when it stands at the world point (x, y): the
// offset of its frame layer, scaled (and mirrored in x), added to the point relative to the
// view (unchanged in screen coordinates). False without a current frame.
bool TrailDrawPoint(jObject& o, const RECT& view, int x, int y, int& outX, int& outY);
