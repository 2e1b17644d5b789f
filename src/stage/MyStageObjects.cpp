// The world object loop of one update step.
#include "media/sound/EffectSound.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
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
        const bool delayed = e->m_bDelayed != 0;
        e->Update();
        // The monster blow of kind 3970 is heard when its delayed hit comes due, from where the
        // local player stands.
        if (delayed && !e->m_bDelayed && e->m_nKind == 3970) {
            const jObject& ear = m_pMyPlayer ? static_cast<const jObject&>(*m_pMyPlayer) : *e;
            PlayEffectSoundAt(243, u"sound/Mob_Effect/70_Attack2.wav", static_cast<float>(ear.m_dX.Get()),
                              static_cast<float>(ear.m_dY.Get()), static_cast<float>(e->m_dX.Get()),
                              static_cast<float>(e->m_dY.Get()), 0);
        }
        ProcessEffect(e);
    }
}
