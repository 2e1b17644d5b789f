#pragma once
// The equipment places of the character window (dialog 11000): one static per worn item. A
// left press with an empty hand picks the worn item up; with an inventory item in the hand it
// checks that the item fits the place and nothing forbids the change, then asks the field
// server to move it there. The places are also the hover targets of the item tooltip.
#include <cstdint>

class CGUIStatic;

struct EquipPlace {
    int id;          // the static of dialog 11000
    int secondView;  // its twin in dialog 36000 (0: none)
    int page, slot;  // the worn item it shows
};

// The place of a static of dialog 11000 (11081 has none); null for any other id.
const EquipPlace* FindEquipPlace(int id);
// The place whose twin in the second equipment view is this id; null for any other id.
const EquipPlace* FindEquipPlaceOfSecondView(int id);
// Whether an item id may be dropped on a place.
bool EquipPlaceAccepts(const EquipPlace& place, int32_t itemId);

// The item of an extra place of the inventory window: statics 11074-11080 are page 13, slots
// 0-6, the player state's preview items (message 968); 11089 is page 15, slot 0, the first of
// its four extra records (message 982). Below 1 when empty or for any other static.
int32_t ExtraPlaceItemId(int staticId);

// The kept changes that wait for the player's answer to a box.
struct EquipSlot16Move {
    int32_t nSrcPage = -1, nSrcSlot = -1, nDstPage = -1, nDstSlot = -1;
};
extern EquipSlot16Move g_EquipSlot16Move;
// A jewel of page 3 dropped on a place: the place's worn slot (-1: none of the jewel places),
// its screen point and the jewel's slot, kept for the answer to the box.
struct AppliedItem {
    int32_t nSlot = -1, nX = 0, nY = 0, nSrcSlot = -1;
};
extern AppliedItem g_AppliedItem;
// The jewels' own numbering of a worn slot: -1 for a slot no jewel is set into.
int JewelFamilySlot(int wornSlot);

// The worn item's two counters and third value the jewel question reads. No field of the item
// record is named for them, so they read 0 and the plain question is asked.
struct WornJewelCounters {
    int32_t nFirst = 0, nSecond = 0, nThird = 0;
};
WornJewelCounters JewelCountersOf(const struct _ITEM_INFO& worn);

// The left press on a place of dialog 11000, 11081 included; false for any other id. The
// result is the press's own: true where the handling says it used the press up.
bool EquipPlaceLeftDown(CGUIStatic& s, bool* used);
