#include "game/Warehouse.h"

#include "game/MyInfoState.h"

// The NPC's store button and the player state's own openers show the same window: its page tabs
// are added each time it is shown.
void ToggleWarehouse() { g_MyInfoState.ToggleSelectWindow(); }
