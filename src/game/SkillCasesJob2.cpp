// Job line 2's families, each shared by the ids of its blocks 21x, 22x and 23x: the area strike
// on the better roll, the weapon stance strike whose effect and action follow the held weapon,
// the active-skill bar switches and the toggles. None of them checks the job; the job only
// picks the stance strike's roll.
#include <cstdint>

#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "game/SkillRules.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"

namespace {

using Job2Result = SkillCaseResult;

// The block of an id 2BXYZ: 1 for 21x, 2 for 22x, 3 for 23x; the family is its last digit; x
// runs 1-6 in the first two blocks and 1-5 in the third.
struct Job2Id {
    int block, x, family;
};

bool Job2IdOf(int32_t id, Job2Id& out) {
    if (id < 21000 || id > 23999) return false;
    const int block = id / 1000 % 10, x = id / 100 % 10, rest = id % 100;
    if (rest < 2 || rest > 5 || x < 1 || x > (block == 3 ? 5 : 6)) return false;
    out = {block, x, rest};
    return true;
}

Job2Result AreaStrike(SkillCall& c, const Job2Id& j) {
    if (!c.CooldownFree()) return Job2Result::Refused;
    const float bonus = c.Id() == 23402 ? static_cast<float>(GetSkill33403Bonus()) : 0.0f;
    c.stage.m_nSkillDamage = c.phys > c.magic ? SkillCall::Scaled(c.phys, c.Row(1) + bonus)
                                              : SkillCall::Scaled(c.magic, c.Row(2) + bonus);
    const int a = c.me.GetAction();
    if (!c.Free(true) || a == 12 || a == 25 || a == 26) return Job2Result::Refused;
    jObject_MyPlayer& me = c.me;
    me.m_byRangeStep = static_cast<uint8_t>(WholeOf(c.Row(3)));
    c.SetCurrent();
    me.m_sSkillEffectKind = static_cast<int16_t>(j.block == 1 ? 1228 : j.block == 2 ? 1229 : 1343);
    me.m_sSkillTargetEffectKind = 0;
    const int reach = WholeOf(static_cast<double>(c.Row(3)) * 50.0);
    const int count = c.data.byHitCount;
    if (c.stage.IsPvPAllowed(nullptr)) {
        c.stage.CollectMixedTargets(&me, reach, count, 50, -70, 2);
    } else if (!c.stage.CollectMonsterTargets(&me, reach, count, 50, -70, 2)) {
        c.stage.CollectPlayerTargets(&me, reach, count, 50, -70, 2);
    }
    me.m_nSpellState = 1;
    me.m_chSkillSpawnMode = 0;
    me.SetAttackDamage(c.stage.m_nSkillDamage);
    return Job2Result::Done;
}

Job2Result StanceStrike(SkillCall& c, const Job2Id& j) {
    if (!c.CooldownFree()) return Job2Result::Refused;
    const int job = g_MyInfoState.m_cJob1;
    const bool magic = j.block == 3 ? job == 8 : job == 3;
    const float bonus = c.Id() == 23405 ? static_cast<float>(GetSkill33403Bonus()) : 0.0f;
    c.stage.m_nSkillDamage = SkillCall::Scaled(magic ? c.magic : c.phys, c.Row(2) + bonus);
    const int a = c.me.GetAction();
    if (!c.Free(true) || (j.block != 3 && (a == 25 || a == 26))) return Job2Result::Refused;
    jObject_MyPlayer& me = c.me;
    me.m_byRangeStep = static_cast<uint8_t>(WholeOf(c.Row(1)));
    // The plain item id of the main weapon, not its look.
    const int32_t w = g_MyInfoState.m_aEquip[0].nItemID;
    const bool held = j.block == 3 ? w >= 17930000 && w <= 17949999 : w >= 7930000 && w <= 7939999;
    struct Looks {
        int16_t held, other, second;
    };
    static constexpr Looks kLooks[] = {{2742, 2741, 1708}, {2744, 2743, 1709}, {2753, 2752, 1752}};
    const Looks& l = kLooks[j.block - 1];
    me.m_sSkillEffectKind = held ? l.held : l.other;
    me.m_sSkillTargetEffectKind = l.second;
    me.m_nMotionState = held ? 33 : 32;
    me.m_chSkillSpawnMode = 1;
    c.SetCurrent();
    me.SetAttackDamage(c.stage.m_nSkillDamage);
    return Job2Result::Done;
}

Job2Result Job2Case(SkillCall& c) {
    Job2Id j{};
    if (!Job2IdOf(c.Id(), j)) return Job2Result::Refused;
    switch (j.family) {
    case 2: return AreaStrike(c, j);
    case 3: return ActiveBarSwitch(c);
    case 4: return ToggleSkill(c);
    default: return StanceStrike(c, j);
    }
}

}  // namespace

SkillCase FindJob2Case(int32_t id) {
    Job2Id j{};
    return Job2IdOf(id, j) ? Job2Case : nullptr;
}
