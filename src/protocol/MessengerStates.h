#pragma once
// Values of the messenger connection that no messenger reply sets: each keeps its start value
// (the team battle state is also cleared when the link ends).
#include <cstdint>

// The team battle state (0 none; 1 and 2 during a battle) and the two battling team numbers.
extern int g_nTeamBattleState;
extern int16_t g_asBattlingTeams[2];
// The messenger's two group values; the first at 2 makes the death message send the group report.
extern int g_anMessengerGroupValue[2];
