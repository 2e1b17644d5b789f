#pragma once
// TODO(stage): the item skill played on a player (MyStage::PlayItemSkill) is not built yet;
// each call is recorded with its arguments.
#include <cstdint>

class jObject;

struct ItemSkillCallPending {
    int nCalls = 0;
    const jObject* pPlayer = nullptr;
    int32_t nSkill = 0, nLevel = 0;
    int16_t nValueA = 0, nValueB = 0;
};
extern ItemSkillCallPending g_ItemSkillCallPending;
