#pragma once
// TODO(game): the local player state's quest state map (g_QuestStateMap): each quest's state,
// step counter and kill counters by quest id.
#include <cstdint>
#include <map>

struct QuestEntry {
    uint8_t byState = 0;  // 0 never taken, 1 in progress, 2 done
    int32_t nStep = 0;
    std::map<int32_t, int32_t> killCounts;  // by monster id
};
extern std::map<int32_t, QuestEntry> g_QuestStateMap;
