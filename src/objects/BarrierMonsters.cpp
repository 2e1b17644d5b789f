/*
 * Caches the barrier monsters so that players stepped in slot order share one scan of the monster
 * slots. BeginStep decides whether the cached list still holds, and Current returns it or gathers
 * anew. The state is file-wide and unlocked, so these calls belong on one thread.
 */
#include "objects/BarrierMonsters.h"

#include "objects/jObject_Monster.h"
#include "objects/jObject_Player.h"
#include "world/jProject.h"

namespace barriers {

namespace {

List s_List;
const jProject* s_pProject = nullptr;
long s_nLastSlot = -1;
bool s_bOpen = false;

void Gather() {
    s_List.n = 0;
    s_pProject = g_pProject;
    if (!g_pProject) return;
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* m = g_pProject->GetMonster(i);
        if (m && m->m_bActive && IsBarrierKind(m->m_nKind)) s_List.m[s_List.n++] = m;
    }
}

}  // namespace

bool IsBarrierKind(int kind) {
    for (int k : kKinds)
        if (k == kind) return true;
    return false;
}

void BeginStep(const jObject_Player* p) {
    long slot = -1;
    if (g_pProject) {
        const jObject_Player* first = g_pProject->GetPlayer(0);
        if (first && p >= first && p < first + jProject::kPlayers) slot = p - first;
    }
    // Slots 0, 3 and 7 in turn share a list; a following 7 or 2 is not above 7 and gathers again.
    // A changed project does too, as the old pointers belong to the former one.
    if (slot < 0 || slot <= s_nLastSlot || s_pProject != g_pProject) Gather();
    s_nLastSlot = slot;
    s_bOpen = true;
}

void EndStep() { s_bOpen = false; }

const List& Current() {
    if (!s_bOpen || s_pProject != g_pProject) Gather();
    return s_List;
}

}  // namespace barriers
