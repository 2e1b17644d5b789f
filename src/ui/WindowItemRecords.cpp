/*
 * Defines the windows' item records as globals and one reset that returns the records, the inspect
 * flag and the entry count to their start values together.
 */
#include "ui/WindowItemRecords.h"

bool g_bInspectInventory = false;
InspectedItems g_InspectedItems;
_ITEM_INFO g_ShoutSlotItem;
DeliveryEntry g_aDeliveryEntries[kDeliveryEntries];
int g_nDeliveryEntryCount = 0;
_ITEM_INFO g_aItemSelectEntries[kItemSelectEntries];

void ResetWindowItemRecords() {
    g_bInspectInventory = false;
    g_InspectedItems = InspectedItems{};
    g_ShoutSlotItem.Clear();
    for (auto& e : g_aDeliveryEntries) e = DeliveryEntry{};
    g_nDeliveryEntryCount = 0;
    for (auto& e : g_aItemSelectEntries) e.Clear();
}
