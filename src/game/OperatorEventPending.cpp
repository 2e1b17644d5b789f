// TODO(game): replaced by the quest scripts' operator event.
#include "game/OperatorEventPending.h"

int g_nOperatorEventCount = 0;
