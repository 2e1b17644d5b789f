#pragma once
// Least forms of what the checked field requests read of subsystems not built yet; each is
// marked with the folder that builds it, under the name it will have there.
#include <cstdint>

// TODO(core): the inventory busy flag, set and cleared by the inventory list and the player state.
extern uint8_t g_bInventoryBusy;
// TODO(media): the kind-47 item check of the quick slots; true lets the item be used.
bool CheckKind47ItemUse(int slot);
// TODO(app): set when the client was started against the built-in direct server address.
extern uint8_t g_bDirectServerMode;
// TODO(game): the player state's item restriction value.
extern int g_nItemRestrictionPending;
// TODO(ui): the page the inventory window shows.
extern int g_nInvenCurrentPagePending;
// TODO(protocol): the messenger's team battle state (0 none, 1 and 2 during a battle).
extern int g_nTeamBattleState;
// TODO(stage): the stage's map kinds (kind 1: the team battle maps), its arena value and its
// theme-77 flag.
bool IsMapOfKindPending(int kind, int theme, int stage);
extern int g_nStageArenaPending;
extern uint8_t g_bStageTheme77Pending;
// TODO(objects): the local player's entry-class byte.
extern uint8_t g_byEntryClassPending;
