/*
 * Defines the shared match state and the test reading it.
 */
#include "core/MatchState.h"

MatchState g_MatchState;

bool IsMatchStateActive() { return g_MatchState.nState == 1 && g_MatchState.nId != -1; }
