// TODO(features): replaced by the PvP league and the TraGr event window.
#include "features/ListControlFeaturesPending.h"

PvpLeagueStatePending g_PvpLeagueState;
CGUIDialog* g_pTraGrStatusBoardPending = nullptr;
