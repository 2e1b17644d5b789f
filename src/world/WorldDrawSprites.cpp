/*
 * Defines the pointers the world's drawing code shares as plain globals, and one function that
 * clears them all. They own nothing.
 */
#include "world/WorldDrawSprites.h"

jSprite* g_pBalloonSprite = nullptr;
jSprite* g_pPShopSprite = nullptr;
jSprite* g_pEBalloonSprite = nullptr;
jSprite* g_pSignBoardSprite = nullptr;
jSprite* g_pBadukBoardSprite = nullptr;
jSprite* g_pBloodGateSprite = nullptr;
jSprite* g_apNameBoardSprite[4] = {};
jSprite* g_pOverheadIconSprite = nullptr;
jSprite* g_pNpcIconSprite = nullptr;
jSprite* g_pPetGaugeSprite = nullptr;
jObject* g_pWorkMarker = nullptr;
jObject* g_pEventMarker = nullptr;
jObject* g_pClickMarker = nullptr;

// Only forgets the pointers and deletes nothing. A pointer added above has to be cleared here as
// well, or it would dangle once its holder is released.
void ResetWorldDrawSprites() {
    g_pBalloonSprite = g_pPShopSprite = g_pEBalloonSprite = nullptr;
    g_pSignBoardSprite = g_pBadukBoardSprite = g_pBloodGateSprite = nullptr;
    for (jSprite*& s : g_apNameBoardSprite) s = nullptr;
    g_pOverheadIconSprite = g_pNpcIconSprite = g_pPetGaugeSprite = nullptr;
    g_pWorkMarker = g_pEventMarker = g_pClickMarker = nullptr;
}
