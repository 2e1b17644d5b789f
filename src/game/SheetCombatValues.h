#pragma once
// The combat values of the character sheet beside the record's own: bonus parts, defence,
// rating and the timed bonus (the local player's in the player state, another character's in
// the status window's inspect mode).
#include <cstdint>

struct SheetCombatValues {
    int16_t asStatBonus[4] = {};
    int16_t sAttackBonus = 0;
    uint16_t awAttackBonus[3] = {};
    int32_t nDefenceMin = 0, nDefenceMax = 0;
    int16_t sDefenceBonus = 0;
    uint16_t awDefenceBonus[3] = {};
    int32_t nRating = 0;
    uint16_t wRatingBase = 0, wRatingPart1 = 0, wRatingPart2 = 0;
    int32_t nRatingPart3 = 0, nRatingPart4 = 0;
    int32_t nTimedBonusSec = 0;
};
