#pragma once
#include <cstdint>
// Rules both player classes draw by.

// Attached effects of these kinds lift the effect placed over the player.
inline bool IsRaisedEffectKind(int k) {
    return (k >= 171 && k <= 174) || k == 2106 || k == 2108 || (k >= 2110 && k <= 2112) || k == 2615 || k == 2909 ||
           k == 2912 || k == 2913;
}

// The actions in which a charging skill brightens the weapon.
inline bool IsWeaponGlowAction(int a) {
    switch (a) {
    case 11:
    case 12:
    case 13:
    case 17:
    case 22:
    case 23:
    case 29:
    case 30:
    case 31: return true;
    default: return false;
    }
}

#include "media/jMotionInstance.h"

// The front passes 2-12 of a player's avatar: eye (its closed frame while blinking), second
// face, face, the second dress when shown else the dress, second face, mantle (turned by
// `spin`), hair twice.
template <typename Player>
void DrawAvatarHeadPasses(Player& p, const RECT* v, uint32_t colour, float spin) {
    p.m_AvatarEye.DrawLayer(v, 2, p.m_nBlinkTicks > 0 ? 1 : 0, colour);
    p.m_AvatarFace2.DrawLayers(v, 4, colour, 0.0f);
    p.m_AvatarFace.DrawLayers(v, 5, colour, 0.0f);
    (p.m_AvatarDress2.m_bShown ? p.m_AvatarDress2 : p.m_AvatarDress).DrawLayers(v, 6, colour, 0.0f);
    p.m_AvatarFace2.DrawLayers(v, 7, colour, 0.0f);
    p.m_AvatarMantle.DrawLayers(v, 8, colour, spin);
    p.m_AvatarHair.DrawLayers(v, 10, colour, 0.0f);
    p.m_AvatarHair.DrawLayers(v, 12, colour, 0.0f);
}

// The Musa form's parts in front of the body, passes 2-12.
template <typename Player>
void DrawMusaFrontParts(Player& p, const RECT* v, uint32_t colour) {
    static constexpr int kFront[6][2] = {{1, 2}, {0, 6}, {2, 7}, {4, 8}, {3, 10}, {6, 12}};
    for (const auto& pp : kFront) p.m_MusaPart[pp[0]].DrawLayers(v, pp[1], colour, 0.0f);
}
