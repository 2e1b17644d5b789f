// TODO(objects): replaced when the monsters' action code owns the flag.
#include "objects/MonsterEffectFlagPending.h"

uint8_t g_bEffect6422Active = 0;
