#pragma once
// What the item tooltip reads of windows and states that do not keep it yet; each group is
// marked with the folder that will. Every value starts as the client starts.
#include <cstdint>
#include <cstring>

#include "data/ItemInfo.h"

// TODO(ui): the inventory window shows another character's items (their equipment, pages and
// the one time value kept with the equipment).
extern bool g_bInspectInventory;
struct InspectedItemsPending {
    _ITEM_INFO aEquip[25];
    _ITEM_INFO aInven[5][72];
    int32_t nEquipTime = 0;
};
extern InspectedItemsPending g_InspectedItems;
// TODO(features): the record kept by the shout item slot (dialog 70513).
extern _ITEM_INFO g_ShoutSlotItem;
// TODO(features): the item-delivery list's 216-byte entries, each beginning with an item record.
struct DeliveryEntryPending {
    _ITEM_INFO item;
    uint8_t abyRest[32] = {};
};
static_assert(sizeof(DeliveryEntryPending) == 216);
constexpr int kDeliveryEntries = 50;
extern DeliveryEntryPending g_aDeliveryEntries[kDeliveryEntries];
extern int g_nDeliveryEntryCount;
// TODO(features): the item entries (184-byte records) of the item select box (dialog 50526).
constexpr int kItemSelectEntries = 20;
extern _ITEM_INFO g_aItemSelectEntries[kItemSelectEntries];
// Start-up values again (tests).
void ResetItemTipPending();
