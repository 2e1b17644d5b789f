// The damage, guard and conditions of a character's skill on the local player, and the pet's
// share of the hit.
#include "stage/MyStageCharacterHits.h"

void HitLocalPlayerBySkill(MyStage&, jObject_Effect&) {}

void HitLocalPetBySkill(MyStage&, jObject_Effect&) {}
