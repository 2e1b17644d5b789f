#pragma once
// The drawings of the interaction window's slots by window mode and of the feature windows'
// item slots, by control id (the rows of SlotRender.cpp).
#include <cstdint>

#include "data/ItemInfo.h"
#include "ui/SlotRender.h"

class CGUISlot;

// What a slot refers to, read for one frame: its place on screen, the inventory record at its
// source, whether an item is there and the inventory tab of its own content id.
struct SlotRecordView {
    slotdraw::Place p;
    _ITEM_INFO rec;
    bool present = false;
    int tab = -1;
};
SlotRecordView ReadSlotRecord(const CGUISlot& s);
// The icon centred with the record's class mark at (23, 23) and its sealed mark when flagged.
void DrawIconWithMarks(const SlotRecordView& v, int32_t itemId);

// Slots 800001-800007 by the active window mode.
void DrawWindowModeSlot(CGUISlot& s);
// Slots 800025-800027 under any mode: the slot's own item with its marks.
void DrawWindowModeMarkSlot(CGUISlot& s);
// The refusal of a worn-out item under window 500051 is told once per placing; a test or a new
// session forgets the last placing told.
void ResetWindowModeSlotWarning();

// The refinement window's state for its slots 70305 and 70306 (0, 1 or 2); its handlers set it.
extern int32_t g_nRefinementWindowState;

// The feature windows' item slots 70206-75048 (the trade-guild bar 71901-71905 excepted).
void DrawFeatureItemSlot(CGUISlot& s);
