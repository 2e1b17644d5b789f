#pragma once
// What the request senders of the NPC service window (dialog 800000, also the item-work window)
// and of dialog 70385 keep while a request waits for its answer; the result messages (310, 318,
// 410, 466, 569, 571) clear them. No Part says which request sets which value, so none is set
// and each result finds nothing waiting: it shows its notice and leaves the window's slots.
#include <cstdint>

struct NpcServiceRequests {
    // The item-work window (800000): an upgrade or a combination waits, the chosen option
    // slot (-1 none) and the values the request carried.
    uint8_t bUpgrade = 0, bCombination = 0;
    int32_t nOptionIndex = -1;
    int32_t anValue[2] = {};
    // The services of window modes 500008, 500014 and 500015 and of window 70385: the pending
    // flag and its companions, the done flag and counter of 500014, and the request-wait flag.
    uint8_t bWait500008 = 0, bWait500015 = 0, bWait70385 = 0;
    int32_t anCompanion500015[4] = {};
    int32_t nCompanion70385 = 0;
    uint8_t bDone500014 = 0;
    int32_t nCounter500014 = 0;
    uint8_t bRequestWait = 0;
    int32_t anRequest[2] = {};
    // The result item of window 70385: flag, item id, inventory tab, slot index.
    int32_t anResult70385[4] = {};
};
extern NpcServiceRequests g_NpcServicePending;
