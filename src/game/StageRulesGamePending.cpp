// TODO(game): replaced by the local player state's own values.
#include "game/StageRulesGamePending.h"

StageRulesGamePending g_StageRulesGamePending;
