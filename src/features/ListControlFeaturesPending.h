#pragma once
// TODO(features): the PvP league, the TraGr event window and the timed quest's countdown
// replace these; the least the list control and the Escape rule ask of them: the league's
// state and side, the status board and whether the countdown runs.
#include "features/FeatureCallsPending.h"

class CGUIDialog;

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
    // Closes the league match dialog when it is open (recorded).
    static void CloseMatchDialog() { RecordFeatureCall("CPvpLeague::CloseMatchDialog", nullptr, 0); }
};
// CPvpLeague::m_bActive and CPvpLeague::m_nSide.
extern PvpLeagueStatePending g_PvpLeagueState;

// The status-board dialog of the TraGr event window, null while there is none.
extern CGUIDialog* g_pTraGrStatusBoardPending;
