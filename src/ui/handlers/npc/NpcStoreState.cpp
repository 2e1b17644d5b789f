/*
 * Keeps the values the store windows share and puts them back in one call. The reset repeats the
 * starting values of the definitions, so a change to one has to be made in the other.
 */
#include "ui/handlers/npc/NpcStoreState.h"

#include "gui/ControlState.h"

uint8_t g_bShopView = 0;
uint8_t g_bShopReqReady = 0;
int32_t g_nStoreNpcId = 0;
int16_t g_sStoreKey = 0;
int16_t g_sSelItemKey = 0;
int16_t g_sSelItemKind = 0;
int32_t g_nSelExchangeItem = 0;
PendingPurchase g_PendingPurchase;
uint8_t g_bSinglePurchase = 0;
bool g_bPortableStore = false;
bool g_bNpcStoreDialog = false;
uint8_t g_bMapGuideActive = 0;
uint8_t g_bMapGuideItemBought = 0;

void ResetNpcStoreState() {
    g_bShopView = 0;
    g_bShopReqReady = 0;
    g_nStoreNpcId = 0;
    g_sStoreKey = 0;
    g_sSelItemKey = 0;
    g_sSelItemKind = 0;
    g_nSelExchangeItem = 0;
    // The empty braces bring back the member defaults, so NPC, item and price of a purchase left
    // open all return to 0.
    g_PendingPurchase = {};
    g_bSinglePurchase = 0;
    g_bPortableStore = false;
    g_bNpcStoreDialog = false;
    g_bMapGuideActive = 0;
    g_bMapGuideItemBought = 0;
    for (int16_t& p : g_asStoreTabPicture) p = 0;
}
