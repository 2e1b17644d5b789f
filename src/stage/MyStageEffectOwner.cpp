// Where the character that owns an effect stands, and the bow effect kinds.
#include "core/PlayerIndex.h"
#include "objects/WorldObjects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {
void TakePlace(jObject& o, double* x, double* y, int8_t* direction, int* action) {
    *direction = o.GetDirection();
    o.GetPosition(x, y);
    if (action) *action = o.GetAction();
}
}  // namespace

void MyStage::GetOwnerPlace(jObject_Effect* effect, double* x, double* y, int8_t* direction, int* action) {
    if (!effect || !x || !y || !direction) return;
    *x = effect->GetX();
    *y = effect->GetY();
    *direction = effect->GetDirection();
    if (!g_pProject) return;
    const bool shadowOwned = effect->m_byOwnerKind != 0;
    if (effect->m_nServerId == g_nMyPlayerIndex) {
        if (!m_pMyPlayer || !m_pMyPlayer->m_bActive) return;
        if (!shadowOwned) {
            TakePlace(*m_pMyPlayer, x, y, direction, action);
            return;
        }
        // The local player's own shadow: its facing counts even while its slot is not active.
        jObject_PlayerShadow* s = g_pProject->m_Shadows.Get(0);
        if (!s) return;
        if (s->m_bActive) s->GetPosition(x, y);
        *direction = s->GetDirection();
        if (action) *action = s->GetAction();
        return;
    }
    // The last matching slot decides.
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject* o = shadowOwned ? static_cast<jObject*>(g_pProject->m_Shadows.Get(i))
                                 : static_cast<jObject*>(g_pProject->GetPlayer(i));
        if (o && o->m_bActive && o->m_nServerId == effect->m_nServerId) TakePlace(*o, x, y, direction, action);
    }
}

bool MyStage::IsBowEffectKind(int kind) { return kind >= 10000 && kind <= 10999 && kind % 2 != 0; }

int MyStage::GetBowEffectClass(int kind) {
    if (kind < 10000 || kind > 10999) return -1;
    return kind % 2 != 0 ? 2 : 1;
}
