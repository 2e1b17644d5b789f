// Job line 4: 40001 switches its active-skill bar slot as skills 1 and 114 do, the second skills
// of each group (4BX02) ask for the gauge as skill 113 does, and the third skills (4BX03) are
// area strikes on the larger of the two rolls. No other id of the line has a case.
#include <cstdint>

#include "game/SkillExecution.h"
#include "game/SkillRules.h"
#include "game/SkillStrikeRows.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"

namespace job4 {
namespace {

using R = SkillCaseResult;

R LargerRollAreaStrike(SkillCall& c) {
    if (!c.CooldownFree()) return R::Refused;
    MyStage& st = c.stage;
    const float bonus = c.Id() == 43403 ? static_cast<float>(GetSkill33403Bonus()) : 0.0f;
    // Equal rolls take the magic one.
    st.m_nSkillDamage = c.phys > c.magic ? SkillCall::Scaled(c.phys, c.Row(1) + bonus)
                                         : SkillCall::Scaled(c.magic, c.Row(2) + bonus);
    if (!strikerow::StrikeFree(c, strikerow::Jump::kLenient, true, false)) return R::Refused;
    jObject_MyPlayer& me = c.me;
    me.m_byRangeStep = static_cast<uint8_t>(WholeOf(c.Row(3)));
    c.SetCurrent();
    const bool block3 = c.Id() / 1000 == 43;
    me.m_sSkillEffectKind = static_cast<int16_t>(block3 ? 1769 : 1322);
    me.m_sSkillTargetEffectKind = static_cast<int16_t>(block3 ? 1770 : 1323);
    const int reach = WholeOf(static_cast<double>(c.Row(3)) * 50.0);
    const int count = c.data.byHitCount;
    if (st.IsPvPAllowed(nullptr)) {
        st.CollectMixedTargets(&me, reach, count, 50, -70, 2);
    } else if (!st.CollectMonsterTargets(&me, reach, count, 50, -70, 2)) {
        st.CollectPlayerTargets(&me, reach, count, 50, -70, 2);
    }
    me.m_nSpellState = 2;
    me.m_chSkillSpawnMode = 0;
    me.SetAttackDamage(st.m_nSkillDamage);
    return R::Done;
}

}  // namespace
}  // namespace job4

SkillCase FindJob4Case(int32_t id) {
    if (id == 40001) return ActiveBarSwitch;
    switch (strikerow::PlaceInLine(id, 4)) {
    case 2: return GaugeRequest113;
    case 3: return job4::LargerRollAreaStrike;
    default: return nullptr;
    }
}
