#pragma once
// TODO(features): the league, FateWar and chaos-war features replace these; the world's
// per-kind drawing only reads them.
#include <cstdint>

#include "features/FateWarPending.h"

// The league arena maps and their two match switches.
extern bool g_bLeagueFlag1, g_bLeagueFlag2;
// The league's side switch (swaps the party and foe plate colours).
extern int g_nLeagueSideSwitch;
bool IsLeagueArenaMap(int theme, int stage);
bool IsLeagueArenaMap2(int theme, int stage);
// True while either arena's switch is on and the map is its arena.
bool InLeagueArena(int theme, int stage);



void ResetWorldDrawFeatures();
