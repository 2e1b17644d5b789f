#pragma once
// What the per-frame update of the player state keeps for the drawing: the spot alphas and the
// vision mask.
#include <cstdint>

class jSprite;

// The alphas (0-255) of the map spot effects: 0-4 the five spots, 5 and 6 the current map's
// two sides, 7 the named spot.
extern float g_afSpotAlpha[8];
// The vision mask laid over the view while it is loaded; null when none.
extern jSprite* g_pMaskSprite;
class CParticleManager;

// The emitters other parts of the client hand to the player state's clock: a count and the
// emitters; the clock steps the first one each frame while the count is above 0.
struct EmitterList {
    static constexpr int kMax = 8;
    int32_t nCount = 0;
    CParticleManager* apEmitter[kMax] = {};
};
extern EmitterList g_EmitterList;

// The chance (1 in the result) of a charge sparkle for a value against its limit: n = value /
// limit x 50 cut to an integer, the chance 1 in (bound - n); 0 (none) while n is 0 or less or
// the limit 0. n is held at bound - 1, so that a value past its limit always throws.
int ChargeSparkleChance(double value, double limit, int bound);
