// TODO(features): replaced by the event, war and quest features.
#include "features/DropRulesPending.h"

bool g_bWarMapPending = false, g_bWarLobbyPending = false;
int g_nQuestRuntimeStatePending = 0;
int g_nOpenWindowModePending = 0;

bool IsWarMapPending(int, int) { return g_bWarMapPending; }
bool IsWarLobbyPending(int, int) { return g_bWarLobbyPending; }
bool IsWindowModeOpenPending(int mode) { return mode != 0 && mode == g_nOpenWindowModePending; }
