#pragma once
// The local player's learned skills as a test wants them: each (id, level) in an entry of
// list 1, in order, with the state loaded so that the lookups answer; none clears the lists
// and leaves the state unloaded, as it is built.
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "game/MyInfoState.h"

namespace fixture {

inline void SetLearnedSkills(std::initializer_list<std::pair<int32_t, int>> skills) {
    g_MyInfoState.ClearSkillLists();
    int cap = 0;
    _SKILL_INFO* list = g_MyInfoState.SkillList(1, &cap);
    int i = 0;
    for (const auto& [id, level] : skills) {
        if (i >= cap) break;
        list[i].nSkillID = id;
        list[i].cLevel = static_cast<int8_t>(level);
        ++i;
    }
    g_MyInfoState.m_bLoaded = skills.size() != 0;
}

}  // namespace fixture
