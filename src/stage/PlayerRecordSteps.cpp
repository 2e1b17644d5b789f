#include "stage/PlayerRecordSteps.h"

#include <cstring>
#include <string_view>

#include "features/MyPlayerFeaturesPending.h"
#include "protocol/MyPlayerProtocolPending.h"
#include "features/PvPRulesFeaturesPending.h"
#include "stage/PlayerRecordLayouts.h"
#include "stage/PlayerRecordRules.h"
#include "stage/PlayerRecordValues.h"
#include "stage/PlayerRecordsStagePending.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

namespace player_records {

bool StageHasMap() { return g_pProject && g_pProject->m_pMap; }

uint32_t NameLabelColour(int8_t colour) {
    if (colour == 0) return 0xFF96FA96u;  // 150, 250, 150
    if (colour == 1) return 0xFFFA9696u;  // 250, 150, 150
    return 0xFFFAFA96u;                   // 250, 250, 150
}

void DollDisplayName(int32_t item, const uint8_t* field, size_t width, char16_t* out, size_t units) {
    ReadRecordText(field, width, out, units);
    if (item != 9232111 && item != 9232112) return;
    if (units == 0 || std::u16string_view(out) != u"1015322") return;
    const char16_t* text = GetStringText(1015322);
    size_t i = 0;
    for (; text && text[i] && i + 1 < units; ++i) out[i] = text[i];
    out[i] = 0;
}

void KeepCompanion(PlayerCompanionRecord& rec, int32_t item, const char16_t* name, uint8_t level,
                   const int32_t* values, int count, uint8_t option) {
    rec.nItem = item;
    size_t i = 0;
    for (; name && name[i] && i < 19; ++i) rec.szName[i] = name[i];
    rec.szName[i] = 0;
    rec.byLevel = level;
    for (int k = 0; k < 5; ++k) rec.anValues[k] = k < count ? values[k] : 0;
    rec.byOption = option;
}

// The league is active while its flag is set; its match state 4 is the fight.
bool InActiveLeagueArena() {
    return (g_bLeagueFlag && IsLeagueArenaMap()) || (g_bGtEventActive && IsLeagueArenaMap2());
}

bool InLeagueArenaAtState4() {
    return (g_bLeagueFlag && IsLeagueArenaMap() && g_nLeagueMatchState == 4) ||
           (g_bGtEventActive && IsLeagueArenaMap2() && g_nGtEventState == 4);
}

void ReadInfoLooks(const PKT_PLAYER_INFO& r, PlayerRecordValues& v) {
    namespace pi = player_info;
    v.byLevel = r.Get<uint8_t>(pi::kLevel);
    v.byAttr66 = r.Get<uint8_t>(pi::kAttr66);
    v.byAttr67 = r.Get<uint8_t>(pi::kAttr67);
    v.byJob = r.Get<uint8_t>(pi::kJob);
    v.byAttr69 = r.Get<uint8_t>(pi::kAttr69);
    v.chNameColour = r.Get<int8_t>(pi::kNameColour);
    v.nNameColour = v.chNameColour;
    v.byAttr71 = r.Get<uint8_t>(pi::kAttr71);
    v.byAttr72 = r.Get<uint8_t>(pi::kAttr72);
    v.byAttr73 = r.Get<uint8_t>(pi::kAttr73);
    v.byHide = r.Get<uint8_t>(pi::kHide);
    v.byTransformMode = r.Get<uint8_t>(pi::kTransformMode);
    v.byTransformKind = r.Get<uint8_t>(pi::kTransformKind);
    v.byPcBangType = r.Get<uint8_t>(pi::kPcBangType);
    v.byDecoration = r.Get<uint8_t>(pi::kDecoration);
    v.nSeanceA = r.Get<int32_t>(pi::kSeanceA);
    for (int32_t& c : v.anStateCounters) c = 0;
    v.nSeanceB = r.Get<int16_t>(pi::kSeanceB);
    v.bySeanceC = r.Get<uint8_t>(pi::kSeanceC);
    v.bLocked = r.Get<uint8_t>(pi::kLock) != 0;
    v.dwNameLabel = NameLabelColour(v.chNameColour);
    v.bLayerFlag = r.Get<uint8_t>(pi::kLayerFlag) != 0;
    v.byVlmFlag = r.Get<uint8_t>(pi::kVlmFlag);
    v.nVlmLevel = r.Get<int32_t>(pi::kVlmLevel);
    v.nVlmAvatar = r.Get<int32_t>(pi::kVlmAvatar);
    v.nSecondId = r.Get<int32_t>(pi::kPlayerId);
    v.nSoulItem = r.Get<int32_t>(pi::kSoulItem);
    v.nValueP = r.Get<int32_t>(pi::kValueP);
    v.nValueQ = r.Get<int32_t>(pi::kValueQ);
    v.byValueT = r.Get<uint8_t>(pi::kByteT);
    v.nWeddingRole = r.Get<uint8_t>(pi::kWeddingRole);
    v.nBody = r.Get<int32_t>(pi::kBody);
    std::memcpy(v.abStateBytes, r.Data() + pi::kStateBytes, sizeof v.abStateBytes);
}

void StoreVlm(CVardelune_Musa& player, const PlayerRecordValues& v) {
    player.m_bMusaForm = v.byVlmFlag;
    player.m_nMusaLevel = v.nVlmLevel;
    player.m_nMusaAvatarItem = v.nVlmAvatar;
}

void WornOfInfo(const PKT_PLAYER_INFO& r, int32_t (&worn)[12]) {
    namespace pi = player_info;
    constexpr size_t kAt[12] = {pi::kWeapon, pi::kDress, pi::kDress2, pi::kMantle, pi::kHair,    pi::kHat,
                                pi::kEye,    pi::kFace,  pi::kFace2,  pi::kHairAcc, pi::kWeaponAcc, pi::kBody};
    for (int i = 0; i < 12; ++i) worn[i] = r.Get<int32_t>(kAt[i]);
}

void HideInfoParts(const PKT_PLAYER_INFO& r, int32_t (&worn)[12]) {
    namespace pi = player_info;
    const uint8_t show[7] = {r.Get<uint8_t>(pi::kShowHairAcc), r.Get<uint8_t>(pi::kShowDress2),
                             r.Get<uint8_t>(pi::kShowHat),     r.Get<uint8_t>(pi::kShowMantle),
                             r.Get<uint8_t>(pi::kShowFace),    r.Get<uint8_t>(pi::kShowFace2),
                             r.Get<uint8_t>(pi::kShowWeaponAcc)};
    record_rules::HideParts(worn, show);
}

void WriteWornIntoInfo(PKT_PLAYER_INFO& r, const int32_t (&worn)[12]) {
    namespace pi = player_info;
    constexpr size_t kAt[12] = {pi::kWeapon, pi::kDress, pi::kDress2, pi::kMantle, pi::kHair,    pi::kHat,
                                pi::kEye,    pi::kFace,  pi::kFace2,  pi::kHairAcc, pi::kWeaponAcc, pi::kBody};
    for (int i = 0; i < 12; ++i) r.Set<int32_t>(kAt[i], worn[i]);
}

void DecorateFromInfo(jObject* player, const PKT_PLAYER_INFO& r, uint8_t pcBangType) {
    namespace pi = player_info;
    record_rules::DecorateLayers(player, r.Get<uint8_t>(pi::kWeaponGradeFlag), r.Get<int16_t>(pi::kWeaponGrade),
                                 r.Get<uint8_t>(pi::kDressGradeFlag), r.Get<int16_t>(pi::kDressGrade),
                                 r.Get<uint8_t>(pi::kExtraDecoration), pcBangType, r.Get<uint8_t>(pi::kDecoration));
}

void MarkInWars(int fateWarMark, int chaosMark, int id) {
    g_FateWarMarks.MarkPlayer(fateWarMark, id);
    g_ChaosWarMarks.MarkPlayer(chaosMark, id);
    g_ChaosServerWarMarks.MarkPlayer(chaosMark, id);
}

}  // namespace player_records
