#pragma once
// The account's premium bonuses and bonus package as the player state keeps them for the
// inventory's side panels.
#include <cstdint>

struct PremiumValues {
    uint8_t byFlags = 0;  // bits 0-2: rate bonus 1-3 active
    int16_t asRate[3] = {};
    int32_t atExpiry[3] = {};
    int32_t nAll = 0;  // 1: all three rate bonuses shown as active
    int32_t tAllExpiry = 0;
    uint8_t abPass[3] = {};
    int32_t atPassExpiry[3] = {};
    uint8_t bSpecialPass = 0;
    int32_t tSpecialPassExpiry = 0;
    int32_t nPackageItem = 0;  // 8863901-8863907, below 1 when none
    int32_t tPackageExpiry = 0;
    int16_t asPackageBonus[8] = {}, asPackageValue[8] = {};
    void Clear() { *this = PremiumValues(); }
};
