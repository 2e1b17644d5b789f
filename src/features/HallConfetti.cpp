/*
 * Rolls the starting values of at most one confetti effect per call and then steps the caller's
 * particle manager, which holds all the state kept between calls.
 */
#include "features/HallConfetti.h"

#include <algorithm>

#include "core/ScreenSize.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "platform/Crt.h"

void AddHallConfetti(CParticleManager& particles) {
    if (plat::Rand() % 4 == 0) {
        const int effect = 118 + plat::Rand() % 5;
        // A screen width of 0 would make the modulo divide by zero; with 1 the effect simply
        // starts at x 0.
        const int W = std::max(GetScreenWidth(), 1);
        const float x = static_cast<float>(plat::Rand() % W);
        // The rolls give gravity 0.12 to 0.3; below, vx is 0.6 to 1.5 either way, vy 1.5 to 2.4
        // and scale 1.1 to 2.0.
        const float gravity = static_cast<float>(plat::Rand() % 10 + 1) / 50.0f + 0.1f;
        const bool left = plat::Rand() % 2 == 0;
        const float vx = static_cast<float>(plat::Rand() % 10 + 6) / 10.0f * (left ? -1.0f : 1.0f);
        const float vy = static_cast<float>(plat::Rand() % 10 + 15) / 10.0f;
        const float param = static_cast<float>(plat::Rand() % 10 + 1) / 3.0f + 2.0f;
        const float scale = static_cast<float>(plat::Rand() % 10 + 1) / 10.0f + 1.0f;
        particles.AddEffect(1003, GetEffectSprite(effect), GetEffectMotion(effect), 0, x, 0.0f, 1, gravity, 0, true,
                        0, vx, vy, param, scale, 1, true);
    }
    particles.Update(GetScreenWidth(), GetScreenHeight(), 0, 0);
}
