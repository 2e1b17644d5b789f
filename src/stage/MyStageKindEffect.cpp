// The stage's placing of an effect of a kind for the skill-effect creators of the game.
#include "objects/WorldObjects.h"
#include "media/PackLookup.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

// An effect of any kind is placed with the kind's pictures even when they are missing, so that
// the kinds' logic runs without art; never in the slot of the effect whose step runs.
jObject_Effect* MyStage::SpawnKindEffect(int owner, int kind, int x, int y, int8_t direction, uint8_t layer) {
    if (!g_pProject) return nullptr;
    jObject_Effect* e = nullptr;
    for (jObject_Effect& slot : g_pProject->m_Effects)
        if (!slot.m_bActive && &slot != m_pEffectInStep) {
            e = &slot;
            break;
        }
    if (!e) return nullptr;
    e->Reset();
    e->m_nKind = kind;
    e->m_nServerId = owner;
    e->SetSprite(GetEffectSprite(kind));
    e->m_pMotion = GetEffectMotion(kind);
    e->ChangeAction(0);
    e->SetLoop(false);
    e->SetPos(x, y);
    e->SetDirection(direction);
    e->SetMapLayer(layer);
    e->m_bActive = true;
    e->m_bShow = true;
    return e;
}
