// TODO(game): replaced by the local player state.
#include "game/QuestStatePending.h"

std::map<int32_t, QuestEntry> g_QuestStateMap;
