// TODO(game): replaced by the local player state.
#include "game/GuiGamePending.h"

int GetStatPointsPending() { return 0; }
int GetSkillPointsPending() { return 0; }
int GetPlayerCountEntryPending(int) { return 0; }
bool HasPage3ItemKindPending(int, int) { return false; }
