#pragma once
// What the shop's clicks leave for the confirmations and for leaving the shop: the place, the
// slots the to-inventory answers take, and the display mode put back on the way out.
#include <cstdint>

// 1 while the player is on the cash-shop map.
extern uint8_t g_bInCashShopMap;
// The storage slot (0-79) and the gift entry (0-9) that the to-inventory answers take.
extern int32_t g_nCashStorageTakeSlot;
extern int32_t g_nCashGiftTakeSlot;
// The display mode kept when the shop map was entered: the resolution setting (0: none kept)
// and whether the game ran full screen. Entering the shop map changes no display mode, so
// nothing is kept and leaving changes none either.
struct CashShopSavedDisplay {
    int32_t nResolution = 0;
    uint8_t bFullScreen = 1;
};
extern CashShopSavedDisplay g_CashShopSavedDisplay;
