// TODO(stage): replaced by the in-game scene's item hints.
#include "stage/PlayerStateStagePending.h"

int g_nItemHintChecks = 0;

void CheckItemHints() { ++g_nItemHintChecks; }
