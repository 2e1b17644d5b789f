// TODO(ui): replaced by the item rules of the interaction window's modes and side windows.
#include "ui/WindowModeRulesPending.h"

int32_t g_nProductChosenSlot = -1, g_nProductChosenId = 0;

bool PlacesItemInMode500009Pending(int32_t, int, int, bool) { return false; }
bool PlacesItemInMode500027Pending(int32_t, int, int) { return false; }
bool PlacesItemIn70385Pending(int32_t, int, int) { return false; }
bool PlacesItemIn71687Pending(int32_t, int, int) { return false; }

void ResetWindowModeRulesPending() {
    g_nProductChosenSlot = -1, g_nProductChosenId = 0;
}
