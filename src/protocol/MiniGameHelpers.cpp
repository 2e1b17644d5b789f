/*
 * Looks up the current theme and stage in a fixed table of mini-game maps, and adds one randomised
 * confetti effect per call. The two parts share no state.
 */
#include "protocol/MiniGameHelpers.h"

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "platform/Crt.h"

namespace {

// Themes and their stages (-1: any stage).
struct MiniGameMaps {
    // Both stage bounds are inclusive: {26, 12, 14} accepts stages 12, 13 and 14 of theme 26.
    int theme, firstStage, lastStage;
};
constexpr MiniGameMaps kMaps[] = {
    {1, 1, 4},   {15, 1, 4},  {53, 1, 4},  {10, 1, 5},  {42, 1, 5},   {12, 1, 1},   {16, 1, 1},
    {25, 1, 2},  {35, -1, -1}, {43, -1, -1}, {44, -1, -1}, {101, -1, -1}, {26, 12, 14}, {27, 0, 2},
    {37, 0, 0},  {46, 1, 2},  {50, 1, 3},  {100, 41, 41},
};

}  // namespace

bool IsMiniGameMap() {
    for (const MiniGameMaps& m : kMaps)
        if (m.theme == g_nTheme && (m.firstStage < 0 || (g_nStage >= m.firstStage && g_nStage <= m.lastStage)))
            return true;
    return false;
}

void AddConfettiBlock(CParticleManager& particles, float gravityDivisor) {
    const int effect = 118 + plat::Rand() % 5;
    const int w = GetScreenWidth();
    // The width test avoids a remainder by zero when there is no screen width.
    const float x = static_cast<float>(w > 0 ? plat::Rand() % w : 0);
    // With a divisor of 10 the gravity runs from 0.2 to 1.1; the divisor must not be 0.
    const float gravity = 0.1f + static_cast<float>(1 + plat::Rand() % 10) / gravityDivisor;
    // Sideways speed 0.6 to 1.5, turned to the other side half of the time.
    float vx = static_cast<float>(6 + plat::Rand() % 10) / 10.0f;
    if (plat::Rand() % 2 == 0) vx = -vx;
    const float vy = static_cast<float>(15 + plat::Rand() % 10) / 10.0f;
    const float param = 2.0f + static_cast<float>(1 + plat::Rand() % 10) / 3.0f;
    const float scale = 1.0f + static_cast<float>(1 + plat::Rand() % 10) / 10.0f;
    particles.AddEffect(1003, GetEffectSprite(effect), GetEffectMotion(effect), 0, x, 0.0f, 1, gravity, 0, true, 0, vx,
                        vy, param, scale, 1, true);
}
