#pragma once
// What the per-frame update of the player state keeps for the drawing: the spot alphas and the
// vision mask.
class jSprite;

// The alphas (0-255) of the map spot effects: 0-4 the five spots, 5 and 6 the current map's
// two sides, 7 the named spot.
extern float g_afSpotAlpha[8];
// The vision mask laid over the view while it is loaded; null when none.
extern jSprite* g_pMaskSprite;
