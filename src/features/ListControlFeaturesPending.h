#pragma once
// TODO(features): the territory war, the instance dungeon and the PvP league replace these;
// the least the list control asks of them: the maps where a channel change is refused, the
// ranking tab marker and the league's state and side.
class CChaosWar {
public:
    static bool IsWarMap(int theme, int stage);
};

class CInfinityDungeon {
public:
    static bool IsDungeonMap(int theme, int stage);
    // Draws the marker of the selected ranking tab (nothing until the panel exists).
    static void DrawRankTab();
};

struct PvpLeagueStatePending {
    bool m_bActive = false;
    int m_nSide = -1;
};
// CPvpLeague::m_bActive and CPvpLeague::m_nSide.
extern PvpLeagueStatePending g_PvpLeagueState;
