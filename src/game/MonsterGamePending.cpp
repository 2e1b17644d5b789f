// TODO(game): replaced by skill execution.
#include "game/MonsterGamePending.h"

int g_nActiveBuffSkill = 0;
