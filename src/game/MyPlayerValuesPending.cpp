// TODO(game): replaced by the local player state.
#include "game/MyPlayerValuesPending.h"

MyPlayerStatePending g_MyPlayerState;
SpecialBuffPending g_SpecialBuff;

const LearnedSkillPending* MyPlayerStatePending::FindSkill(int skillId) const {
    if (skillId <= 0) return nullptr;
    for (const LearnedSkillPending& s : aList6)
        if (s.nSkillId == skillId) return &s;
    for (const LearnedSkillPending& s : aOther)
        if (s.nSkillId == skillId) return &s;
    return nullptr;
}
