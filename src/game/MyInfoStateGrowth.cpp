// The local player state's game lists and growth records, and the skill window's preview.
#include <cstdint>

#include "game/MyInfoState.h"

uint8_t g_bySkillPreview = 0;
int8_t g_acSkillPreviewLevel[7][64] = {};
int8_t g_cGrowthRow = -1;

namespace {
// Both ends of a range count, and the ranges differ in length: 13609 is accepted while 13610 is
// not.
bool GrowthResultInRanges(int32_t id) {
    static constexpr int32_t kRanges[][2] = {{13101, 13111}, {13201, 13211}, {13301, 13311}, {13401, 13411},
                                             {13501, 13511}, {13601, 13609}, {14101, 14111}, {14201, 14211},
                                             {14301, 14311}, {14401, 14411}, {14501, 14511}};
    for (const auto& r : kRanges)
        if (id >= r[0] && id <= r[1]) return true;
    return false;
}
}  // namespace

// Returns a pointer into the state's own list, so it is valid only as long as that list is. Ids of
// 0 or below are refused before the search, and a null list ends it at once.
const _SKILL_INFO* MyInfoState::FindListedSkill(int list, int32_t skillId) const {
    if (skillId <= 0) return nullptr;
    int cap = 0;
    const _SKILL_INFO* l = SkillList(list, &cap);
    for (int i = 0; l && i < cap; ++i)
        if (l[i].nSkillID == skillId) return &l[i];
    return nullptr;
}
// Lists 5 to 10 are left out, so a skill found only there counts as not held.
bool MyInfoState::HasListedSkill(int32_t skillId) const {
    for (int list : {0, 1, 2, 3, 4, 11, 12})
        if (FindListedSkill(list, skillId)) return true;
    return false;
}
bool MyInfoState::IsGrowthResult(int32_t skillId) const {
    for (const GrowthRecord& g : m_Growth)
        if (g.nResult == skillId) return true;
    return false;
}
// The first record with this skill id decides; a later record for the same skill is not consulted.
bool MyInfoState::CanGrow(int kind, int32_t skillId) const {
    if (kind != 1) return false;
    for (const GrowthRecord& g : m_Growth)
        if (g.nSkillId == skillId) return GrowthResultInRanges(g.nResult);
    return false;
}
// 0 stands both for a skill without a record and for a record whose maximum is 0.
int MyInfoState::GetGrowthMax(int32_t skillId) const {
    for (const GrowthRecord& g : m_Growth)
        if (g.nSkillId == skillId) return g.nMax;
    return 0;
}
