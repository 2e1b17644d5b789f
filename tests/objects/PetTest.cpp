// The pet object: its reset, the attach to an owner with its refusals, the packed value, the
// mode rules, the hot-key cycle, riding, who may hit it and the target lookups.
#include "media/misc/CSystemMsg.h"
#include "data/CItemManager.h"
#include "data/PetData.h"
#include "features/CTeamMatch.h"
#include "objects/PetFixture.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_Player.h"
#include "stage/StagePlayerValues.h"

using petfix::kKind;
using petfix::kMe;

namespace {

// Tests of the attach itself start from Place, which gives a pet with kind and level but no owner.
// The others start from Attached and change one condition at a time.
class Pet : public petfix::PetWorld {
protected:
    // Each refusal has its own id, so the text shown tells which rule stopped the request. In the
    // "from %d" texts the number is the level the mode needs, not the pet's own.
    fixture::ScopedTextTables texts{{{1113074, "mounted"},
                                     {1113035, "no second follow here"},
                                     {1061045, "pvp"},
                                     {1074236, "no collect"},
                                     {1113106, "no second follow"},
                                     {1090033, "no guard"},
                                     {1074235, "collect from %d"},
                                     {1113105, "second follow from %d"},
                                     {1090032, "guard from %d"},
                                     {1020054, "held"},
                                     {1010195, "not here"}},
                                    {}};
};

}  // namespace

TEST_F(Pet, SetPackedTimeSplitsTheFiveFields) {
    struct Case {
        int32_t packed;
        // From the highest bits down: nine bits with the sign, three fields of six bits and one of
        // five. 0x00C21041 has 1 in its low five bits, then 2, 2 and 33 going up, and 1 from bit
        // 23 on.
        int32_t parts[5];
    } cases[] = {
        {0x00C21041, {1, 33, 2, 2, 1}},
        {0, {0, 0, 0, 0, 0}},
        {0x7FFFFFFF, {255, 63, 63, 63, 31}},
        {static_cast<int32_t>(0xFFFFFFFFu), {-1, 63, 63, 63, 31}},  // the first part keeps the sign
        {0x00800000, {1, 0, 0, 0, 0}},
        {0x0000001F, {0, 0, 0, 0, 31}},
    };
    for (const Case& c : cases) {
        pet->SetPackedTime(c.packed);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(pet->m_anPackedTime[i], c.parts[i]) << std::hex << c.packed << " " << i;
    }
}

TEST_F(Pet, ResetGivesTheDefaults) {
    Place(kKind, 7);
    // Every value written here differs from its default, so a field that Reset leaves out shows up
    // below.
    pet->m_nHitSource = 9;
    pet->m_bRide.Set(true);
    pet->m_cMode.Set(3);
    pet->m_nTargetId = 12;
    pet->m_nSayIndex = 4;
    pet->m_fJumpLandX = 40.0f;
    pet->m_nImageHeight = 3;
    pet->m_pOwner = p.get();
    pet->m_anActionTimer[13] = 5;
    pet->Reset();
    EXPECT_EQ(pet->m_nHitSource, -1);
    EXPECT_FALSE(pet->m_bRide.Get());
    EXPECT_EQ(pet->m_cMode.Get(), 1);
    EXPECT_EQ(pet->m_nRequestedMode.Get(), 1);
    EXPECT_EQ(pet->m_cLevel.Get(), 1);
    EXPECT_EQ(pet->m_cFollowState, 4);
    // -1 stands for no target, no other id, no line and no landing point, because 0 would be a
    // valid id or index.
    EXPECT_EQ(pet->m_nTargetId, -1);
    for (int16_t id : pet->m_anOtherIds) EXPECT_EQ(id, -1);
    EXPECT_EQ(pet->m_nSayIndex, -1);
    EXPECT_EQ(pet->m_fJumpLandX, -1.0f);
    EXPECT_EQ(pet->m_nImageHeight, 80);
    EXPECT_EQ(pet->m_pOwner, nullptr);
    EXPECT_EQ(pet->m_anActionTimer[13], 0);
    EXPECT_FALSE(pet->m_bActive);
}

TEST_F(Pet, SetOwnerTakesTheRecordOfTheLevel) {
    fixture::PetRow r = petfix::Row();
    r.d = 2;
    // The record's arrays start at level 1, so index 4 belongs to the level 5 pet placed below.
    r.j[4] = 500;
    r.k[4] = 320;
    r.l[4] = 11;
    r.mu[4][0] = 12;      // M
    r.mu[4][1] = 13;      // N
    r.mu[4][2] = 14;      // O
    r.mu[4][3] = 15;      // P
    r.mu[4][8] = 0x0302;  // U: move class 2
    ASSERT_TRUE(fixture::LoadPetRows({r}));
    // The attach reads this stage value and unpacks it into the pet and its item record, so it has
    // to be set before SetOwner.
    g_MyStage.m_nPetPackedTime = 0x00C21041;
    g_anPetSayCooldown[6] = 40;
    Place(kKind, 5);
    // A leftover gauge, to show that the attach empties it while the maximum comes from j.
    pet->m_nGauge = 9;
    ASSERT_TRUE(pet->SetOwner(p.get(), true));
    EXPECT_EQ(pet->m_pOwner, p.get());
    EXPECT_EQ(pet->m_nImageHeight, 80);
    EXPECT_EQ(pet->m_nSayGroup.Get(), 3);
    EXPECT_EQ(pet->m_cBehaviour, 2);
    // The low byte of 0x0302.
    EXPECT_EQ(pet->m_cMoveClass, 2);
    EXPECT_EQ(pet->m_wStatM.Get(), 12);
    EXPECT_EQ(pet->m_nStatN.Get(), 13);
    EXPECT_EQ(pet->m_nMaxHP.Get(), 320);
    // The pet starts with full HP, equal to the maximum from k.
    EXPECT_EQ(pet->m_nHP.Get(), 320);
    EXPECT_EQ(pet->m_nStatL, 11);
    EXPECT_EQ(pet->m_nStatO, 14);
    EXPECT_EQ(pet->m_nStatP, 15);
    EXPECT_EQ(pet->m_nGaugeMax, 500);
    EXPECT_EQ(pet->m_nGauge, 0);
    EXPECT_EQ(pet->m_nModeTime, 60);
    EXPECT_EQ(pet->m_anPackedTime[1], 33);
    EXPECT_EQ(g_ItemManager.FindItem9210000(kKind)->petTime[1], 33);  // stored into the record too
    EXPECT_EQ(g_anPetSayCooldown[6], 0);
    // Mode 1 with alpha 0 starts the fade-in that the pet's frames then carry on.
    EXPECT_EQ(pet->m_nFadeMode, 1);
    EXPECT_EQ(pet->m_fFadeAlpha, 0.0f);
}

TEST_F(Pet, TheLocalPetTakesItsDefenceFromThePlayersOwnPetRecord) {
    fixture::PetRow mine = petfix::Row(9210041), other = petfix::Row();
    mine.AllLevels('N', 70);
    other.AllLevels('N', 5);
    ASSERT_TRUE(fixture::LoadPetRows({other, mine}));
    // Entry 10 names another kind than the pet being attached. With the local flag the defence
    // comes from the record of this entry (70), without it from the pet's own kind (5).
    g_MyInfoState.m_aEquip[10].nItemID = 9210041;
    Place();
    ASSERT_TRUE(pet->SetOwner(p.get(), true));
    EXPECT_EQ(pet->m_nStatN.Get(), 70);
    Place();
    ASSERT_TRUE(pet->SetOwner(p.get(), false));
    EXPECT_EQ(pet->m_nStatN.Get(), 5);
    // A remote owner's pet keeps its own cooldowns.
    g_anPetSayCooldown[3] = 8;
    // The remote attach must leave the shared cooldowns alone, or another player's pet appearing
    // would let the local one repeat its lines early.
    Place();
    ASSERT_TRUE(pet->SetOwner(p.get(), false));
    EXPECT_EQ(g_anPetSayCooldown[3], 8);
}

TEST_F(Pet, SetOwnerRefusesAndChangesNothing) {
    // These two own their motions for the whole test, as the pet gets just a raw pointer. The
    // first has an action without frames, the second a first frame whose image the sprite does not
    // have.
    auto empty = objfix::MakeMotion({{"none", {}}});
    auto noImage = objfix::MakeMotion({{"far", {objfix::LayerFrame(3, 5)}}});
    struct Case {
        const char* what;
        bool owner;
        int32_t kind;
        jMotion* motion;
        bool sprite;
        // Valid levels are 1 to 10; 0 and 11 are the nearest values outside.
        int level;
    } cases[] = {
        {"no owner", false, kKind, petMotion.get(), true, 1},
        {"no record", true, 9210999, petMotion.get(), true, 1},
        {"no motion", true, kKind, nullptr, true, 1},
        {"action 0 without frames", true, kKind, empty.get(), true, 1},
        {"no sprite", true, kKind, petMotion.get(), false, 1},
        {"no image for the first frame", true, kKind, noImage.get(), true, 1},
        {"level 0", true, kKind, petMotion.get(), true, 0},
        {"level 11", true, kKind, petMotion.get(), true, 11},
    };
    for (const Case& c : cases) {
        Place(c.kind, c.level);
        pet->m_pMotion = c.motion;
        if (!c.sprite) pet->SetSprite(nullptr);
        EXPECT_FALSE(pet->SetOwner(c.owner ? p.get() : nullptr, true)) << c.what;
        EXPECT_EQ(pet->m_pOwner, nullptr) << c.what;
        EXPECT_EQ(pet->m_nFadeMode, 0) << c.what;
        // The maximum HP still being 0 shows that no stat was taken before the refusal. SetOwner
        // must finish its checks before its first write, or a refused pet would be left half
        // attached.
        EXPECT_EQ(pet->m_nMaxHP.Get(), 0) << c.what;
        EXPECT_EQ(pet->m_nImageHeight, 80) << c.what;
    }
}

TEST_F(Pet, OnlyAGuardingPetOutsideAttacksWarpsDeathAndCountdownCanBeHit) {
    struct Case {
        const char* what;
        // The "guarding" row is the one that can be hit, and the rows after it change one value
        // each. Action 5 keeps the pet open to hits, actions 6 and 7 do not.
        int mode, action, warp, death, countdown;
        bool shown, inUse, attackable;
    } cases[] = {
        {"collecting", 0, 0, 0, 0, 0, true, true, false},
        {"following", 1, 0, 0, 0, 0, true, true, false},
        {"second follow", 2, 0, 0, 0, 0, true, true, false},
        {"guarding", 3, 0, 0, 0, 0, true, true, true},
        {"guarding in action 5", 3, 5, 0, 0, 0, true, true, true},
        {"attacking 6", 3, 6, 0, 0, 0, true, true, false},
        {"attacking 7", 3, 7, 0, 0, 0, true, true, false},
        {"warping", 3, 0, 1, 0, 0, true, true, false},
        {"dying", 3, 0, 0, 1, 0, true, true, false},
        {"countdown", 3, 0, 0, 0, 1, true, true, false},
        {"hidden", 3, 0, 0, 0, 0, false, true, false},
        {"not in use", 3, 0, 0, 0, 0, true, false, false},
    };
    for (const Case& c : cases) {
        // A new attach per case, so that no warp, death or countdown carries over from the row
        // before.
        Attached();
        pet->m_cMode.Set(static_cast<uint8_t>(c.mode));
        pet->ChangeAction(c.action);
        pet->m_nWarpTime = c.warp;
        pet->m_nDeathState.Set(c.death);
        pet->SetCountdown(c.countdown);
        pet->m_bShow = c.shown;
        pet->m_bActive = c.inUse;
        EXPECT_EQ(pet->IsAttackable(), c.attackable) << c.what;
    }
}

TEST_F(Pet, TheCountdownSlotsUseThePetsOwnCell) {
    Place();
    pet->SetCountdown(7);
    EXPECT_EQ(pet->m_nCountdownCell.Get(), 7);
    // The plain member stays 0, so code that reads it directly would miss a running countdown;
    // GetCountdown reads the cell.
    EXPECT_EQ(pet->m_nCountdown, 0);
    EXPECT_EQ(pet->GetCountdown(), 7);
}

TEST_F(Pet, SetModeRefusesWhatThePetCannotDo) {
    struct Case {
        const char* what;
        // The levels needed for modes 0, 2 and 3, with 0 for a mode the pet does not have. Mode 1
        // has no such column and is open to any pet.
        int e, f, g, level;
        bool mounted;
        int theme;
        int requested;
        int text;             // 0: no box
        const char16_t* box;  // the text shown
        // A refusal does not always change the request. A missing second follow, a mount or an
        // event map turns 2 into 1, whereas a missing mode 0 or 3 and any level that is too low
        // keep the number asked for; the check after the delay deals with those.
        int result;           // the requested mode afterwards
    } cases[] = {
        {"mounted asks for 2", 1, 1, 1, 1, true, 3, 2, 1113074, u"mounted", 1},
        {"mounted asks for 1", 1, 1, 1, 1, true, 3, 1, 0, u"", 1},
        {"second follow on an event map", 1, 1, 1, 1, false, 1105, 2, 1113035, u"no second follow here", 1},
        {"guard on an event map", 1, 1, 1, 1, false, 2001, 3, 0, u"", 3},
        {"no collect mode", 0, 1, 1, 1, false, 3, 0, 1074236, u"no collect", 0},
        {"no second follow", 1, 0, 1, 1, false, 3, 2, 1113106, u"no second follow", 1},
        {"no guard", 1, 1, 0, 1, false, 3, 3, 1090033, u"no guard", 3},
        {"collect too low", 4, 1, 1, 3, false, 3, 0, 1074235, u"collect from 4", 0},
        {"second follow too low", 1, 6, 1, 5, false, 3, 2, 1113105, u"second follow from 6", 2},
        {"guard too low", 1, 1, 8, 7, false, 3, 3, 1090032, u"guard from 8", 3},
        {"guard at its level", 1, 1, 8, 8, false, 3, 3, 0, u"", 3},
        {"follow always", 0, 0, 0, 1, false, 3, 1, 0, u"", 1},
    };
    for (const Case& c : cases) {
        fixture::PetRow r = petfix::Row();
        r.e = c.e, r.f = c.f, r.g = c.g;
        ASSERT_TRUE(fixture::LoadPetRows({r}));
        Attached(kKind, c.level);
        // The box keeps its last text, which would make a case that expects no box fail.
        fixture::ResetMessageBox();
        g_nTheme = c.theme;
        pet->m_bCarry.Set(c.mounted);
        pet->SetMode(static_cast<int16_t>(c.requested));
        EXPECT_EQ(fixture::MessageBoxShows(31102), c.text != 0) << c.what;
        EXPECT_EQ(fixture::MessageBoxText(), std::u16string(c.box)) << c.what;
        EXPECT_EQ(pet->m_nRequestedMode.Get(), c.result) << c.what;
        // The delay is armed in refused cases too, so the outcome is always settled 40 steps
        // later.
        EXPECT_EQ(pet->m_nModeDelay.Get(), 40) << c.what;
        // The displayed mode follows the request at once, ahead of the mode in force.
        EXPECT_EQ(g_cPetModeNow, c.result) << c.what;
        EXPECT_EQ(ShownPetMode(), c.result) << c.what;
        EXPECT_EQ(pet->m_cMode.Get(), 1) << c.what;  // in force only 40 steps later
    }
    // The theme is global; an event map left here would change the answers in later tests.
    g_nTheme = 3;
}

TEST_F(Pet, SetModeOutsideCombatFallsBackToFollowing) {
    Attached();
    // Outside combat the request itself becomes 1, unlike a missing guard mode, which keeps 3.
    g_nPvpMode = 2;
    pet->SetMode(3);
    EXPECT_EQ(fixture::MessageBoxText(), u"pvp");
    EXPECT_EQ(pet->m_nRequestedMode.Get(), 1);
    g_nPvpMode = 0;
    fixture::ResetMessageBox();
    p->m_bDuelMode = true;
    pet->SetMode(2);
    EXPECT_EQ(pet->m_nRequestedMode.Get(), 1);
    p->m_bDuelMode = false;
    // Without owner nothing happens.
    pet->m_pOwner = nullptr;
    // Put back to 0, since the calls above left it at 40 and would hide whether this one armed it.
    pet->m_nModeDelay.Set(0);
    pet->SetMode(3);
    EXPECT_EQ(pet->m_nModeDelay.Get(), 0);
}

TEST_F(Pet, CombatIsRestrictedByPvpModeAndTheOwnersDuel) {
    Attached();
    EXPECT_FALSE(pet->IsCombatRestricted());
    g_nPvpMode = 2;
    EXPECT_TRUE(pet->IsCombatRestricted());
    // Mode 1 does not restrict and stays set for the checks that follow, so their true results
    // come from the duel flags alone.
    g_nPvpMode = 1;
    EXPECT_FALSE(pet->IsCombatRestricted());
    p->m_bDuelMode = true;
    EXPECT_TRUE(pet->IsCombatRestricted());
    p->m_bDuelMode = false;
    // For another player the duel is read from m_byDuel, for the local one from m_bDuelMode.
    jObject_Player* remote = world.project->GetPlayer(3);
    pet->m_pOwner = remote;
    EXPECT_FALSE(pet->IsCombatRestricted());
    remote->m_byDuel = 1;
    EXPECT_TRUE(pet->IsCombatRestricted());
    remote->m_byDuel = 0;
    pet->m_pOwner = nullptr;
    // Even the restricting mode counts for nothing when the pet has no owner.
    g_nPvpMode = 2;
    EXPECT_FALSE(pet->IsCombatRestricted());
}

TEST_F(Pet, CycleModeWrapsAndSkipsModesTheLevelDoesNotAllow) {
    struct Case {
        const char* what;
        // The walk goes on in the same direction past each closed mode. From 0 down with guard
        // needing 5 at level 2, mode 3 is skipped and 2 taken; without second follow it goes on to
        // 1. Mode 1 is open to all, so the walk ends there at the latest.
        int e, f, g, level, from, step, result;
    } cases[] = {
        {"0 down wraps to 3", 1, 1, 1, 1, 0, -1, 3},
        {"3 up wraps to 0", 1, 1, 1, 1, 3, 1, 0},
        {"1 up to 2", 1, 1, 1, 1, 1, 2, 2},
        {"guard needs 5: skipped to 2", 1, 1, 5, 2, 0, -1, 2},
        {"guard needs 5, no second follow: 1", 1, 0, 5, 2, 0, -1, 1},
        {"guard missing, second follow too low: 1", 1, 4, 0, 2, 0, -1, 1},
        {"from 1 up, all closed: round to 1", 0, 0, 0, 1, 1, 1, 1},
        {"from 2 up past a closed guard to 0", 1, 1, 0, 1, 2, 1, 0},
    };
    for (const Case& c : cases) {
        fixture::PetRow r = petfix::Row();
        r.e = c.e, r.f = c.f, r.g = c.g;
        ASSERT_TRUE(fixture::LoadPetRows({r}));
        Attached(kKind, c.level);
        // The cycle starts from the requested mode and not from the one in force, so quick key
        // presses add up during the delay.
        pet->m_nRequestedMode.Set(static_cast<int16_t>(c.from));
        pet->CycleMode(c.step);
        EXPECT_EQ(pet->m_nRequestedMode.Get(), c.result) << c.what;
        // Also armed where the walk comes round to the mode it started from.
        EXPECT_EQ(pet->m_nModeDelay.Get(), 40) << c.what;
    }
}

TEST_F(Pet, CycleModeIsRefusedWhileThePetsAreHeldAndOnTheArenaStages) {
    // Reads the newest system message, at index count - 1, so it may be called only after a line
    // has been added.
    const auto lastLine = [] { return std::u16string(g_SystemMsg.m_aszText[g_SystemMsg.m_nCount - 1]); };
    Attached();
    pet->m_nRequestedMode.Set(1);
    g_bPetModeLocked = 1;
    pet->CycleMode(1);
    EXPECT_EQ(pet->m_nRequestedMode.Get(), 1);
    // A held pet does not even start the delay; the player gets a red line instead, 255 red and no
    // green, with a life of 1000.
    EXPECT_EQ(pet->m_nModeDelay.Get(), 0);
    EXPECT_EQ(lastLine(), u"held");
    EXPECT_EQ(g_SystemMsg.m_anRed[g_SystemMsg.m_nCount - 1], 255);
    EXPECT_EQ(g_SystemMsg.m_anGreen[g_SystemMsg.m_nCount - 1], 0);
    EXPECT_EQ(g_SystemMsg.m_anLife[g_SystemMsg.m_nCount - 1], 1000);
    g_bPetModeLocked = 0;
    g_nTheme = 100;
    // In theme 100 stage 42 refuses the key, while stage 40 further down lets it through.
    g_nStage = 42;
    pet->CycleMode(1);
    EXPECT_EQ(pet->m_nModeDelay.Get(), 0);
    EXPECT_EQ(lastLine(), u"not here");
    g_nStage = 40;
    // A step of 0 has no direction and is ignored. The stage allows the key here, so the delay
    // staying 0 is due to the step.
    pet->CycleMode(0);
    EXPECT_EQ(pet->m_nModeDelay.Get(), 0);
    pet->CycleMode(5);  // only the sign counts
    EXPECT_EQ(pet->m_nRequestedMode.Get(), 2);
    g_nTheme = 3;
    g_nStage = 7;
}

TEST_F(Pet, SetRideStopsTheMovementOnlyWhenSet) {
    Place();
    // The current and the sent values are both filled, as SetRide(true) has to clear both: a sent
    // speed left over would no longer match the pet that has stopped.
    pet->m_fSpeed = pet->m_fSentHSpeed = 4.0f;
    pet->m_fRideVSpeed = pet->m_fSentRideVSpeed = 2.0f;
    pet->m_fMoveSpeedMax = pet->m_fSentMoveSpeedMax = 9.0f;
    pet->SetRide(false);
    EXPECT_FALSE(pet->GetRide());
    EXPECT_EQ(pet->m_fSpeed, 4.0f);
    pet->SetRide(true);
    EXPECT_TRUE(pet->GetRide());
    for (float v : {pet->m_fSpeed, pet->m_fSentHSpeed, pet->m_fRideVSpeed, pet->m_fSentRideVSpeed, pet->m_fMoveSpeedMax,
                    pet->m_fSentMoveSpeedMax})
        EXPECT_EQ(v, 0.0f);
}

TEST_F(Pet, TargetsAreFoundOnlyWhileTheyCanBeFought) {
    Attached();
    jObject_Player* q = world.project->GetPlayer(5);
    q->m_bActive = q->m_bShow = true;
    // Player and monster share the id 31 on purpose. Each lookup searches its own kind of object,
    // so one id can give both.
    q->m_nServerId = 31;
    q->m_bPlayerCombat = 1;
    jObject_Monster* m = world.project->GetMonster(2);
    m->m_bActive = true;
    m->m_nServerId = 31;
    m->m_fAlpha = 255.0f;
    pet->m_cTargetKind = 1;
    pet->m_nTargetId = 31;
    EXPECT_EQ(pet->FindTargetPlayer(), q);
    EXPECT_EQ(pet->FindTargetMonster(), m);
    // From here one condition is broken at a time and restored before the next, so each null has a
    // single cause.
    q->m_bPlayerCombat = 0;
    EXPECT_EQ(pet->FindTargetPlayer(), nullptr);
    q->m_bPlayerCombat = 1;
    q->SetCountdown(1);
    EXPECT_EQ(pet->FindTargetPlayer(), nullptr);
    q->SetCountdown(0);
    q->m_bDead = 1;
    EXPECT_EQ(pet->FindTargetPlayer(), nullptr);
    q->m_bDead = 0;
    // A monster counts as a target only at full alpha; 254, one short of it, is already refused.
    m->m_fAlpha = 254.0f;
    EXPECT_EQ(pet->FindTargetMonster(), nullptr);
    m->m_fAlpha = 255.0f;
    // Monsters of types 4 and 5 are no targets, even when alive and fully visible.
    for (uint8_t type : {4, 5}) {
        m->m_nType = type;
        EXPECT_EQ(pet->FindTargetMonster(), nullptr) << int(type);
    }
    m->m_nType = 0;
    m->m_nDeath = 1;
    EXPECT_EQ(pet->FindTargetMonster(), nullptr);
    m->m_nDeath = 0;
    // -1 is the empty target id, the value that Reset gives.
    pet->m_nTargetId = -1;
    EXPECT_EQ(pet->FindTargetPlayer(), nullptr);
    EXPECT_EQ(pet->FindTargetMonster(), nullptr);
    pet->m_nTargetId = 31;
    // With target kind 0 the player is not returned although the id matches again.
    pet->m_cTargetKind = 0;
    EXPECT_EQ(pet->FindTargetPlayer(), nullptr);
    // Both come from the world's pools, so they are reset to leave no object with this id behind.
    m->Reset();
    q->Reset();
}

TEST_F(Pet, TheOwnersActionIsReadThroughThePet) {
    Place();
    // Without owner the answer is 0 and the missing pointer is not followed.
    EXPECT_EQ(pet->GetOwnerAction(), 0);
    pet->m_pOwner = p.get();
    p->ChangeAction(19);
    EXPECT_EQ(pet->GetOwnerAction(), 19);
    EXPECT_TRUE(pet->IsLocalPet());
    pet->RequestWarp();
    EXPECT_EQ(pet->m_cWarpState, 1);
    // State 2 marks a warp already carried out, so a new request must not set it back to 1 and
    // start it again.
    pet->m_cWarpState = 2;
    pet->RequestWarp();
    EXPECT_EQ(pet->m_cWarpState, 2);
    // Negative counts are stored as 0.
    pet->SetLoopCount(-4);
    EXPECT_EQ(pet->GetLoopCount(), 0);
}
