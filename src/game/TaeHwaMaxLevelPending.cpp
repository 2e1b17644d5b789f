// TODO(game): replaced by the local player state's second TaeHwa table.
#include "game/TaeHwaMaxLevelPending.h"

#include <map>

namespace {
std::map<int32_t, int>& Levels() {
    static std::map<int32_t, int> levels;
    return levels;
}
}  // namespace

int GetTaeHwaMaxLevel(int32_t skillId) {
    const auto it = Levels().find(skillId);
    return it == Levels().end() ? 0 : it->second;
}

void SetTaeHwaMaxLevelPending(int32_t skillId, int level) { Levels()[skillId] = level; }
void ClearTaeHwaMaxLevelsPending() { Levels().clear(); }
