// Flying pets follow their owner over a map of our grid writer: the offset they hold, the warp
// beyond 500 pixels, the guard distances, and a remote player's pet that takes no decisions.
#include "objects/PetMovementFixture.h"
#include "objects/jObject_Item.h"
#include "objects/jObject_Player.h"

using petmove::kMyIndex;
using petmove::kOtherIndex;

namespace {

constexpr int32_t kHawk = 9210021;

class PetFlying : public petmove::PetWorld {
protected:
    PetFlying() : PetWorld(100, 40, {}) {}
};

}  // namespace

TEST_F(PetFlying, AFollowingPetReachesTheOffsetBehindItsOwnerAndHoldsIt) {
    // The owner faces right: the goal is 50 behind it (left) and 70 up.
    me.SetPos(1000, 600);
    me.SetDirection(1);
    jObject_PET* pet = MakePet(kHawk, 2, &me, 700, 560);
    Frames(pet, 80);
    EXPECT_DOUBLE_EQ(pet->GetX(), 950.0);
    EXPECT_DOUBLE_EQ(pet->GetY(), 530.0);
    EXPECT_EQ(pet->m_cFollowState, 1);
    // It stays there while the owner stands; facing the other way moves the goal in front.
    Frames(pet, 20);
    EXPECT_DOUBLE_EQ(pet->GetX(), 950.0);
    EXPECT_DOUBLE_EQ(pet->GetY(), 530.0);
    EXPECT_EQ(pet->m_cMoveMode, 0);
    me.SetDirection(-1);
    me.SetPos(1200, 600);
    Frames(pet, 80);
    EXPECT_DOUBLE_EQ(pet->GetX(), 1250.0);
    EXPECT_DOUBLE_EQ(pet->GetY(), 530.0);
}

TEST_F(PetFlying, BeyondFiveHundredPixelsThePetAsksForAWarpAndDoesNotMove) {
    struct Case {
        double dx;
        uint8_t warp;
    };
    for (const Case c : {Case{501, 1}, Case{499, 0}}) {
        me.SetPos(1500, 600);
        jObject_PET* pet = MakePet(kHawk, 2, &me, 1500 - c.dx, 600);
        Frame(pet);
        EXPECT_EQ(pet->m_cWarpState, c.warp) << c.dx;
        EXPECT_EQ(pet->m_cMoveMode != 0, !c.warp) << c.dx;
        // A frame moves the pet before it decides, so the move it started shows a frame later.
        Frame(pet);
        EXPECT_EQ(pet->m_cWarpState, c.warp) << c.dx;
        if (c.warp) {
            EXPECT_DOUBLE_EQ(pet->GetX(), 1500 - c.dx);
        } else {
            EXPECT_GT(pet->GetX(), 1500 - c.dx);
        }
    }
}

TEST_F(PetFlying, InGuardModeThePetFollowsOnlyBeyondItsGuardDistance) {
    struct Case {
        double distance;
        bool target;
        bool follows;
    };
    const Case cases[] = {{150, false, false}, {201, false, true}, {250, true, false}, {301, true, true}};
    for (const Case& c : cases) {
        me.SetPos(1500, 600);
        me.SetDirection(1);
        jObject_PET* pet = MakePet(kHawk, 2, &me, 1500 - c.distance, 600);
        pet->m_cMode.Set(3);
        if (c.target) {
            pet->m_cTargetKind = 2;
            pet->m_nTargetId = 5;  // a monster that is not there: the guard drops it
        }
        Frame(pet);
        EXPECT_EQ(pet->m_cFollowState, c.follows ? 1 : 3) << c.distance;
        EXPECT_EQ(pet->m_cMoveMode != 0, c.follows) << c.distance;
        if (c.target && !c.follows) {  // the guard ran and found no such monster
            EXPECT_EQ(pet->m_cTargetKind, 0) << c.distance;
            EXPECT_EQ(pet->m_nTargetId, -1) << c.distance;
        }
        // A frame moves the pet before it decides, so the move it started shows a frame later.
        Frame(pet);
        EXPECT_EQ(pet->GetX() != 1500 - c.distance, c.follows) << c.distance;
        // Without the dropped target the shorter distance holds: 250 is beyond it.
        EXPECT_EQ(pet->m_cFollowState, c.follows || c.distance > 200 ? 1 : 3) << c.distance;
    }
}

TEST_F(PetFlying, ARemotePlayersPetStartsNoFollowPickUpOrAttack) {
    jObject_Player* other = world.project->GetPlayer(3);
    other->m_bActive = other->m_bShow = true;
    other->m_nServerId = kOtherIndex;
    other->SetPos(1500, 600);
    other->m_chSkillTargetKind = 2;
    other->m_chSkillTargetCount = 3;
    other->m_asSkillTargetId[0] = 9;
    for (int mode : {1, 2, 3, 0}) {
        jObject_PET* pet = MakePet(kHawk, 2, other, 1100, 600);
        pet->m_cMode.Set(static_cast<uint8_t>(mode));
        jObject_Item* item = world.project->GetFreeItem();
        item->m_bActive = item->m_bShow = true;
        item->m_nKind = 1000001;
        item->SetPos(1105, 600);
        Frames(pet, 30);
        EXPECT_DOUBLE_EQ(pet->GetX(), 1100.0) << mode;
        EXPECT_EQ(pet->m_cMoveMode, 0) << mode;
        EXPECT_EQ(pet->m_cFollowState, 4) << mode;
        EXPECT_EQ(pet->m_cTargetKind, 0) << mode;
        EXPECT_EQ(pet->m_cWarpState, 0) << mode;
        EXPECT_FALSE(item->m_bFlag) << mode;
        item->Reset();
    }
}

TEST_F(PetFlying, AFollowStartedFarAwayRunsUntilTheGoal) {
    me.SetPos(1000, 600);
    me.SetDirection(1);
    jObject_PET* pet = MakePet(kHawk, 2, &me, 800, 600);
    pet->m_cMode.Set(3);
    Frame(pet);  // 200 away: no follow yet
    EXPECT_EQ(pet->m_cFollowState, 3);
    pet->SetPos(790, 600);
    Frame(pet);  // 210: a follow starts and goes on below the guard distance
    ASSERT_EQ(pet->m_cFollowState, 1);
    Frames(pet, 40);
    EXPECT_DOUBLE_EQ(pet->GetX(), 950.0);
    EXPECT_DOUBLE_EQ(pet->GetY(), 530.0);
}
