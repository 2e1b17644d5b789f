#pragma once
// Layout tables computed from built-in constants before start-up: the character-select slot
// points and boxes and the twenty points of the selection animation path.
#include <cstdint>

#include "platform/WinRect.h"

struct LayoutPoint {
    int32_t x, y;
};

constexpr int kCharSlots = 12;
extern const LayoutPoint g_CharSlotPos[kCharSlots];
extern const RECT g_CharSlotRect[kCharSlots];  // left, top, right, bottom

// The path is held as two arrays, points 0-4 and 5-19; the index operator picks the array.
struct AnimPath {
    static constexpr int kFirst = 5, kPoints = 20;
    LayoutPoint first[kFirst];
    LayoutPoint rest[kPoints - kFirst];
    // A point outside 0-19 reads as (0, 0).
    constexpr LayoutPoint operator[](int i) const {
        if (i < 0 || i >= kPoints) return {0, 0};
        return i < kFirst ? first[i] : rest[i - kFirst];
    }
};
extern const LayoutPoint g_AnimPathBase;
extern const AnimPath g_AnimPath;
