#pragma once
// TODO(game): values of the local player state and the local player object that the inventory
// grid reads and no landed message fills yet; plain values with their start states until the
// state record keeps them.
#include <cstdint>

struct InvenGridStatePending {
    int32_t nSummonedPetCell = -1;  // page-5 cell of the summoned pet
    int32_t nWornPetCell = -1;      // page-5 cell recorded for the pet worn in equipment slot 10
    uint8_t byMoveBlock = 0;        // above 0: items do not move
    uint8_t byPetBlock = 0;         // 1: the pet is not taken off
    // The interaction window's lock flag, set and cleared by the window-mode handlers.
    bool bInteractionLock = false;
    // The local player object's two state counters (an action runs while above 0).
    int32_t nStateCounter = 0, nStateCounter2 = 0;
    void Clear() { *this = InvenGridStatePending(); }
};
extern InvenGridStatePending g_InvenGridStatePending;

// Whether the first item's wearer may take the second (the weapon pair check of a drop); every
// pair passes until the job rules are here.
bool IsEquipableByJobPending(int32_t wornItemId, int32_t itemId);
