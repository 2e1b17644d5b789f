#pragma once
// TODO(features): the territory war, the instance dungeon, the PvP league, the TraGr event
// window and the timed quest's countdown replace these; the least the list control and the
// Escape rule ask of them: the maps where a channel change is refused, the ranking tab marker,
// the league's state and side, the status board and whether the countdown runs.
class CGUIDialog;
class CChaosWar {
public:
    static bool IsWarMap(int theme, int stage);
    // The war's state (1 running) and whether the current map is one of its fields, as the
    // territory war will say.
    static int GetState() { return s_nState; }
    static int s_nState;
    static bool s_bOnWarMap;
};

class CInfinityDungeon {
public:
    static bool IsDungeonMap(int theme, int stage);
    // Draws the marker of the selected ranking tab (nothing until the panel exists).
    static void DrawRankTab();
    // The dungeon's entry-ranking, cash-use and end-ranking dialogs 905, 71725 and 71713,
    // appended to the GUI manager's list (FeatureDialogsPending.cpp).
    void BuildDialogs();
};
extern CInfinityDungeon g_InfinityDungeon;

struct PvpLeagueStatePending {
    bool m_bActive = false;
    int m_nSide = -1;
};
// CPvpLeague::m_bActive and CPvpLeague::m_nSide.
extern PvpLeagueStatePending g_PvpLeagueState;

// The status-board dialog of the TraGr event window, null while there is none.
extern CGUIDialog* g_pTraGrStatusBoardPending;
// Whether the countdown panel of a timed quest is running.
extern bool g_bTimedQuestCountdownPending;
