#pragma once
// TODO(features): the event, war and quest features answer these for the drop rules.
#include <cstdint>

// The TraGr event map.
#include "features/WorldDrawFeaturesPending.h"
// The server war's fields and lobby.
bool IsWarMapPending(int theme, int stage);
bool IsWarLobbyPending(int theme, int stage);
extern bool g_bWarMapPending, g_bWarLobbyPending;
