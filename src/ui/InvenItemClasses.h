#pragma once
// What an item id's class decides in the inventory grid: the tab it lives on, the equipment
// slot it goes into, which equipped item a drop may exchange it with, and whether a storage
// move asks for a count. The server applies its own rules again.
#include <cstdint>

// Where a drop comes from; a few classes have a tab only for one of them.
enum class InvenDropSource { Equipment, Storage };

// The tab 1-5 of the class, 0 when it has none for that source.
int GetItemClassTab(int32_t itemId, InvenDropSource source);

// The equipment place of the class: slot 0-24 of page 0, or slot 0 of the special page 15 or
// of the riding page 88.
struct ItemClassEquipPlace {
    int nPage = 0;
    int nSlot = 0;
};
ItemClassEquipPlace GetItemClassEquipPlace(int32_t itemId);
// Whether the id lies in any class that has an equipment place.
bool HasItemClassEquipPlace(int32_t itemId);

// Whether an equipped item held from heldSlot may be dropped onto a cell of the target tab
// that holds cellItemId (0: an empty cell, which always accepts).
bool IsExchangePair(int targetTab, int32_t cellItemId, int heldSlot);

// Whether a storage move of the item goes through the count dialog.
bool IsCountedClass(int32_t itemId);
// The notice that refuses a counted item outright, 0 when it is not refused.
int GetCountedClassRefusal(int32_t itemId);
