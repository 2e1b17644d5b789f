#pragma once
// The item-processing animation slots: the processes start an animation in a slot, the
// per-frame update places it and ends it at its last frame.
class jObject;
class jSprite;
class jMotion;

struct UIAnimSlot {
    jObject* pObject = nullptr;
    jSprite* pSprite = nullptr;
    jMotion* pMotion = nullptr;
};
constexpr int kUIAnimSlots = 4;
extern UIAnimSlot g_aUIAnim[kUIAnimSlots];
