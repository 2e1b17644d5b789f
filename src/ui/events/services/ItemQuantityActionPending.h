#pragma once
// TODO(ui): the pending quantity action of the inventory's item use (its value, inventory page
// and slot): the input box's quantity answer sends it and the exchange shops' exits reset it.
// It moves to the item use's state once that keeps it.
#include <cstdint>

struct ItemQuantityActionPending {
    int32_t nValue = 0;
    uint8_t byPage = 0, bySlot = 0;
};
extern ItemQuantityActionPending g_ItemQuantityActionPending;
