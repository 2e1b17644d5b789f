#pragma once
// The NPC store windows' shared state: the store openings set it, the tab and Buy buttons, the
// store list's double click and the quantity dialog's OK read it.
#include <cstdint>

// 1 while the shop view of the store is active, 0 in the buy-back view.
extern uint8_t g_bShopView;
// A buy-back request may be sent; cleared when one goes, set again by the server's answers.
extern uint8_t g_bShopReqReady;
// Store number of the open store (the script's second argument of its store button).
extern int32_t g_nStoreNpcId;
// Key of the open store's record (its low 16 bits).
extern int16_t g_sStoreKey;
// Key and payment kind of the article found for the item being bought.
extern int16_t g_sSelItemKey;
extern int16_t g_sSelItemKind;
// Exchange item id of the selected entry of the store window (-1 for a money listing).
extern int32_t g_nSelExchangeItem;
// The purchase the quantity dialog completes: NPC, item and the price as checked.
struct PendingPurchase {
    int32_t nNpcId = 0;
    int32_t nItemId = 0;
    int64_t nPrice = 0;
};
extern PendingPurchase g_PendingPurchase;
// 1 when the pending purchase is bought one at a time, 0 when the quantity dialog applies.
extern uint8_t g_bSinglePurchase;
// The store was opened by using an item from the inventory (the portable store).
extern bool g_bPortableStore;
// The NPC dialog offers its store button (the script's store button sets it).
extern bool g_bNpcStoreDialog;

// The beginners' map guide is active (the warps off its maps clear it), and a store purchase
// was made while it was.
extern uint8_t g_bMapGuideActive;
extern uint8_t g_bMapGuideItemBought;

// Everything back to the values before any store opened.
void ResetNpcStoreState();
