#pragma once
// TODO(game): values of the local player state that the local player object reads and writes
// beyond the record's own (HP and its maximum are the record's) and the special buff of skill
// execution.
#include <cstdint>

struct MyPlayerStatePending {
    int32_t nSP = 0;
    int16_t sRating = 0;
    uint8_t chConditionCode = 0;
    int32_t nConditionDuration = 0;
    int32_t nConditionPower = 0;
    uint8_t byAttrKind = 0, byAttrLevel = 0;
    int32_t nPetItemId = 0;
    int32_t nPetTime = 0;  // the local pet's mode time
    int32_t anW[4] = {};  // W1-W4
    // The four 16-bit combat values, the shadow's copies of both sets (scaled by its strength
    // when it is summoned) and the further value kept around the shadow's skill use.
    int16_t asCombat[4] = {};
    int32_t anShadowW[4] = {};
    int16_t asShadowCombat[4] = {};
    int32_t nShadowKept = 0;
    int32_t nEffectItemKind = 0, nDisplayItemKind = 0, nNamePlateKind = 0;
    int32_t nMountJumpSpeed = 7;
    // TODO(data): the pet item record's absorb factors by pet level; 0 outside the table.
    float afPetAbsorb[11] = {};
    float PetAbsorbFactor(int level) const { return level >= 0 && level < 11 ? afPetAbsorb[level] : 0.0f; }
    void Clear() { *this = MyPlayerStatePending(); }
};
extern MyPlayerStatePending g_MyPlayerState;

struct SpecialBuffPending {
    int32_t nId = 0;
    uint8_t bActive = 0;
};
extern SpecialBuffPending g_SpecialBuff;
