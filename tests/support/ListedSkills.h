#pragma once
// A learned skill put into one of the local player state's skill lists at a place, as message
// 115 leaves it: the id, the level with its bonuses and the learned level.
#include <cstdint>

#include "game/MyInfoState.h"

namespace fixture {

inline void ListSkill(int list, int at, int32_t id, int level, int learned) {
    int cap = 0;
    _SKILL_INFO* l = g_MyInfoState.SkillList(list, &cap);
    if (!l || at < 0 || at >= cap) return;
    l[at].nSkillID = id;
    l[at].cLevel = static_cast<int8_t>(level);
    l[at].cValue2 = static_cast<int8_t>(learned);
}

}  // namespace fixture
