#pragma once
// A reference to an item in a page: the item id and the page and slot it came from. The one on
// the mouse between a pick-up click and a drop click is read as far down as the item data, so
// it lives here.
#include <cstdint>

#pragma pack(push, 1)
struct ItemRef {
    int32_t nItemID = -1;  // -1 with page and slot 0xFF: nothing referred to
    uint8_t nPage = 0xFF;
    uint8_t nSlot = 0xFF;

    void Reset() {
        nItemID = -1;
        nPage = nSlot = 0xFF;
    }
    void Set(int32_t id, uint8_t page, uint8_t slot) {
        nItemID = id;
        nPage = page;
        nSlot = slot;
    }
};
#pragma pack(pop)
static_assert(sizeof(ItemRef) == 6);

// The item held on the mouse (pages 0 equipment, 1-5 tabs, 6-9 storage tabs, containers 11-15).
extern ItemRef g_HeldItem;
