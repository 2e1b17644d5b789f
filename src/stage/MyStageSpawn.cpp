// Putting new objects into the world: each member takes a free slot of its pool through the
// map project, shows the object and starts its action. Nothing is allocated and nothing is
// evicted: a full pool, no map or a missing picture gives null and the pool stays as it was.
#include "game/MyInfoState.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PlayerShadow.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

bool HasMapSpawn() { return g_pProject && g_pProject->GetMap(); }

// The common end of every spawn: shown, optionally played once, the action started.
template <typename T>
T* Started(T* o, int action, bool once) {
    if (!o) return nullptr;
    o->m_bShow = true;
    if (once) o->SetLoop(false);
    o->ChangeAction(action);
    return o;
}

}  // namespace

jObject_Effect* MyStage::SpawnEffect(jSprite* sprite, jMotion* motion, int kind, int action, double x, double y,
                                     uint8_t hostForm, int8_t direction) {
    if (!HasMapSpawn()) return nullptr;
    // The effect whose step is running may have freed its own slot; it is still read until the
    // step ends, so that slot is held back for this one spawn.
    jObject_Effect* running = m_pEffectInStep;
    const bool hold = running && !running->m_bActive;
    if (hold) running->m_bActive = true;
    jObject_Effect* e = g_pProject->AddEffect(sprite, motion, kind, action, x, y, 1, direction, hostForm, 1.0f);
    if (hold) running->m_bActive = false;
    return Started(e, action, true);
}

jObject_Item* MyStage::SpawnItem(jSprite* sprite, jMotion* motion, int kind, int action, double x, double y,
                                 int8_t direction) {
    if (!HasMapSpawn()) return nullptr;
    return Started(g_pProject->AddItem(sprite, motion, kind, action, x, y, 1, direction, 1.0f), action, true);
}

jObject_Instantly_Item* MyStage::SpawnInstantItem(jSprite* sprite, jMotion* motion, int kind, int action, double x,
                                                  double y, int8_t direction) {
    if (!HasMapSpawn()) return nullptr;
    return Started(g_pProject->AddInstantlyItem(sprite, motion, kind, action, x, y, 1, direction, 1.0f), action,
                   true);
}

jObject_Object* MyStage::SpawnMapObject(jSprite* sprite, jMotion* motion, int kind, int action, double x, double y,
                                        int pool, int8_t direction) {
    if (!HasMapSpawn()) return nullptr;
    return Started(g_pProject->AddObject(sprite, motion, kind, action, x, y, pool, 1, direction, 1.0f), action,
                   false);
}

jObject_Monster* MyStage::SpawnMonster(int kind, int action, double x, double y, uint8_t layer, int8_t direction) {
    if (!HasMapSpawn()) return nullptr;
    const MonsterDefinitionRecord* def = g_pProject->FindMonsterData(kind);
    if (!def) return nullptr;
    return Started(g_pProject->AddMonster(def, x, y, 1, layer, direction), action, false);
}

jObject_Player* MyStage::SpawnPlayer(jSprite* sprite, jMotion* motion, int kind, int action, double x, double y,
                                     int8_t direction) {
    if (!HasMapSpawn()) return nullptr;
    return Started(g_pProject->AddPlayer(sprite, motion, kind, action, x, y, 1, direction, 1.0f), action, false);
}

jObject_PlayerShadow* MyStage::SpawnPlayerShadow(jSprite* sprite, jMotion* motion, int kind, int action, double x,
                                                 double y, int8_t facing, jObject* owner, uint8_t useSlot0) {
    if (!HasMapSpawn()) return nullptr;
    jObject_PlayerShadow* s = g_pProject->AddPlayerShadow(sprite, motion, kind, action, x, y, 1, facing, 1.0f, useSlot0);
    if (!s) return nullptr;
    s->AttachOwner(owner);
    s->m_fAlpha = 0.0f;
    s->m_nFadeState = 1;
    return Started(s, action, false);
}

jObject_Other* MyStage::SpawnOtherObject(jSprite* sprite, jMotion* motion, int kind, int action, double x, double y,
                                         int8_t direction) {
    if (!HasMapSpawn()) return nullptr;
    return Started(g_pProject->AddOther(sprite, motion, kind, action, x, y, 1, direction, 1.0f), action, false);
}

jObject_MyPlayer* MyStage::SpawnMyPlayer(jSprite* sprite, jMotion* motion, int kind, int action, double x, double y,
                                         int8_t direction) {
    if (!HasMapSpawn()) return nullptr;
    jObject_MyPlayer* me =
        Started(g_pProject->CreateMyPlayer(sprite, motion, kind, action, x, y, 1, direction, 1.0f), action, false);
    if (!me) return nullptr;
    // The entry protections: each one-shot flag gives the new player 200 steps once.
    if (g_MyInfoState.m_bEntryGuardA) {
        g_MyInfoState.m_bEntryGuardA = false;
        m_bEntryGuardStage = false;
        me->SetCountdown(200);
    }
    if (g_MyInfoState.m_bEntryGuardB) {
        g_MyInfoState.m_bEntryGuardB = false;
        me->SetCountdown(200);
    }
    return me;
}
