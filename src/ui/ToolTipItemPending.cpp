// TODO(ui): replaced as the windows that own these values are built.
#include "ui/ToolTipItemPending.h"

bool g_bInspectInventory = false;
InspectedItemsPending g_InspectedItems;
_ITEM_INFO g_ShoutSlotItem;
DeliveryEntryPending g_aDeliveryEntries[kDeliveryEntries];
int g_nDeliveryEntryCount = 0;
_ITEM_INFO g_aItemSelectEntries[kItemSelectEntries];

// The arrays are cleared over their whole length, not just up to g_nDeliveryEntryCount, so no old
// record is left behind the zero count to show up when the count grows again.
void ResetItemTipPending() {
    g_bInspectInventory = false;
    g_InspectedItems = InspectedItemsPending{};
    g_ShoutSlotItem.Clear();
    for (auto& e : g_aDeliveryEntries) e = DeliveryEntryPending{};
    g_nDeliveryEntryCount = 0;
    for (auto& e : g_aItemSelectEntries) e.Clear();
}
