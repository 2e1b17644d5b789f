#pragma once
// TODO(ui): the event handlers and the inventory replace these: the three-slot process's busy
// flag that check boxes wait for, and the inventory's picked item that radio buttons drop.
#include <cstdint>

// Set while the three-slot process (slots 70393-70395) waits for its result.
extern bool g_bItemProcessBusy;

// The inventory item picked up for dragging; id -1 and page and slot 0xFF mean none.
struct PickedItemRecord {
    int32_t nItemId = -1;
    uint8_t byPage = 0xFF;
    uint8_t bySlot = 0xFF;
    void Reset() {
        nItemId = -1;
        byPage = bySlot = 0xFF;
    }
};
extern PickedItemRecord g_PickedItem;
