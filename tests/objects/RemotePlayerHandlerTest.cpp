// Another player's movement and pose handlers: standing, walking, the stance, the landing of
// slide and rush skills, the launched rise, the run with its dust, sounds and skill run, the
// rush hops, the strike dashes and the pose particles.
#include <gtest/gtest.h>

#include "core/FrameRate.h"
#include "core/MapNumbers.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/jSpritePack.h"
#include "objects/RemoteMotionFixture.h"
#include "objects/StepDust.h"
#include "objects/jObject_Effect.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "stage/MyStage.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "support/SpriteWriter.h"
#include "world/MapWeather.h"

using rmfix::kStandY;

namespace {

// The effect ids the handlers here use, each with a sprite of its own in the pack of character
// effects (so that a particle block is made and an effect shows which one it is).
const std::vector<int32_t> kEffectIds = {2202, 2203, 2224, 2234, 2235, 2236, 2268, 2521, 2613, 2627, 2628, 2916};

// Nine actions of two frames, so an effect can be started in action 0 to 8 and still find a
// motion.
std::vector<uint8_t> EffectMotion() {
    fixture::MotionRecord rec;
    rec.name = "fx";
    for (int a = 0; a < 9; ++a) {
        fixture::MotionActionRecord act;
        act.name = "a";
        for (int i = 0; i < 2; ++i) act.frames.push_back(fixture::Frame(2, 0));
        rec.actions.push_back(act);
    }
    return fixture::WriteMotion(rec);
}

// Gives the handlers a particle manager and a pack of effects, then lets the tests call one
// handler at a time. A test sets the action, frame and remaining delay by hand, so one call stands
// for one exact tick of the motion.
class RemoteHandler : public rmfix::RemoteMotion {
protected:
    RemoteHandler() : rmfix::RemoteMotion(4, 4) {
        g_nRenFps = 60;
        particles.Start();
        g_pParticleManager = &particles;
        g_pSpritePackList = new jSpritePackList;
        std::vector<fixture::PackEntryRecord> sprites, motions;
        for (int32_t id : kEffectIds) {
            sprites.push_back({0, 0, {id}, fixture::SimpleSprite(1)});
            motions.push_back({0, 0, {id}, EffectMotion()});
        }
        cwd.Dir().Write("data/OBJ/effect/normal1.csp", fixture::WriteSpritePack(sprites));
        cwd.Dir().Write("data/OBJ/effect/normal1.cmo", fixture::WriteMotionPack(motions));
        // Dropped after both files are written and before the pack loads them, so that the load
        // does not rely on an older view of the folder.
        plat::fs::InvalidateCache();
        jSpritePack pack;
        EXPECT_TRUE(pack.Load(u"./data/OBJ/effect/normal1.csp", false));
        EXPECT_TRUE(pack.LoadMotions(u"./data/OBJ/effect/normal1.cmo"));
        g_pSpritePackList->SetPack(pack, 41);
    }
    ~RemoteHandler() override {
        particles.Clear();
        g_pParticleManager = nullptr;
        // The pool's effects and the player may still refer to sprites of the pack, so they are
        // put out of use before the pack list is deleted.
        for (int i = 0; i < jProject::kEffects; ++i) world.project->GetEffect(i)->m_bActive = false;
        p->Reset();
        delete g_pSpritePackList;
        g_pSpritePackList = nullptr;
        g_nRenFps = 0;
    }
    // Counts blocks in all three layers, not the particles inside them.
    int Blocks() {
        int n = 0;
        for (int l = 0; l < 3; ++l) n += particles.Layer(l).Count();
        return n;
    }
    // Live effects of a kind in the world's pool.
    int EffectsOf(int kind) {
        int n = 0;
        for (int i = 0; i < jProject::kEffects; ++i) {
            jObject_Effect* e = world.project->GetEffect(i);
            // An ended effect can keep its old kind in the pool, so the kind only counts together
            // with the active flag.
            if (e && e->m_bActive && e->m_nKind == kind) ++n;
        }
        return n;
    }
    fixture::ScopedCwd cwd{"remotehandler"};
    CParticleManager particles;
};

}  // namespace

TEST_F(RemoteHandler, StandingStopsASlideAtOnceAndLosesTheKnockBack) {
    p->ChangeAction(0);
    p->m_bSliding = 1;
    p->m_fAccel = 12.0f;
    p->m_nKnockBack = 3;
    p->m_chMoveState = 3;
    // One call is enough to clear it all, even from 12, whereas SlideDecay takes the slide down a
    // step at a time.
    p->HandleAction0();
    EXPECT_EQ(p->m_bSliding, 0);
    EXPECT_EQ(p->m_fAccel, 0.0f);
    EXPECT_EQ(p->m_nKnockBack, 0);
    EXPECT_EQ(p->m_chMoveState, 0);
}

TEST_F(RemoteHandler, AStunnedStopGivesTheConditionAndTheEffectOnce) {
    p->ChangeAction(0);
    p->m_bStunOnStop = 1;
    p->m_fSpeed = 0.0f;
    p->HandleAction0();
    EXPECT_EQ(p->m_chCondition, 39);
    EXPECT_EQ(p->m_sConditionTicks, 40);
    EXPECT_EQ(p->m_bStunOnStop, 0);
    ASSERT_NE(p->m_pBackEffect, nullptr);
    EXPECT_EQ(p->m_pBackEffect->m_nKind, 2916);
    // The first call clears the stun flag, so the second one has no reason to make another effect;
    // the same pointer shows that it did not.
    jObject_Effect* first = p->m_pBackEffect;
    p->HandleAction0();
    EXPECT_EQ(p->m_pBackEffect, first);
    // Still moving: no stun yet.
    p->m_bStunOnStop = 1;
    p->m_fSpeed = 2.0f;
    // Cleared by hand, since the 39 from the first stop would otherwise hide whether the moving
    // player was stunned.
    p->m_chCondition = 0;
    p->HandleAction0();
    EXPECT_EQ(p->m_chCondition, 0);
}

TEST_F(RemoteHandler, AWalkStopsOnlyAtSpeedZero) {
    // The stop compares with exactly zero and has no tolerance: 0.05 still walks.
    for (float speed : {0.05f, 0.0f}) {
        p->ChangeAction(1);
        p->m_fSpeed = speed;
        p->HandleAction1();
        EXPECT_EQ(p->GetAction(), speed == 0.0f ? 0 : 1) << speed;
    }
}

TEST_F(RemoteHandler, TheStanceEndsAfterTenSecondsOfTheClockAlsoAcrossTheWrap) {
    struct Case {
        uint32_t start, advance;
        uint8_t charging;
        // The limit is exclusive: at 10000 ms the stance still holds, at 10001 it ends. While
        // charging it holds even after a minute.
        bool ends;
    } cases[] = {
        {50000, 10000, 0, false},
        {50000, 10001, 0, true},
        {50000, 60000, 1, false},
        // Begun 100 ms before the 32-bit clock wraps: ends 10 s later, on the far side of it.
        {0xFFFFFF9Cu, 9000, 0, false},
        {0xFFFFFF9Cu, 10001, 0, true},
    };
    for (const Case& c : cases) {
        plat::clock::UseVirtualClock(true, c.start);
        p->ChangeAction(9);
        p->m_dwStanceTime = plat::clock::Ms();
        p->m_bCharging = c.charging;
        plat::clock::AdvanceVirtual(c.advance);
        p->HandleAction9();
        EXPECT_EQ(p->GetAction(), c.ends ? 0 : 9) << c.start << " " << c.advance;
    }
    // The real clock is given back, as the virtual one would otherwise stay on for the tests that
    // follow.
    plat::clock::UseVirtualClock(false);
}

TEST_F(RemoteHandler, SlideDecayRoundsToATenth) {
    p->m_bSliding = 1;
    p->m_fAccel = 1.07f;
    p->SlideDecay(0.3f);
    // The speed takes the exact difference, 1.07 - 0.3 = 0.77, and only the stored acceleration is
    // rounded, to 0.8. In the second step 0.2 - 0.3 falls below zero, so both become 0 and the
    // slide ends.
    EXPECT_FLOAT_EQ(p->m_fSpeed, 0.77f);
    EXPECT_FLOAT_EQ(p->m_fAccel, 0.8f);
    p->m_fAccel = 0.2f;
    p->SlideDecay(0.3f);
    EXPECT_EQ(p->m_fSpeed, 0.0f);
    EXPECT_EQ(p->m_fAccel, 0.0f);
    EXPECT_EQ(p->m_bSliding, 0);
}

TEST_F(RemoteHandler, SkillThreeThreeOhThreeSlidesOnlyWithSevenTicksLeftOnItsFirstFrames) {
    struct Case {
        int frame, left;
        bool slides;
    } cases[] = {{0, 7, true}, {1, 7, true}, {0, 6, false}, {1, 8, false}, {2, 7, false}, {3, 7, false}};
    // The delay has to equal 7: with 6 or 8 left nothing starts, and from frame 2 on not even 7
    // helps.
    for (const Case& c : cases) {
        p->ChangeAction(8);
        p->m_nSkillID = 33103;
        // A case that slides leaves the flag at 1, so it is cleared before the next one.
        p->m_bSliding = 0;
        p->SetFrame(c.frame);
        p->SetFrameDelay(c.left);
        p->HandleAction8();
        EXPECT_EQ(p->m_bSliding == 1, c.slides) << c.frame << " " << c.left;
        if (c.slides) { EXPECT_EQ(p->m_fAccel, 10.0f); }
    }
}

TEST_F(RemoteHandler, ALandingSettlesBySpeedAtTheEndOfItsMotion) {
    for (float speed : {7.0f, 2.0f, 0.0f}) {
        p->ChangeAction(8);
        p->m_nSkillID = 0;
        p->m_fSpeed = speed;
        // The last frame with no delay left is the end of the motion, where the landing chooses by
        // speed: above 5 it runs on as action 2, above 0 it walks as 1, at 0 it stands.
        p->SetLastFrame();
        p->SetFrameDelay(0);
        p->HandleAction8();
        EXPECT_EQ(p->GetAction(), speed > 5 ? 2 : speed > 0 ? 1 : 0) << speed;
    }
}

TEST_F(RemoteHandler, TheLaunchedRiseGoesToTheSecondMotionForTwoSkills) {
    struct Case {
        int skill;
        int action, kind;
    } cases[] = {{32408, 12, 1312}, {51403, 12, 1741}, {10000, 28, 0}};
    for (const Case& c : cases) {
        p->ChangeAction(28);
        p->m_nSkillID = c.skill;
        p->m_nMotionState = 16;
        // Cleared so that the 0 expected for skill 10000 is not the 1741 of the case before.
        p->m_sSkillEffectKind = 0;
        // Y grows downwards, so a positive speed means the rise is over; the -3 at the end of this
        // test is still going up.
        p->SetSpeed(1.0f);
        p->HandleAction28();
        EXPECT_EQ(p->GetAction(), c.action) << c.skill;
        EXPECT_EQ(p->m_sSkillEffectKind, c.kind) << c.skill;
    }
    // Without the motion state the rise ends in the falling jump.
    p->ChangeAction(28);
    p->m_nSkillID = 10000;
    p->m_nMotionState = 0;
    p->HandleAction28();
    EXPECT_EQ(p->GetAction(), 7);
    EXPECT_EQ(p->m_nJumpState, 5);
    EXPECT_EQ(p->m_bAirborne, 1);
    EXPECT_EQ(p->m_nSkillID, 0);
    // Still rising: nothing yet.
    p->ChangeAction(28);
    p->SetSpeed(-3.0f);
    p->HandleAction28();
    EXPECT_EQ(p->GetAction(), 28);
}

TEST_F(RemoteHandler, DustStylesPickTheirEffects) {
    // Styles 1 to 15 in order, so style k is found at index k - 1.
    const int kinds[15] = {2234, 2235, 2236, 2237, 2243, 2248, 2249, 2259, 2260, 2261, 2262, 2263, 2264, 2265, 2266};
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(stepdust::RemoteRunEffect(k, 0), kinds[k - 1]) << k;
    EXPECT_EQ(stepdust::RemoteRunEffect(16, 0), 2268);
    // A style above 16 gives 0, meaning no effect; it does not fall back to the dust of the
    // ground.
    EXPECT_EQ(stepdust::RemoteRunEffect(17, 0), 0);
    EXPECT_EQ(stepdust::RemoteRunEffect(255, 2), 0);
    // Only style 0 looks further: a second argument of 2 gives the effect of style 2, and 0 leaves
    // the choice to the weather and the theme.
    EXPECT_EQ(stepdust::RemoteRunEffect(0, 2), 2235);
    struct Ground {
        int mode, theme, effect;
    } ground[] = {{0, 2, 2220}, {0, 45, 2220}, {0, 5, 2221}, {0, 8, 2222}, {0, 9, 2230}, {0, 3, 2201},
                  {1, 3, 2223}, {2, 3, 2223}, {3, 3, 2233}, {6, 3, 2233}, {7, 42, 2201}, {8, 43, 2201},
                  {7, 3, 0},    {9, 3, 0}};
    for (const Ground& g : ground) {
        g_nWeather = g.mode;
        g_nTheme = g.theme;
        EXPECT_EQ(stepdust::RemoteRunEffect(0, 0), g.effect) << g.mode << " " << g.theme;
    }
    // Both globals are read by the dust functions, so they are put back before the take-off checks
    // and for later tests.
    g_nWeather = 0;
    g_nTheme = 0;
    // A style need not have an effect for every movement: 16 has one for the run and the trail but
    // none for the take-off, and 3 has a run effect but no trail.
    EXPECT_EQ(stepdust::RemoteTakeOffEffect(16, 0), 0);
    EXPECT_EQ(stepdust::RemoteTakeOffEffect(0, 0), 2202);
    EXPECT_EQ(stepdust::RemoteTakeOffEffect(0, 2), 2235);
    EXPECT_EQ(stepdust::RemoteTrailEffect(3), 0);
    EXPECT_EQ(stepdust::RemoteTrailEffect(0), 0);
    EXPECT_EQ(stepdust::RemoteTrailEffect(16), 2268);
}

TEST_F(RemoteHandler, ATakeOffOfStyleSixteenAndARisingTrailOfStyleThreeShowNothing) {
    p->ChangeAction(5);
    // The run effects of styles 16 and 3, 2268 and 2236, are both in the pack, so the zero counts
    // do not come from a missing sprite.
    p->m_chDustKind = 16;
    p->SetLastFrame();
    p->SetFrameDelay(0);
    p->HandleAction5();
    EXPECT_EQ(p->GetAction(), 6);
    EXPECT_EQ(Blocks(), 0);
    p->m_chDustKind = 3;
    p->SetSpeed(-20.0f);
    p->HandleAction6();
    EXPECT_EQ(Blocks(), 0);
    // Style 1 does show both.
    p->m_chDustKind = 1;
    p->HandleAction6();
    EXPECT_EQ(Blocks(), 2);
    p->ChangeAction(5);
    p->SetLastFrame();
    p->SetFrameDelay(0);
    p->HandleAction5();
    // Nothing is cleared in between, so the 24 blocks of the take-off come on top of the 2 of the
    // trail.
    EXPECT_EQ(Blocks(), 2 + 24);
}

TEST_F(RemoteHandler, RunDustComesOnEveryFrameStepUnlessFaded) {
    p->ChangeAction(2);
    p->m_fSpeed = 6.0f;
    p->m_chDustKind = 1;
    // With 1 tick left the frame is about to step, and that call makes six blocks. With 2 left, or
    // while faded, the count stays at 6.
    p->SetFrameDelay(1);
    p->HandleAction2();
    EXPECT_EQ(Blocks(), 6);
    p->SetFrameDelay(2);
    p->HandleAction2();
    EXPECT_EQ(Blocks(), 6);
    p->m_chFadeMode = 1;
    p->SetFrameDelay(1);
    p->HandleAction2();
    EXPECT_EQ(Blocks(), 6);
}

TEST_F(RemoteHandler, ASkillRunOfTwoHundredAtSpeedTenEndsAfterTwentyFrames) {
    p->ChangeAction(2);
    p->m_nMotionState = 15;
    p->m_fSkillRunLength = 200.0f;
    p->m_fSpeed = 10.0f;
    int frames = 0;
    // Each call uses up the speed from the length, so 200 / 10 gives 20 calls. The limit of 40
    // ends the loop if the run does not.
    while (p->GetAction() == 2 && frames < 40) {
        p->HandleAction2();
        ++frames;
    }
    EXPECT_EQ(frames, 20);
    EXPECT_EQ(p->GetAction(), 13);
}

TEST_F(RemoteHandler, RushHopsDashSixtyAndRiseThirtyTwoTheLastNinetyFiveFlat) {
    p->ChangeAction(4);
    p->m_nSkillID = 13108;
    p->m_nMotionState = 31;
    p->m_byRangeStep = 3;
    p->m_chSkillTargetKind = 2;
    p->m_asSkillTargetId[0] = 1;
    p->SetPos(200, kStandY);
    p->HandleAction4();
    EXPECT_EQ(p->GetX(), 260);
    EXPECT_EQ(p->GetY(), kStandY - 32);
    EXPECT_EQ(p->m_byRangeStep, 2);
    EXPECT_EQ(p->m_bDashMark, 1);
    // Put back on standing height, so that the flat last hop is measured from the ground and not
    // from the 32 pixels risen before.
    p->SetPos(400, kStandY);
    p->HandleAction4();
    EXPECT_EQ(p->GetX(), 460);
    p->SetPos(600, kStandY);
    p->HandleAction4();
    EXPECT_EQ(p->GetX(), 695);
    EXPECT_EQ(p->GetY(), kStandY);
    EXPECT_EQ(p->m_byRangeStep, 0);
    // The three hops have used up the range step, so this fourth call makes no hop and goes over
    // to motion state 13 at rest.
    p->HandleAction4();
    EXPECT_EQ(p->m_nMotionState, 13);
    EXPECT_EQ(p->m_fSpeed, 0.0f);
}

TEST_F(RemoteHandler, SkillThreeThreeTwoOhEightMakesItsEffectEveryFrameOfTheStrike) {
    p->ChangeAction(13);
    p->m_nSkillID = 33208;
    for (int i = 0; i < 3; ++i) {
        // The same delay is set before every call, so three effects show that the making does not
        // depend on the frame moving on.
        p->SetFrameDelay(2);
        p->HandleAction13();
    }
    EXPECT_EQ(EffectsOf(2627), 3);
    EXPECT_EQ(p->GetAction(), 13);
}

TEST_F(RemoteHandler, AStrikeOfThirteenTwoOhNineAtRangeTwoDashesBackAHundred) {
    p->ChangeAction(13);
    p->m_nSkillID = 13209;
    p->m_byRangeStep = 2;
    p->SetPos(600, kStandY);
    p->SetFrame(2);
    // On frame 2 nothing happens with 4 ticks left; with 3 left the whole 100 pixels are covered
    // in one call, from 600 to 500, together with the effect.
    p->SetFrameDelay(4);
    p->HandleAction13();
    EXPECT_EQ(p->GetX(), 600);
    p->SetFrameDelay(3);
    p->HandleAction13();
    EXPECT_EQ(p->GetX(), 500);
    EXPECT_EQ(EffectsOf(2613), 1);
}

TEST_F(RemoteHandler, AFishingPoserShowsNoParticlesAndStaysOnItsFirstFrame) {
    p->ChangeAction(19);
    p->m_nSkillID = 3;
    p->m_chFishingState = 1;
    // Begins on frame 1 so that the 0 read afterwards shows the pose being set back, not merely
    // left alone.
    p->SetFrame(1);
    p->SetFrameDelay(1);
    p->HandleAction19();
    EXPECT_EQ(p->GetFrame(), 0);
    EXPECT_EQ(Blocks(), 0);
    p->m_chFishingState = 0;
    p->SetFrameDelay(1);
    p->HandleAction19();
    EXPECT_EQ(Blocks(), 1);
}

TEST_F(RemoteHandler, SlidingSkillMotionsNeverEndWhileTheSlideRuns) {
    for (int action : {22, 30}) {
        p->ChangeAction(action);
        p->m_nSkillID = 31604;
        p->m_bSliding = 1;
        p->m_fAccel = 5.0f;
        // At the end of its motion the skill would normally finish; the running slide holds both
        // the action and the skill id.
        p->SetLastFrame();
        p->SetFrameDelay(0);
        if (action == 22) p->HandleAction22();
        else p->HandleAction30();
        EXPECT_EQ(p->GetAction(), action);
        EXPECT_EQ(p->m_nSkillID, 31604);
    }
    // Without a slide, 22 with motion state 35 goes on as 12.
    p->ChangeAction(22);
    // The slide has to be off here, or it would hold action 22 as in the loop above.
    p->m_bSliding = 0;
    p->m_nMotionState = 35;
    p->SetLastFrame();
    p->SetFrameDelay(0);
    p->HandleAction22();
    EXPECT_EQ(p->GetAction(), 12);
    EXPECT_EQ(p->m_sSkillEffectKind, 1833);
}

TEST_F(RemoteHandler, AMusaSkillWaitsForItsCountdownAtTheEndOfActionSeventeen) {
    p->ChangeAction(17);
    p->m_nSkillID = 2010;
    p->m_nSkillCountdown = 2;
    p->SetLastFrame();
    p->SetFrameDelay(0);
    p->HandleAction17();
    EXPECT_EQ(p->GetAction(), 17);
    EXPECT_EQ(p->m_nSkillID, 2010);
    p->m_nSkillCountdown = 0;
    // The frame is not set again: the waiting call has left the motion at its end, so with the
    // countdown at 0 the skill ends at once and the stance follows.
    p->HandleAction17();
    EXPECT_EQ(p->m_nSkillID, 0);
    EXPECT_EQ(p->GetAction(), 9);
}
