// The full player information of the local player: the local player is built again from it,
// with everything that mirrors it (the name copy, the preview dolls, the camera, the pet, doll
// and Seance, the map's protection and duel rules).
#include <cstring>

#include "core/AccountGrade.h"
#include "scenes/MyCharSelect.h"
#include "features/fatewar/CFateWar.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/PackLookup.h"
#include "media/misc/CSystemMsg.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Clock.h"
#include "stage/MyStage.h"
#include "stage/PlayerRecordLayouts.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Seance.h"
#include "stage/PlayerRecordCompanions.h"
#include "stage/PlayerRecordSteps.h"
#include "stage/PlayerRecordGlobals.h"
#include "game/MyInfoState.h"
#include "net/CUdpClient.h"
#include "protocol/ShoutBanner.h"
#include "tables/StringTbl.h"
#include "ui/handlers/growth/PetModes.h"
#include "world/jMap.h"
#include "world/jProject.h"

using namespace player_records;
namespace pi = player_info;
namespace rc = record_companions;

namespace {

bool InPlayerInfoLocal(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The map's protection and duel rules for the local player; the first row that matches holds.
void ApplyMapRules(MyStage& stage, jObject_MyPlayer& me) {
    const int t = g_nTheme, s = g_nStage;
    if ((t == 10 || t == 110) && InPlayerInfoLocal(s, 63, 68)) {
        me.SetCountdown(80);
        if (me.m_cHideState >= 1) me.m_cHideState = 0;
        me.m_bDuelParticipant = 1;
        stage.m_bDuelLong = 1;
    } else if (g_FateWar.GetState() == 1 && t == 10 && InPlayerInfoLocal(s, 21, 28)) {
        me.SetCountdown(120);
    } else if (t == 15 && InPlayerInfoLocal(s, 21, 28)) {
        me.SetCountdown(120);
    } else if (g_PvpLeague.m_bActive) {
        if (IsLeagueArenaMap()) me.SetCountdown(200);
    } else if (g_GtEvent.m_bLoaded && IsLeagueArenaMap2()) {
        me.SetCountdown(200);
    } else if (g_ChaosWar.m_nState == 1 && CChaosWar::IsWarMap(t, s)) {
        me.SetCountdown(120);
    } else if (g_ChaosServerWar.m_nState == 1 && CChaosServerWar::IsWarMap(t, s)) {
        me.SetCountdown(120);
    } else {
        stage.m_bDuel = stage.m_bDuelLong = 0;
        me.m_bDuelParticipant = 0;
    }
}

// The local companion's record, which messages 263 and 445 bring the companion back from: kept
// whenever the record names an item, as every other player's is.
void KeepCompanionInfoLocal(MyStage::CompanionRecord& c, int32_t item, const char16_t* name, int level,
                            const int32_t* values, int count, int option) {
    c = MyStage::CompanionRecord{};
    c.nItem = item;
    for (int i = 0; name && name[i] && i < 19; ++i) c.szName[i] = name[i];
    c.nLevel = level;
    for (int i = 0; i < count && i < 5; ++i) c.anValue[i] = values[i];
    c.nOption = option;
}

// A preview doll of the interface dressed as the local player (steps 18 and 19).
void DressPreviewDoll(MyStage& stage, jObject_Player& doll, const PKT_PLAYER_INFO& r, const jObject_MyPlayer& me,
                      const char16_t* name) {
    doll.Reset();
    const int32_t body = me.m_anWorn[PlayerRecordFields::kWornBody];
    doll.SetSprite(GetAvatarSprite(body));
    doll.m_pMotion = GetAvatarMotion(body);
    doll.m_nKind = 1001;
    // Shown as well as in use: a piece put on copies the owner's shown flag, and only the
    // pieces of a shown owner follow it, so a hidden doll's hair and clothes would stay where
    // it was dressed while a window draws its body elsewhere.
    doll.m_bActive = true;
    doll.m_bShow = true;
    doll.m_bFlag2 = true;
    doll.SetLoop(true);
    doll.SetAction(0);
    doll.SetFrame(0);
    doll.SetPos(100.0, 100.0);
    doll.m_szName = name;
    doll.m_nLevel = doll.m_byLevel = me.m_byLevel;
    static_cast<PlayerRecordFields&>(doll) = static_cast<const PlayerRecordFields&>(me);
    doll.m_byHidden = static_cast<uint8_t>(me.m_cHideState);
    doll.m_nServerId = r.Get<int32_t>(pi::kPlayerId);
    StoreVlm(doll, doll);
    rc::DressPlayer(stage, &doll, me.m_anWorn);
    LayerDecoration d = DecorationOfInfo(r, g_byMyPcBangType);
    d.extraByte = 0;
    stage.ApplyLayerDecoration(&doll, d);
    doll.m_nVlmEffectLevel = r.Get<int16_t>(pi::kVlmEffectLevel);
}

void HideDialogPlayerInfoLocal(int id) {
    if (CGUIDialog* d = FindGameDialog(id); d && d->IsVisible()) d->SetVisible(false);
}

// The speaker's look in the shout banner's data: the message's eleven worn items in the order
// the doll is dressed (the value at 276 is not one of them) and its avatar.
constexpr int kShoutDataAt = 236, kShoutAvatarAt = 284;
constexpr int kShoutWornAt[11] = {236, 240, 244, 248, 252, 268, 256, 260, 264, 272, 280};
int32_t ShoutValuePlayerInfoLocal(int messageAt) {
    int32_t v = 0;
    std::memcpy(&v, g_ShoutBanner.abShoutData + (messageAt - kShoutDataAt), sizeof v);
    return v;
}

}  // namespace

void MyStage::ApplyMyPlayerInfo(PKT_PLAYER_INFO& r) {
    const int16_t x = r.Get<int16_t>(pi::kX), y = r.Get<int16_t>(pi::kY);
    const int32_t body = r.Get<int32_t>(pi::kBody);
    const uint8_t gender = r.Get<uint8_t>(pi::kGender);
    jObject_MyPlayer* me = SpawnMyPlayer(GetAvatarSprite(body), GetAvatarMotion(body), KindOfGender(gender), 0, x, y,
                                         FacingOfX(x));
    if (!me) return;
    PlayerRecordValues& v = m_MyPlayerRecord;
    v = PlayerRecordValues{};

    // Who the player is; the global name copy follows the name.
    std::memset(g_szMyPlayerName, 0, sizeof g_szMyPlayerName);
    g_MyInfoState.m_nBodyId = body;
    char16_t text[257];
    RecordText(r.Data() + pi::kName, pi::kNameBytes, text, 257);
    me->m_szName = text;
    RecordText(r.Data() + pi::kName, pi::kNameBytes, g_szMyPlayerName, 20);
    RecordText(r.Data() + pi::kGuild, pi::kGuildBytes, me->m_szGuildName, jObject_MyPlayer::kGuildUnits);
    v.afParams[0] = 3.0f, v.afParams[1] = 20.0f;
    me->m_nServerId = r.Get<int32_t>(pi::kPlayerId);
    ReadInfoLooks(r, *me, v);
    me->SetTitleIndex(r.Get<int32_t>(pi::kTitle));
    MarkWornTitle(*me);
    me->m_nValueR = r.Get<int32_t>(pi::kValueR);
    me->m_byLevel = r.Get<uint8_t>(pi::kLevel);

    // GM stealth hides the player whatever the record says.
    if (g_bStealthMode) {
        me->m_cHideState = 1;
        g_MyInfoState.m_bGmStealthMark = true;
    } else {
        me->m_cHideState = r.Get<int8_t>(pi::kHide);
    }
    const uint8_t recordType = r.Get<uint8_t>(pi::kPcBangType);
    if (g_byMyPcBangType == 2 && g_nAccountGrade >= 1 && g_nAccountGrade <= 3 && recordType != 2)
        g_SystemMsg.AddMsg(u"pcBangType Value Error.", 255, 255, 255, 1000);
    me->m_byPcBangType = g_byMyPcBangType;

    // The inventory lock follows the record's lock flag (0 releases, 1 sets, others leave it).
    const uint8_t lock = r.Get<uint8_t>(pi::kLock);
    if (g_nInventoryBlock && lock == 0) {
        g_nInventoryBlock = 0;
        g_nInventoryLockMode = 0;
    } else if (lock == 1) {
        g_nInventoryBlock = 1;
        g_nInventoryLockMode = 2;
    }
    // The guild tag beside the name takes the colour of the record's name colour.
    me->m_Plate.SetColorByIndex(v.nNameColour);
    StoreVlm(*me, *me);
    g_MyInfoState.m_byVlmFlag = me->m_bVlm;
    MarkInWars(r.Get<uint8_t>(pi::kFateWarMark), r.Get<uint8_t>(pi::kChaosMark), me->m_nServerId);
    if (g_FateWar.GetState() == 1 && g_MyCharSelect.GetChannelIndex() == 5)
        g_FateWar.SetMyKillCount(r.Get<int32_t>(pi::kFateWarKills));
    if (InLeagueArenaAtState4()) me->m_bDuelParticipant = 1;
    ApplySoulAura(me, me->m_nSoulItem);

    m_pMyPlayer = me;
    me->m_nBalloonItem = r.Get<int32_t>(pi::kBalloonItem);
    RecordText(r.Data() + pi::kBalloon, pi::kBalloonBytes, me->m_szBalloon, 128);
    SetPlayerBalloon(MakeBalloonRecord(me->m_nServerId, me->m_nBalloonItem,
                                       reinterpret_cast<const char*>(r.Data() + pi::kBalloon), pi::kBalloonBytes));
    ApplyMapRules(*this, *me);

    // Dressed: hidden parts, the fused pet's hat, the worn items, the decoration.
    HideInfoParts(r, me->m_anWorn);
    if (g_bMyPetFused == 1 && InPlayerInfoLocal(g_nMyFusionItem, 7810511, 7810525))
        ApplyFusedPetHat(me->m_anWorn, r.Get<int32_t>(pi::kPet));
    WriteWornIntoInfo(r, me->m_anWorn);
    rc::DressMyPlayer(*this, me, me->m_anWorn);
    ApplyLayerDecoration(me, DecorationOfInfo(r, g_byMyPcBangType));
    if (!me->m_bVlm)
        ApplyTransformation(me);
    else
        ApplyVlmForm(me, r.Get<int16_t>(pi::kVlmEffectLevel));

    // The interface's preview dolls.
    if (g_pPreviewPlayer2) DressPreviewDoll(*this, *g_pPreviewPlayer2, r, *me, me->m_szName.c_str());
    if (g_pPreviewPlayer) {
        char16_t cut[21];
        RecordText(r.Data() + pi::kName, pi::kNameBytes, cut, 21);
        DressPreviewDoll(*this, *g_pPreviewPlayer, r, *me, cut);
        if (!me->m_bVlm && me->m_byTransformMode == 3) ApplyTransformModel(g_pPreviewPlayer, me->m_byTransformKind);
        if (me->m_bVlm && me->m_byTransformMode != 6) ApplyVlmForm(g_pPreviewPlayer, r.Get<int16_t>(pi::kVlmEffectLevel));
    }
    if (g_pShoutPreviewPlayer && g_ShoutBanner.bShown) {
        jObject_Player& s = *g_pShoutPreviewPlayer;
        const int32_t speakerBody = ShoutValuePlayerInfoLocal(kShoutAvatarAt);
        s.Reset();
        s.SetSprite(GetAvatarSprite(speakerBody));
        s.m_pMotion = GetAvatarMotion(speakerBody);
        s.m_szName = g_ShoutBanner.szSender.c_str();
        s.SetDirection(-1);
        s.m_nKind = 1003;
        // Not in use but shown, as the shout itself dresses it: its pieces follow it.
        s.m_bActive = false;
        s.m_bShow = true;
        s.m_bFlag2 = true;
        s.SetLoop(false);
        s.SetAction(17);
        s.SetFrame(0);
        s.SetPos(100.0, 100.0);
        s.m_bVlm = me->m_bVlm;
        s.m_nVlmLevel = me->m_nVlmLevel;
        s.m_nVlmAvatarItem = me->m_nVlmAvatarItem;
        StoreVlm(s, s);
        int32_t worn[12] = {};
        for (int i = 0; i < 11; ++i) worn[i] = ShoutValuePlayerInfoLocal(kShoutWornAt[i]);
        worn[11] = speakerBody;
        rc::DressPlayer(*this, &s, worn);
    }
    ApplyStateEffect(me, r.Get<int16_t>(pi::kStateEffectKind), r.Get<int16_t>(pi::kStateEffectValue));
    ApplyEffectItem(me, r.Get<int32_t>(pi::kEffectItem));

    // The camera on the player.
    g_pProject->m_pMap->SetCameraX(static_cast<float>(x - GetScreenWidth() / 2));
    g_pProject->m_pMap->SetCameraY(static_cast<float>(y - GetScreenHeight() / 2 - 90));

    ApplyMyPlayerCompanions(r, v);
    m_dwLastPlayerInfoTime = plat::clock::Ms();
    ApplyWeddingHall(me, me->m_nWeddingRole);
    me->m_nNamePlateKind = MyInfoState::GetNamePlateOfItem(r.Get<int32_t>(pi::kNamePlateItem));
    me->m_nDecorationKind = MyInfoState::GetDecorationOfItem(r.Get<int32_t>(pi::kDecorationItem));
    CancelToggleSkills(false);
    HideDialogPlayerInfoLocal(17000);
    HideDialogPlayerInfoLocal(17051);
    ReplaySkillStates(SkillStatesOfInfo(r));
}

void MyStage::ApplyMyPlayerCompanions(const PKT_PLAYER_INFO& r, PlayerRecordValues&) {
    jObject_MyPlayer* me = m_pMyPlayer;
    jObject_Seance* seance = CreateSeance(r.Get<int32_t>(pi::kSeanceItem), r.Get<uint8_t>(pi::kSeanceByte), me, true);
    GiveSeanceOwnerLooks(seance, *me);
    me->m_bHasSeance = seance != nullptr;

    const int32_t petItem = r.Get<int32_t>(pi::kPet);
    int32_t pv[5];
    for (int i = 0; i < 5; ++i) pv[i] = r.Get<int32_t>(pi::kPetValues + 4 * i);
    const uint8_t option = r.Get<uint8_t>(pi::kPetOption);
    if (petItem > 0) {
        g_nMyPetValue5 = pv[4];
        SetPetOptionChecked(option != 0);
        char16_t name[257];
        RecordText(r.Data() + pi::kPetName, pi::kPetNameBytes, name, 257);
        KeepCompanionInfoLocal(m_MyPetRecord, petItem, name, r.Get<uint8_t>(pi::kPetLevel), pv, 5, option);
    }
    if (petItem > 0 && pv[0] > 0 && pv[1] > 0) {
        // The mode the pet window's mode button shows; theme 102 always starts in mode 0.
        int mode = ShownPetMode() >= 0 ? ShownPetMode() : 0;
        if (mode == 1) WritePetStateDebug(9);
        if (g_nTheme == 102) mode = 0;
        char16_t name[257];
        RecordText(r.Data() + pi::kPetName, pi::kPetNameBytes, name, 257);
        if (jObject* pet = rc::CreatePet(*this, petItem, name, r.Get<uint8_t>(pi::kPetLevel), pv, option, me, true)) {
            rc::SetPetMode(pet, mode);
            m_chPetMode = static_cast<int8_t>(mode);
            if (rc::PetKindByte(pet) == 2 && IsPetOptionChecked()) {
                SetPetOptionChecked(false);
                rc::SetPetValue16(pet, 40);
            }
        }
    }

    const int32_t dollItem = r.Get<int32_t>(pi::kDoll);
    int32_t dv[3];
    for (int i = 0; i < 3; ++i) dv[i] = r.Get<int32_t>(pi::kDollValues + 4 * i);
    if (dollItem > 0) {
        char16_t name[257];
        DollDisplayName(dollItem, r.Data() + pi::kDollName, pi::kDollNameBytes, name, 257);
        KeepCompanionInfoLocal(m_MyDollRecord, dollItem, name, r.Get<uint8_t>(pi::kDollLevel), dv, 3, 0);
    }
    if (dollItem > 0 && dv[1] > 0) {
        char16_t name[257];
        DollDisplayName(dollItem, r.Data() + pi::kDollName, pi::kDollNameBytes, name, 257);
        rc::CreateDoll(*this, dollItem, name, r.Get<uint8_t>(pi::kDollLevel), dv, me, true);
    }
}
