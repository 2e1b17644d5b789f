#pragma once
// What the per-frame update of the player state keeps for the drawing: the spot alphas, the
// vision mask and the item-processing animation slots.
class jMotion;
class jObject;
class jSprite;

// The alphas (0-255) of the map spot effects: 0-4 the five spots, 5 and 6 the current map's
// two sides, 7 the named spot.
extern float g_afSpotAlpha[8];
// The vision mask laid over the view while it is loaded; null when none.
extern jSprite* g_pMaskSprite;
// An item-processing animation; all null when the slot is empty. The processes fill a slot,
// the update places it and ends it at its last frame.
struct UIAnimSlot {
    jObject* pObject = nullptr;
    jSprite* pSprite = nullptr;
    jMotion* pMotion = nullptr;
};
constexpr int kUIAnimSlots = 4;
extern UIAnimSlot g_aUIAnim[kUIAnimSlots];
