#pragma once
// What a player keeps of its records beyond its object's fields and the shared record fields:
// one of these per player slot and one for the local player, held by the stage. A slot's values
// start afresh whenever a record creates the player in it. Only the stage's record appliers
// and lookups read and write them, so the stage keeps them by slot.
#include <cstdint>

struct PlayerRecordValues {
    float afParams[2] = {};  // 3.0 and 20.0 from a full record, 0 and 0 from a sight entry
    int32_t nNameColour = 0;
    uint32_t dwNameLabel = 0xFFFFFFFF;
    int32_t anStateCounters[10] = {};
    uint8_t abStateBytes[5] = {};
    // What a sight entry's activity leaves: shop-title kind, rest kind and pose, the 99 pair,
    // the sign pair and whether the sign shows, the booth sign.
    uint8_t byShopTitleKind = 0, byRestKind = 0, byRestPose = 0;
    uint8_t ab99Pair[2] = {};
    uint8_t abSignPair[2] = {};
    uint8_t bSignShown = 0;
    int32_t nBoothSign = 0;
    char16_t szShopTitle[37] = {};
    char16_t szSign[21] = {};
    // A sight entry keeps the worn items undressed: the stage dresses the player from its stored
    // copy when it is next drawn.
    uint8_t bDressPending = 0;
};
