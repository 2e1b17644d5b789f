// TODO(stage): replaced by the stage's skill target search. Until then the nearest live monster
// ahead of the player within the range (and 100 pixels up or down) is the target; other
// players are never found.
#include <cmath>

#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

bool NearestMonsterAhead(jObject_MyPlayer* player, int range, float* tx, float* ty, int kind) {
    if (!player || !g_pProject || !tx || !ty) return false;
    const double x = player->GetX(), y = player->GetY();
    const int dir = player->GetDirection();
    jObject_Monster* best = nullptr;
    double bestDistance = 0;
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* m = g_pProject->GetMonster(i);
        if (!m || !m->m_bActive || m->m_nHP <= 0) continue;
        const double ahead = (m->GetX() - x) * dir;
        if (ahead < 0 || ahead > range || std::fabs(m->GetY() - y) > 100) continue;
        if (!best || ahead < bestDistance) best = m, bestDistance = ahead;
    }
    if (!best) return false;
    *tx = static_cast<float>(best->GetX());
    *ty = static_cast<float>(best->GetY());
    player->m_chSkillTargetKind = static_cast<int8_t>(kind);
    player->m_asSkillTargetId[0] = static_cast<int16_t>(best->m_nServerId);
    return true;
}

}  // namespace

bool MyStage::FindSkillTargetPoint(jObject_MyPlayer* player, int range, int, int, int, float* tx, float* ty,
                                   int kind) {
    return NearestMonsterAhead(player, range, tx, ty, kind);
}

bool MyStage::FindMonsterTargetPoint(jObject_MyPlayer* player, int range, int, int, int, float* tx, float* ty,
                                     int kind) {
    return NearestMonsterAhead(player, range, tx, ty, kind);
}

bool MyStage::FindPlayerTargetPoint(jObject_MyPlayer*, int, int, int, int, float*, float*, int) { return false; }
