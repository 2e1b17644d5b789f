#pragma once
// TODO(ui): the inventory controls own the pending selection.
#include <cstdint>

struct InvenPendingSel {
    int32_t nIndex = -1;
    uint8_t byPos[2] = {255, 255};
};

extern InvenPendingSel g_InvenPendingSel;
