#pragma once
// The local player's skills as the toggle and buff-cancel tests want them: a record at a list
// number and index of the stored lists, and skill-table records with a kind byte each.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "support/ScrambledFileWriter.h"

namespace fixture {

// The record at (list number, index); the state is marked loaded so that the lookups answer.
inline _SKILL_INFO& SkillAt(int list, int index, int32_t id, int level = 1, bool active = false) {
    int capacity = 0;
    _SKILL_INFO* l = g_MyInfoState.SkillList(list, &capacity);
    _SKILL_INFO& s = l[index < capacity ? index : 0];
    s.nSkillID = id;
    s.cLevel = static_cast<int8_t>(level);
    s.bValue3 = active;
    g_MyInfoState.m_bLoaded = true;
    return s;
}

// The skill table holding exactly these (id, kind byte) records.
inline bool LoadSkillKinds(std::initializer_list<std::pair<int32_t, uint8_t>> records) {
    std::vector<SkillDataRec> recs;
    for (const auto& [id, kind] : records) {
        SkillDataRec r;
        r.id = id;
        r.byHitCount = kind;
        recs.push_back(r);
    }
    const auto bytes = SkillDataFile(recs);
    g_M000011Tbl = M000011Tbl();
    return g_M000011Tbl.LoadBytes(bytes.data(), bytes.size());
}

}  // namespace fixture
