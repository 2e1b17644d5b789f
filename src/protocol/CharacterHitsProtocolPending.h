#pragma once
// TODO(protocol): what the field server's messages leave for the hits on the local player: the
// conditions the player is immune to, the mastered buff of skill 31202 and the damage cut of
// player combat; the field-server handlers replace these.
#include <cstdint>
#include <set>

// Condition kinds the field server made the local player immune to (none until it says so).
extern std::set<int> g_ConditionImmunities;
bool IsConditionImmune(int kind);
// The buff of skill 31202 is mastered: the attribute condition of a player's hit is not rolled.
extern bool g_bMasteredBuff31202;
bool HasMasteredBuff31202();
// Taken from every player-skill hit on the local player where player combat is allowed.
extern int g_nPvPDamageCut;
