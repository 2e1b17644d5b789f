#pragma once
// What a skill use reads and leaves beside the local player's object and state: the fields
// its object keeps none of yet, the effect behaviour's flag byte and the fixed-time skills.
#include <cstdint>

struct _SKILL_INFO;

// The effect behaviour's flag byte, booked with a use (bValue9).
extern uint8_t g_bySkillEffectFlag;
// Ids 2010-2017, 2020-2027, 2030-2037, 2040-2047 and the same in 3010-3047.
bool IsSkillOfFixedTime(int32_t id);
// The local player state's record of a skill id.
_SKILL_INFO* FindMySkill(int skillId);

// The lock state the field server sets (above 0 refuses every skill) and the hold flags of
// skills 10408, 11208 and 11408.
struct MySkillUseFields {
    int8_t nLockState = 0;
    uint8_t abHold[3] = {};
};
extern MySkillUseFields g_MySkillUse;
