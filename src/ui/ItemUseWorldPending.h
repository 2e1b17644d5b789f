#pragma once
// TODO(features): states of the map events, the stage and the local player object that the
// item-use rules read and no feature keeps yet; each starts as the client starts. The map
// flags the quick slots read already (team match, war fields, riding) are read from there.
#include <cstdint>

#include "data/ItemInfo.h"

struct ItemUseWorldPending {
    bool bEventItemLock = false;          // the stage's event-item lock
    bool bWarpPending = false;
    int32_t nEventCounter = 0;            // the global event counter
    int32_t nScrollTarget = -1;           // the scroll list's target field
    bool bInputLock = false;              // the GUI event code's input-lock byte
    bool bStageStateByte2 = false;        // the second of the two stage state bytes
    // TODO(game): the four signed value cells A-D of the local player state that the scroll
    // and token rules read.
    int8_t acValueCell[4] = {};
    // TODO(game): the local player state's book value cell that the double click's book rule
    // reads.
    int32_t nBookValueCell = 0;
    // TODO(game): the local player state's class value cell the option preview compares.
    int32_t nClassValueCell = 0;
    // TODO(game): the storage tabs' unlock flags (tab 0 always usable).
    bool abStorageUnlocked[4] = {true, false, false, false};
    void Clear() { *this = ItemUseWorldPending(); }
};
extern ItemUseWorldPending g_ItemUseWorldPending;

// TODO(protocol): the storage window's second mode; the message that carries those contents
// sets the flag and fills the four tabs, and closing the window clears it.
extern uint8_t g_bSecondStorage;
extern _ITEM_INFO g_aSecondStorage[4][40];
