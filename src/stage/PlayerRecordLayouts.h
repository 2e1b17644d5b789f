/*
 * Gives the byte offsets by which appliers read three kinds of raw player record. Each namespace
 * has its own layout, so an offset or text width from one must not be used on another. Offsets in
 * player_info and player_equip count from the start of the message, while the field offsets in
 * player_sight count from the start of one entry. To reach a sight field, add kEntries and the
 * entry index times kEntryBytes: the name in entry 3 lies at 16 + 3 * 268 + 4 = 824.
 */
#pragma once
// Where the fields of the field server's player records lie: the full player information (30),
// one entry of the players-in-sight list (68) and the equipment change (92). The records are
// rows of the packet table; these offsets name their fields for the appliers.
#include <cstddef>
#include <cstdint>

#include "net/PacketRecords.h"

// One entry of the players-in-sight list.
struct PlayerSightEntry : RecordBytes<268> {};
// These sizes tie the offsets to the packet table: a record that changes length stops the build
// instead of letting fields be read from shifted places.
static_assert(sizeof(PlayerSightEntry) == 268);
static_assert(sizeof(PKT_PLAYER_INFO) == 412);
static_assert(sizeof(PKT_PLAYER_LIST) == 16 + 200 * 268);
static_assert(sizeof(PKT_PLAYER_EQUIP) == 192);

namespace player_info {
// The name ends at 16 + 20 = 36, exactly where the guild begins, so a full name has no terminator
// and must be read by its width.
constexpr size_t kPlayerId = 12, kName = 16, kGuild = 36, kTheme = 56, kStage = 58, kX = 60, kY = 62;
constexpr size_t kNameBytes = 20, kGuildBytes = 20;
constexpr size_t kGender = 64, kLevel = 65, kAttr66 = 66, kAttr67 = 67, kJob = 68, kAttr69 = 69, kNameColour = 70;
constexpr size_t kAttr71 = 71, kAttr72 = 72, kAttr73 = 73, kHide = 74, kStateA = 75, kTransformMode = 76,
                 kTransformKind = 77;
// The worn items as the record lays them out.
constexpr size_t kHair = 80, kFace = 84, kFace2 = 88, kHat = 92, kEye = 96, kDress = 100, kDress2 = 104,
                 kWeapon = 108, kMantle = 112, kPet = 116, kHairAcc = 120, kDoll = 124, kWeaponAcc = 128, kBody = 132;
// The level at 156 is followed by three unnamed bytes, then room for five 32-bit values, which
// ends at 180 where the doll's name starts.
constexpr size_t kPetName = 136, kPetNameBytes = 20, kPetLevel = 156, kPetValues = 160;
constexpr size_t kDollName = 180, kDollNameBytes = 20, kDollLevel = 200, kDollValues = 204;
constexpr size_t kPetOption = 216;
constexpr size_t kShowHairAcc = 217, kShowDress2 = 218, kShowHat = 219, kShowMantle = 220, kWeaponGradeFlag = 221,
                 kDressGradeFlag = 222, kDecoration = 223, kShowWeaponAcc = 224;
constexpr size_t kWeaponGrade = 226, kDressGrade = 228, kPcBangType = 240, kSeanceA = 244, kStateB = 248;
constexpr size_t kToggleE = 252, kToggleF = 253, kStance = 254, kToggleC = 255, kToggleD = 256, kToggleG = 257,
                 kToggleI = 258, kToggleH = 259;
constexpr size_t kSeanceB = 260, kSeanceC = 262, kLock = 263, kStateBytes = 264, kBalloon = 269, kBalloonBytes = 30;
constexpr size_t kBalloonItem = 300, kExtraDecoration = 304, kLayerFlag = 305, kSeanceItem = 308, kSeanceByte = 312;
constexpr size_t kFateWarKills = 316;
constexpr size_t kVlmFlag = 320, kVlmLevel = 324, kVlmAvatar = 328, kSoulItem = 332, kVlmEffectLevel = 336;
constexpr size_t kPetFused = 338, kWeddingRole = 339, kNamePlateItem = 340, kDecorationItem = 344;
constexpr size_t kGuard = 348, kCharge = 349, kChargeValue = 352, kLevelByte = 356, kAura = 358, kGuardAura = 359;
constexpr size_t kShowFace = 360, kShowFace2 = 361, kEffectItem = 364, kStateEffectKind = 368, kStateEffectValue = 372;
constexpr size_t kFateWarMark = 376, kChaosMark = 377, kValueP = 384, kValueQ = 388, kValueR = 392, kValueS = 396;
constexpr size_t kByteT = 404, kTitle = 408;
}  // namespace player_info

namespace player_sight {
// Texts are narrower than in the full record: 16 bytes of name and 12 of guild, ending at 32 where
// kX starts.
constexpr size_t kPlayerId = 0, kName = 4, kNameBytes = 16, kGuild = 20, kGuildBytes = 12, kX = 32, kY = 34;
constexpr size_t kGender = 36, kLevel = 37, kAttr66 = 38, kAttr67 = 39, kNameColour = 40, kAttr73 = 41, kHide = 42;
constexpr size_t kStateA = 43, kActivity = 44, kTransformMode = 45, kTransformKind = 46;
constexpr size_t kShowHairAcc = 47, kShowDress2 = 48, kShowHat = 49, kShowMantle = 50, kWeaponGradeFlag = 51,
                 kDressGradeFlag = 52, kDecoration = 53, kShowFace = 54, kShowFace2 = 55;
// No weapon accessory is named for a sight entry, and the body lies apart at 260.
constexpr size_t kHair = 56, kFace = 60, kFace2 = 64, kHat = 68, kEye = 72, kDress = 76, kDress2 = 80, kWeapon = 84,
                 kMantle = 88, kPet = 92, kHairAcc = 96, kDoll = 100;
// Only three pet values are carried, against the five that CreatePet takes, so the caller has to
// supply the rest.
constexpr size_t kPetName = 104, kPetNameBytes = 16, kPetLevel = 120, kPetValue1 = 124, kPetValue2 = 128,
                 kPetValue4 = 132;
constexpr size_t kDollName = 136, kDollNameBytes = 16, kDollLevel = 152, kDollValue1 = 156, kDollValue2 = 160;
constexpr size_t kWeaponGrade = 164, kDressGrade = 166, kShopTitle = 178, kShopTitleBytes = 36, kPcBangType = 214;
constexpr size_t kSeanceA = 216, kStateB = 220, kPetState = 224, kSign = 228, kSignBytes = 20;
constexpr size_t kToggleE = 248, kToggleF = 249, kGuard = 250, kStance = 251, kToggleC = 252, kToggleD = 253,
                 kToggleG = 254, kToggleI = 255, kSeanceB = 256, kBody = 260, kLock = 264;
// The list: the count, then the entries.
constexpr size_t kCount = 12, kEntries = 16, kEntryBytes = 268;
// A received count must be held to this limit: entry 199 starts at 53348 and ends at 53616, the
// full size of the list.
constexpr int kMaxEntries = 200;
}  // namespace player_sight

namespace player_equip {
// The worn block keeps the order of player_info, each offset 64 lower; that shift does not hold
// for the later fields.
constexpr size_t kPlayerId = 12, kHair = 16, kFace = 20, kFace2 = 24, kHat = 28, kEye = 32, kDress = 36,
                 kDress2 = 40, kWeapon = 44, kMantle = 48, kPet = 52, kHairAcc = 56, kDoll = 60, kWeaponAcc = 64,
                 kBody = 68;
// Five 32-bit values from 96 end at 116. The flag there pushes the doll's name to the odd offset
// 117.
constexpr size_t kPetName = 72, kPetNameBytes = 20, kPetLevel = 92, kPetValues = 96, kCompanionFlag = 116;
constexpr size_t kDollName = 117, kDollNameBytes = 20, kDollLevel = 137, kDollFlag = 138, kDollValues = 140;
constexpr size_t kPetOption = 152, kShowHairAcc = 153, kShowDress2 = 154, kShowHat = 155, kShowMantle = 156,
                 kWeaponGradeFlag = 157, kDressGradeFlag = 158, kDecoration = 159, kShowWeaponAcc = 160;
constexpr size_t kWeaponGrade = 162, kDressGrade = 164, kExtraDecoration = 166, kSeanceItem = 168,
                 kSeanceByte = 172, kVlmEffectLevel = 174, kPetFused = 176, kWeddingRole = 177, kShowFace = 178,
                 kShowFace2 = 179, kKeep = 188;
}  // namespace player_equip
