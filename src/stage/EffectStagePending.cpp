// TODO(stage): the effect creators by kind replace this.
#include "stage/EffectStagePending.h"

#include "objects/WorldObjects.h"
#include "media/PackLookup.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

int g_nHitBonusA = 0;
int g_nHitBonusB = 0;
bool g_bHitBonusPending = false;
int g_nStageHitCount = 0;

// Until the creators by kind exist, an effect of any kind is placed with the kind's pictures
// even when they are missing, so that the kinds' logic runs without art; never in the slot of
// the effect whose step runs.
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

// Character effects are of kinds 2001-3000 and 178-181 only.
jObject_Effect* MyStage::CreateCharEffect(int owner, int kind, int x, int y, int8_t direction, uint8_t layer, int,
                                          int) {
    if (!((kind >= 2001 && kind <= 3000) || (kind >= 178 && kind <= 181))) return nullptr;
    return SpawnKindEffect(owner, kind, x, y, direction, layer);
}

jObject_Effect* MyStage::CreateMonsterEffect(int owner, int kind, int x, int y, int8_t direction, uint8_t layer) {
    jObject_Effect* e = SpawnKindEffect(owner, kind, x, y, direction, layer);
    if (e) e->m_byOwnerType = 1;
    return e;
}
