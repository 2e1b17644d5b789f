/*
 * Holds the values that the item-use handlers share, each starting idle, with one function that
 * returns them all to that state.
 */
#include "ui/ItemUseState.h"

uint8_t g_bMode500001Busy = 0;
uint8_t g_bRepairBusy = 0;
uint8_t g_bExchangeBusy = 0;
int32_t g_nExchangeState = 0;
int32_t g_nExchangeAmount = 0;
int32_t g_nExchangeCost = 0;
int32_t g_nExchangeTotal = 0;
int32_t g_nTierSourcePage = -1, g_nTierSourceSlot = -1;
int32_t g_nCountTarget = -1;
uint8_t g_bCountForTrade = 0;
PendingCostumeMove g_PendingCostumeMove;
ItemUseRemembered g_ItemUseRemembered;
PendingQuantityAction g_PendingQuantityAction;

// A value added above needs a line here too, or it outlives the reset; the structs take their
// start values from the header's member defaults.
void ResetItemUseState() {
    g_bMode500001Busy = g_bRepairBusy = g_bExchangeBusy = 0;
    g_nExchangeState = g_nExchangeAmount = g_nExchangeCost = g_nExchangeTotal = 0;
    g_nTierSourcePage = g_nTierSourceSlot = -1;
    g_nCountTarget = -1;
    g_bCountForTrade = 0;
    g_PendingCostumeMove = PendingCostumeMove();
    g_ItemUseRemembered = ItemUseRemembered();
    g_PendingQuantityAction = PendingQuantityAction();
}
