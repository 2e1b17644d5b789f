#pragma once
// TODO(features): the instance dungeon, the PvP league, the TraGr event
// window and the timed quest's countdown replace these; the least the list control and the
// Escape rule ask of them: the maps where a channel change is refused, the ranking tab marker,
// the league's state and side, the status board and whether the countdown runs.
#include "features/FeatureCallsPending.h"

class CGUIDialog;
class CInfinityDungeon {
public:
    static bool IsDungeonMap(int theme, int stage);
    // Draws the marker of the selected ranking tab (nothing until the panel exists).
    static void DrawRankTab();
    // The dungeon's entry-ranking, cash-use and end-ranking dialogs 905, 71725 and 71713,
    // appended to the GUI manager's list (FeatureDialogsPending.cpp).
    void BuildDialogs();
    // The field messages' calls (recorded) and what they keep: the five values, the state, the
    // stage times, the end ranking's value and the clear records' rows as shown.
    VD_FEATURE_CALL(CInfinityDungeon, ShowEnterRanking)
    VD_FEATURE_CALL(CInfinityDungeon, ShowEndRanking)
    void SetState(int32_t state) { m_nState = state; }
    void SetStageTimes(const int32_t (&times)[5]) {
        for (int i = 0; i < 5; ++i) m_anStageTimes[i] = times[i];
    }
    void SetValueA(int32_t v) { m_anValues[0] = v; }
    void SetValueB(int32_t v) { m_anValues[1] = v; }
    void SetValueC(int32_t v) { m_anValues[2] = v; }
    void SetValueD(int32_t v) { m_anValues[3] = v; }
    void SetValueE(int32_t v) { m_anValues[4] = v; }
    // Mode 0 the entry window, else the clear window: the numbers of the rows shown (a row
    // number 0 ends the list) and, for mode 0, the first entry's count and seconds.
    void ShowClearRecords(const uint8_t* record, int size);
    int32_t m_nState = -1;
    int32_t m_anStageTimes[5] = {};
    int32_t m_anValues[5] = {};  // A, B, C, D, E
    int32_t m_nClearMode = -1, m_nFirstCount = 0, m_nFirstSeconds = 0;
    std::vector<int32_t> m_ShownRows;
};
extern CInfinityDungeon g_InfinityDungeon;
// The value of message 822 the dungeon's end display keeps.
extern int32_t g_nInfinityDungeonEndValue;

struct PvpLeagueStatePending {
    bool m_bActive = false;
    int m_nSide = -1;
    // The league's operations (recorded); Reset raises the active flag.
    void Reset() {
        m_bActive = true;
        RecordFeatureCall("CPvpLeague::Reset", nullptr, 0);
    }
    VD_FEATURE_CALL(CPvpLeague, OnResult)
    VD_FEATURE_CALL(CPvpLeague, SetIconState)
    VD_FEATURE_CALL(CPvpLeague, SetMatchState)
    VD_FEATURE_CALL(CPvpLeague, ShowMatch)
    VD_FEATURE_CALL(CPvpLeague, SetTeamValues)
};
// CPvpLeague::m_bActive and CPvpLeague::m_nSide.
extern PvpLeagueStatePending g_PvpLeagueState;

// The status-board dialog of the TraGr event window, null while there is none.
extern CGUIDialog* g_pTraGrStatusBoardPending;
