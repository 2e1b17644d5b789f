// TODO(features): replaced by the features that set these values.
#include "game/SkillRulesPending.h"

#include "core/MapNumbers.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "objects/jObject_MyPlayer.h"

int g_nPetState = -1;
int g_nStateValueA = 0;
// While this is false, GetSkill33403Bonus returns 0 before it looks at any table.
bool g_bSkill33403OnPending = false;

// Both stage bounds are inclusive: theme 15 with stage 28 passes, stage 29 does not.
bool IsTeamMatchMapHere() { return (g_nTheme == 10 || g_nTheme == 15) && g_nStage >= 21 && g_nStage <= 28; }


int GetSkill33403Bonus() {
    if (!g_pMyPlayer || !g_bSkill33403OnPending) return 0;
    const SkillDataRec* d = g_M000011Tbl.Find(33403);
    const _SKILL_INFO* learned = g_MyInfoState.FindSkill(33403);
    if (!d || !learned) return 0;
    const SkillEffect* row = M000011Tbl::GetValueRow(d, 2);
    const int level = learned->cLevel;
    // Level 1 reads values[0], so the level must be bounded before the index below.
    if (!row || level < 1 || level > kSkillLevels) return 0;
    return WholeOf(row->values[level - 1]);
}
