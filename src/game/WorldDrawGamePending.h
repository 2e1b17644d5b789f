#pragma once
// TODO(game): the local player state's party, guild-war lists and operator-event count that the
// world's per-kind drawing reads.
#include <cstdint>

// The six party-member object indices (0 = none; the first set means a party).
extern int32_t g_anPartyIndex[6];
// The operator-event count raised by the quest scripts.
extern int g_nOperatorEventCount;
// The marker mode set by the event windows.
extern int g_nMarkerMode;
// Whether the player of that guild and name is in the guild-war name lists.
bool IsGuildWarEnemy(int32_t guildId, const char16_t* name);
// The names the guild-war lists hold until the local player state keeps them (one name).
extern const char16_t* g_pGuildWarEnemyName;

void ResetWorldDrawGame();
