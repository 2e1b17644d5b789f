#pragma once
// TODO(ui): the item rules of the interaction window's modes and of its side windows keep these
// values and give these placement rules; the least the availability test and the locks need.
#include <cstdint>

// The opening items that some modes check their targets against (page and slot, or id).
extern int32_t g_nProductToolID;                     // mode 500040
extern int32_t g_nToolItemPage, g_nToolItemSlot;     // mode 500023
extern int32_t g_nGradeItemPage, g_nGradeItemSlot;   // mode 500018
// The item chosen for mode 500040 (slot and id).
extern int32_t g_nProductChosenSlot, g_nProductChosenId;
// The scroll window's two busy flags (mode 500014).
extern bool g_bScrollWindowBusy, g_bScrollWindowBusy2;

// Whether a placement rule would put the item into a slot of its window; false (refused) until
// the rules exist.
bool PlacesItemInMode500009Pending(int32_t itemId, int slot, int page, bool catalyst);
bool PlacesItemInMode500015Pending(int32_t itemId, int slot, int page);
bool PlacesItemInMode500018Pending(int32_t itemId, int slot, int page);
bool PlacesItemInMode500027Pending(int32_t itemId, int slot, int page);
bool PlacesItemIn70385Pending(int32_t itemId, int slot, int page);
bool PlacesItemIn71687Pending(int32_t itemId, int slot, int page);

void ResetWindowModeRulesPending();
