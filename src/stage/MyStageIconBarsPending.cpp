// TODO(game), TODO(objects): least forms until the local player state and object keep these.
#include "stage/MyStageIconBarsPending.h"

#include "game/MyInfoState.h"

uint8_t g_bDetectMonsters = 0;
uint8_t g_bDetectMonstersMaster = 0;
uint8_t g_bMyPlayerGuardBuff = 0;

// The record's last value cell holds the active level.
void SetSkillActive(MyInfoState& state, int32_t skillId, bool end) {
    if (_SKILL_INFO* s = state.FindSkill(skillId)) s->nValue10 = end ? 0 : s->cLevel;
}

int GetSkillActiveLevel(const MyInfoState& state, int32_t skillId) {
    const _SKILL_INFO* s = state.FindSkill(skillId);
    return s ? s->nValue10 : 0;
}

int GetWornDecorationKind(const MyInfoState&) { return 0; }
