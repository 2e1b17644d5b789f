#pragma once
// TODO(protocol): the world-sync appliers replace this: the fields of another player's skill
// message as its decoder gives them, which MyStage::ApplyPlayerSkill checks and writes into
// the player's skill state before it starts the skill's action 10. The attribute byte, the
// party id and the two owner bytes the skill blocks copy into effects are the player's own
// (its information record), not the message's: they stay as that applier leaves them.
#include <cstdint>

struct PlayerSkillMessage {
    int32_t nSkillId = 0;
    // How the sender's skill makes its effects (1: a cast, its frames make the main effect and
    // hand on to the chain; other values: a normal attack).
    int8_t chSpawnMode = 0;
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
