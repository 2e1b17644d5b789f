#pragma once
// What the pet windows and the pet tooltips read of a pet record: the values of one pet level
// (columns J to P of the level's line), the accessory's bonus, and the record's single fields
// by their meaning.
#include <cstdint>

#include "data/PetData.h"

struct PetLevelRow {
    int32_t nExp = 0;                        // column J: experience the level needs
    uint32_t nGaugeAMax = 0;                 // column K: maximum hit points
    uint32_t nGaugeBMax = 0;                 // column L: the second gauge's maximum
    uint16_t sAttackBase = 0, sDefence = 0;  // columns M and N
    uint16_t anValue[4] = {};                // columns M, N, O and P
};

// The values of level 1-10 of a pet record; false for another level.
bool PetLevelOf(const PetItemRec& rec, int level, PetLevelRow& out);
// The same for a pet item id; false when the id has no pet record.
bool FindPetLevelRow(int32_t petItem, int level, PetLevelRow& out);
// The pet accessory's bonus (its first 16-bit value); 0 for an id without an accessory record.
uint16_t PetAccessoryBonus(int32_t accessory);

// Column C: the least player level of the pet.
inline int PetRequiredLevel(const PetItemRec& rec) { return rec.c; }
// Column D: the pet's kind byte (the tooltips' display mode: 1 full, 2 short; 3 the grown pets).
inline int PetKindByte(const PetItemRec& rec) { return rec.d; }
// Column W: the pet type (1 or 2) as a 16-bit value.
inline int16_t PetTypeOf(const PetItemRec& rec) { return static_cast<int16_t>(rec.w); }
