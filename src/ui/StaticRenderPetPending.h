#pragma once
// TODO(data): the pet item record's tables by pet level (experience to the next level, the two
// gauge maxima, the attack base and the defence) and the accessory's experience bonus, until
// the item data reads them; tests and the sample data set them per item.
#include <cstdint>

struct PetLevelRow {
    int32_t nExp = 0;
    uint32_t nGaugeAMax = 0, nGaugeBMax = 0;
    int16_t sAttackBase = 0, sDefence = 0;
};
// False when the pet item has no row for the level.
bool FindPetLevelRowPending(int32_t petItem, int level, PetLevelRow& out);
void SetPetLevelRowPending(int32_t petItem, int level, const PetLevelRow& row);
// The accessory's bonus to the experience maximum; 0 for none.
int16_t PetAccessoryExpBonusPending(int32_t accessory);
void SetPetAccessoryExpBonusPending(int32_t accessory, int16_t bonus);
void ClearPetLevelRowsPending();

// TODO(objects): the second pet's base bonus (its item's bonus added) and the seven values of
// its second-pool record, until the pet object keeps them.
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
