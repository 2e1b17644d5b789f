// TODO(game): replaced by skill execution.
#include "game/MyPlayerMotionGamePending.h"

uint8_t g_bSkillSyncPending = 0;
uint8_t g_bSkipNextUseCount = 0;
