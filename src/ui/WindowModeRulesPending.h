#pragma once
// TODO(ui): the item rules of the interaction window's modes and of its side windows keep these
// values and give these placement rules; the least the availability test and the locks need.
#include <cstdint>

// The item chosen for mode 500040 (slot and id).
extern int32_t g_nProductChosenSlot, g_nProductChosenId;

// Whether a placement rule would put the item into a slot of its window; false (refused) until
// the rules exist.
bool PlacesItemInMode500009Pending(int32_t itemId, int slot, int page, bool catalyst);
bool PlacesItemInMode500027Pending(int32_t itemId, int slot, int page);
bool PlacesItemIn70385Pending(int32_t itemId, int slot, int page);
bool PlacesItemIn71687Pending(int32_t itemId, int slot, int page);

void ResetWindowModeRulesPending();
