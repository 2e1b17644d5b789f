#pragma once
// What a player keeps of its records beyond the fields its object already has: one of these
// per player slot and one for the local player, held by the stage. A slot's values start
// afresh whenever a record creates the player in it.
// TODO(objects): the player objects take these values as their own fields.
#include <cstdint>

// The companion record a player keeps (pet: five values and the option; doll: three values).
struct PlayerCompanionRecord {
    int32_t nItem = 0;
    char16_t szName[20] = {};  // at most 19 characters and the terminator
    uint8_t byLevel = 0;
    int32_t anValues[5] = {};
    uint8_t byOption = 0;
};

struct PlayerRecordValues {
    uint8_t byGender = 0, byLevel = 0, byHide = 0;
    int32_t nBody = 0, nWeddingRole = 0;
    uint32_t dwNameLabel = 0xFFFFFFFF;
    float afParams[2] = {};  // 3.0 and 20.0 from a full record, 0 and 0 from a sight entry
    int8_t chNameColour = 0;
    int32_t nNameColour = 0;
    uint8_t byAttr66 = 0, byAttr67 = 0, byJob = 0, byAttr69 = 0, byAttr71 = 255, byAttr72 = 255, byAttr73 = 0;
    uint8_t byTransformMode = 0, byTransformKind = 0;
    uint8_t byPcBangType = 0, byDecoration = 0;
    int32_t nSeanceA = -1;
    int32_t nSeanceB = -1;  // sign-extended from 16 bits
    uint8_t bySeanceC = 255;
    bool bLocked = false;
    int32_t anStateCounters[10] = {};
    int32_t nValueP = -1, nValueQ = 0, nValueR = 0, nValueS = 0;
    uint8_t byValueT = 0;
    bool bLayerFlag = false;
    uint8_t byVlmFlag = 0;
    int32_t nVlmLevel = 0, nVlmAvatar = -1, nSecondId = -1, nSoulItem = -1;
    uint8_t abStateBytes[5] = {};
    uint8_t bDuelParticipant = 0;
    bool bHasSeance = false;
    int32_t nNamePlateKind = 0, nDecorationKind = 0;
    // Worn items and body: weapon, dress, second dress, mantle, hair, hat, eye, face, second
    // face, hair accessory, weapon accessory, body.
    int32_t anWorn[12] = {};
    PlayerCompanionRecord Pet, Doll;
    // What a sight entry's activity leaves: shop-title kind, rest kind and pose, the 99 pair,
    // the sign pair and whether the sign shows, the booth sign.
    uint8_t byShopTitleKind = 0, byRestKind = 0, byRestPose = 0;
    uint8_t ab99Pair[2] = {};
    uint8_t abSignPair[2] = {};
    uint8_t bSignShown = 0;
    int32_t nBoothSign = 0;
    char16_t szShopTitle[37] = {};
    char16_t szSign[21] = {};
    // The state-effect kind and value a record stored, and its effect item.
    uint8_t byStateEffectKind = 0;
    int32_t nStateEffectValue = 0;
    int32_t nEffectItem = 0;
};
