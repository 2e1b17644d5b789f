// The monster attack effects against the local player and the local pet.
#include "objects/jObject_Effect.h"
#include "stage/MyStageCharacterHits.h"
#include "stage/MyStageEffects.h"

int TakeHitDamage(const jObject_Effect& e, int level, int defence, bool guarded) {
    return effstep::TakeHitDamage(e.m_nAttack, level, defence, e.m_byAttackBonus, guarded);
}

bool StartCondition(MyStage&, jObject_Effect&, jObject_MyPlayer&) { return false; }

void RollCondition(MyStage&, jObject_Effect&, jObject_MyPlayer&, int, bool) {}

void MiniGameHit(MyStage&, jObject_MyPlayer&) {}

bool HitCharactersByMonsterEffect(MyStage&, jObject_Effect&, double) { return true; }
