#pragma once
// The dialog handlers' preview mode, a developer preview: its running and reverse flags, which the
// local player's ground move reads. No handler of this client starts it, so g_pPreview stays
// null and the ground move and the quick slots always show the player's own.
#include "ui/QuickSlotEntry.h"

struct PreviewMode {
    bool bRunning = false;
    bool bReverse = false;
    bool bSlide = false;  // the knock-back slide still runs down in the preview
    // The previewed character's own quick-slot table, in the bars' layout; the quick slots show
    // it while the preview runs.
    QuickSlotEntry aQuickSlots[kQuickSlotRows][kQuickSlotsPerRow];
};
extern PreviewMode* g_pPreview;
