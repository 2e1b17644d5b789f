// TODO(stage): replaced by MyStage::FindPlayer and MyStage::FindMonster. Of the five filters
// only the first three are known here; the others pass.
#include "stage/StageLookupsPending.h"

#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "world/jProject.h"

namespace {
// Each set bit adds a demand, so filter 5 wants an active object whose state is not 1, and filter
// 0 accepts everything.
bool Passes(const jObject& o, int filter) {
    if ((filter & 1) && !o.m_bActive) return false;
    if ((filter & 2) && !o.m_bShow) return false;
    if ((filter & 4) && o.m_nState == 1) return false;
    return true;
}
}  // namespace

jObject* FindStagePlayer(int id, int filter) {
    // The local player's id is settled here: failing the filter gives null at once, without trying
    // the slots for another object with that id.
    if (g_pMyPlayer && g_pMyPlayer->m_nServerId == id) return Passes(*g_pMyPlayer, filter) ? g_pMyPlayer : nullptr;
    if (!g_pProject) return nullptr;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_nServerId == id && Passes(*p, filter)) return p;
    }
    return nullptr;
}

jObject_Monster* FindStageMonster(int id, int filter) {
    if (!g_pProject) return nullptr;
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* m = g_pProject->GetMonster(i);
        // A match that fails the filter does not end the search, so a later slot with the same id
        // can still be returned.
        if (m && m->m_nServerId == id && Passes(*m, filter)) return m;
    }
    return nullptr;
}
