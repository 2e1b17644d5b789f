#pragma once
// TODO(objects): the second pet's base bonus (its item's bonus added) and the seven values of
// its second-pool record, until the pet object keeps them.
#include <cstdint>

struct PetSecondValuesPending {
    int32_t nBaseBonus = 0;
    int32_t anRecord[7] = {};
};
extern PetSecondValuesPending g_PetSecondValuesPending;
// TODO(game): the first pet's skill: the id of its skill table record and its level.
struct PetSkillInfo {
    int32_t nSkillId = 0;
    int32_t nLevel = 0;
};
extern PetSkillInfo g_PetSkillInfo;
