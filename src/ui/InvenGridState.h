#pragma once
// What the inventory grid shares with the other input code: the tooltip target it publishes
// on mouse moves and the item references that wait between clicks (the item on the mouse
// itself, g_HeldItem, is read lower down and lives with ItemRef).
#include <cstdint>

#include "core/ItemRef.h"
#include "gui/HoverInfo.h"

// Chosen by a right click for a storage deposit or withdrawal that waits for its count.
extern ItemRef g_ChosenItem;
// The row chosen in the personal stall's list (its item id, the item's inventory tab as the
// page, the row as the slot); a left click on the inventory grid drops it.
extern ItemRef g_HeldSelection;
// The item whose use waits for a confirmation box or a second choice.
extern ItemRef g_PendingUseItem;
// The page 1-5 of the active tab at the last right click with nothing held; -1 at start.
extern int32_t g_nUsePage;
// The held item and the target cell of the last move into or within tab 3; the answer to the
// move request reads them.
extern ItemRef g_MoveSource;
extern ItemRef g_MoveTarget;
// A move of a sealed item kept until the player confirms it: source page and slot, target
// page and slot, and the value the request leaves 0.
struct PendingSealedMove {
    int32_t nSrcPage = -1, nSrcSlot = -1, nDstPage = -1, nDstSlot = -1, nValue = 0;
};
extern PendingSealedMove g_PendingSealedMove;

class CGUIInvenListBox;
// Set by the first drawing of any grid, which sets that grid's page size once per run.
extern bool g_bInvenPageSizeSet;
// The grid 11007 of an inventory window (11000 or 70712); null while the window or grid does
// not exist.
CGUIInvenListBox* FindInvenGrid(int dialogId = 11000);
