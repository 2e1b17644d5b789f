#pragma once
// What particular controls read of the interface's state, written by the game: the inventory
// item picked up for dragging, the three-slot process's busy flag that check boxes wait for,
// the frame numbers of radio buttons 27011-27015 and the lock that keeps combo boxes
// 71456-71459 shut.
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

// The frame numbers of radio buttons 27011-27015 (filled from the selected quest record).
extern int16_t g_anQuestRadioFrame[5];
// Keeps combo boxes 71456-71459 shut.
extern bool g_bAreaComboLock;
