#pragma once
// The fishing rod's shake while a catch is awaited, shared by the local and the other players:
// now and then (one update in 50) a spell of 10-24 updates in which the rod swings 15 degrees
// an update between 25 and 65 degrees; otherwise it rests at 45.
#include <cstdint>

#include "platform/Crt.h"

inline void StepRodShake(int32_t& ticks, uint8_t& rising, float& angle) {
    if (plat::Rand() % 50 == 0) ticks = 10 + plat::Rand() % 15;
    if (ticks > 0) {
        if (rising) {
            angle += 15.0f;
            if (angle > 65.0f) rising = 0;
        } else {
            angle -= 15.0f;
            if (angle < 25.0f) rising = 1;
        }
        --ticks;
    } else {
        angle = 45.0f;
    }
}
