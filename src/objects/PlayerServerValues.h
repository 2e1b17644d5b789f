#pragma once
// The values the field server's state messages give a player (the local one and every other
// alike): the first state flag with the two state floats (the second flag is the player's 2626
// aura flag), the first gauge byte with the skill it names, the three aura flags, the guard,
// display and shield values, and the local player's stance skill with its end flag. The
// drawing and the skills read them (the first two auras are the stances of messages 779 and 842,
// each of which bars the other job line's stances); a reset player holds these defaults again.
#include <cstdint>

struct PlayerServerValues {
    uint8_t byStateFlag1 = 0;
    float fStateValue1 = 0.0f, fStateValue2 = 0.0f;
    uint8_t byGauge1 = 0;
    int32_t nGaugeSkill = 0;
    uint8_t abAura[3] = {};
    int32_t nGuard = 0, nDisplay = 0, nShield = 0;
    int32_t nStanceSkill = 0;
    uint8_t bStanceEnded = 0;
    // The carried item (byte and short) a picked group-1 item clears, and the last item picked.
    uint8_t byCarriedItem = 0;
    int16_t wCarriedItem = 0;
    int32_t nLastItem = 0;
};
