#pragma once
// The inventory's pending selection: the item index and the slot it is shown at. The item
// data clears it when the inventory view shows no item tab.
#include <cstdint>

struct InvenPendingSel {
    int32_t nIndex = -1;
    uint8_t byPos[2] = {255, 255};
};

extern InvenPendingSel g_InvenPendingSel;
