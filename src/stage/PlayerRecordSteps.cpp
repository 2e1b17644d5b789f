/*
 * Moves values out of full player records and sight entries into the state kept for a player, and
 * answers a few map, name and arena questions along the way. ReadInfoLooks fills the shared record
 * fields and the slot's own values, taking the worn items through WornOfInfo. HideInfoParts and
 * WriteWornIntoInfo then work on a worn array the caller holds, and only the second changes the
 * record. Companions are stored twice, in the player's record and in the stage's companion record,
 * so both copies have to change together.
 */
#include "stage/PlayerRecordSteps.h"

#include <cstring>
#include <string_view>

#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/fatewar/CFateWar.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "objects/PlayerRecordFields.h"
#include "objects/jObject_Player.h"
#include "protocol/CVardelune_Musa.h"
#include "stage/MyStage.h"
#include "stage/PlayerRecordLayouts.h"
#include "stage/PlayerRecordValues.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

namespace player_records {

namespace pi = player_info;

bool StageHasMap() { return g_pProject && g_pProject->m_pMap; }

uint32_t NameLabelColour(int8_t colour) {
    if (colour == 0) return 0xFF96FA96u;  // 150, 250, 150
    if (colour == 1) return 0xFFFA9696u;  // 250, 150, 150
    return 0xFFFAFA96u;                   // 250, 250, 150
}

// Converts the field first and replaces the result only when both the item and the converted text
// match, so item 9232111 with any other text keeps that text. The units check comes before the
// comparison because out can't be read as a string when it has no room.
void DollDisplayName(int32_t item, const uint8_t* field, size_t width, char16_t* out, int units) {
    RecordText(field, width, out, units);
    if (item != 9232111 && item != 9232112) return;
    if (units <= 0 || std::u16string_view(out) != u"1015322") return;
    const char16_t* text = GetStringText(1015322);
    int i = 0;
    // Stopping at i + 1 < units leaves a place for the terminator: with 20 units at most 19 are
    // copied. A null table text copies nothing, and the name becomes empty.
    for (; text && text[i] && i + 1 < units; ++i) out[i] = text[i];
    out[i] = 0;
}

namespace {
// A null name gives an empty string. Longer names stop after 19 units, so index 19 is the last
// place the terminator can land.
void CopyNameSteps(char16_t (&to)[20], const char16_t* name) {
    int i = 0;
    for (; name && name[i] && i < 19; ++i) to[i] = name[i];
    to[i] = 0;
}
}  // namespace

// The player's own record is written in every case; the stage's copy is written only when
// PlayerPetRecord returns one. A field added to one copy needs its counterpart in the other.
void KeepPet(MyStage& stage, jObject_Player& p, int32_t item, const char16_t* name, uint8_t level,
             const int32_t (&values)[5], uint8_t option) {
    PlayerRecordFields::PetRecord& r = p.m_PetRecord;
    r.nItem = item;
    CopyNameSteps(r.szName, name);
    r.byLevel = level;
    for (int i = 0; i < 5; ++i) r.anValue[i] = values[i];
    r.byOption = option;
    // The companions' own record of the same pet, which the value messages bring it back from.
    if (MyStage::CompanionRecord* c = stage.PlayerPetRecord(&p)) {
        c->nItem = item;
        CopyNameSteps(c->szName, name);
        c->nLevel = level;
        for (int i = 0; i < 5; ++i) c->anValue[i] = values[i];
        c->nOption = option;
    }
}

void KeepDoll(MyStage& stage, jObject_Player& p, int32_t item, const char16_t* name, uint8_t level,
              const int32_t (&values)[3]) {
    PlayerRecordFields::DollRecord& r = p.m_DollRecord;
    r.nItem = item;
    CopyNameSteps(r.szName, name);
    r.byLevel = level;
    for (int i = 0; i < 3; ++i) r.anValue[i] = values[i];
    if (MyStage::CompanionRecord* c = stage.PlayerDollRecord(&p)) {
        c->nItem = item;
        CopyNameSteps(c->szName, name);
        c->nLevel = level;
        // The companion record has five values, as pets need, but a doll brings three. Zeroing the
        // last two, and the option below, keeps values of an earlier record from staying behind.
        for (int i = 0; i < 5; ++i) c->anValue[i] = i < 3 ? values[i] : 0;
        c->nOption = 0;
    }
}

// The league is active while its flag is set; its match state 4 is the fight.
bool InActiveLeagueArena() {
    // Each feature counts only on its own map: an active league on the second arena map doesn't
    // make this true unless the gt event is loaded.
    return (g_PvpLeague.m_bActive && IsLeagueArenaMap()) || (g_GtEvent.m_bLoaded && IsLeagueArenaMap2());
}

bool InLeagueArenaAtState4() {
    return (g_PvpLeague.m_bActive && IsLeagueArenaMap() && g_PvpLeague.m_nState == 4) ||
           (g_GtEvent.m_bLoaded && IsLeagueArenaMap2() && g_GtEvent.m_nState == 4);
}

void ReadInfoLooks(const PKT_PLAYER_INFO& r, PlayerRecordFields& f, PlayerRecordValues& v) {
    f.m_byGender = r.Get<uint8_t>(pi::kGender);
    f.m_byAttribute66 = r.Get<uint8_t>(pi::kAttr66);
    f.m_byAttribute67 = r.Get<uint8_t>(pi::kAttr67);
    f.m_byJob = r.Get<uint8_t>(pi::kJob);
    f.m_byAttribute69 = r.Get<uint8_t>(pi::kAttr69);
    f.m_chNameColour = r.Get<int8_t>(pi::kNameColour);
    v.nNameColour = f.m_chNameColour;
    // The label is derived from the field stored two lines up, so the colour must be read first.
    // The byte is signed: 0xFF is read as -1 and falls to the yellow default.
    v.dwNameLabel = NameLabelColour(f.m_chNameColour);
    f.m_byAttribute71 = r.Get<uint8_t>(pi::kAttr71);
    f.m_byAttribute72 = r.Get<uint8_t>(pi::kAttr72);
    f.m_byAttribute73 = r.Get<uint8_t>(pi::kAttr73);
    f.SetTransformMode(r.Get<uint8_t>(pi::kTransformMode));
    f.m_byTransformKind = r.Get<uint8_t>(pi::kTransformKind);
    f.m_byPcBangType = r.Get<uint8_t>(pi::kPcBangType);
    f.m_byDecoration = r.Get<uint8_t>(pi::kDecoration);
    f.m_nSeanceValueA = r.Get<int32_t>(pi::kSeanceA);
    // The counters don't come from the record; each full record starts them again from zero.
    for (int32_t& c : v.anStateCounters) c = 0;
    f.m_nSeanceValueB = r.Get<int16_t>(pi::kSeanceB);
    f.m_bySeanceValueC = r.Get<uint8_t>(pi::kSeanceC);
    f.m_bLockFlag = r.Get<uint8_t>(pi::kLock) != 0;
    f.m_bLayerFlag = r.Get<uint8_t>(pi::kLayerFlag) != 0;
    f.m_bVlm = r.Get<uint8_t>(pi::kVlmFlag);
    f.m_nVlmLevel = r.Get<int32_t>(pi::kVlmLevel);
    f.m_nVlmAvatarItem = r.Get<int32_t>(pi::kVlmAvatar);
    f.m_nSecondId = r.Get<int32_t>(pi::kPlayerId);
    f.m_nSoulItem = r.Get<int32_t>(pi::kSoulItem);
    f.m_nValueP = r.Get<int32_t>(pi::kValueP);
    f.m_nValueQ = r.Get<int32_t>(pi::kValueQ);
    f.m_byValueT = r.Get<uint8_t>(pi::kByteT);
    f.m_nWeddingRole = r.Get<uint8_t>(pi::kWeddingRole);
    WornOfInfo(r, f.m_anWorn);
    // Copies as many bytes as the array holds, five, so the record needs that many in a row from
    // kStateBytes.
    std::memcpy(v.abStateBytes, r.Data() + pi::kStateBytes, sizeof v.abStateBytes);
}

// The table's order gives each index its meaning: 0 is the weapon, 3 the mantle, 11 the body.
// WriteWornIntoInfo repeats the first eleven entries, so a change of order has to be made in both.
void WornOfInfo(const PKT_PLAYER_INFO& r, int32_t (&worn)[12]) {
    constexpr size_t kAt[12] = {pi::kWeapon, pi::kDress, pi::kDress2, pi::kMantle, pi::kHair,    pi::kHat,
                                pi::kEye,    pi::kFace,  pi::kFace2,  pi::kHairAcc, pi::kWeaponAcc, pi::kBody};
    for (int i = 0; i < 12; ++i) worn[i] = r.Get<int32_t>(kAt[i]);
}

// Changes the array only. The record still names the hidden items until WriteWornIntoInfo is
// called with the same array.
void HideInfoParts(const PKT_PLAYER_INFO& r, int32_t (&worn)[12]) {
    PartShowFlags show;
    show.hairAccessory = r.Get<uint8_t>(pi::kShowHairAcc);
    show.dress2 = r.Get<uint8_t>(pi::kShowDress2);
    show.hat = r.Get<uint8_t>(pi::kShowHat);
    show.mantle = r.Get<uint8_t>(pi::kShowMantle);
    show.face = r.Get<uint8_t>(pi::kShowFace);
    show.face2 = r.Get<uint8_t>(pi::kShowFace2);
    show.weaponAcc = r.Get<uint8_t>(pi::kShowWeaponAcc);
    ApplyHiddenParts(worn, show);
}

// Stops before index 11, so the record's body value stays as it came even if worn[11] differs.
void WriteWornIntoInfo(PKT_PLAYER_INFO& r, const int32_t (&worn)[12]) {
    constexpr size_t kAt[11] = {pi::kWeapon, pi::kDress, pi::kDress2, pi::kMantle, pi::kHair,   pi::kHat,
                                pi::kEye,    pi::kFace,  pi::kFace2,  pi::kHairAcc, pi::kWeaponAcc};
    for (int i = 0; i < 11; ++i) r.Set<int32_t>(kAt[i], worn[i]);
}

LayerDecoration DecorationOfInfo(const PKT_PLAYER_INFO& r, uint8_t pcBangType) {
    LayerDecoration d;
    d.weaponGradeFlag = r.Get<uint8_t>(pi::kWeaponGradeFlag);
    d.weaponGrade = r.Get<int16_t>(pi::kWeaponGrade);
    d.dressGradeFlag = r.Get<uint8_t>(pi::kDressGradeFlag);
    d.dressGrade = r.Get<int16_t>(pi::kDressGrade);
    d.extraByte = r.Get<uint8_t>(pi::kExtraDecoration);
    d.pcBangType = pcBangType;
    d.decorationByte = r.Get<uint8_t>(pi::kDecoration);
    return d;
}

// Reads from the shared fields, not from a record, so ReadInfoLooks has to run first for the copy
// to match the newest record.
void StoreVlm(CVardelune_Musa& player, const PlayerRecordFields& f) {
    player.m_bMusaForm = f.m_bVlm;
    player.m_nMusaLevel = f.m_nVlmLevel;
    player.m_nMusaAvatarItem = f.m_nVlmAvatarItem;
}

void MarkInWars(int fateWarMark, int chaosMark, int id) {
    // The mark is cut to one byte here, so 256 would arrive as 0; the chaos mark is passed on at
    // full width.
    g_FateWar.OnPunishTargetMsg(static_cast<uint8_t>(fateWarMark), id);
    g_ChaosWar.SetPunished(chaosMark, id);
    g_ChaosServerWar.SetPunished(chaosMark, id);
}

SkillStateBytes SkillStatesOfInfo(const PKT_PLAYER_INFO& r) {
    SkillStateBytes b;
    b.id = r.Get<int32_t>(pi::kPlayerId);
    b.stateA = r.Get<int8_t>(pi::kStateA);
    b.stateB = r.Get<int32_t>(pi::kStateB);
    b.guardAura = r.Get<int8_t>(pi::kGuardAura);
    b.aura = r.Get<int8_t>(pi::kAura);
    b.stance = r.Get<int8_t>(pi::kStance);
    b.guard = r.Get<int8_t>(pi::kGuard);
    b.toggleC = r.Get<int8_t>(pi::kToggleC);
    b.toggleD = r.Get<int8_t>(pi::kToggleD);
    b.toggleE = r.Get<int8_t>(pi::kToggleE);
    b.toggleF = r.Get<int8_t>(pi::kToggleF);
    b.toggleG = r.Get<int8_t>(pi::kToggleG);
    b.toggleH = r.Get<int8_t>(pi::kToggleH);
    b.toggleI = r.Get<int8_t>(pi::kToggleI);
    b.charge = r.Get<int8_t>(pi::kCharge);
    b.chargeValue = r.Get<int32_t>(pi::kChargeValue);
    b.level = r.Get<int8_t>(pi::kLevelByte);
    return b;
}

// A sight entry supplies petState, which the full record's reader leaves alone, but sets no auras,
// toggleH, charge, charge value or level. Code that takes either result can't assume those were
// read.
SkillStateBytes SkillStatesOfSight(const PlayerSightEntry& e) {
    namespace ps = player_sight;
    SkillStateBytes b;
    b.id = e.Get<int32_t>(ps::kPlayerId);
    b.stateA = e.Get<int8_t>(ps::kStateA);
    b.stateB = e.Get<int32_t>(ps::kStateB);
    b.petState = e.Get<int32_t>(ps::kPetState);
    b.guard = e.Get<int8_t>(ps::kGuard);
    b.stance = e.Get<int8_t>(ps::kStance);
    b.toggleC = e.Get<int8_t>(ps::kToggleC);
    b.toggleD = e.Get<int8_t>(ps::kToggleD);
    b.toggleE = e.Get<int8_t>(ps::kToggleE);
    b.toggleF = e.Get<int8_t>(ps::kToggleF);
    b.toggleG = e.Get<int8_t>(ps::kToggleG);
    b.toggleI = e.Get<int8_t>(ps::kToggleI);
    return b;
}

}  // namespace player_records
