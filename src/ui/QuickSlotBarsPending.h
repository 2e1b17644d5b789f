#pragma once
// TODO(ui): the player's four quick-slot bars of six entries and the pet's three, as the slot
// controls keep them; the item pages rebind an entry whose stack ran out.
#include <cstdint>

struct QuickSlotEntry {
    int32_t nItemID = -1;
    int16_t nPage = -1;
    int16_t nSlot = -1;
};
extern QuickSlotEntry g_QuickSlotBars[4][6];
extern QuickSlotEntry g_PetQuickSlotBars[3][6];
void ResetQuickSlotBarsPending();
