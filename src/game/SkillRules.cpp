/*
 * Supplies the stance bonus of skill 33403 and the start values of two shared states. The bonus is
 * 0 unless the player, the active stance, the table record, the learned skill and a valid level
 * are all present.
 */
#include "game/SkillRules.h"

#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "objects/jObject_MyPlayer.h"

int g_nPetState = -1;
int g_nStateValueA = 0;

int GetSkill33403Bonus() {
    if (!g_pMyPlayer || !g_pMyPlayer->m_bySkill33403State) return 0;
    const SkillDataRec* d = g_M000011Tbl.Find(33403);
    const _SKILL_INFO* learned = g_MyInfoState.FindSkill(33403);
    if (!d || !learned) return 0;
    const SkillEffect* row = M000011Tbl::GetValueRow(d, 2);
    const int level = learned->cLevel;
    if (!row || level < 1 || level > kSkillLevels) return 0;
    return WholeOf(row->values[level - 1]);
}
