// TODO(features): replaced by the event, war and quest features.
#include "features/DropRulesPending.h"

bool g_bWarMapPending = false, g_bWarLobbyPending = false;

bool IsWarMapPending(int, int) { return g_bWarMapPending; }
bool IsWarLobbyPending(int, int) { return g_bWarLobbyPending; }
