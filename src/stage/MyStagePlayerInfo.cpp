// The full player information of another player: the player is created from it once; a
// repeated record for a player in sight only clears its action counters.
#include <cstring>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "media/PackLookup.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_Seance.h"
#include "stage/MyStage.h"
#include "stage/PlayerRecordCompanions.h"
#include "stage/PlayerRecordLayouts.h"
#include "stage/PlayerRecordSteps.h"
#include "stage/PlayerRecordGlobals.h"
#include "scenes/MyCharSelect.h"
#include "features/fatewar/CFateWar.h"
#include "world/jProject.h"

using namespace player_records;
namespace pi = player_info;
namespace rc = record_companions;

namespace {

// Steps 17-19 of another player: its Seance, pet and doll, and the records it keeps of them.
void ApplyInfoCompanions(MyStage& stage, const PKT_PLAYER_INFO& r, jObject_Player* p) {
    // The Seance comes first and its result may be null: GiveSeanceOwnerLooks returns at once on
    // null, and the flag below records whether there is one. The looks are read from p, so p's
    // fields must be filled before this function is called.
    jObject_Seance* seance = stage.CreateSeance(r.Get<int32_t>(pi::kSeanceItem), r.Get<uint8_t>(pi::kSeanceByte), p, false);
    GiveSeanceOwnerLooks(seance, *p);
    p->m_bHasSeance = seance != nullptr;

    // One buffer serves the pet's name and then the doll's, so everything that needs the pet's
    // name has to run before the doll's text is read into it.
    char16_t name[257];
    RecordText(r.Data() + pi::kPetName, pi::kPetNameBytes, name, 257);
    const int32_t petItem = r.Get<int32_t>(pi::kPet);
    const uint8_t petLevel = r.Get<uint8_t>(pi::kPetLevel), option = r.Get<uint8_t>(pi::kPetOption);
    int32_t pv[5];
    // The values are consecutive 32-bit numbers, so i = 3 reads at kPetValues + 12.
    for (int i = 0; i < 5; ++i) pv[i] = r.Get<int32_t>(pi::kPetValues + 4 * i);
    jObject* pet = rc::CreatePet(stage, petItem, name, petLevel, pv, option, p, false);
    // Keeping depends on the item alone, not on whether CreatePet made an object. A record with no
    // pet item does not reach KeepPet.
    if (petItem > 0) KeepPet(stage, *p, petItem, name, petLevel, pv, option);
    if (pet) {
        // A fused pet starts disappearing as soon as it is made; the same flag makes
        // ApplyPlayerInfo put the pet's hat on the player.
        if (!r.Get<uint8_t>(pi::kPetFused))
            rc::ArmStatusCheck(pet);
        else
            rc::StartDisappearing(pet, 255.0f);
    }

    const int32_t dollItem = r.Get<int32_t>(pi::kDoll);
    const uint8_t dollLevel = r.Get<uint8_t>(pi::kDollLevel);
    RecordText(r.Data() + pi::kDollName, pi::kDollNameBytes, name, 257);
    int32_t dv[3];
    for (int i = 0; i < 3; ++i) dv[i] = r.Get<int32_t>(pi::kDollValues + 4 * i);
    rc::CreateDoll(stage, dollItem, name, dollLevel, dv, p, false);
    if (dollItem > 0) KeepDoll(stage, *p, dollItem, name, dollLevel, dv);
}

}  // namespace

// In use: both of the slot's in-use bytes set.
jObject_Player* MyStage::FindPlayerInSight(int id) {
    // Returns a pointer into the project's player pool, or null when there is no map or no slot
    // matches. The id alone is not enough, since a slot no longer in use can still hold an old
    // one.
    if (!StageHasMap()) return nullptr;
    for (jObject_Player& p : g_pProject->m_Players)
        if (p.m_nServerId == id && p.m_bActive && p.m_bFlag2) return &p;
    return nullptr;
}

// Finds the side record of a player by where the object lives: the local player has a record of
// its own, a pool player has the one with its slot's index. Null, another type of object, or a
// player outside the pool gives null.
PlayerRecordValues* MyStage::RecordValuesOf(const jObject* player) {
    if (!player) return nullptr;
    if (m_pMyPlayer && player == static_cast<const jObject*>(m_pMyPlayer)) return &m_MyPlayerRecord;
    if (!g_pProject) return nullptr;
    const jObject_Player* first = &*g_pProject->m_Players.begin();
    const auto* p = dynamic_cast<const jObject_Player*>(player);
    if (!p || p < first || p >= first + jObject_Player::kPlayers) return nullptr;
    // The pointer difference is the slot index: a player at first + 7 gets m_aPlayerRecords[7].
    // This relies on the pool being contiguous and on both arrays keeping the same order.
    return &m_aPlayerRecords[p - first];
}

// Takes one of three ways: the local player's id goes to ApplyMyPlayerInfo, a player in sight is
// left as it is but for its two holds, and any other id spawns a player. In that last case the
// looks must be read before the steps that dress and decorate, because those work from p's fields
// rather than from the record.
void MyStage::ApplyPlayerInfo(PKT_PLAYER_INFO& r) {
    if (!StageHasMap()) return;
    const int32_t id = r.Get<int32_t>(pi::kPlayerId);
    if (id == g_nMyPlayerIndex) {
        ApplyMyPlayerInfo(r);
        return;
    }
    if (jObject_Player* seen = FindPlayerInSight(id)) {
        seen->m_nActionHold = seen->m_nRushHold = 0;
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
    // Slots are used again for other players, so the side record is cleared first; otherwise
    // values of the slot's last player could show through.
    v = PlayerRecordValues{};

    // Who the player is, its looks and its state bytes.
    char16_t text[257];
    RecordText(r.Data() + pi::kName, pi::kNameBytes, text, 257);
    p->m_szName = text;
    RecordText(r.Data() + pi::kGuild, pi::kGuildBytes, text, jObject_Player::kGuildUnits);
    p->m_szGuildName = text;
    v.afParams[0] = 3.0f, v.afParams[1] = 20.0f;
    // From here on FindPlayerInSight can match this player by id, which is what turns a repeated
    // record into a mere reset of the holds.
    p->m_nServerId = id;
    // Fills p and v together. The name label, soul item, worn items and wedding role used further
    // down are not set anywhere else in this method.
    ReadInfoLooks(r, *p, v);
    p->SetTitleIndex(r.Get<int32_t>(pi::kTitle));
    p->m_nValueS = r.Get<int32_t>(pi::kValueS);
    p->m_nLevel = p->m_byLevel = r.Get<uint8_t>(pi::kLevel);
    p->m_byHidden = r.Get<uint8_t>(pi::kHide);
    p->m_dwTagColour = v.dwNameLabel;
    StoreVlm(*p, *p);
    MarkInWars(r.Get<uint8_t>(pi::kFateWarMark), r.Get<uint8_t>(pi::kChaosMark), id);
    if (g_FateWar.GetState() == 1 && g_MyCharSelect.GetChannelIndex() == 5)
        g_FateWar.SetKillCount(id, id, r.Get<int32_t>(pi::kFateWarKills));
    if (InLeagueArenaAtState4()) p->m_bDuelParticipant = 1;
    ApplySoulAura(p, p->m_nSoulItem);

    // The balloon.
    p->m_nBalloonItem = r.Get<int32_t>(pi::kBalloonItem);
    RecordText(r.Data() + pi::kBalloon, pi::kBalloonBytes, text, 257);
    p->m_szBalloon = text;
    // The balloon gets the record's raw bytes, not the converted text, because MakeBalloonRecord
    // does its own cutting in the code page.
    SetPlayerBalloon(MakeBalloonRecord(id, p->m_nBalloonItem, reinterpret_cast<const char*>(r.Data() + pi::kBalloon),
                                       pi::kBalloonBytes));
    if (InActiveLeagueArena()) p->SetCountdown(200);

    // Dressed from the worn items: hidden parts first, then the fused pet's hat.
    HideInfoParts(r, p->m_anWorn);
    // The hat goes into m_anWorn before the worn items are written into the record and the player
    // is dressed, so both see the same set.
    if (r.Get<uint8_t>(pi::kPetFused)) ApplyFusedPetHat(p->m_anWorn, r.Get<int32_t>(pi::kPet));
    WriteWornIntoInfo(r, p->m_anWorn);
    p->m_nBody = body;
    rc::DressPlayer(*this, p, p->m_anWorn);
    ApplyLayerDecoration(p, DecorationOfInfo(r, p->m_byPcBangType));
    if (!p->m_bVlm)
        ApplyTransformation(p);
    else
        ApplyVlmForm(p, r.Get<int16_t>(pi::kVlmEffectLevel));

    ApplyInfoCompanions(*this, r, p);
    // Both bounds count: theme 10 with stage 68 marks the player, stage 69 does not. The flag is
    // only set here, not cleared.
    if ((g_nTheme == 10 || g_nTheme == 110) && g_nStage >= 63 && g_nStage <= 68) p->m_bDuelParticipant = 1;
    ApplyWeddingHall(p, p->m_nWeddingRole);
    p->m_nNamePlateKind = MyInfoState::GetNamePlateOfItem(r.Get<int32_t>(pi::kNamePlateItem));
    p->m_nDecorationKind = MyInfoState::GetDecorationOfItem(r.Get<int32_t>(pi::kDecorationItem));
    p->m_nValueP = r.Get<int32_t>(pi::kValueP);
    ApplyStateEffect(p, r.Get<int16_t>(pi::kStateEffectKind), r.Get<int16_t>(pi::kStateEffectValue));
    ApplyEffectItem(p, r.Get<int32_t>(pi::kEffectItem));
    ReplaySkillStates(SkillStatesOfInfo(r));
}
