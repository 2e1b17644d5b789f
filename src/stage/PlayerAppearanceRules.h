#pragma once
// The rules the field server's player records share when they become characters: the tables
// of the fused-pet hats, the transformation models, the soul auras, the state effects and the
// effect items, the fixed costume sets, the inputs of the layer decoration and of the
// skill-state replay, and the 156-byte player state entry of message 545.
#include <cstddef>
#include <cstdint>

#include "net/PacketRecords.h"

// Show flags, one per optional part; 0 hides it.
struct PartShowFlags {
    uint8_t hairAccessory = 1, dress2 = 1, hat = 1, mantle = 1, face = 1, face2 = 1, weaponAcc = 1;
};

// Empties (id 0) each optional part of an eleven-id worn-item set whose show flag is 0.
void ApplyHiddenParts(int32_t* worn, const PartShowFlags& show);
// The hat a fused pet of that item imposes; 0 for a pet outside every set.
int32_t FusedPetHat(int32_t petItem);

// A mode-3 transformation kind with a model: its sprite and motion paths without extension.
struct TransformModel {
    int kind;
    const char16_t* sprite;
    const char16_t* motion;
};
// The model of a kind; null for kind 6 (no model: hidden instead) and the kinds without one.
const TransformModel* FindTransformModel(int kind);

// The soul aura's effect kind of a soul item; 0 for any other item.
int SoulAuraKind(int32_t soulItem);

// A state effect: the effect kind it attaches and, for the local player with bit 0x80 of the
// local state word, the kind it takes instead at scale 1.3 (0 none); its own scale otherwise.
struct StateEffectRow {
    int kind;
    int effect;
    int localEffect;
    float scale;
};
const StateEffectRow* FindStateEffect(int kind);

// An effect item: the effect kind, whether it goes to the extra slot (else the back slot), and
// the state-effect kind and value it stores (kind 0: unchanged).
struct EffectItemRow {
    int32_t first, last;
    int effect;
    bool extraSlot;
    uint8_t stateKind;
    int32_t stateValue;
};
const EffectItemRow* FindEffectItem(int32_t item);

// The fixed boy and girl costumes in worn-item order (weapon ... weapon accessory).
extern const int32_t kBoyCostume[11];
extern const int32_t kGirlCostume[11];

// The layer decoration of a record: the weapon and dress grades with their flags, the extra
// decoration byte of the weapon layers, and the effect mode pair (internet-cafe type,
// decoration byte). The local player's pair takes the account's type instead of the record's.
struct LayerDecoration {
    uint8_t weaponGradeFlag = 0;
    int16_t weaponGrade = 0;
    uint8_t dressGradeFlag = 0;
    int16_t dressGrade = 0;
    uint8_t extraByte = 0;
    uint8_t pcBangType = 0;
    uint8_t decorationByte = 0;
};

// The record bytes that carry a player's running skill states (signed, as the record holds them).
struct SkillStateBytes {
    int32_t id = -1;
    int8_t stateA = 0;
    int32_t stateB = 0;
    int8_t guardAura = 0, aura = 0, stance = 0, guard = 0;
    int8_t toggleC = 0, toggleD = 0, toggleE = 0, toggleF = 0, toggleG = 0, toggleH = 0, toggleI = 0;
    int8_t charge = 0;
    int32_t chargeValue = 0;
    int8_t level = 0;
    // The players-in-sight entry only: its pet state value (message 391).
    int32_t petState = 0;
};

// The player state entry of message 545 (156 bytes, little-endian).
#pragma pack(push, 1)
struct PlayerStateEntry {
    int32_t nPlayerId;
    char szBalloon[32];
    int32_t nBalloonItem;
    uint8_t byExtraDecoration;
    uint8_t byLayerFlag;
    uint8_t abGap42[2];
    int32_t nSeanceItem;
    uint8_t bySeanceByte;
    uint8_t abGap49[3];
    int32_t nFateWarValue;
    uint8_t bVlm;
    uint8_t abGap57[3];
    int32_t nVlmLevel;
    int32_t nVlmAvatarItem;
    int32_t nSoulItem;
    int16_t sVlmEffectLevel;
    uint8_t bPetFused;
    uint8_t byWeddingRole;
    int32_t nNamePlateItem;
    int8_t chCharge;
    uint8_t abGap81[3];
    int32_t nChargeValue;
    int8_t chLevel;
    uint8_t byGap89;
    int8_t chToggleH;
    int8_t chAura;
    int8_t chGuardAura;
    uint8_t abGap93[3];
    int32_t nEffectItem;
    int16_t sStateEffectKind;
    uint8_t abGap102[2];
    int16_t sStateEffectValue;
    uint8_t abGap106[2];
    int32_t nWeaponAccessory;
    uint8_t byFateWarMark;
    uint8_t byVadedEzoMark;
    uint8_t byJob;
    uint8_t byAttribute69;
    uint8_t bShowWeaponAccessory;
    uint8_t byAttribute71;
    uint8_t byAttribute72;
    uint8_t abGap119[5];
    int32_t nValueP;
    int32_t nValueQ;
    uint8_t abGap132[4];
    int32_t nValueS;
    uint8_t abGap140[8];
    uint8_t byValueT;
    uint8_t abGap149[3];
    int32_t nTitleId;
};
#pragma pack(pop)
static_assert(sizeof(PlayerStateEntry) == 156);
static_assert(offsetof(PlayerStateEntry, nSeanceItem) == 44 && offsetof(PlayerStateEntry, nFateWarValue) == 52);
static_assert(offsetof(PlayerStateEntry, nVlmLevel) == 60 && offsetof(PlayerStateEntry, sVlmEffectLevel) == 72);
static_assert(offsetof(PlayerStateEntry, nNamePlateItem) == 76 && offsetof(PlayerStateEntry, nChargeValue) == 84);
static_assert(offsetof(PlayerStateEntry, chToggleH) == 90 && offsetof(PlayerStateEntry, nEffectItem) == 96);
static_assert(offsetof(PlayerStateEntry, sStateEffectValue) == 104 && offsetof(PlayerStateEntry, nWeaponAccessory) == 108);
static_assert(offsetof(PlayerStateEntry, bShowWeaponAccessory) == 116 && offsetof(PlayerStateEntry, nValueP) == 124);
static_assert(offsetof(PlayerStateEntry, nValueS) == 136 && offsetof(PlayerStateEntry, byValueT) == 148);
static_assert(offsetof(PlayerStateEntry, nTitleId) == 152);

// The state entry's skill states replayed through their handlers: the charge (kind = the
// byte, no +100), the level byte, toggle byte H, the guard aura and the aura.
void ReplayStateEntrySkillStates(const PlayerStateEntry& entry);

// Message 545: the count at 12, entries of 156 bytes from 16, at most 200.
constexpr int kPlayerStateEntryOffset = 16;
constexpr int kPlayerStateEntrySize = 156;
constexpr int kPlayerStateEntries = 200;
// The entries a message of `received` bytes with that count holds: min(count, 200, what the
// bytes after the count hold); 0 for a negative count or a short message.
int PlayerStateEntryCount(int32_t count, int received);

class jSprite;
class jMotion;

class jObject_Seance;
struct PlayerRecordFields;
// What a Seance takes from its owner's record: Seance values A-C, the name colour and
// attribute byte 71 (a null Seance: nothing).
void GiveSeanceOwnerLooks(jObject_Seance* seance, const PlayerRecordFields& owner);
// A fixed multibyte text field of a record (not always terminated) as wide text of the client
// code page, bounded by the field's width and by outUnits (terminator included).
void FieldTextToWide(char16_t* out, int outUnits, const char* field, size_t fieldBytes);

// The balloon record (message 544; every body field defaults to 0, so the table keeps it by
// size): the text at 12 (32 bytes with its NUL), the player id at 44, the balloon item at 48.
struct PKT_SC_544 : GameRecord<544, 52> {};
// A balloon record with the header of message 544 (length 52, check word 857, sequence 0) and
// the text cut to 31 bytes of at most textBytes (it need not be terminated).
PKT_SC_544 MakeBalloonRecord(int32_t playerId, int32_t balloonItem, const char* text, size_t textBytes);

// The shared models of the forms: the VLM body the loading scene loads (taken from its holder
// when not set) and the boy and girl bodies of the start-up; null while not loaded, when the
// form keeps the player's current model.
struct FormModel {
    jSprite* sprite = nullptr;
    jMotion* motion = nullptr;
};
extern FormModel g_VlmBodyModel, g_BoyBodyModel, g_GirlBodyModel;
// The model set in `set`, else the pair of the loading scene's holder of that file name (none:
// null); the VLM body through it.
FormModel SetOrHeld(const FormModel& set, const char16_t* holder);
FormModel VlmBodyModel();
