// One entry of the players-in-sight list: a compact player record that creates the player,
// fills its looks and state and keeps its worn items for the stage to dress later.
#include <cstring>

#include "core/MapNumbers.h"
#include "core/SceneState.h"
#include "media/PackLookup.h"
#include "objects/jObject_Player.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "stage/PlayerRecordLayouts.h"
#include "stage/PlayerRecordCompanions.h"
#include "stage/PlayerRecordSteps.h"
#include "world/jMap.h"
#include "world/jProject.h"

using namespace player_records;
namespace ps = player_sight;
namespace rc = record_companions;

namespace {

// The entry's activity: a shop, a rest pose, a kite, a sign or a booth.
void ApplyActivity(jObject_Player& p, PlayerRecordValues& v, const PlayerSightEntry& e) {
    // One byte picks what the player is seen doing, and the texts read with it depend on that
    // choice: a shop title for shops, a sign text for 110, 111 and 200 to 203, none for rests and
    // kites.
    const uint8_t activity = e.Get<uint8_t>(ps::kActivity);
    auto readSign = [&] { RecordText(e.Data() + ps::kSign, ps::kSignBytes, v.szSign, 21); };
    switch (activity) {
    case 1:
        v.byShopTitleKind = 1;
        RecordText(e.Data() + ps::kShopTitle, ps::kShopTitleBytes, v.szShopTitle, 37);
        return;
    case 2:
    case 3:
        v.byRestKind = activity == 2 ? 1 : 2;
        // The entry carries no pose, so one of 1 to 3 is drawn here: a Rand() of 7 gives 7 % 3 + 1
        // = 2.
        v.byRestPose = static_cast<uint8_t>(plat::Rand() % 3 + 1);
        p.ChangeAction(activity == 2 ? 10 : 19);
        return;
    case 99:
        v.ab99Pair[0] = v.ab99Pair[1] = 1;
        p.ChangeAction(12);
        return;
    case 101:
    case 102:
    case 103: {
        // The kite starts at the player's place on screen and pulls the player round to face it.
        int sx = 0, sy = 0;
        // Without a project or map both coordinates stay 0 and the kite starts from there.
        if (g_pProject && g_pProject->m_pMap) p.GetScreenPos(g_pProject->m_pMap->GetViewRect(), &sx, &sy);
        p.m_Kite.Release();
        // Activities 101 to 103 become kite kinds 1 to 3.
        p.m_Kite.Init(sx, sy, p.GetDirection(), activity - 100);
        p.SetDirection(p.m_Kite.m_bLeft ? -1 : 1);
        p.m_fSpeed = 0.0f;
        p.m_Kite.UpdatePosition(sx, sy);
        p.ChangeAction(14);
        p.m_byKiteFlag = 1;
        return;
    }
    case 110:
    case 111:
    case 112:
        v.abSignPair[0] = 1;
        v.abSignPair[1] = activity == 110 ? 1 : 2;
        // 112 shares the pair {1, 2} with 111 but shows no sign, so its text is left unread.
        v.bSignShown = activity != 112;
        if (activity != 112) readSign();
        p.m_fSpeed = 0.0f;
        p.ChangeAction(19);
        return;
    default:
        break;
    }
    // Booths keep the whole activity number as their sign value, 200 to 203, with no offset taken
    // off.
    if (activity >= 200 && activity <= 203) {
        v.nBoothSign = activity;
        readSign();
        return;
    }
    // Any other activity (0 included) is a shop-title kind two below it, as a byte.
    v.byShopTitleKind = static_cast<uint8_t>(activity - 2);
    // Activity 0 wraps to kind 254 and 5 gives 3; the title is read in either case.
    RecordText(e.Data() + ps::kShopTitle, ps::kShopTitleBytes, v.szShopTitle, 37);
}

}  // namespace

// Spawns the player first, then fills identity, looks, worn items, activity, companions and skill
// states from the entry. Clothes are only stored here; DressSightPlayers puts them on in a later
// pass.
void MyStage::ApplySightPlayer(PlayerSightEntry& e) {
    if (!StageHasMap()) return;
    const int32_t id = e.Get<int32_t>(ps::kPlayerId);
    // A second entry for an id already in sight is dropped whole: it neither refreshes the player
    // nor spawns a twin.
    if (FindPlayerInSight(id)) return;
    const int32_t body = e.Get<int32_t>(ps::kBody);
    const uint8_t gender = e.Get<uint8_t>(ps::kGender);
    jObject_Player* p = SpawnPlayer(GetAvatarSprite(body), GetAvatarMotion(body), KindOfGender(gender), 0,
                                    e.Get<int16_t>(ps::kX), e.Get<int16_t>(ps::kY), 1);
    if (!p) return;
    PlayerRecordValues& v = *RecordValuesOf(p);
    // The reset must come before any other write to v, since the activity, label and dress flag
    // set below would be lost by a later one.
    v = PlayerRecordValues{};

    p->m_byGender = gender;
    // One buffer serves the name, guild, pet and doll texts in turn, so each has to be used before
    // the next is read into it.
    char16_t text[257];
    RecordText(e.Data() + ps::kName, ps::kNameBytes, text, 257);
    p->m_szName = text;
    RecordText(e.Data() + ps::kGuild, ps::kGuildBytes, text, jObject_Player::kGuildUnits);
    p->m_szGuildName = text;
    p->m_nServerId = id;
    v.afParams[0] = v.afParams[1] = 0.0f;

    p->m_nLevel = p->m_byLevel = e.Get<uint8_t>(ps::kLevel);
    p->m_byAttribute66 = e.Get<uint8_t>(ps::kAttr66);
    p->m_byAttribute67 = e.Get<uint8_t>(ps::kAttr67);
    p->m_chNameColour = e.Get<int8_t>(ps::kNameColour);
    p->m_byHidden = e.Get<uint8_t>(ps::kHide);
    p->m_byDecoration = e.Get<uint8_t>(ps::kDecoration);
    p->m_byPcBangType = e.Get<uint8_t>(ps::kPcBangType);
    p->m_nSeanceValueA = e.Get<int32_t>(ps::kSeanceA);
    for (int32_t& c : v.anStateCounters) c = 0;
    v.nNameColour = p->m_chNameColour;
    p->m_nSeanceValueB = e.Get<int16_t>(ps::kSeanceB);
    p->m_bLockFlag = e.Get<uint8_t>(ps::kLock) != 0;
    // The label colour is derived from the name colour read above and shared with the tag, so the
    // two match.
    v.dwNameLabel = NameLabelColour(p->m_chNameColour);
    p->m_dwTagColour = v.dwNameLabel;
    p->SetTransformMode(e.Get<uint8_t>(ps::kTransformMode));
    p->m_byTransformKind = e.Get<uint8_t>(ps::kTransformKind);
    p->m_byAttribute73 = e.Get<uint8_t>(ps::kAttr73);
    p->m_nBody = body;

    // The worn items are kept, hidden parts emptied, not dressed; the weapon accessory of the
    // copy keeps what it held.
    constexpr size_t kAt[11] = {ps::kWeapon, ps::kDress, ps::kDress2, ps::kMantle, ps::kHair, ps::kHat,
                                ps::kEye,    ps::kFace,  ps::kFace2,  ps::kHairAcc, ps::kBody};
    // Pairs with kAt by index. Slot 10 is skipped because the entry has no value for it, and the
    // body, last in the list, goes to slot 11.
    constexpr int kSlot[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
    PartShowFlags show;
    show.hairAccessory = e.Get<uint8_t>(ps::kShowHairAcc);
    show.dress2 = e.Get<uint8_t>(ps::kShowDress2);
    show.hat = e.Get<uint8_t>(ps::kShowHat);
    show.mantle = e.Get<uint8_t>(ps::kShowMantle);
    show.face = e.Get<uint8_t>(ps::kShowFace);
    show.face2 = e.Get<uint8_t>(ps::kShowFace2);
    int32_t worn[12] = {};
    for (int i = 0; i < 11; ++i) worn[kSlot[i]] = e.Get<int32_t>(kAt[i]);
    // Has to precede the copy back below, which overwrites all twelve slots and would otherwise
    // leave a zero here.
    worn[PlayerRecordFields::kWornWeaponAcc] = p->m_anWorn[PlayerRecordFields::kWornWeaponAcc];
    ApplyHiddenParts(worn, show);
    // Stops at ten, so slots 0 to 9 go back into the entry with hidden parts emptied while its
    // body value stays as received.
    for (int i = 0; i < 10; ++i) e.Set<int32_t>(kAt[i], worn[kSlot[i]]);
    std::memcpy(p->m_anWorn, worn, sizeof worn);
    v.bDressPending = 1;

    LayerDecoration d;
    d.weaponGradeFlag = e.Get<uint8_t>(ps::kWeaponGradeFlag);
    d.weaponGrade = e.Get<int16_t>(ps::kWeaponGrade);
    d.dressGradeFlag = e.Get<uint8_t>(ps::kDressGradeFlag);
    d.dressGrade = e.Get<int16_t>(ps::kDressGrade);
    d.pcBangType = p->m_byPcBangType;
    d.decorationByte = p->m_byDecoration;
    // Uses the PC-bang type and decoration already stored on the player, so those reads must stay
    // above.
    ApplyLayerDecoration(p, d);
    if (p->m_byTransformMode == 3) ApplyTransformModel(p, p->m_byTransformKind);
    ApplyActivity(*p, v, e);

    // Pet and doll, with the values the entry carries.
    const int32_t petItem = e.Get<int32_t>(ps::kPet);
    const uint8_t petLevel = e.Get<uint8_t>(ps::kPetLevel);
    RecordText(e.Data() + ps::kPetName, ps::kPetNameBytes, text, 257);
    const int32_t pv[5] = {e.Get<int32_t>(ps::kPetValue1), e.Get<int32_t>(ps::kPetValue2), 0,
                           e.Get<int32_t>(ps::kPetValue4), 0};
    // Called even when the item is 0; only the keeping step below requires a positive item. The
    // zeros in pv are values the entry does not carry.
    rc::CreatePet(*this, petItem, text, petLevel, pv, 0, p, false);
    if (petItem > 0) KeepPet(*this, *p, petItem, text, petLevel, pv, 0);
    const int32_t dollItem = e.Get<int32_t>(ps::kDoll);
    const uint8_t dollLevel = e.Get<uint8_t>(ps::kDollLevel);
    DollDisplayName(dollItem, e.Data() + ps::kDollName, ps::kDollNameBytes, text, 257);
    const int32_t dv[3] = {e.Get<int32_t>(ps::kDollValue1), e.Get<int32_t>(ps::kDollValue2), 0};
    rc::CreateDoll(*this, dollItem, text, dollLevel, dv, p, false);
    if (dollItem > 0) KeepDoll(*this, *p, dollItem, text, dollLevel, dv);

    // Tests the map being entered, not the current one: theme 10, stages 63 to 68 inclusive.
    if (g_nNextTheme == 10 && g_nNextStage >= 63 && g_nNextStage <= 68) p->m_bDuelParticipant = 1;
    ReplaySightSkillStates(SkillStatesOfSight(e));
}

// Finishes what ApplySightPlayer left pending, using the stored worn items, where hidden parts are
// already emptied.
void MyStage::DressSightPlayers() {
    if (!StageHasMap()) return;
    for (jObject_Player& p : g_pProject->m_Players) {
        if (!p.m_bActive) continue;
        PlayerRecordValues* v = RecordValuesOf(&p);
        if (!v || !v->bDressPending) continue;
        // Cleared before dressing, so a player is dressed once per applied entry and later passes
        // skip it.
        v->bDressPending = 0;
        rc::DressPlayer(*this, &p, p.m_anWorn);
    }
}
