// TODO(features): replaced by the league, FateWar and chaos-war features.
#include "features/WorldDrawFeaturesPending.h"

bool g_bLeagueFlag1 = false, g_bLeagueFlag2 = false;
int g_nLeagueSideSwitch = 0;

// The arenas are the league's own maps; until the league lands these are its two stages.
bool IsLeagueArenaMap(int theme, int stage) { return theme == 120 && stage == 1; }
bool IsLeagueArenaMap2(int theme, int stage) { return theme == 120 && stage == 2; }
bool InLeagueArena(int theme, int stage) {
    return (g_bLeagueFlag1 && IsLeagueArenaMap(theme, stage)) || (g_bLeagueFlag2 && IsLeagueArenaMap2(theme, stage));
}

void ResetWorldDrawFeatures() {
    g_bLeagueFlag1 = g_bLeagueFlag2 = false;
    g_nLeagueSideSwitch = 0;
    g_FateWar = CFateWar{};
}
