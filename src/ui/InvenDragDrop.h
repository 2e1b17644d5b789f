#pragma once
// A left press on the inventory grid 11007: picks an item up, or drops the held one onto the
// pressed cell as a move request; the server answers with the new pages.
class CGUIInvenListBox;

bool InvenGridLeftPress(CGUIInvenListBox& grid);

#include <cstdint>
struct PKT_ITEM_MOVE;
// The move request (packet 108) from a page and slot to a page and slot.
PKT_ITEM_MOVE MakeItemMoveRequest(int srcPage, int srcSlot, int dstPage, int dstSlot);
