// TODO(ui): replaced by the item rules of the interaction window's modes and side windows.
#include "ui/WindowModeRulesPending.h"

int32_t g_nProductToolID = 0;
int32_t g_nToolItemPage = -1, g_nToolItemSlot = -1;
int32_t g_nGradeItemPage = -1, g_nGradeItemSlot = -1;
int32_t g_nProductChosenSlot = -1, g_nProductChosenId = 0;
bool g_bScrollWindowBusy = false, g_bScrollWindowBusy2 = false;

bool PlacesItemInMode500009Pending(int32_t, int, int, bool) { return false; }
bool PlacesItemInMode500015Pending(int32_t, int, int) { return false; }
bool PlacesItemInMode500018Pending(int32_t, int, int) { return false; }
bool PlacesItemInMode500027Pending(int32_t, int, int) { return false; }
bool PlacesItemIn70385Pending(int32_t, int, int) { return false; }
bool PlacesItemIn71687Pending(int32_t, int, int) { return false; }

void ResetWindowModeRulesPending() {
    g_nProductToolID = 0;
    g_nToolItemPage = g_nToolItemSlot = -1;
    g_nGradeItemPage = g_nGradeItemSlot = -1;
    g_nProductChosenSlot = -1, g_nProductChosenId = 0;
    g_bScrollWindowBusy = g_bScrollWindowBusy2 = false;
}
