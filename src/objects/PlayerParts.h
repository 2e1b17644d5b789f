#pragma once
// What the pooled player-like classes share: the hit point, a part with its effect, and which
// avatar layer a preview setter fills.
#include <cstdint>

#include "objects/jObject.h"

// The point on a target where a hit is shown, in map coordinates (players and monsters).
struct HitPoint {
    int16_t m_sHitX = 0;
    int16_t m_sHitY = 0;
};

// A part attached to a player (a shadow is one too): its own alpha and the effect drawn before it.
class AttachedPart : public jObject {
public:
    float m_fAlpha = 255.0f;
    jObject* m_pEffect = nullptr;
};

// The worn layers a preview setter fills.
enum AvatarLayer : int {
    kAvatarDress, kAvatarDress2, kAvatarEye, kAvatarFace, kAvatarFace2, kAvatarHair, kAvatarMantle,
    kAvatarWeapon, kAvatarHairAccessory, kAvatarWeaponAcc, kAvatarLayers
};

// Stores the hit point in a player, the local player or a monster; other objects keep none.
inline void SetHitPoint(jObject* target, int16_t x, int16_t y) {
    if (auto* h = dynamic_cast<HitPoint*>(target)) {
        h->m_sHitX = x;
        h->m_sHitY = y;
    }
}
