// TODO(game): the least of skill execution until the skill code lands.
#include "game/ShadowGamePending.h"

#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "game/MyPlayerValuesPending.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"

SkillExecutionPending g_SkillExecutionPending;

// Sets what a carried-out attack skill leaves on the local player: the attack state, the skill
// and its level, the range value of the level (value row 2), the damage of the first attack
// value, and the entry's cooldown. No effects are made.
bool MyStage::ExecuteSkill(_SKILL_INFO* entry, const SkillDataRec* record, int listCode, int index, int) {
    SkillExecutionPending& x = g_SkillExecutionPending;
    ++x.nCalls;
    jObject_MyPlayer* me = g_pMyPlayer;
    if (x.bRefuse || !entry || !record || !me) return false;
    me->m_nMotionState = 1;
    me->m_chSkillSpawnMode = 1;
    me->m_nSkillID = entry->nSkillID;
    me->m_chSkillLevel = entry->cLevel;
    me->m_chSkillTargetKind = 1;
    const SkillEffect* row = M000011Tbl::GetValueRow(record, 2);
    me->m_byRangeStep = row && entry->cLevel >= 1 && entry->cLevel <= kSkillLevels
                            ? static_cast<uint8_t>(row->values[entry->cLevel - 1])
                            : 0;
    me->SetAttackDamage(g_MyPlayerState.anW[0]);
    entry->nCoolTime = x.nCooldown;
    x.last.nSkillId = entry->nSkillID;
    x.last.nListCode = listCode;
    x.last.nIndex = index;
    x.last.nDamage = me->GetAttackDamage();
    me->GetPosition(&x.last.dX, &x.last.dY);
    x.last.chDirection = me->GetDirection();
    return true;
}
