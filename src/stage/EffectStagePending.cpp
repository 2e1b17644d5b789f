// TODO(stage): replaced by the in-game stage.
#include "stage/EffectStagePending.h"

#include "objects/WorldObjects.h"
#include "media/PackLookup.h"
#include "stage/StagePending.h"
#include "world/jProject.h"

int g_nHitBonusA = 0;
int g_nHitBonusB = 0;
bool g_bHitBonusPending = false;
int g_nStageHitCount = 0;

// The effect pass of the object update: every live effect in slot order, its own update and
// then its step, whatever the update returned. An effect a step starts in a later slot has its
// turn in the same pass. The slots are walked directly: the pass runs every frame over the
// whole pool, most of it free.
void MyStage::UpdateObjects() {
    if (!g_pProject) return;
    auto& pool = g_pProject->m_Effects;
    for (jObject_Effect* e = pool.NextInUse(pool.begin()); e != pool.end(); e = pool.NextInUse(e + 1)) {
        e->Update();
        ProcessEffect(e);
    }
}

namespace {
// The first free slot of the effect pool, reset; never the effect whose step runs.
jObject_Effect* FreeEffectSlot(const jObject_Effect* running) {
    if (!g_pProject) return nullptr;
    for (jObject_Effect& e : g_pProject->m_Effects)
        if (!e.m_bActive && &e != running) {
            e.Reset();
            return &e;
        }
    return nullptr;
}

}  // namespace

jObject_Effect* TakeStageEffect(const jObject_Effect* running, int owner, int kind, int x, int y, int8_t direction,
                                uint8_t layer) {
    jObject_Effect* e = FreeEffectSlot(running);
    if (!e) return nullptr;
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
    return TakeStageEffect(m_pEffectInStep, owner, kind, x, y, direction, layer);
}

jObject_Effect* MyStage::CreateMonsterEffect(int owner, int kind, int x, int y, int8_t direction, uint8_t layer) {
    jObject_Effect* e = TakeStageEffect(m_pEffectInStep, owner, kind, x, y, direction, layer);
    if (e) e->m_byOwnerType = 1;
    return e;
}

// Until the map rules arrive, attacks on other players are allowed exactly while player
// combat runs.
bool MyStage::IsPvPAllowed(const jObject_Player*) { return m_bPlayerCombat; }
