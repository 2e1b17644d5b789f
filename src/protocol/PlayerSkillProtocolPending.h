#pragma once
// TODO(protocol): the world-sync appliers replace this: the fields of another player's skill
// message as its decoder gives them, which MyStage::ApplyPlayerSkill checks and writes into
// the player's skill state before it starts the skill's action 10.
#include <cstdint>

struct PlayerSkillMessage {
    int32_t nSkillId = 0;
    int8_t chLevel = 1;
    int32_t nAttackValue = 0;
    int32_t nMotionState = 0;
    int8_t chTargetKind = 0;
    int16_t asTargetId[6] = {-1, -1, -1, -1, -1, -1};
    int16_t sEffectKind = 0, sTargetEffectKind = 0;
    int8_t chTargetCount = 0;
    float fValue = 0.0f;
    uint8_t byRangeStep = 1;
    int16_t sAux = 0;
};
