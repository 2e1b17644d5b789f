#pragma once
// What the field server's player records give a character beyond its object's own fields, the
// same for the local player and the others: the worn-item copy, the gender, the transformation,
// the VLM form, the soul aura, the state effect and the effect item. The stage's appearance
// rules read and write them; a reset player holds these defaults again.
#include <array>
#include <cstdint>

class jSprite;
class jMotion;

struct PlayerRecordFields {
    // Worn-item copy in the dressing order, then the body id.
    enum WornSlot : int {
        kWornWeapon, kWornDress, kWornDress2, kWornMantle, kWornHair, kWornHat, kWornEye, kWornFace, kWornFace2,
        kWornHairAccessory, kWornWeaponAcc, kWornBody, kWornSlots
    };
    int32_t m_anWorn[kWornSlots] = {};
    // 1 man, other values woman; the wedding role 1 groom, 2 bride, 3 neither.
    uint8_t m_byGender = 0;
    int32_t m_nWeddingRole = 0;
    // Mode 3 takes a monster model by kind, mode 6 a special form; other modes the avatar.
    uint8_t m_byTransformMode = 0, m_byTransformKind = 0;
    // The transformation layer: the pair a mode-3 model gave (not owned).
    jSprite* m_pTransformSprite = nullptr;
    jMotion* m_pTransformMotion = nullptr;
    // The VLM form: flag, level, avatar item (8699001 and 0 or less: none), whether the avatar
    // item's model replaced the VLM body, and the VLM layer's effect level.
    uint8_t m_bVlm = 0;
    int32_t m_nVlmLevel = 0;
    int32_t m_nVlmAvatarItem = -1;
    uint8_t m_bVlmAvatar = 0;
    int32_t m_nVlmEffectLevel = 0;
    int32_t m_nSoulItem = -1;
    // The state effect's kind (low byte) and value, and the effect item.
    uint8_t m_byStateEffectKind = 0;
    int32_t m_nStateEffectValue = 0;
    int32_t m_nEffectItem = 0;
    // The state of skill 33203 that message 702 keeps; above 0 it voids the state-effect kind.
    int32_t m_nSkill33203State = 0;

    // The record's bytes and values the player keeps: attribute bytes 66-73 and the job, the
    // name colour (0 green, 1 red, other yellow), the layer flag, the internet-cafe type and
    // decoration byte, a second copy of the id, the Seance values A-C and the has-Seance flag,
    // player values P-S and byte T, the name-plate and decoration kinds, the lock flag and the
    // duel-participant flag.
    // Attribute bytes 66 to 69 are the four job steps, base job first, the three advances after
    // it, as the character list's entry and the party's member records order them.
    uint8_t m_byAttribute66 = 0, m_byAttribute67 = 0, m_byJob = 0, m_byAttribute69 = 0;
    // The steps as the job names read them: signed, 0 or less for a step not taken.
    std::array<int8_t, 4> JobSteps() const {
        return {static_cast<int8_t>(m_byAttribute66), static_cast<int8_t>(m_byAttribute67), static_cast<int8_t>(m_byJob),
                static_cast<int8_t>(m_byAttribute69)};
    }
    // From four bytes in step order, as the character list's entry and the profiles carry them.
    void SetJobSteps(const uint8_t* steps) {
        m_byAttribute66 = steps[0], m_byAttribute67 = steps[1], m_byJob = steps[2], m_byAttribute69 = steps[3];
    }
    uint8_t m_byAttribute71 = 255, m_byAttribute72 = 255, m_byAttribute73 = 0;
    int8_t m_chNameColour = 0;
    uint8_t m_bLayerFlag = 0;
    uint8_t m_byPcBangType = 0, m_byDecoration = 0;
    int32_t m_nSecondId = -1;
    int32_t m_nSeanceValueA = -1, m_nSeanceValueB = -1;
    uint8_t m_bySeanceValueC = 255;
    uint8_t m_bHasSeance = 0;
    int32_t m_nValueP = -1, m_nValueQ = 0, m_nValueR = 0, m_nValueS = 0;
    uint8_t m_byValueT = 0;
    int32_t m_nNamePlateKind = 0, m_nDecorationKind = 0;
    uint8_t m_bLockFlag = 0;
    uint8_t m_bDuelParticipant = 0;
    // The pet and doll the player carries, as its record gave them (names at most 19 units).
    struct PetRecord {
        int32_t nItem = 0;
        char16_t szName[20] = {};
        uint8_t byLevel = 0;
        int32_t anValue[5] = {};
        uint8_t byOption = 0;
    } m_PetRecord;
    struct DollRecord {
        int32_t nItem = 0;
        char16_t szName[20] = {};
        uint8_t byLevel = 0;
        int32_t anValue[3] = {};
    } m_DollRecord;
    // The title shown with the name (-1 none).
    int32_t m_nTitleIndex = -1;

    // The title id becomes the row of that title in the title window's list (the listed, named
    // titles of the title table in record order, within the 200 the list message holds); the
    // id itself stays when no row has it. The row's name, null when no row has the id; the
    // players' own SetTitleIndex also shows it as their worn title.
    const char16_t* SetTitleIndex(int32_t titleId);
    // The effect a mode change plays is described nowhere the client can draw from, so the
    // setter keeps the mode and the appearance rules build the form from it.
    void SetTransformMode(uint8_t mode) { m_byTransformMode = mode; }
};
