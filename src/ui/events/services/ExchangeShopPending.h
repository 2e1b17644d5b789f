#pragma once
// TODO(ui): the pending quantity action of the inventory's item use (its value, inventory page
// and slot), which the input box answers and the exchange shops' exits reset; it moves to the
// item use's state once that keeps it.
#include <cstdint>

struct ItemQuantityActionPending {
    int32_t nValue = 0;
    uint8_t byPage = 0, bySlot = 0;
};
extern ItemQuantityActionPending g_ItemQuantityActionPending;
