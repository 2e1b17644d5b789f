#pragma once
// A left click on a quick slot (19001-19018 of the bars, 18409 of the pet window): the held
// skill or inventory item goes onto the bar, or the bar's entry comes onto the mouse; each
// change goes to the field server at once (request 168).
#include <cstdint>

class CGUISlot;

// The items that may be put on a bar, and those that a click takes back onto the mouse (the
// rest of the first list is only taken off).
bool IsQuickSlotItem(int32_t id);
bool IsQuickSlotTakeBackItem(int32_t id);
// The bar row and column a quick slot shows (18409: row 3, column 2); false for other ids.
bool QuickSlotPosition(int controlId, int* row, int* column);
void QuickSlotLeftClick(const CGUISlot& slot);
