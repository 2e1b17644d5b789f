// TODO(features): replaced by the match features.
#include "protocol/PvpStatePending.h"

MatchStatePending g_MatchState;
bool g_bArenaGroupCheck = false;

bool IsMatchStateActive() { return g_MatchState.nState == 1 && g_MatchState.nId != -1; }

bool ArenaGroupAllows(const jObject_Player&) { return true; }
