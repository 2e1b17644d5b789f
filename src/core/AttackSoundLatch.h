#pragma once
// The shared attack sound of the monster kind that plays one sound for all its live effects
// (defined with the stage's effect bodies): set while one of them has played it, with the
// effect that did. A new map starts it clear, so no latch of a gone effect keeps it silent.
#include <cstdint>

extern uint8_t g_bAttackSoundLatch;
extern const void* g_pAttackSoundLatchHolder;
inline void ResetAttackSoundLatch() {
    g_bAttackSoundLatch = 0;
    g_pAttackSoundLatchHolder = nullptr;
}
