#pragma once
// TODO(ui): the preview mode's running and reverse flags that the local player's ground move
// reads; the preview handlers replace this.
#include "ui/QuickSlotEntry.h"

struct PreviewPending {
    bool bRunning = false;
    bool bReverse = false;
    bool bSlide = false;  // the knock-back slide still runs down in the preview
    // The previewed character's own quick-slot table, in the bars' layout; the quick slots show
    // it while the preview runs.
    QuickSlotEntry aQuickSlots[kQuickSlotRows][kQuickSlotsPerRow];
};
extern PreviewPending* g_pPreview;
