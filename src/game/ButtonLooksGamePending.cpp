// TODO(game): replaced by the local player state.
#include "game/ButtonLooksGamePending.h"

int GetPlayerCountEntryPending(int) { return 0; }
bool HasPage3ItemKindPending(int, int) { return false; }
