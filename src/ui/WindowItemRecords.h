#pragma once
// Item records that windows keep for the item tooltip and that no server message, table or
// window of the game fills: each stays at its start value (empty, not shown), so hovering these
// places shows no item.
#include <cstdint>

#include "data/ItemInfo.h"

// The inventory window showing another character's items (their equipment, pages and the one
// time value kept with the equipment): the field server's handlers would set it, but no message
// carries those items.
extern bool g_bInspectInventory;
struct InspectedItems {
    _ITEM_INFO aEquip[25];
    _ITEM_INFO aInven[5][72];
    int32_t nEquipTime = 0;
};
extern InspectedItems g_InspectedItems;
// The record the shout item window (dialog 70513) keeps for its slot; the stage's copy of the
// shout carries item ids only.
extern _ITEM_INFO g_ShoutSlotItem;
// The item-delivery list's 216-byte entries, each beginning with an item record.
struct DeliveryEntry {
    _ITEM_INFO item;
    uint8_t abyRest[32] = {};
};
static_assert(sizeof(DeliveryEntry) == 216);
constexpr int kDeliveryEntries = 50;
extern DeliveryEntry g_aDeliveryEntries[kDeliveryEntries];
extern int g_nDeliveryEntryCount;
// The item entries (184-byte records) the item select box (dialog 50526) offers for its box
// item.
constexpr int kItemSelectEntries = 20;
extern _ITEM_INFO g_aItemSelectEntries[kItemSelectEntries];

// Start-up values again (tests).
void ResetWindowItemRecords();
