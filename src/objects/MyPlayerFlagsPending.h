#pragma once
// TODO(objects): the local player object's fields the game lists read, until its class has them:
// the soul flag (names hidden, soul slots take presses), the flag byte of the territory
// discount and the three busy states that refuse a drop.
#include <cstdint>

struct MyPlayerFlagsPending {
    bool bSoul = false;
    uint8_t byTerritoryFlag = 0;
    uint8_t byBusyA = 0, byBusyB = 0;
    int32_t nBusyC = 0;
};
extern MyPlayerFlagsPending g_MyPlayerFlagsPending;
