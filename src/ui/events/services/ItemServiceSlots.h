#pragma once
// What the service dialogs read of their slots (the inventory record a slot refers to, when its
// page and index lie inside the inventory) and of the string table.
#include <cstdint>

class CGUIDialog;
class CGUISlot;
struct _ITEM_INFO;

namespace services {

// The slot of a dialog, null when either is missing.
CGUISlot* SlotOf(CGUIDialog& dialog, int slotId);
// Whether the slot holds an item (its value above 0).
bool Filled(const CGUISlot* slot);
// The record the slot refers to; null for an empty slot or a page or index outside pages 1-5.
_ITEM_INFO* RecordOf(const CGUISlot* slot);
// Whether the slot holds an item of one of the pages with an index below that page's usable
// slot count.
bool HoldsUsable(const CGUISlot* slot, int firstPage, int lastPage);
// Empties the slot when it exists.
void Empty(CGUISlot* slot);
// The string-table text of an id, empty when there is none.
const char16_t* TextOf(int id);

}  // namespace services
