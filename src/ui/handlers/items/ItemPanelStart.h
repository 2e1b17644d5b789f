#pragma once
// The item-use panel's start confirmation (the OK of its start question): the panel's items
// checked once more by the panel mode, then the mode's processing started.
#include <cstdint>

// What the panel keeps for its five modes, and what the inventory puts there while items are
// laid on the panel. The answers of the processing clear the busy flags and counters again.
struct ItemPanelState {
    uint8_t abBusy[5] = {};        // modes 1-5
    int32_t anCounter[5] = {};
    int32_t nMode5Wait = 0;
    // The auxiliary item (id above 0) and its slot in inventory page 3.
    int32_t nAuxItem = 0, nAuxSlot = 0;
    // The catalyst of mode 5: counts only when page and slot are both above 0.
    int32_t nCatalystPage = 0, nCatalystSlot = 0;
    // The item mode 4 needs in page 3, and its fee.
    int32_t nMode4Required = 0;
    int64_t nMode4Fee = 0;
};
extern ItemPanelState g_ItemPanel;
// Set while an item process of the panel runs; the rest of the client reads it.
extern uint8_t g_bItemUseRunning;

// The panel mode of an active window mode (500009, 500011, 500012, 500043, 500038 → 1-5), 0
// for any other.
int ItemPanelModeOf(int windowMode);
// Panel modes 1-5; any other value does nothing.
void ConfirmItemPanelStart(int panelMode);
