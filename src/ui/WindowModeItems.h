#pragma once
// Which inventory items an open item-service window accepts: the drawing greys the others and
// the grid's click refuses them. Both tests read the open windows and the item records each time.
#include <cstdint>

// True when the item (id, slot in its page, page) may be chosen in the open service window.
bool IsItemUsableInWindowMode(int32_t itemId, int slot, int page);
// True when a press on the item must be refused; the modes without a rule, and 500040, never
// refuse although the drawing greys their items.
bool IsItemRefusedInWindowMode(int32_t itemId, int slot, int page);
// Inventory pages 1-5, 12 and 13.
bool IsInventoryPage(int page);
