#pragma once
// The values the item-use rules leave for the service windows' buttons, the count dialog's OK
// and the confirmation answers: busy flags of the windows, the exchange's amount and price,
// the tier window's source, and the cells remembered for each kind of confirmation.
#include <cstdint>

#include "core/ItemRef.h"

// Set by the window's request handler while its request is on its way; the mode then
// ignores every item.
extern uint8_t g_bMode500001Busy;
extern uint8_t g_bRepairBusy;
extern uint8_t g_bExchangeBusy;

// The exchange window (modes 500002 and 500069): 0 nothing chosen or over the limit, 1 refused,
// 2 a stack chosen and priced, 3 an item the window does not take.
extern int32_t g_nExchangeState;
extern int32_t g_nExchangeAmount;
extern int32_t g_nExchangeCost;
// The running total the field server sends for mode 500069; the window's limit is 500.
extern int32_t g_nExchangeTotal;

// The page and slot of the item the tier windows (500052-500056) took.
extern int32_t g_nTierSourcePage, g_nTierSourceSlot;

// The count dialog 33000: the pressed cell and whether the count is a trade offer's.
extern int32_t g_nCountTarget;
extern uint8_t g_bCountForTrade;

// A costume equip that waits for its confirmation: source slot, source page, target slot,
// target page.
struct PendingCostumeMove {
    int32_t nSrcSlot = -1, nSrcPage = -1, nDstSlot = -1, nDstPage = -1;
};
extern PendingCostumeMove g_PendingCostumeMove;

// What a right click leaves for the answer of its confirmation box: the box kind, the locked
// item's page and slot, the cell, and the item id or value some kinds keep.
struct ItemUseRemembered {
    int32_t nKind = 0;
    int32_t nLockedPage = -1, nLockedSlot = -1;
    int32_t nCell = -1;
    int32_t nItemID = 0;
    int32_t nValue = 0;
    // The slot and id chosen for window mode 500040.
    int32_t nMode500040Slot = -1, nMode500040Id = 0;
    // The selection-box item the select box (dialog 50526) was opened for; its own field, as the
    // other uses that keep an id may run while the box stays open.
    int32_t nSelectBoxItem = -1;
};
extern ItemUseRemembered g_ItemUseRemembered;

// The pending quantity action that the input box's quantity answer sends (request 35): its
// value and inventory page and slot. The answer sets -1, 255, 255 after sending; the exchange
// shops' exits set all three to 0.
struct PendingQuantityAction {
    int32_t nValue = 0;
    uint8_t byPage = 0, bySlot = 0;
};
extern PendingQuantityAction g_PendingQuantityAction;

// Back to the start values (session reset and tests).
void ResetItemUseState();
