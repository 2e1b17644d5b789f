// The monster attack effects against the local player and the local pet.
#include "objects/jObject_Effect.h"
#include "stage/MyStageCharacterHits.h"
#include "stage/MyStageEffects.h"
#include "world/ObjectCollision.h"
#include "world/jProject.h"

int TestEffectHitPlayer(jObject_Effect* e, jObject_MyPlayer* player) {
    if (!e || !player || !g_pProject || !g_pProject->GetMap()) return 0;
    return TestBodyToAttack(g_pProject, e, player);
}

int TestEffectHitObject(jObject_Effect* e, jObject* object) {
    if (!e || !object || !g_pProject || !g_pProject->GetMap()) return 0;
    return TestBodyOverlapAll(g_pProject, e, object);
}

int TakeHitDamage(const jObject_Effect& e, int level, int defence, bool guarded) {
    return effstep::TakeHitDamage(e.m_nAttack, level, defence, e.m_byAttackBonus, guarded);
}

bool StartCondition(MyStage&, jObject_Effect&, jObject_MyPlayer&) { return false; }

void RollCondition(MyStage&, jObject_Effect&, jObject_MyPlayer&, int, bool) {}

void MiniGameHit(MyStage&, jObject_MyPlayer&) {}

bool HitCharactersByMonsterEffect(MyStage&, jObject_Effect&, double) { return true; }
