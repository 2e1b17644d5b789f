// TODO(stage), TODO(protocol), TODO(objects): replaced by the owners of these states.
#include "game/NpcConditionsPending.h"

uint8_t g_byEventStateBelow120Pending = 0;
uint8_t g_byEventStateFrom120Pending = 0;
uint8_t g_bBigSnowman = 0;
int32_t g_nMyAllianceValuePending = -1;
