// The pet's frame: the reset without owner, the fade-in and fade-out, a requested mode taking
// effect 40 steps later, the timers and counters, the owner reactions and the map bounds.
#include "game/MyInfoState.h"
#include "objects/PetFixture.h"
#include "stage/StagePlayerValues.h"

using petfix::kKind;
using petfix::kMe;

namespace {

// Steps and Sent, used below without declaration here, come from PetWorld. Place leaves a pet
// without owner, Attached one with the local player p as owner, and the tests then write the pet's
// fields directly before running frames.
class PetFrame : public petfix::PetWorld {
protected:
    // Keyed by the ids that SetMode's refusals look up. In "guard from %d" the needed level is
    // filled in, so a row with g = 6 shows "guard from 6".
    fixture::ScopedTextTables texts{{{1090033, "no guard"}, {1113106, "no second follow"}, {1090032, "guard from %d"}},
                                    {}};
};

}  // namespace

TEST_F(PetFrame, APetWithoutOwnerIsResetAtItsNextFrame) {
    Place();
    pet->m_anActionTimer[3] = 9;
    // With the fade running and x at 10, a frame that did not stop at the missing owner would
    // leave an alpha of 12.75 and an x of 25.
    pet->m_nFadeMode = 1;
    pet->SetPos(10, 10);
    const RECT view{0, 0, 800, 600};
    EXPECT_FALSE(pet->Process(view));
    EXPECT_FALSE(pet->m_bActive);
    EXPECT_EQ(pet->m_anActionTimer[3], 0);
    EXPECT_EQ(pet->m_nKind, 0);
    // Neither the fade nor the map bounds ran.
    EXPECT_EQ(pet->m_fFadeAlpha, 0.0f);
    EXPECT_EQ(pet->GetX(), 0.0);
}

TEST_F(PetFrame, ANewPetFadesInOverTwentySteps) {
    Place();
    ASSERT_TRUE(pet->SetOwner(p.get(), true));
    // trunc(12.75 n): 12, 25, 38, 51, ... 242, then 255 at the 20th step; the mode ends at the 21st.
    for (int n = 1; n <= 21; ++n) {
        Steps(1);
        // Each step adds 255 / 20 = 12.75 and the colour takes the truncated sum: n = 3 gives
        // 38.25, so 38. The sum is capped, which is why the 21st entry is 255 and not 267.
        static const int kAlpha[21] = {12, 25, 38, 51, 63, 76, 89, 102, 114, 127, 140,
                                       153, 165, 178, 191, 204, 216, 229, 242, 255, 255};
        const int alpha = kAlpha[n - 1];
        // The alpha goes in the top byte over plain white: 12 becomes 0x0CFFFFFF.
        EXPECT_EQ(pet->m_dwColor, static_cast<uint32_t>(alpha) << 24 | 0xFFFFFFu) << n;
        EXPECT_EQ(pet->m_Overlay.m_dwColor, pet->m_dwColor) << n;
        EXPECT_EQ(pet->m_nFadeMode, n <= 20 ? 1 : 0) << n;
    }
    EXPECT_EQ(pet->m_fFadeAlpha, 255.0f);
}

TEST_F(PetFrame, APetOutOfViewStillRunsItsWholeFrame) {
    Attached();
    pet->SetPos(5000, 5000);
    pet->m_nPickupDelay = 3;
    pet->m_nHurtTime = 2;
    const RECT farAway{0, 0, 10, 10};
    EXPECT_TRUE(pet->Process(farAway));
    EXPECT_EQ(pet->m_nPickupDelay, 2);
    EXPECT_EQ(pet->m_nHurtTime, 1);
}

TEST_F(PetFrame, ARequestedGuardWithoutTheModeFallsBackToFollowingAndIsSentTwice) {
    fixture::PetRow r = petfix::Row();
    // g is the level that mode 3 needs, and 0 means the pet has no such mode at all.
    r.g = 0;
    ASSERT_TRUE(fixture::LoadPetRows({r}));
    Attached();
    // The refusal text appears at once, yet 3 stays the requested mode. It is judged again when
    // the delay of 40 runs out, and that second check replaces it by 1.
    pet->SetMode(3);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"no guard");
    EXPECT_EQ(pet->m_nRequestedMode.Get(), 3);
    Steps(39);
    EXPECT_TRUE(Sent(265).empty());
    // Emptied so that the text found after the 40th step must come from the second check.
    fixture::ResetMessageBox();
    Steps(1);
    EXPECT_EQ(fixture::MessageBoxText(), u"no guard");
    EXPECT_EQ(pet->m_cMode.Get(), 1);
    EXPECT_EQ(g_cPetModeNow, 1);
    // 16 is stored when the mode is missing; a level that is too low stores 17, as a later test
    // shows.
    EXPECT_EQ(g_MyStage.m_nLastPetState, 16);
    ASSERT_EQ(Sent(265).size(), 1u);
    EXPECT_EQ(At<int32_t>(Sent(265)[0], 20), 1);
    // The fallback to mode 1 arms the delay anew, so 40 steps later mode 1 goes out a second time.
    // That run arms nothing more, hence no third message in the next 80 steps.
    EXPECT_EQ(pet->m_nModeDelay.Get(), 40);
    Steps(40);
    ASSERT_EQ(Sent(265).size(), 2u);
    EXPECT_EQ(At<int32_t>(Sent(265)[1], 20), 1);
    Steps(80);
    EXPECT_EQ(Sent(265).size(), 2u);
}

TEST_F(PetFrame, AModeTakesEffectOnlyForTheLocalPet) {
    Attached();
    pet->SetMode(2);
    pet->m_cTargetKind = 2;
    // A leftover target must go when the new mode comes into force, otherwise the pet would carry
    // it over into that mode.
    pet->m_nTargetId = 8;
    Steps(40);
    EXPECT_EQ(pet->m_cMode.Get(), 2);
    EXPECT_EQ(pet->m_cTargetKind, 0);
    EXPECT_EQ(pet->m_nTargetId, -1);
    // Another player's pet keeps its delay: its mode comes by message.
    jObject_Player* owner = world.project->GetPlayer(4);
    owner->m_bActive = true;
    owner->m_nServerId = 12;
    Attached();
    pet->m_pOwner = owner;
    pet->SetMode(2);
    // Five steps more than the delay needs; for this owner the delay is not even counted down.
    Steps(45);
    EXPECT_EQ(pet->m_cMode.Get(), 1);
    EXPECT_EQ(pet->m_nModeDelay.Get(), 40);
    owner->Reset();
}

TEST_F(PetFrame, ALowLevelFallsBackWithTheLevelInTheText) {
    fixture::PetRow r = petfix::Row();
    r.g = 6;
    ASSERT_TRUE(fixture::LoadPetRows({r}));
    Attached(kKind, 2);
    pet->SetMode(3);
    // SetMode has already shown the same text, so it is cleared to prove that the 40th step shows
    // it again.
    fixture::ResetMessageBox();
    Steps(40);
    EXPECT_EQ(fixture::MessageBoxText(), u"guard from 6");
    EXPECT_EQ(g_MyStage.m_nLastPetState, 17);
    EXPECT_EQ(pet->m_cMode.Get(), 1);
}

TEST_F(PetFrame, TimersAndCountersRunDownNotBelowZero) {
    Attached();
    // Not the idle action's entry: the kind's idle sound re-arms that one when it runs out.
    pet->m_anActionTimer[5] = 2;
    pet->m_anActionTimer[13] = 1;
    pet->m_nPickupDelay = 1;
    pet->m_nAttackDelay.Set(2);
    pet->m_nCountdownCell.Set(1);
    // More than a line may last: one frame brings it to the cap of 200, not to 499.
    pet->m_nSayTime = 500;
    pet->m_nHurtTime = 1;
    Steps(1);
    EXPECT_EQ(pet->m_anActionTimer[5], 1);
    EXPECT_EQ(pet->m_anActionTimer[13], 0);
    EXPECT_EQ(pet->m_nPickupDelay, 0);
    EXPECT_EQ(pet->m_nAttackDelay.Get(), 1);
    EXPECT_EQ(pet->GetCountdown(), 0);
    EXPECT_EQ(pet->m_nSayTime, 200);  // at most 200
    EXPECT_EQ(pet->m_nHurtTime, 0);
    // Entry 5 has one tick left and the others are at 0, so these steps would push each of them
    // below zero if the countdown did not stop there.
    Steps(3);
    EXPECT_EQ(pet->m_anActionTimer[5], 0);
    EXPECT_EQ(pet->m_anActionTimer[13], 0);
    EXPECT_EQ(pet->m_nPickupDelay, 0);
    EXPECT_EQ(pet->m_nAttackDelay.Get(), 0);
    EXPECT_EQ(pet->GetCountdown(), 0);
    EXPECT_EQ(pet->m_nHurtTime, 0);
}

TEST_F(PetFrame, TheModeTimeFallsEveryFortyStepsInTheAttackModes) {
    g_MyInfoState.m_aEquip[10].nItemID = kKind;
    Attached();
    // Set directly, since SetMode would put the change off by 40 steps and shift the count below.
    pet->m_cMode.Set(3);
    // The attach starts the time at 60. It drops by one per 40 steps, so 39 steps leave 60 and the
    // next one gives 59, which is copied to nPetTime as well.
    Steps(39);
    EXPECT_EQ(pet->m_nModeTime, 60);
    Steps(1);
    EXPECT_EQ(pet->m_nModeTime, 59);
    EXPECT_EQ(g_MyInfoState.m_Combat.nPetTime, 59);
    pet->m_cMode.Set(1);
    // Two full periods in mode 1 cost nothing.
    Steps(80);
    EXPECT_EQ(pet->m_nModeTime, 59);
    pet->m_cMode.Set(2);
    pet->m_nModeTime = 0;
    Steps(40);
    EXPECT_EQ(pet->m_nModeTime, 0);
}

TEST_F(PetFrame, TheWarpIsDoneFiveStepsBeforeItsEnd) {
    Attached();
    // 7 falls to 6 and then 5, where the state turns from 1 to 2. Five more steps bring the time
    // to 0, and the state is checked as cleared one step after that.
    pet->m_nWarpTime = 7;
    pet->m_cWarpState = 1;
    Steps(1);
    EXPECT_EQ(pet->m_cWarpState, 1);
    Steps(1);
    EXPECT_EQ(pet->m_nWarpTime, 5);
    EXPECT_EQ(pet->m_cWarpState, 2);
    Steps(5);
    EXPECT_EQ(pet->m_nWarpTime, 0);
    Steps(1);
    EXPECT_EQ(pet->m_cWarpState, 0);
}

TEST_F(PetFrame, ARestingPetReactsToItsOwnersFallAndKnockBack) {
    fixture::PetRow r = petfix::Row();
    // d becomes the pet's behaviour class at the attach, so the row must be loaded before
    // Attached.
    r.d = 2;
    ASSERT_TRUE(fixture::LoadPetRows({r}));
    Attached();
    p->SetKnockBack(5);
    Steps(1);
    EXPECT_EQ(pet->GetAction(), 11);
    // The test has not cleared the knock-back of 5, so action 12 also shows that the owner's death
    // goes first.
    p->m_bDead = 1;
    Steps(1);
    EXPECT_EQ(pet->GetAction(), 12);
    // A moving pet does not react.
    p->m_bDead = 0;
    pet->ChangeAction(0);
    pet->m_fSpeed = 2.0f;
    Steps(1);
    EXPECT_EQ(pet->GetAction(), 0);
    p->SetKnockBack(0);
}

TEST_F(PetFrame, ChangeActionClearsTheLoopCounts) {
    Attached();
    // Actions 0 to 2 clear both counts, while action 4 keeps m_nLoopCount and clears the second
    // one.
    for (int a : {0, 1, 2, 4}) {
        pet->m_nLoopCount = pet->m_nLoopCount2 = 6;
        EXPECT_TRUE(pet->ChangeAction(a));
        EXPECT_EQ(pet->m_nLoopCount, a <= 2 ? 0 : 6) << a;
        EXPECT_EQ(pet->m_nLoopCount2, 0) << a;
    }
}

TEST_F(PetFrame, TheMapBoundsHoldThePet) {
    // The map is 1000 x 640. The edges hold a pet of any class, so those cases run no per-kind
    // step; a walker in the air falls by its vertical speed of 12 before the bounds.
    struct Case {
        const char* what;
        int moveClass;
        double x, y;
        // The side margin is 25 (1000 - 25 = 975) and the top one 100. A flier also stops 100
        // above the bottom, 640 - 100 = 540, but a walker does not: it falls from 600 to 612.
        double wantX, wantY;
        bool atTop;
    } cases[] = {
        {"left edge", 0, 10, 300, 25, 300, false},
        {"right edge", 0, 990, 300, 975, 300, false},
        {"above the map", 1, 500, 40, 500, 100, true},
        {"corner", 1, 3, 20, 25, 100, true},
        {"a flier below the bottom margin", 2, 500, 600, 500, 540, false},
        {"a walker below the bottom margin", 1, 500, 600, 500, 612, false},
        {"inside", 2, 500, 300, 500, 300, false},
    };
    for (const Case& c : cases) {
        Attached();
        pet->m_cMoveClass = static_cast<uint8_t>(c.moveClass);
        pet->SetPos(c.x, c.y);
        pet->SetSpeed(12.0f);
        Steps(1);
        EXPECT_DOUBLE_EQ(pet->GetX(), c.wantX) << c.what;
        EXPECT_DOUBLE_EQ(pet->GetY(), c.wantY) << c.what;
        EXPECT_EQ(pet->m_bAtTop, c.atTop ? 1 : 0) << c.what;
        if (c.atTop) {
            EXPECT_EQ(pet->m_fMaxSpeed, 0.0f) << c.what;
        }
    }
}

TEST_F(PetFrame, AFinishedFadeOutHasTheStageRemoveThePet) {
    Attached();
    pet->m_nFadeMode = 2;
    // 20 - 12.75 leaves 7.25, shown as 7 with the pet still in use; the next step goes below zero
    // and ends the fade.
    pet->m_fFadeAlpha = 20.0f;
    Steps(1);
    EXPECT_EQ(pet->m_dwColor >> 24, 7u);
    EXPECT_TRUE(pet->m_bActive);
    Steps(1);
    EXPECT_FALSE(pet->m_bActive);
    // A pet of class 3 is removed from the other pool: the owner's pet there goes, this one stays.
    fixture::PetRow r = petfix::Row();
    r.d = 3;
    ASSERT_TRUE(fixture::LoadPetRows({r}));
    Attached();
    jObject_PET* second = world.project->m_Kind3Pets.Get(0);
    second->Reset();
    second->m_bActive = true;
    // The removal finds its pet by the owner, so this one goes although it was not the one fading.
    second->m_pOwner = p.get();
    pet->m_nFadeMode = 2;
    pet->m_fFadeAlpha = 1.0f;
    Steps(1);
    EXPECT_FALSE(second->m_bActive);
    EXPECT_TRUE(pet->m_bActive);
    second->Reset();
}

TEST_F(PetFrame, AFallingDeathFadesOnlyAfterItsAction) {
    Attached();
    pet->m_nDeathState.Set(1);
    // Without looping the action can run out, which is what the fade waits for: 2 x 3 = 6 steps,
    // and the sixth already takes the first 12.75 off.
    pet->SetLoop(false);
    pet->ChangeAction(8);  // two frames of three steps
    pet->m_nFadeMode = 2;
    pet->m_fFadeAlpha = 255.0f;
    Steps(4);
    EXPECT_EQ(pet->m_fFadeAlpha, 255.0f);
    Steps(2);  // the last frame has run out
    EXPECT_EQ(pet->m_fFadeAlpha, 255.0f - 12.75f);
}
