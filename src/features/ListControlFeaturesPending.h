#pragma once
// TODO(features): the territory war, the PvP league, the TraGr event window and the timed
// quest's countdown replace these; the least the list control and the Escape rule ask of them:
// the maps where a channel change is refused, the league's state and side, the status board and
// whether the countdown runs.
#include "features/FeatureCallsPending.h"

class CGUIDialog;
class CChaosWar {
public:
    // The field messages' calls (recorded); the scores are kept, each capped at 99,999, with
    // the byte behind them.
    static void SetState(int state) { s_nState = state; }
    VD_FEATURE_CALL(CChaosWar, SetWarInfo)
    VD_FEATURE_CALL(CChaosWar, SetScoreBoard)
    VD_FEATURE_CALL(CChaosWar, ShowResult)
    VD_FEATURE_CALL(CChaosWar, SetPunishTime)
    static void SetScores(const int32_t (&scores)[4], uint8_t byte);
    static void ShowPunish(int kind, int32_t playerId);
    static inline int32_t s_anScores[4] = {};
    static inline uint8_t s_byScoreFlag = 0;
    static bool IsWarMap(int theme, int stage);
    // The war's state (1 running) and whether the current map is one of its fields, as the
    // territory war will say.
    static int GetState() { return s_nState; }
    static int s_nState;
    static bool s_bOnWarMap;
};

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
