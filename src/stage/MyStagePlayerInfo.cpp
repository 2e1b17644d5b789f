// The full player information of another player: the player is created from it once; a
// repeated record for a player in sight only clears its action counters.
#include <cstring>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "media/PackLookup.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "stage/PlayerRecordLayouts.h"
#include "stage/PlayerRecordRules.h"
#include "stage/PlayerRecordSteps.h"
#include "stage/PlayerRecordsStagePending.h"
#include "world/jProject.h"

using namespace player_records;
namespace pi = player_info;

namespace {

// Steps 17-19 of another player: its Seance, pet and doll, and the records it keeps of them.
void ApplyInfoCompanions(MyStage& stage, const PKT_PLAYER_INFO& r, jObject_Player* p, PlayerRecordValues& v) {
    jObject* seance = record_rules::CreateSeance(stage, r.Get<int32_t>(pi::kSeanceItem),
                                                 r.Get<uint8_t>(pi::kSeanceByte), p, false);
    if (seance) record_rules::GiveSeanceValues(seance, v.nSeanceA, v.nSeanceB, v.bySeanceC, v.chNameColour, v.byAttr71);
    v.bHasSeance = seance != nullptr;

    char16_t name[257];
    ReadRecordText(r.Data() + pi::kPetName, pi::kPetNameBytes, name, 257);
    const int32_t petItem = r.Get<int32_t>(pi::kPet);
    int32_t pv[5];
    for (int i = 0; i < 5; ++i) pv[i] = r.Get<int32_t>(pi::kPetValues + 4 * i);
    const uint8_t option = r.Get<uint8_t>(pi::kPetOption);
    jObject* pet = record_rules::CreatePet(stage, petItem, name, r.Get<uint8_t>(pi::kPetLevel), pv, option, p, false);
    if (petItem > 0) KeepCompanion(v.Pet, petItem, name, r.Get<uint8_t>(pi::kPetLevel), pv, 5, option);
    if (pet) {
        if (!r.Get<uint8_t>(pi::kPetFused))
            record_rules::ArmStatusCheck(pet);
        else
            record_rules::StartDisappearing(pet, 255.0f);
    }

    const int32_t dollItem = r.Get<int32_t>(pi::kDoll);
    ReadRecordText(r.Data() + pi::kDollName, pi::kDollNameBytes, name, 257);
    int32_t dv[3];
    for (int i = 0; i < 3; ++i) dv[i] = r.Get<int32_t>(pi::kDollValues + 4 * i);
    record_rules::CreateDoll(stage, dollItem, name, r.Get<uint8_t>(pi::kDollLevel), dv, p, false);
    if (dollItem > 0) KeepCompanion(v.Doll, dollItem, name, r.Get<uint8_t>(pi::kDollLevel), dv, 3, 0);
}

}  // namespace

jObject_Player* MyStage::FindPlayerInSight(int id) {
    if (!StageHasMap()) return nullptr;
    for (jObject_Player& p : g_pProject->m_Players)
        if (p.m_nServerId == id && p.m_bActive && p.m_bShow) return &p;
    return nullptr;
}

PlayerRecordValues* MyStage::RecordValuesOf(const jObject* player) {
    if (!player) return nullptr;
    if (m_pMyPlayer && player == static_cast<const jObject*>(m_pMyPlayer)) return &m_MyPlayerRecord;
    if (!g_pProject) return nullptr;
    const jObject_Player* first = &*g_pProject->m_Players.begin();
    const auto* p = dynamic_cast<const jObject_Player*>(player);
    if (!p || p < first || p >= first + jObject_Player::kPlayers) return nullptr;
    return &m_aPlayerRecords[p - first];
}

void MyStage::ApplyPlayerInfo(PKT_PLAYER_INFO& r) {
    if (!StageHasMap()) return;
    const int32_t id = r.Get<int32_t>(pi::kPlayerId);
    if (id == g_nMyPlayerIndex) {
        ApplyMyPlayerInfo(r);
        return;
    }
    if (jObject_Player* seen = FindPlayerInSight(id)) {
        seen->m_anFrameHold[0] = seen->m_anFrameHold[1] = 0;
        return;
    }
    const int16_t x = r.Get<int16_t>(pi::kX);
    const int32_t body = r.Get<int32_t>(pi::kBody);
    jObject_Player* p = SpawnPlayer(GetAvatarSprite(body), GetAvatarMotion(body),
                                    KindOfGender(r.Get<uint8_t>(pi::kGender)), 0, x, r.Get<int16_t>(pi::kY),
                                    FacingOfX(x));
    if (!p) return;
    g_bNewPlayerSeen = 1;
    PlayerRecordValues& v = *RecordValuesOf(p);
    v = PlayerRecordValues{};

    // Who the player is, its looks and its state bytes.
    p->m_nTitleValue = r.Get<int32_t>(pi::kTitle);
    v.byGender = r.Get<uint8_t>(pi::kGender);
    char16_t text[257];
    ReadRecordText(r.Data() + pi::kName, pi::kNameBytes, text, 257);
    p->m_szName = text;
    ReadRecordText(r.Data() + pi::kGuild, pi::kGuildBytes, text, jObject_Player::kGuildUnits);
    p->m_szGuildName = text;
    v.afParams[0] = 3.0f, v.afParams[1] = 20.0f;
    p->m_nServerId = id;
    ReadInfoLooks(r, v);
    v.nValueS = r.Get<int32_t>(pi::kValueS);
    p->m_nLevel = p->m_byLevel = v.byLevel;
    p->m_byHidden = v.byHide;
    p->m_dwTagColour = v.dwNameLabel;
    StoreVlm(*p, v);
    MarkInWars(r.Get<uint8_t>(pi::kFateWarMark), r.Get<uint8_t>(pi::kChaosMark), id);
    if (InLeagueArenaAtState4()) v.bDuelParticipant = 1;
    record_rules::SoulAura(*this, p, v.nSoulItem);

    // The balloon.
    p->m_nBalloonItem = r.Get<int32_t>(pi::kBalloonItem);
    ReadRecordText(r.Data() + pi::kBalloon, pi::kBalloonBytes, text, 257);
    p->m_szBalloon = text;
    record_rules::Balloon(*this, id, r.Data() + pi::kBalloon, pi::kBalloonBytes, p->m_nBalloonItem);
    if (InActiveLeagueArena()) p->SetCountdown(200);

    // Dressed from the worn items: hidden parts, then the fused pet's hat.
    WornOfInfo(r, v.anWorn);
    HideInfoParts(r, v.anWorn);
    if (r.Get<uint8_t>(pi::kPetFused) && !m_bCashShopOpen) record_rules::FusedPetHat(r.Get<int32_t>(pi::kPet), v.anWorn[5]);
    WriteWornIntoInfo(r, v.anWorn);
    p->m_nBody = body;
    p->m_nWeddingRole = v.nWeddingRole;
    record_rules::DressPlayer(*this, p, v.anWorn);
    DecorateFromInfo(p, r, v.byPcBangType);
    if (!v.byVlmFlag)
        record_rules::Transform(*this, p, v.byTransformMode, v.byTransformKind);
    else
        record_rules::VlmForm(*this, p, v.nVlmAvatar, r.Get<int16_t>(pi::kVlmEffectLevel));

    ApplyInfoCompanions(*this, r, p, v);
    if ((g_nTheme == 10 || g_nTheme == 110) && g_nStage >= 63 && g_nStage <= 68) v.bDuelParticipant = 1;
    record_rules::Wedding(*this, p, v.nWeddingRole);
    v.nNamePlateKind = NamePlateKindOfItem(r.Get<int32_t>(pi::kNamePlateItem));
    v.nDecorationKind = DecorationKindOfItem(r.Get<int32_t>(pi::kDecorationItem));
    v.nValueP = r.Get<int32_t>(pi::kValueP);
    record_rules::StateEffect(*this, p, r.Get<int16_t>(pi::kStateEffectKind), r.Get<int16_t>(pi::kStateEffectValue));
    record_rules::EffectItem(*this, p, r.Get<int32_t>(pi::kEffectItem));
    record_rules::ReplayInfo(r);
}
