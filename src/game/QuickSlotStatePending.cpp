// TODO(game): replaced by the player state's own value cells.
#include "game/QuickSlotStatePending.h"

int32_t g_nSkill8UseCount = 1;
uint8_t g_bItemDisplaySwitch = 0;

void ResetQuickSlotStatePending() {
    g_nSkill8UseCount = 1;
    g_bItemDisplaySwitch = 0;
}
