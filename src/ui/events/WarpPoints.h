#pragma once
// Request 393 of the warp point dialog and the wait after a warp to a saved place.
#include <cstdint>

#include "net/PacketRecords.h"

constexpr uint16_t kWarpPointRequest = 393;
constexpr int kWarpPointNameBytes = 128;
using PKT_WARP_POINT = GameRecord<kWarpPointRequest, 460>;

// Steps left before the next warp to a saved place, and the flag raised while one is out.
extern int32_t g_nWarpPointWait;
extern uint8_t g_bWarpPointWaiting;

// Action 1 save, 2 delete, 3 go, for a row; the saved place of filledRow (or none, -1) is
// written, every other place is -1 with no name; itemSlot is the page-3 slot of the item.
bool SendWarpPointRecord(int action, int row, int filledRow, uint8_t itemSlot);
// The last slot of page 3 that holds a warp point item; 255 when none does.
uint8_t LastWarpPointItemSlot();
// The inventory slot of the item last used from the grid (kept on the inventory dialog); -1
// when none.
int ItemUseSlot();
