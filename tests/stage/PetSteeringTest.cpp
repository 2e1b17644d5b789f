// The ridden pet steered by the keys: jumps, the drop, the sideways run and the flying climb,
// the warp areas Down announces, and the riding item that asks for the ride.
#include <gtest/gtest.h>

#include "objects/WorldObjects.h"
#include "stage/MyStage.h"
#include "support/StageActionFixture.h"
#include "world/jProject.h"

namespace {

using namespace stageaction;

// Steers the pet of slot 0 by setting key states and calling the stage's control methods directly,
// then reads back the pet's fields, the announced lines or the sent messages. Press stands for a
// new key press and Hold for a key that is merely down; the jumps, the drop and the area lines are
// tested with the first, the run and the climb with the second. The rows of a table share one pet,
// so each sets the fields it depends on before the call.
constexpr int kUp = 0xC8, kDown = 0xD0, kLeft = 0xCB, kRight = 0xCD, kJumpAction = 11;

class PetSteering : public StageActionTest {
protected:
    // These are the lines the tests look for: the first two belong to the riding item, the last to
    // the warp area.
    PetSteering() : StageActionTest({1113087, 1113088, 1100076}) {}
    void SetUp() override {
        StageActionTest::SetUp();
        // The base SetUp has to run first, because the project, the motion and the input come from
        // it.
        pet = project->GetPet(0);
        pet->m_bActive = true;
        pet->m_nFadeMode = 0;
        pet->m_bCarry.Set(true);
        pet->m_pMotion = motion.get();
        pet->SetPos(1000, 600);
        // The high jump's action key on the last key of the map, which no later key overrides.
        input->m_anActionMap[0xFD] = kJumpAction;
    }
    void TearDown() override {
        // The areas are a local array of their test, so the project must let go of them before
        // anything else is torn down.
        project->m_pGateAreas = nullptr;
        project->m_nGateAreaCount = 0;
        StageActionTest::TearDown();
    }
    jObject_PET* pet = nullptr;
};

// The action key makes the jump high only from a vertical speed of 0. In the last row the speed is
// 2.0, so the same keys give a normal jump: 1.4 - 7.0 = -5.6 and kind 1.
TEST_F(PetSteering, UpJumpsOnceAndTheActionKeyMakesItHighFromStandstill) {
    struct Case {
        const char* what;
        int theme;
        bool action;
        float vspeed;
        float wantSpeed;
        int wantKind;
        uint8_t wantAir;
    } cases[] = {
        {"normal jump", 2, false, 0.0f, 1.4f - 7.0f, 1, 1},
        {"high jump", 2, true, 0.0f, -36.0f, 2, 1},
        {"high jump on theme 0 keeps the marker", 0, true, 0.0f, -36.0f, 2, 0},
        {"moving vertically: a normal jump", 2, true, 2.0f, 1.4f - 7.0f, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_nTheme = c.theme;
        g_MyInfoState.m_bLoaded = false;  // the pet jump value of an unloaded state: 7.0
        pet->m_nJumpKind = 0;
        pet->m_bInAir = 0;
        pet->m_fMaxSpeed = c.vspeed;
        if (c.action) Press({kUp, 0xFD}); else Press({kUp});
        stage->ControlRiddenPet();
        EXPECT_FLOAT_EQ(pet->m_fMaxSpeed, c.wantSpeed);
        EXPECT_EQ(pet->m_nJumpKind, c.wantKind);
        EXPECT_EQ(pet->m_bInAir, c.wantAir);
        // Up again within the jump does nothing.
        pet->m_fMaxSpeed = 5.0f;
        // No jump gives a speed of 5.0, so finding it unchanged shows that no second jump began.
        // This holds for the theme 0 row too, where m_bInAir stayed 0, so that marker alone cannot
        // be what blocks it.
        Press({kUp});
        stage->ControlRiddenPet();
        EXPECT_FLOAT_EQ(pet->m_fMaxSpeed, 5.0f);
        EXPECT_EQ(pet->m_nJumpKind, c.wantKind);
    }
}

TEST_F(PetSteering, DownWithTheActionKeyDropsThroughTheFloor) {
    Press({kDown, 0xFD});
    stage->ControlRiddenPet();
    EXPECT_FLOAT_EQ(pet->m_fMaxSpeed, -10.0f);
    EXPECT_EQ(pet->m_nJumpKind, 3);
    EXPECT_EQ(pet->m_bInAir, 1);
    // Without the action key, or with the previous motion 3, there is no drop.
    pet->m_nJumpKind = 0, pet->m_fMaxSpeed = 0.0f;
    // The drop above left kind 3, which had to be cleared for the checks for 0 to mean anything.
    Press({kDown});
    stage->ControlRiddenPet();
    EXPECT_EQ(pet->m_nJumpKind, 0);
    pet->m_nLastAction = 3;
    Press({kDown, 0xFD});
    stage->ControlRiddenPet();
    EXPECT_EQ(pet->m_nJumpKind, 0);
}

TEST_F(PetSteering, SidewaysRunsAndBothSidesStop) {
    struct Case {
        const char* what;
        std::initializer_list<int> keys;
        float start;
        float want;
        int8_t dir;
    } cases[] = {
        {"left", {kLeft}, 0.0f, 10.5f, -1},
        {"right", {kRight}, 0.0f, 10.5f, 1},
        {"both stop a moving pet", {kLeft, kRight}, 10.5f, 0.0f, 1},
        {"neither", {}, 10.5f, 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pet->SetDirection(1);
        // The speed, its maximum and the move mode start out consistent, as they must also end: a
        // moving pet has 10.5 in both speeds and a nonzero mode, a standing one has zeros.
        pet->m_fSpeed = pet->m_fMoveSpeedMax = c.start;
        pet->m_cMoveMode = c.start != 0.0f;
        Hold(c.keys);
        stage->ControlRiddenPet();
        EXPECT_FLOAT_EQ(pet->m_fSpeed, c.want);
        EXPECT_FLOAT_EQ(pet->m_fMoveSpeedMax, c.want);
        EXPECT_EQ(pet->m_cMoveMode, c.want != 0.0f);
        EXPECT_EQ(pet->GetDirection(), c.dir);
    }
    // A sliding pet keeps its way.
    pet->m_bSliding = 1;
    // 3.0 is neither the running speed nor a stop, so it shows that the key changed nothing. The
    // last row left the pet facing right, so a turn to the left would show as well.
    pet->m_fSpeed = 3.0f;
    Hold({kLeft});
    stage->ControlRiddenPet();
    EXPECT_FLOAT_EQ(pet->m_fSpeed, 3.0f);
    EXPECT_EQ(pet->GetDirection(), 1);
}

// Negative speeds climb. Without a vertical key the pet does not hover but sinks at 3.0, also
// while it flies sideways; Up and Down together give 0 and hold the height.
TEST_F(PetSteering, TheFlyingPetClimbsSinksAndHoldsItsHeight) {
    struct Case {
        const char* what;
        std::initializer_list<int> keys;
        float climb, speed;
        int8_t dir;
    } cases[] = {
        {"up", {kUp}, -7.0f, 0.0f, 1},
        {"nothing", {}, 3.0f, 0.0f, 1},
        {"down", {kDown}, 7.0f, 0.0f, 1},
        {"up and down", {kUp, kDown}, 0.0f, 0.0f, 1},
        {"left", {kLeft}, 3.0f, 8.0f, -1},
        {"right", {kRight}, 3.0f, 8.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pet->SetDirection(1);
        // The rider has to turn with the pet, so both start facing right and the left row must
        // turn both.
        me.SetDirection(1);
        Hold(c.keys);
        stage->ControlFlyingPet();
        EXPECT_FLOAT_EQ(pet->m_fRideVSpeed, c.climb);
        EXPECT_FLOAT_EQ(pet->m_fSpeed, c.speed);
        EXPECT_EQ(pet->GetDirection(), c.dir);
        EXPECT_EQ(me.GetDirection(), c.dir);
    }
}

TEST_F(PetSteering, DownOverAWarpAreaAnnouncesIt) {
    GateArea areas[2] = {};
    areas[0].rc = {0, 0, 100, 100};
    // Only the second area holds the pet at (1000, 600), so the search has to go on past the
    // first.
    areas[1].rc = {900, 580, 1100, 620};
    project->m_pGateAreas = areas;
    project->m_nGateAreaCount = 2;
    Press({kDown});
    stage->ControlRiddenPet();
    EXPECT_TRUE(HasLine(1100076, 255, 255, 255, 500));
    // The flying pet is tested 32 pixels lower: out of the area.
    ClearLines();
    // At y 600 the tested point is 600 + 32 = 632, below the area's bottom of 620. At y 580 it is
    // 612, inside 580 to 620.
    pet->SetPos(1000, 600);
    Press({kDown});
    stage->ControlFlyingPet();
    EXPECT_FALSE(HasLine(1100076, 255, 255, 255, 500));
    pet->SetPos(1000, 580);
    Press({kDown});
    stage->ControlFlyingPet();
    EXPECT_TRUE(HasLine(1100076, 255, 255, 255, 500));
    // Held, not pressed again: no second line.
    ClearLines();
    Hold({kDown});
    stage->ControlFlyingPet();
    EXPECT_TRUE(Lines().empty());
}

TEST_F(PetSteering, TheRidingItemMustBeThereAndUnlocked) {
    // The carry flag from SetUp would mean that the pet is already ridden.
    pet->m_bCarry.Set(false);
    _ITEM_INFO& slot = g_MyInfoState.m_aInven[4][5];
    stage->TogglePetRide();
    EXPECT_TRUE(HasLine(1113087, 255, 255, 255, 1000));
    ClearLines();
    slot.nItemID = 7830011;
    slot.byFlag = 1;
    stage->TogglePetRide();
    EXPECT_TRUE(HasLine(1113088, 255, 255, 255, 1000));
    EXPECT_FALSE(HasLine(1113087, 255, 255, 255, 1000));
    EXPECT_TRUE(Sent(314).empty());
    // Unlocked, with a blocking marker the ride is not asked for; without, it is.
    slot.byFlag = 0;
    ClearLines();
    me.m_byBusyA = 1;
    stage->TogglePetRide();
    EXPECT_TRUE(Sent(314).empty());
    // A blocking marker refuses silently, unlike an absent or locked item, which each announce a
    // line.
    EXPECT_TRUE(Lines().empty());
    me.m_byBusyA = 0;
    // g_MyInfoState is global and outlives the test, so the item must not stay in the slot.
    slot.nItemID = 0;
}

}  // namespace
