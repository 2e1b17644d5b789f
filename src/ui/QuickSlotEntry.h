#pragma once
// One entry of the quick-slot bars: a skill (1-90000) or an item, with the place it comes from.
// The bars are rows of six: rows 0-2 feed slots 19001-19018, entry 2 of row 3 feeds slot 18409.
#include <cstdint>

struct QuickSlotEntry {
    int32_t nID = -1;     // below 1: empty
    int16_t nPage = -1;   // skill list or inventory page of the source
    int16_t nIndex = -1;  // index in that source
    void Reset() {
        nID = -1;
        nPage = -1;
        nIndex = -1;
    }
};
static_assert(sizeof(QuickSlotEntry) == 8);

constexpr int kQuickSlotRows = 4, kQuickSlotsPerRow = 6;
extern QuickSlotEntry g_QuickSlots[kQuickSlotRows][kQuickSlotsPerRow];
// The stored layout of the other form (the changed form switches between the two) and the copy
// of the active table kept while the start map is entered.
extern QuickSlotEntry g_QuickSlotsSecond[kQuickSlotRows][kQuickSlotsPerRow];
extern QuickSlotEntry g_QuickSlotsBackup[kQuickSlotRows][kQuickSlotsPerRow];
// The pet's three bars of six, used while the pet is not ridden. Only the item pages' refill
// reads them; no message, window or start-up step fills them, so they stay empty.
constexpr int kPetQuickSlotRows = 3;
extern QuickSlotEntry g_PetQuickSlotBars[kPetQuickSlotRows][kQuickSlotsPerRow];
// Every entry of the player's and the pet's bars emptied, as when the client starts.
void ResetQuickSlotBars();

// A skill entry held on the mouse until the next click on a bar: taken off a bar, or picked from
// a skill list (nPage the list kind of its tab, nIndex its row; zeros for a skill no bar takes).
// And the bar position (nPage the row, nIndex the column) the held entry or held item came
// from; both all -1 when empty.
extern QuickSlotEntry g_HeldQuickSlot;
extern QuickSlotEntry g_QuickSlotFrom;
