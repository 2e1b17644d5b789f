#pragma once
// The inventory rules that run inside every dialog's mouse routing: the inventory-style lists'
// scroll strips and heights, a press on a dialog's background, and a press outside the dialog
// with an item picked up (thrown away, its count asked, or refused).
#include <cstdint>

class CGUIDialog;

struct _ITEM_INFO;

// The text-input box 33000 as a quantity box: the button's kept value, the static's text, the
// edit box's limits (4 and 32) and the item's count (1 without an item), shown and focused.
CGUIDialog* OpenQuantityBox(const _ITEM_INFO& rec, int keptValue, int textId);

void InventoryListUpkeep(CGUIDialog* d, unsigned msg, int x, int y, uintptr_t wp, intptr_t lp);
void InventoryListRestore(CGUIDialog* d);
void HandlePressOutsideControls(CGUIDialog* d, int x, int y, bool inside);
// Whether a slot control of a visible dialog below the topmost holds the slot (with compare)
// or the picked item; the first match drops the pick and says so.
bool IsItemInOpenSlot(int slot, int page, bool compare);
