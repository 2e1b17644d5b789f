// TODO(stage): replaced by the stage.
#include "stage/MyPlayerMotionStagePending.h"

#include <cmath>

#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

int g_nPvpMode = 0, g_nPvpPhase = 0;
uint8_t g_bCombatPose = 0;
int g_nPvPDamageBonus = 0;
uint8_t g_bAltLook = 0;
uint8_t g_bRestartAccessoryFrames = 0;

// The dash target's distance and position from the monster it names (ids from 10000 up);
// a target no longer in the world keeps its last values.
void MyStage::RefreshDashTarget(jObject_MyPlayer* player, int target) {
    if (!player || !g_pProject || target < 10000) return;
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* m = g_pProject->GetMonster(i);
        if (!m || !m->m_bActive || m->m_nServerId != target - 10000) continue;
        player->m_asSkillTargetId[0] = static_cast<int16_t>(std::fabs(m->GetX() - player->GetX()));
        player->m_asSkillTargetId[1] = static_cast<int16_t>(m->GetX());
        player->m_asSkillTargetId[2] = static_cast<int16_t>(m->GetY());
        return;
    }
}
