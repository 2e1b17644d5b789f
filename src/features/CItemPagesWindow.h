#pragma once
// The window object of the inventory preview (dialog 100001): five pages of 72 item records and
// the item it holds itself.
#include <cstdint>

#include "data/ItemInfo.h"

struct CItemPagesWindow {
    static constexpr int kPages = 5, kCells = 72;
    _ITEM_INFO aPages[kPages][kCells];
    int32_t nHeldID = 0;
    uint8_t byHeldPage = 0, byHeldSlot = 0;  // page 1-5 and slot of the held item
};
// A field-server message creates the object, but no Part names that message or its layout, so
// the client never creates one and the grid of dialog 100001 draws nothing.
extern CItemPagesWindow* g_pItemPagesWindow;
