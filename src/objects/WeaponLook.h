#pragma once
// A skill may show a weapon of its own for a while, on the local and the other players alike: the
// worn weapon's id is kept when the look comes on and put back when it goes, a kept 0 (no worn
// weapon) too, so the look never sticks.
#include "media/CParticleManager.h"
#include "media/PackLookup.h"

template <class Player>
void StepWeaponLook(Player& p, int look) {
    if (look >= 1 && !p.m_bWeaponLookShown) {
        p.m_nSavedWeaponLookId = p.m_AvatarWeapon.m_nItemId;
        p.SetAvatarWeapon(GetAvatarSprite(look), GetAvatarMotion(look), false);
        p.m_AvatarWeapon.m_nItemId = look;
        p.m_bWeaponLookShown = 1;
    } else if (look < 1 && p.m_bWeaponLookShown) {
        const int saved = p.m_nSavedWeaponLookId;
        p.SetAvatarWeapon(saved > 0 ? GetAvatarSprite(saved) : nullptr,
                          saved > 0 ? GetAvatarMotion(saved) : nullptr, false);
        p.m_AvatarWeapon.m_nItemId = saved;
        p.m_nSavedWeaponLookId = 0;
        p.m_bWeaponLookShown = 0;
    }
}

// A change of action ends the particles of the worn weapon, its accessory and the Musa weapon part.
template <class Player>
void ClearWeaponParticles(Player& p) {
    if (CParticleManager* w = p.m_AvatarWeapon.GetParticles()) {
        w->Clear();
        if (CParticleManager* a = p.m_AvatarWeaponAcc.GetParticles()) a->Clear();
    }
    if (CParticleManager* m = p.m_MusaPart[5].GetParticles()) m->Clear();
}
