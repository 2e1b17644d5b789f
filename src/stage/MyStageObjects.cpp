// The world object loop of one update step.
#include "objects/WorldObjects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

// The effect pass: every live effect in slot order, its own update and then its step, whatever
// the update returned. An effect a step starts in a later slot has its turn in the same pass.
void MyStage::UpdateObjects() {
    // Picking starts afresh every step: nothing is under the mouse until a pool says so.
    m_nHoverPlayerId = m_nHoverPlayerId2 = m_nHoverShopOwnerId = m_nHoverNpcKind = m_nHoverSeanceId = -1;
    m_nNearNpcKind = m_nHoverExtraA = m_nHoverExtraB = -1;
    m_nVisibleSeances = m_nVisiblePetsA = m_nVisiblePetsB = m_nVisiblePlayers = 0;
    if (!g_pProject) return;
    auto& pool = g_pProject->m_Effects;
    for (jObject_Effect* e = pool.NextInUse(pool.begin()); e != pool.end(); e = pool.NextInUse(e + 1)) {
        e->Update();
        ProcessEffect(e);
    }
}
