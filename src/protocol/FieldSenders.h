#pragma once
// The state that the field requests with client-side rules read and leave behind: the item
// action a locked item left pending, the warp target cells, the pending event that puts
// request 677 before the next death report, and the last skill action sent.
#include <cstdint>

// A refused locked item: the kind (3, 4 or 5) and slot that the lock question's answer confirms.
extern int g_nPendingItemKind, g_nPendingItemSlot;
// The warp target the callers fill before they build the warp request; the warp request
// itself resets them to -1 first.
extern int g_WarpTheme, g_WarpStage, g_WarpX, g_WarpY;
// The delayed warp the warp message arms; the local player's update moves it into the cells above.
extern int g_DelayedWarpTheme, g_DelayedWarpStage, g_DelayedWarpX, g_DelayedWarpY;
// Set by message 674 and cleared when that event resets: the next death report first sends
// the header-only request 677.
extern uint8_t g_bPendingEvent;
// The kind and index of the last skill action request (its first two arguments).
extern int g_nLastSkillActionKind, g_nLastSkillActionIndex;

// Builds the item-use record (request 111) of a page and slot and sends it through the
// checked item-use request.
void SendItemUse(int page, int slot);

// Request 967: the local player's place and its pet's (0 without one), rounded to tenths;
// nothing without a local player.
void SendPositionReport();
