/*
 * Finds the entry of a sprite pack that lists a balloon item and reads the text style from its two
 * keys; the first match wins.
 */
#include "objects/BalloonTextStyle.h"

#include <algorithm>

#include "media/jSpritePack.h"

bool FindBalloonTextStyle(int32_t balloonItem, int size, uint32_t& colour, int32_t& value) {
    if (!g_pSpritePackList || size < 0 || size > 2) return false;
    // Sizes 0, 1 and 2 use packs 76, 77 and 78.
    jSpritePack* pack = g_pSpritePackList->GetPack(76 + size);
    if (!pack) return false;
    for (const jSpritePackEntry* e : pack->m_vSprites) {
        if (!e || std::find(e->m_vIds.begin(), e->m_vIds.end(), balloonItem) == e->m_vIds.end()) continue;
        // Only colour indexes 0 and 1 occur; another keeps the colour the balloon had.
        if (e->m_sKey1 == 0) colour = 0xFF010101;
        if (e->m_sKey1 == 1) colour = 0xFFFFFFFF;
        value = e->m_sKey2;
        return true;
    }
    return false;
}
