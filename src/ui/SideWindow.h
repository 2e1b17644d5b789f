#pragma once
// The four side item windows beside the interaction window: the combination window 70385, the
// similar-item list 70928, the refining window 71687 and the growth window 75041. An item
// right-clicked in the inventory goes to the first of them that is visible; the combination
// window's slots also take the held item by a click on the slot.
#include <cstdint>

class CGUISlot;

// The side-window step of an inventory right click (after the window mode's own rule).
void ItemUseSideWindows(int32_t itemId, int slot, int page);

// Whether the combination or refining window's rule would put the item into one of its slots;
// the rule runs as a trial and changes nothing.
bool PlacesItemIn70385(int32_t itemId, int slot, int page);
bool PlacesItemIn71687(int32_t itemId, int slot, int page);

// A left click on slots 70393-70395 with the held item; false for any other slot.
bool CombinationSlotDrop(CGUISlot& slot);
