// TODO(game): replaced by the local player state.
#include "game/CharacterHitsGamePending.h"

uint8_t g_bDevNoHit = 0;
uint8_t g_bConditionRollOff = 0;
int g_nAttributeConditionRolls = 0;

void RollAttributeCondition(jObject_Effect* effect) {
    if (effect) ++g_nAttributeConditionRolls;
}
