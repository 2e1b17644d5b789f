// TODO(ui): replaced as the windows that own these values are built.
#include "ui/ToolTipItemPending.h"

bool g_bInspectInventory = false;
InspectedItemsPending g_InspectedItems;
_ITEM_INFO g_ShoutSlotItem;
SecondShoutEntryPending g_aSecondShoutEntries[2][kSecondShoutEntries];
int16_t g_anSecondShoutIndex[2] = {0, 0};
int32_t g_anDungeonSlotItem[2] = {0, 0};
DeliveryEntryPending g_aDeliveryEntries[kDeliveryEntries];
int g_nDeliveryEntryCount = 0;
_ITEM_INFO g_aItemSelectEntries[kItemSelectEntries];

void ResetItemTipPending() {
    g_bInspectInventory = false;
    g_InspectedItems = InspectedItemsPending{};
    g_ShoutSlotItem.Clear();
    for (auto& row : g_aSecondShoutEntries)
        for (auto& e : row) e = SecondShoutEntryPending{};
    g_anSecondShoutIndex[0] = g_anSecondShoutIndex[1] = 0;
    g_anDungeonSlotItem[0] = g_anDungeonSlotItem[1] = 0;
    for (auto& e : g_aDeliveryEntries) e = DeliveryEntryPending{};
    g_nDeliveryEntryCount = 0;
    for (auto& e : g_aItemSelectEntries) e.Clear();
}
