// Another player's action process, its action change, walk and air steps, the tail with its
// landing, map limits and blockers, on a tile map of our own with monsters of the pool.
#include <gtest/gtest.h>

#include <cmath>

#include "objects/RemoteMotionFixture.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Clock.h"
#include "scenes/CMyChapter.h"
#include "world/ObjectCollision.h"

using rmfix::kStandY;

namespace {

class RemoteAction : public rmfix::RemoteMotion {};

// An effect that counts its deletions.
struct CountedEffect : jObject_Effect {
    // The kind belongs to the base class, so it is set in the body and not in the initializer
    // list. The counter is only pointed to and must outlive the effect, whose destructor adds one
    // to it.
    CountedEffect(int* deaths, int kind) : m_pDeaths(deaths) { m_nKind = kind; }
    ~CountedEffect() override { ++*m_pDeaths; }
    int* m_pDeaths;
};

}  // namespace

// --- the process ---------------------------------------------------------------------------------

TEST_F(RemoteAction, GuardsStopTheProcessBeforeAnythingChanges) {
    // A walker at speed 0 would stand at once (action 1 becomes 0) and its previous x move.
    const auto walker = [&] {
        p->ChangeAction(1);
        p->m_fSpeed = 0.0f;
        p->SetPos(500, kStandY);
        p->SetPrevPos(10, kStandY);
    };
    walker();
    g_bLeaving = true;
    EXPECT_FALSE(p->ProcessAction());
    EXPECT_EQ(p->GetAction(), 1);
    EXPECT_EQ(p->GetPrevX(), 10);
    g_bLeaving = false;
    // Each round makes one field -1 and keeps the other three valid, so each guard is seen to stop
    // the process on its own.
    for (int field = 0; field < 4; ++field) {
        walker();
        p->m_sSkillEffectKind = field == 0 ? -1 : 0;
        p->m_sSkillTargetEffectKind = field == 1 ? -1 : 0;
        p->m_nSkillID = field == 2 ? -1 : 0;
        p->m_chSkillLevel = field == 3 ? -1 : 1;
        EXPECT_FALSE(p->ProcessAction()) << field;
        EXPECT_EQ(p->GetAction(), 1) << field;
    }
    // The last round left the skill level at -1; without these lines the walker below would be
    // refused again instead of showing what the process does when nothing stops it.
    p->m_sSkillEffectKind = p->m_sSkillTargetEffectKind = 0;
    p->m_nSkillID = 0;
    p->m_chSkillLevel = 1;
    walker();
    EXPECT_TRUE(p->ProcessAction());
    EXPECT_EQ(p->GetAction(), 0);
    EXPECT_EQ(p->GetPrevX(), 500);
}

TEST_F(RemoteAction, TheLeavingFlagStopsOnlyTheRemoteProcess) {
    jObject_MyPlayer me;
    me.m_pMotion = motion.get();
    me.m_bActive = me.m_bShow = true;
    me.m_byLayer = 1;
    me.ChangeAction(0);
    me.SetPos(700, kStandY);
    g_bLeaving = true;
    EXPECT_TRUE(me.ProcessAction());
    EXPECT_FALSE(p->ProcessAction());
}

TEST_F(RemoteAction, AnActionOutsideTheHandlersRunsOnlyTheCommonSteps) {
    // Action 40 in the air: no handler, but the tail still lets it fall.
    p->m_nAction = 40;
    p->SetPos(500, 200);
    p->m_bShow = true;
    p->m_bRunMark = 1;
    EXPECT_TRUE(p->ProcessAction());
    EXPECT_EQ(p->m_nAction, 40);
    EXPECT_EQ(p->m_bRunMark, 0);
    EXPECT_EQ(p->m_bAirborne, 1);
    // Despite its name m_fMaxSpeed holds the vertical speed, positive downwards; a single process
    // of falling leaves 1.4 in it.
    EXPECT_FLOAT_EQ(p->m_fMaxSpeed, 1.4f);
}

TEST_F(RemoteAction, SpeedsFarBeyondAnyRuleAreDroppedBeforeTheMoves) {
    // A message's speed of a billion pixels (or not a number) would send the landing search and
    // the wall scans through a billion columns: it is refused and the player stands.
    struct Case {
        float speed, fall, slide;
    } cases[] = {{1e9f, 0, 0}, {std::nanf(""), 0, 0}, {3, -1e9f, 0}, {3, 0, INFINITY}};
    for (const Case& c : cases) {
        p->ChangeAction(2);
        p->SetPos(500, kStandY);
        p->m_fSpeed = c.speed;
        p->m_fMaxSpeed = c.fall;
        p->m_bSliding = c.slide != 0;
        p->m_fAccel = c.slide;
        EXPECT_TRUE(p->ProcessAction());
        EXPECT_TRUE(std::isfinite(p->m_fSpeed) && std::fabs(p->m_fSpeed) <= 200);
        EXPECT_TRUE(std::isfinite(p->m_fMaxSpeed) && std::fabs(p->m_fMaxSpeed) <= 200);
        EXPECT_TRUE(std::isfinite(p->m_fAccel));
        EXPECT_NEAR(p->GetX(), 500, 3.01);
        EXPECT_GT(p->GetY(), 0);
    }
    // A fast run within the rules stays.
    p->ChangeAction(2);
    p->SetPos(500, kStandY);
    p->m_fSpeed = 60.0f;
    p->ProcessAction();
    EXPECT_FLOAT_EQ(p->m_fSpeed, 60.0f);
}

TEST_F(RemoteAction, TheWeaponLookShowsEveryIdAndGivesTheWornWeaponBack) {
    for (int look : {1, 7920000, 7925555, 7929999, 8000001}) {
        // Three processes make a round: with a skill the look id replaces the item id, without one
        // the look id is cleared, and the worn weapon is checked after one more. The worn id is
        // set before the first process because that one covers it.
        p->m_AvatarWeapon.m_nItemId = 8010001;
        p->m_nWeaponLookId = look;
        p->m_nSkillID = 1;
        ASSERT_TRUE(p->ProcessAction());
        EXPECT_EQ(p->m_AvatarWeapon.m_nItemId, look);
        p->m_nSkillID = 0;  // no skill: the look id goes, the worn weapon comes back
        ASSERT_TRUE(p->ProcessAction());
        EXPECT_EQ(p->m_nWeaponLookId, 0);
        ASSERT_TRUE(p->ProcessAction());
        EXPECT_EQ(p->m_AvatarWeapon.m_nItemId, 8010001) << look;
    }
}

TEST_F(RemoteAction, LoopFlagsFollowTheAction) {
    const int on[] = {0, 1, 2, 3, 4, 6, 7, 9, 14, 19, 28};
    const int off[] = {5, 8, 13, 17, 18, 20, 21, 22, 24, 26, 30};
    for (int a : on) {
        p->ChangeAction(a);
        p->SetLoop(false);
        p->m_fMaxSpeed = -5.0f;  // keep the jump actions where they are
        p->ProcessAction();
        EXPECT_TRUE(p->IsLoop()) << a;
    }
    for (int a : off) {
        p->ChangeAction(a);
        p->SetLoop(true);
        p->ProcessAction();
        EXPECT_FALSE(p->IsLoop()) << a;
    }
}

// --- action change and speeds -------------------------------------------------------------------

TEST_F(RemoteAction, ChangeActionClearsTheHoldsAndRestartsEvenForTheSameAction) {
    p->ChangeAction(2);
    p->NextFrame();
    p->m_anFrameHold[0] = 5;
    p->m_anFrameHold[1] = 3;
    EXPECT_TRUE(p->ChangeAction(2));
    EXPECT_EQ(p->GetFrame(), 0);
    EXPECT_EQ(p->GetFrameDelay(), 4);
    for (int h : p->m_anFrameHold) EXPECT_EQ(h, 0);
    // The skill start of 32201 ticks over faster.
    p->m_nSkillID = 32201;
    // The delay is settled by ChangeAction, so the skill id has to be set before the call. 32201
    // cuts the frame's 4 ticks to 2; the next id, 32202, keeps all 4.
    p->ChangeAction(10);
    EXPECT_EQ(p->GetFrameDelay(), 2);
    p->m_nSkillID = 32202;
    p->ChangeAction(10);
    EXPECT_EQ(p->GetFrameDelay(), 4);
}

TEST_F(RemoteAction, TheVerticalSpeedIsCappedAtThirty) {
    // SetSpeed writes the vertical speed, m_fMaxSpeed, while the walking speed is m_fSpeed. The
    // cap is on the downward side: a fall of 45 becomes 30, and a rise of -12.5 stays.
    p->SetSpeed(45.0f);
    EXPECT_FLOAT_EQ(p->m_fMaxSpeed, 30.0f);
    p->SetSpeed(-12.5f);
    EXPECT_FLOAT_EQ(p->m_fMaxSpeed, -12.5f);
}

// The rows pin down the limits: speed 0 or less gives the stance, action 9, and so does condition
// 7 at speed 3. A speed of 5 still walks and 9.5 still runs, but 9.6 keeps the current action 13.
// With m_bMusaForm set the run reaches up to 11, so 10 runs and 11.1 keeps 13.
TEST_F(RemoteAction, SettlingPicksStanceWalkOrRunBySpeed) {
    struct Case {
        float speed;
        uint8_t condition, musa;
        int start, expected;
    } cases[] = {
        {0.0f, 0, 0, 13, 9},   {-1.0f, 0, 0, 13, 9}, {3.0f, 7, 0, 13, 9}, {5.0f, 0, 0, 13, 1},
        {5.1f, 0, 0, 13, 2},   {9.5f, 0, 0, 13, 2},  {9.6f, 0, 0, 13, 13}, {10.0f, 0, 1, 13, 2},
        {11.0f, 0, 1, 13, 2},  {11.1f, 0, 1, 13, 13},
    };
    for (const Case& c : cases) {
        p->ChangeAction(c.start);
        p->m_fSpeed = c.speed;
        p->m_chCondition = c.condition;
        p->m_bMusaForm = c.musa;
        const uint32_t before = plat::clock::Ms();
        p->SettleAfterAction();
        EXPECT_EQ(p->GetAction(), c.expected) << c.speed;
        if (c.expected == 9) {
            EXPECT_EQ(p->m_fSpeed, 0.0f);
            EXPECT_GE(p->m_dwStanceTime, before);
        }
    }
}

// --- walking -------------------------------------------------------------------------------------

TEST_F(RemoteAction, WalkStepRunsOnlyInTheWalkingActionsAndStates) {
    struct Case {
        // Motion state and skill open or close an action for walking: 9 stands under motion 0 but
        // moves under 8, 11 moves under motion 4 but 12 does not, and 13 under motion 3 moves for
        // skill 105 and not for 106. A recoil of 1 stops action 14.
        int action, motion, skill, recoil;
        bool moves;
    } cases[] = {
        {1, 0, 0, 0, true},     {2, 0, 0, 0, true},     {14, 0, 0, 0, true},   {14, 0, 0, 1, false},
        {9, 0, 0, 0, false},    {9, 8, 0, 0, true},     {11, 4, 0, 0, true},   {12, 4, 0, 0, false},
        {30, 17, 0, 0, true},   {13, 3, 105, 0, true},  {13, 3, 106, 0, false}, {23, 7, 106, 0, true},
    };
    for (const Case& c : cases) {
        p->ChangeAction(c.action);
        p->m_nMotionState = c.motion;
        p->m_nSkillID = c.skill;
        p->m_nRecoilState = c.recoil;
        p->SetPos(500, kStandY);
        p->m_fSpeed = 4.0f;
        p->WalkStep();
        EXPECT_EQ(p->GetX(), c.moves ? 504 : 500) << c.action << " " << c.motion;
    }
}

TEST_F(RemoteAction, AKnockBackOrReverseModeWalksAgainstTheFacing) {
    // Variant 0 is the plain walk, 500 + 4. The others switch on one cause each and must give 500
    // - 4. Recoil 2 reverses the step, unlike recoil 1, which stops action 14 in the table above.
    for (int variant = 0; variant < 4; ++variant) {
        p->ChangeAction(1);
        p->SetPos(500, kStandY);
        p->m_fSpeed = 4.0f;
        p->m_nKnockBack = variant == 1;
        p->m_nRecoilState = variant == 2 ? 2 : 0;
        p->m_nReverseMode = variant == 3;
        p->WalkStep();
        EXPECT_EQ(p->GetX(), variant == 0 ? 504 : 496) << variant;
    }
}

TEST_F(RemoteAction, AWallJustBeyondTheCellStopsTheWalk) {
    // x 510 lies at 30 in its cell: (4 + 1) pixels ahead leaves it for column 16.
    for (int attr : {4, 6, 7, 1}) {
        Cells({Cell(1, 16, 10, attr, 16)});
        p->ChangeAction(1);
        p->SetPos(510, kStandY);
        p->m_fSpeed = 4.0f;
        p->WalkStep();
        const bool wall = attr != 1;
        EXPECT_EQ(p->GetX(), wall ? 510 : 514) << attr;
        // Attribute 1 comes last, so the flag that the wall rounds set has to be 0 again by the
        // end.
        EXPECT_EQ(p->m_bWallAhead, wall ? 1 : 0) << attr;
    }
}

TEST_F(RemoteAction, WalkingOffTheEdgeStartsTheFall) {
    Cells({Cell(1, 16, 10, -1)});
    p->ChangeAction(1);
    p->SetPos(514, kStandY);
    p->m_fSpeed = 4.0f;
    p->WalkStep();  // column 16 (512-543) has no floor
    EXPECT_EQ(p->GetAction(), 4);
    EXPECT_EQ(p->m_nJumpState, 1);
    // In a skill's motion the action and jump state stay.
    p->ChangeAction(1);
    p->m_nJumpState = 0;
    p->m_nMotionState = 8;
    // The player is not put back first: even two steps of 4 from 514 reach only 522, still over
    // the gap. The jump state had to be cleared because the first fall set it to 1.
    p->WalkStep();
    EXPECT_EQ(p->GetAction(), 1);
    EXPECT_EQ(p->m_nJumpState, 0);
}

TEST_F(RemoteAction, AStepClimbingTwoOrMoreIsRedoneAtEightyFivePercent) {
    // Column 16 is 3 pixels higher: the step of speed 10 at x 505 climbs 3.
    Cells({Cell(1, 16, 10, 1, 13)});
    p->ChangeAction(2);
    p->SetPos(505, kStandY);
    p->m_fSpeed = 10.0f;
    // The expected step is asked of the map itself, before the player moves, at 10 * 0.85 = 8.5. y
    // + 1 is the ground line: row 10 begins at 320 and its height of 16 puts the surface at 336,
    // one below the feet.
    const MapStep slow = grid.map.GetGroundStep(1, 505, kStandY + 1, 8.5f, 1);
    p->WalkStep();
    EXPECT_NEAR(p->GetX(), 505 + slow.dx, 0.051);
    EXPECT_FLOAT_EQ(p->m_fSpeed, 10.0f);
}

TEST_F(RemoteAction, WalkingIntoABarrierFromTheLeftMovesBackByTheOverlap) {
    // Standing close enough that the body widened by the step reaches the barrier's attack box
    // from the left: the step becomes a move back by the overlap.
    Barrier(7, 1060016, 600);
    p->ChangeAction(1);
    p->m_fSpeed = 4.0f;
    p->SetPos(564, kStandY);
    int depth = 0;
    // Measured before the walk changes the position, since this depth is the overlap the walk is
    // expected to move back by. Side 2 is a contact from the left.
    const int side = TestObjectContact(world.project.get(), world.project->GetMonster(7), p, 1, &depth, 4, 4);
    ASSERT_EQ(side, 2);
    p->WalkStep();
    EXPECT_GT(depth, 0);
    EXPECT_EQ(p->GetX(), 564 - depth);
    // Another kind does not block.
    world.project->GetMonster(7)->m_nKind = 1060011;
    p->SetPos(564, kStandY);
    p->WalkStep();
    EXPECT_EQ(p->GetX(), 568);
}

// --- the air step ----------------------------------------------------------------------------------

TEST_F(RemoteAction, RisingStopsUnderACeiling) {
    for (int attr : {5, 6, 3}) {
        Cells({Cell(1, 15, 6, attr, 16)});  // row 6 spans y 192-223: 80 above y 300 is 220
        p->ChangeAction(6);
        p->SetPos(490, 300);
        p->m_bAirborne = 1;
        p->SetSpeed(-10.0f);
        p->m_fSpeed = 0.0f;
        p->AirStep();
        const bool ceiling = attr != 3;
        // Under attributes 5 and 6 the rise ends and y stays 300. Attribute 3 lets it through to
        // 290 with the speed still -10, so AirStep adds no gravity of its own.
        EXPECT_FLOAT_EQ(p->m_fMaxSpeed, ceiling ? 0.0f : -10.0f) << attr;
        EXPECT_EQ(p->GetY(), ceiling ? 300 : 290) << attr;
    }
}

TEST_F(RemoteAction, LandingPicksItsActionOnlyWhenNothingHoldsIt) {
    struct Case {
        // Jump states 2, 5 and 7 land in action 8 whatever the speed in their row. The rows with 1
        // and 0 follow the speed instead: 6 gives the run, 3 the walk and 0 the stand.
        int jump;
        float speed;
        int expected;
    } cases[] = {{2, 0, 8}, {5, 3, 8}, {7, 9, 8}, {1, 6, 2}, {1, 3, 1}, {0, 0, 0}};
    for (const Case& c : cases) {
        p->ChangeAction(7);
        p->SetPos(500, kStandY);
        p->m_bAirborne = 1;
        p->SetSpeed(3.0f);
        p->m_nJumpState = c.jump;
        p->m_fSpeed = c.speed;
        p->AirStep();
        EXPECT_EQ(p->GetAction(), c.expected) << c.jump << " " << c.speed;
    }
    // Any of the five holds keeps the action.
    for (int hold = 0; hold < 5; ++hold) {
        p->ChangeAction(7);
        p->m_bAirborne = 1;
        p->SetSpeed(3.0f);
        // Jump state 2 would land in action 8, as the first row above shows, so an unchanged 7 can
        // only come from the hold of this round.
        p->m_nJumpState = 2;
        p->m_nMotionState = hold == 0;
        p->m_nRushHold = hold == 1;
        p->m_nRecoilState = hold == 2;
        p->m_nKnockBack = hold == 3;
        p->m_nReverseMode = hold == 4;
        p->AirStep();
        EXPECT_EQ(p->GetAction(), 7) << hold;
    }
}

TEST_F(RemoteAction, AClimbingJumpOnlyLandsOnLedgesWhenSlow) {
    struct Case {
        // In jump state 3 a cell of attribute 1 catches the player only from a fall speed of 13:
        // 12.9 goes through, 13.0 lands. Attribute 2 catches it already at 5. The landing is read
        // from the action, which then leaves 7.
        int attr;
        float fall;
        bool lands;
    } cases[] = {{1, 12.9f, false}, {1, 13.0f, true}, {2, 5.0f, true}};
    for (const Case& c : cases) {
        Cells({Cell(1, 15, 10, c.attr, 16)});
        p->ChangeAction(7);
        p->SetPos(490, kStandY);
        p->m_bAirborne = 1;
        p->m_nJumpState = 3;
        p->m_fSpeed = 0.0f;
        p->SetSpeed(c.fall);
        p->AirStep();
        EXPECT_EQ(p->GetAction() != 7, c.lands) << c.attr << " " << c.fall;
    }
}

TEST_F(RemoteAction, AFallerOnLayerTwoMeetingALayerOneWallDropsOntoLayerOne) {
    // Nothing of layer 2 below; layer 1 has a wall one column ahead at the player's height.
    Cells({Cell(1, 16, 6, 4, 0), Cell(1, 16, 7, 4, 0)});
    p->ChangeAction(7);
    p->m_byLayer = 2;
    // At y 200 the player is in row 6 (192-223), and 510 + 4 = 514 falls into column 16, where the
    // wall stands. The change of layer comes without the sideways step, so x stays 510.
    p->SetPos(510, 200);
    p->m_bAirborne = 1;
    p->m_fSpeed = 4.0f;
    p->SetSpeed(5.0f);
    p->AirStep();
    EXPECT_EQ(p->m_byLayer, 1);
    EXPECT_EQ(p->GetX(), 510);
}

// --- the tail --------------------------------------------------------------------------------------

TEST_F(RemoteAction, AJumpLandsInActionEightWithoutTheActionChange) {
    // The action number is written directly: the holds of the falling frame stay.
    p->ChangeAction(7);
    p->SetPos(500, kStandY);
    p->m_bAirborne = 1;
    p->m_nJumpState = 2;
    p->SetSpeed(0.0f);
    // A marker: ChangeAction clears the holds, so a 4 that survives shows that the landing did not
    // go through it.
    p->m_anFrameHold[1] = 4;
    p->m_nMotionState = 1;  // not quiet, but action 7 still lands
    EXPECT_TRUE(p->ProcessAction());
    EXPECT_EQ(p->m_nAction, 8);
    EXPECT_EQ(p->m_anFrameHold[1], 4);
    EXPECT_EQ(p->m_nJumpState, 0);
    EXPECT_EQ(p->m_bAirborne, 0);
}

TEST_F(RemoteAction, AStandingLandingTakesThePoseWhenAsked) {
    for (uint8_t pose : {0, 1}) {
        p->ChangeAction(7);
        p->SetPos(500, kStandY);
        p->m_bAirborne = 1;
        p->m_nJumpState = 1;
        p->m_fSpeed = 0.0f;
        p->SetSpeed(0.0f);
        // With jump state 1 and no speed, a pose of 1 turns the landing from action 0 into 14.
        p->m_chLandPose = pose;
        p->VerticalStep();
        EXPECT_EQ(p->GetAction(), pose ? 14 : 0);
    }
}

TEST_F(RemoteAction, TheCharacterSelectPreviewTurnsALandingRightOfTwelveHundred) {
    const int scene = g_nScene, phase = g_nScenePhase;
    g_nScene = 3;
    g_nScenePhase = 4;
    // The limit itself does not count: 1200.5 turns the player to face left, 1200.0 leaves it
    // facing right.
    for (double x : {1200.5, 1200.0}) {
        p->ChangeAction(7);
        p->SetDirection(1);
        p->SetPos(x, kStandY);
        p->m_bAirborne = 1;
        p->SetSpeed(0.0f);
        p->VerticalStep();
        EXPECT_EQ(p->GetDirection(), x > 1200 ? -1 : 1) << x;
    }
    g_nScene = scene;
    g_nScenePhase = phase;
}

TEST_F(RemoteAction, ASunkCharacterStaysWhereItIs) {
    p->ChangeAction(0);
    // One pixel below the stand height puts the feet on the surface line, 336; the step must not
    // lift them back to 335.
    p->SetPos(500, kStandY + 1);
    p->VerticalStep();
    EXPECT_EQ(p->GetY(), kStandY + 1);
}

TEST_F(RemoteAction, FallingOutOfTheBottomGoesBackUpOnlyWhileAlive) {
    struct Case {
        // Going back up takes both a clear m_bDead and a life value above 0; failing either, the
        // player stays at 635 instead of moving to y 0.
        int dead;
        int16_t life;
        double y;
    } cases[] = {{0, 5, 0}, {1, 5, 635}, {0, 0, 635}};
    for (const Case& c : cases) {
        p->m_bDead = c.dead;
        p->m_sLifeValue = c.life;
        p->SetPos(500, 635);
        p->MapLimits();
        EXPECT_EQ(p->GetY(), c.y) << c.dead << " " << c.life;
    }
    p->SetPos(10, 300);
    p->MapLimits();
    EXPECT_EQ(p->GetX(), 25);
    EXPECT_EQ(p->m_bEdgeClamped, 1);
}

TEST_F(RemoteAction, TheArenaWallComparesWholePixels) {
    world.project->m_nTheme = 10;
    world.project->m_nStage = 33;
    // 600.7 counts as 600, and the face lies 40 to its left. A crossing is taken back to the whole
    // part of the previous x, 559, and y loses its fraction too.
    Barrier(2, 1000033, 600.7);
    // From 559.9 (whole 559) to 560.4 (whole 560): the face at 560 is crossed.
    p->SetPrevPos(559.9, kStandY);
    p->SetPos(560.4, 335.6);
    p->ArenaWall();
    EXPECT_EQ(p->GetX(), 559);
    EXPECT_EQ(p->GetY(), 335);
    // Once skipped.
    p->m_bWallSkipOnce = 1;
    // With the flag set the same crossing passes and x keeps its fraction. The call uses the flag
    // up, so the next crossing is checked again.
    p->SetPos(560.4, kStandY);
    p->ArenaWall();
    EXPECT_NEAR(p->GetX(), 560.4, 1e-9);
    EXPECT_EQ(p->m_bWallSkipOnce, 0);
}

TEST_F(RemoteAction, BlockersPushBackOnlyACrossingFromOutside) {
    // The 40-pixel image: the span is 580-620.
    Barrier(4, 1060009, 600);
    struct Case {
        // Reaching an edge counts as entering: 579 to 580 and 621 to 620 are both put back to the
        // previous x. 585 to 590 starts inside and is left alone, so a player already within the
        // span is not held there. 575 to 579 stays outside and passes.
        double prev, now, expected;
    } cases[] = {{575, 581, 575}, {579, 580, 579}, {625, 619, 625}, {621, 620, 621}, {585, 590, 590}, {575, 579, 579}};
    for (const Case& c : cases) {
        p->SetPrevPos(c.prev, 300);
        p->SetPos(c.now, kStandY);
        p->StopAtBlockingMonsters();
        EXPECT_EQ(p->GetX(), c.expected) << c.prev << " " << c.now;
        EXPECT_EQ(p->GetY(), kStandY);
    }
    // With the restore flag the y goes back too, once.
    p->m_bRestoreY = 1;
    p->SetPrevPos(575, 300);
    p->SetPos(581, kStandY);
    p->StopAtBlockingMonsters();
    EXPECT_EQ(p->GetY(), 300);
    EXPECT_EQ(p->m_bRestoreY, 0);
}

TEST_F(RemoteAction, AMonsterWithoutAFrameImageOrLifeNeverBlocks) {
    for (int variant = 0; variant < 3; ++variant) {
        // Variants 0 and 1 keep kind 1060030 and take away the image or the life; variant 2 keeps
        // both and changes only the kind. The move from 575 to 581 is one that a blocker would put
        // back.
        jObject_Monster* m = Barrier(4, 1060030, 600, variant != 0);
        if (variant == 1) m->m_nHP = 0;
        if (variant == 2) m->m_nKind = 1060031;
        p->SetPrevPos(575, kStandY);
        p->SetPos(581, kStandY);
        p->StopAtBlockingMonsters();
        EXPECT_EQ(p->GetX(), 581) << variant;
    }
}

TEST_F(RemoteAction, RemovingAKindTakesEveryEntryOfItInOrder) {
    int deaths = 0;
    // The player owns these effects: the removal deletes the three of kind 3 and Reset the
    // remaining two, so the count ends at 3 + 2 = 5.
    for (int kind : {7, 3, 3, 5, 3}) p->m_AttachedEffects.push_back(new CountedEffect(&deaths, kind));
    // -1 is no wildcard: it matches none of the kinds and all five entries stay.
    p->RemoveAttachedEffectsOfKind(-1);
    EXPECT_EQ(p->m_AttachedEffects.size(), 5u);
    p->RemoveAttachedEffectsOfKind(3);
    ASSERT_EQ(p->m_AttachedEffects.size(), 2u);
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(p->m_AttachedEffects[0]->m_nKind, 7);
    EXPECT_EQ(p->m_AttachedEffects[1]->m_nKind, 5);
    p->SetEventCount(12);
    EXPECT_EQ(p->GetEventCount(), 12);
    p->Reset();
    EXPECT_EQ(deaths, 5);
}

TEST_F(RemoteAction, ARideJumpSeatsThePlayerOnItsOwnersPetWithTheRemoteOffsets) {
    // The pet's first frame: a 40-pixel image with no offset, so the seat of ride kind 1 is
    // P.y + yo - 40 - 4 and that of ride kind 2 is P.y + 40 - yo.
    struct Case {
        uint8_t rideKind;
        int item;
        // Ride kind 1 with yo 20 gives 335 + 20 - 40 - 4 = 311; ride kind 2 with yo 86 gives 335 +
        // 40 - 86 = 289. In x the seats lie 19 and 26 to the left of the pet at 600.
        double x, y;
        int action;
    } cases[] = {
        {1, 9210116, 600 - 19, 335 + 20 - 44, 9},  // the local rule has -13
        {2, 9210075, 600 - 26, 335 + 40 - 86, 28},  // the offsets of 9210071-9210074
        {2, 9210071, 600 - 26, 335 + 40 - 86, 28},
    };
    for (const Case& c : cases) {
        jObject_PET* pet = world.project->GetPet(3);
        pet->Reset();
        pet->m_bActive = true;
        pet->m_pOwner = p;  // found by its owner, as every lookup of a player's pet
        pet->m_nKind = c.item;
        pet->m_cMoveClass = c.rideKind;
        pet->SetSprite(body.get());
        pet->m_pMotion = motion.get();
        pet->ChangeAction(0);
        pet->SetPos(600, kStandY);
        pet->SetDirection(1);
        p->ChangeAction(7);
        p->SetPos(590, 200);
        p->m_nJumpState = 4;
        p->m_bMountRequest = 1;
        p->m_nMountWait = 0;
        p->SetSpeed(2.0f);
        p->VerticalStep();
        EXPECT_EQ(p->GetX(), c.x) << c.item;
        EXPECT_EQ(p->GetY(), c.y) << c.item;
        EXPECT_EQ(p->GetAction(), c.action) << c.item;
        EXPECT_FLOAT_EQ(p->m_fMaxSpeed, 30.0f);
        pet->Reset();
    }
    // A pet of another player is not this player's.
    jObject_PET* pet = world.project->GetPet(3);
    pet->m_bActive = true;
    jObject_Player other;
    other.m_nServerId = p->m_nServerId + 1;
    pet->m_pOwner = &other;
    p->SetPos(590, 200);
    p->SetSpeed(2.0f);
    p->VerticalStep();
    EXPECT_EQ(p->GetX(), 590);
    pet->Reset();
    // The pet belongs to the pool and outlives the other player, a local of this test, so no
    // pointer to that player may remain.
    pet->m_pOwner = nullptr;
}
