// Another player's two skill motions (actions 11 and 12): the rush with its stops at the map
// ends and at walls, both decays of a sliding frame, the repeat of 33111 with its sound on the
// first pass, the slide of state 4 by the local player's skill list, and the end rules.
#include <cstring>
#include <map>
#include <string>

#include "media/sound/EffectSound.h"
#include "media/sound/CMSound.h"
#include "support/ListedSkills.h"
#include "objects/RemoteSkillFixture.h"
#include "platform/Audio.h"
#include "support/SoundFixtures.h"

using rmfix::kStandY;

namespace {

class RemoteSkillMotion : public rsfix::RemoteSkill {
protected:
    // A rush skill in action 11 sliding at `slide`, off its trigger frames.
    void Rush(int id, double x, int8_t facing, float slide) {
        // Skill() clears the sliding flag and zeroes the speed, so the slide has to be set after
        // it. Delay 3 on frame 0 also keeps clear of the last tick of a frame, on which a rush
        // leaves sparks.
        Skill(11, id, 0);
        p->SetPos(x, kStandY);
        p->SetDirection(facing);
        p->m_bSliding = 1;
        p->m_fAccel = slide;
        At(0, 3);
    }
};

TEST_F(RemoteSkillMotion, ARushStopsTwentyFivePixelsFromTheMapEnds) {
    // The map is 50 columns (1600 pixels) wide; a slide of 25 moves 20 pixels.
    struct Case {
        // The rush loses 5 before it moves, hence 20 pixels from a slide of 25. From 1555 it
        // reaches exactly 1575, which is allowed; from 1556 it would reach 1576, so the whole step
        // is dropped and not shortened to the limit. The left end works the same way with 45 and
        // 44.
        double x;
        int8_t facing;
        double after;
    } cases[] = {{1555, 1, 1575}, {1556, 1, 1556}, {45, -1, 25}, {44, -1, 44}, {800, 1, 820}};
    for (const Case& c : cases) {
        Rush(31210, c.x, c.facing, 25.0f);
        p->HandleAction11();
        EXPECT_EQ(p->GetX(), c.after) << c.x << " " << int(c.facing);
    }
}

TEST_F(RemoteSkillMotion, ARushStopsBeforeWallsOfFourAndSixButNotSeven) {
    // From x 510 (30 in its cell) 20 pixels ahead lie in column 16; 40 from x 500 too.
    for (const auto& [x, slide] : {std::pair{510.0, 25.0f}, std::pair{500.0, 45.0f}})
        for (int attr : {4, 6, 7, 1}) {
            // Columns are 32 pixels wide, so column 16 covers x 512 to 543, and both landing
            // points, 530 and 540, fall in it. The check looks at the point the step would reach:
            // with attribute 4 or 6 there the player does not move at all, with 7 or 1 he passes.
            Cells({Cell(1, 16, 10, attr, 16)});
            Rush(32210, x, 1, slide);
            p->HandleAction11();
            const bool wall = attr == 4 || attr == 6;
            if (wall)
                EXPECT_EQ(p->GetX(), x) << attr << " " << slide;
            else
                EXPECT_GT(p->GetX(), x) << attr << " " << slide;
        }
}

TEST_F(RemoteSkillMotion, BothDecaysRunInASlidingFrame) {
    // The rush decay of 5.0, then the slide decay of 0.5.
    Rush(31210, 500, 1, 25.0f);
    // 25 - 5 - 0.5 leaves 19.5, and m_fSpeed ends the tick with the same value as m_fAccel.
    p->HandleAction11();
    EXPECT_FLOAT_EQ(p->m_fAccel, 19.5f);
    EXPECT_FLOAT_EQ(p->m_fSpeed, 19.5f);
    EXPECT_EQ(p->GetAction(), 11);
    // 33103 and 33410 take their speed from row 3 and lose only the 0.5.
    Record(33103, 5, [](int row, int) { return row == 3 ? 22.0f : 0.0f; });
    // The step of 22 pixels comes from the skill record, while the slide of 30 only counts down to
    // 29.5. For these skills the slide sets how long the rush lasts and not how far each tick
    // goes.
    Rush(33103, 500, 1, 30.0f);
    p->HandleAction11();
    EXPECT_EQ(p->GetX(), 522);
    EXPECT_FLOAT_EQ(p->m_fAccel, 29.5f);
}

// 18 - 5 = 13 is under the limit of 15, so the rush changes to action 8 and clears the move state.
// The step of 13 pixels is still taken in that tick, which gives x 513.
TEST_F(RemoteSkillMotion, ARushAtFifteenOrLessLandsButStillMovesThatFrame) {
    Rush(51602, 500, 1, 18.0f);
    p->m_chMoveState = 3;
    p->HandleAction11();
    EXPECT_EQ(p->GetAction(), 8);
    EXPECT_EQ(p->m_chMoveState, 0);
    EXPECT_EQ(p->GetX(), 513);
}

// Each slide starts on one exact tick: the last case is a tick early on the same frame and gets
// nothing. 51602 starts its slide without changing the move state, while the other two set it to
// 3.
TEST_F(RemoteSkillMotion, TheRushSlideStartsOnItsFrame) {
    struct Case {
        int id, frame, left;
        float slide;
        uint8_t moveState;
    } cases[] = {{33505, 4, 1, 60.0f, 3}, {31210, 2, 1, 30.0f, 3}, {51602, 2, 1, 30.0f, 0}, {31210, 2, 2, 0.0f, 0}};
    for (const Case& c : cases) {
        Skill(11, c.id, 0);
        p->m_byRangeStep = 3;
        p->m_chMoveState = 0;
        At(c.frame, c.left);
        p->HandleAction11();
        // The slide decay of the same frame follows.
        EXPECT_FLOAT_EQ(p->m_fAccel, c.slide > 0 ? c.slide - 0.5f : 0.0f) << c.id;
        EXPECT_EQ(p->m_chMoveState, c.moveState) << c.id;
    }
}

TEST_F(RemoteSkillMotion, ASlidingFrameLeavesSparksBehindOnItsLastTick) {
    Rush(31210, 500, 1, 40.0f);
    p->SetFrameDelay(1);
    p->HandleAction11();
    EXPECT_EQ(Blocks(), 3);
    Rush(31210, 500, 1, 40.0f);
    p->SetFrameDelay(2);
    p->HandleAction11();
    // The particles are not cleared in between, so a total still at 3 means that the second rush,
    // one tick before the end of its frame, added none.
    EXPECT_EQ(Blocks(), 3);
}

class RemoteSkillSound : public RemoteSkillMotion {
protected:
    void SetUp() override {
        // The backend is switched before CMSound is initialised, and the wave file is written
        // first too, so that it is in place when the skill asks for it.
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        g_bSoundOn = 1;
        wav = fixture::WavPcm16(22050, 1, fixture::ConstantTone(1, 200, 1200));
        cwd.Dir().Write("sound/Skill_Effect/Skill_2ML_11.wav", wav);
        sound = std::make_unique<CMSound>();
        ASSERT_EQ(sound->Init(), 1);
        g_pMSound = sound.get();
        grid.map.SetCameraPos(0, 0);
    }
    void TearDown() override {
        // The global pointer is dropped before the object it points to, so that nothing can reach
        // a destroyed CMSound through it.
        g_pMSound = nullptr;
        sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
    }
    bool Loaded(int slot) const {
        // A loaded slot holds the bytes of the sound file, so comparing them with the written wave
        // shows that this very file was loaded.
        return sound->m_apSoundData[slot] && std::memcmp(sound->m_apSoundData[slot], wav.data(), wav.size()) == 0;
    }
    std::vector<uint8_t> wav;
    std::unique_ptr<CMSound> sound;
};

TEST_F(RemoteSkillSound, SkillThreeThreeOneOneOnePlaysToFrameTwoThreeTimesWithTheSoundOnlyFirst) {
    Skill(11, 33111, 0);
    p->SetPos(300, kStandY);
    p->m_chSkillTargetCount = 1;
    p->m_sSkillEffectKind = 1400;
    p->SetLoop(false);
    int passes = 0, previous = 0;
    bool first = true;
    for (int i = 0; i < 200 && p->GetAction() == 11; ++i) {
        p->Update();
        if (p->GetAction() != 11) break;
        // With looping off, a step from frame 2 straight to frame 0 can only be the early restart
        // of the skill, as an ordinary pass would go on to frame 3.
        if (p->GetFrame() == 0 && previous == 2) {
            ++passes;
            EXPECT_EQ(Loaded(1661), first) << passes;
            // Emptied, so that a second play would show.
            sound->FreeSlot(1661);
            first = false;
        }
        previous = p->GetFrame();
    }
    EXPECT_EQ(passes, 2);  // two repeats, then the third pass runs to the end
    EXPECT_EQ(p->m_sSkillEffectKind, 0);
    EXPECT_FALSE(Loaded(1661));
    EXPECT_NE(p->GetAction(), 11);
}

// The end of the first motion reads the state, gives the next motion its starting slide and may
// rewrite the state. State 18 becomes 19 for skill 500, and the second motion sends 19 back to
// action 11; 33507 and 51203 keep 18 and get slides of their own.
TEST_F(RemoteSkillMotion, TheEndRulesOfTheFirstMotionPickTheNextAction) {
    struct Case {
        int state, skill, next;
        float slide;
        int stateAfter;
    } cases[] = {{9, 0, 12, 16.0f, 9},   {17, 0, 12, 7.0f, 17},   {18, 500, 12, 2.0f, 19}, {18, 33507, 12, 12.5f, 18},
                 {18, 51203, 12, 2.5f, 18}, {24, 0, 31, 2.0f, 24}, {26, 0, 12, 2.0f, 26},  {27, 0, 12, 0.0f, 0},
                 {40, 0, 13, 0.0f, -1},  {3, 0, 9, 0.0f, 0}};
    for (const Case& c : cases) {
        Skill(11, c.skill, c.state, 1400);
        AtMotionEnd();
        p->HandleAction11();
        EXPECT_EQ(p->GetAction(), c.next) << c.state << " " << c.skill;
        EXPECT_EQ(p->m_fAccel, c.slide) << c.state << " " << c.skill;
        EXPECT_EQ(p->m_nMotionState, c.stateAfter) << c.state << " " << c.skill;
    }
    // State 9 also names its effect and drops the last target; 24 its second effect.
    Skill(11, 0, 9);
    AtMotionEnd();
    p->m_asSkillTargetId[5] = 8;
    p->HandleAction11();
    EXPECT_EQ(p->m_sSkillEffectKind, 1261);
    EXPECT_EQ(p->m_asSkillTargetId[5], -1);
    Skill(11, 0, 17);
    AtMotionEnd();
    p->HandleAction11();
    EXPECT_EQ(p->m_anFrameHold[3], 5);
}

TEST_F(RemoteSkillMotion, SkillThreeOneFourOhEightRepeatsUntilItsCountIsThree) {
    Skill(11, 31408, 0);
    p->m_chSkillTargetCount = 1;
    for (int pass = 0; pass < 2; ++pass) {
        // The handler put the motion back to frame 0, so the last tick has to be set again for
        // each pass. The count goes from 1 to 2 to 3 over two restarts, and at 3 the next end
        // leads to action 9.
        AtMotionEnd();
        p->HandleAction11();
        EXPECT_EQ(p->GetAction(), 11);
        EXPECT_EQ(p->GetFrame(), 0);
    }
    EXPECT_EQ(p->m_chSkillTargetCount, 3);
    AtMotionEnd();
    p->HandleAction11();
    EXPECT_EQ(p->GetAction(), 9);
}

TEST_F(RemoteSkillMotion, TheStateFourSlideFollowsTheLocalPlayersSkillList) {
    for (bool listed : {false, true}) {
        g_MyInfoState.ClearSkillLists();
        // The list belongs to the local player although the one sliding is another player. The
        // same message can thus give a slide of 18 with effect 1559 on one client and 17 with 1205
        // on another.
        if (listed) fixture::ListSkill(2, 0, 600, 1, 1);
        Skill(12, 600, 4, 1400);
        At(3, 1);
        p->m_asSkillTargetId[5] = 3;
        p->HandleAction12();
        EXPECT_EQ(p->GetAction(), 11);
        EXPECT_EQ(p->m_bSliding, 1);
        EXPECT_EQ(p->m_fAccel, listed ? 18.0f : 17.0f);
        EXPECT_EQ(p->m_sSkillEffectKind, listed ? 1559 : 1205);
        EXPECT_EQ(p->m_asSkillTargetId[5], -1);
    }
    // One tick earlier it starts the slide of 30 (less this frame's decay of 0.3).
    Skill(12, 600, 4);
    At(3, 2);
    p->HandleAction12();
    EXPECT_EQ(p->GetAction(), 12);
    EXPECT_FLOAT_EQ(p->m_fAccel, 30.0f);
}

// With state 0 the fishing state picks the next action; otherwise the motion state does. State 16
// turns into a jump: it sets jump state 5 and the airborne flag, gives a slide of 4 and drops the
// skill id.
TEST_F(RemoteSkillMotion, TheEndRulesOfTheSecondMotionPickTheNextAction) {
    struct Case {
        int state;
        uint8_t fishing;
        int next;
    } cases[] = {{0, 1, 10}, {0, 2, 19}, {0, 3, 12}, {14, 0, 23}, {17, 0, 23}, {18, 0, 11}, {19, 0, 11}, {16, 0, 7},
                 {5, 0, 9}};
    for (const Case& c : cases) {
        Skill(12, 500, c.state, 1400);
        p->m_chFishingState = c.fishing;
        AtMotionEnd();
        p->HandleAction12();
        EXPECT_EQ(p->GetAction(), c.next) << c.state << " " << int(c.fishing);
        if (c.state == 16) {
            EXPECT_EQ(p->m_nJumpState, 5);
            EXPECT_EQ(p->m_bAirborne, 1);
            EXPECT_EQ(p->m_fAccel, 4.0f);
            EXPECT_EQ(p->m_nSkillID, 0);
        }
    }
    // Skill() leaves the fishing state alone, so it is cleared by hand to keep it out of the
    // mining check.
    p->m_chFishingState = 0;
    // Mining restarts the swing.
    Skill(12, 0, 0);
    p->m_chMiningMode = 1;
    AtMotionEnd();
    p->HandleAction12();
    EXPECT_EQ(p->GetAction(), 12);
    EXPECT_EQ(p->GetFrame(), 0);
    EXPECT_TRUE(p->IsLoop());
    p->m_chMiningMode = 0;
}

// Kinds 1531 and 2581 come from the handler, as both effect kinds are 0. The repeat count also
// tells the passes apart: while it is 1 the effect appears at the player's x 500 together with
// 2581, and once the restart has used it up the effect appears 250 pixels ahead, alone.
TEST_F(RemoteSkillMotion, SkillThreeTwoFourOneOnePlaysTwiceWithItsEffectsAheadOnlyTheSecondTime) {
    Skill(12, 32411, 0, 0, 0);
    p->m_nSkillRepeat = 1;
    At(1, 1);
    p->HandleAction12();
    ASSERT_EQ(Count(1531), 1);
    EXPECT_EQ(One(1531)->GetX(), 500);
    EXPECT_EQ(Count(2581), 1);
    AtMotionEnd();
    p->HandleAction12();
    EXPECT_EQ(p->GetFrame(), 0);
    EXPECT_EQ(p->m_nSkillRepeat, 0);
    ClearPool();
    At(1, 1);
    p->HandleAction12();
    ASSERT_EQ(Count(1531), 1);
    EXPECT_EQ(One(1531)->GetX(), 750);
    EXPECT_EQ(Count(2581), 0);
}

TEST_F(RemoteSkillMotion, TheProjectileOfThreeThreeFourOhEightKeepsAHeadingAtAnyRangeStep) {
    for (uint8_t step : {1, 3}) {
        ClearPool();
        Skill(12, 33408, 0);
        p->m_byRangeStep = step;
        At(1, 3);
        p->HandleAction12();
        jObject_Effect* e = One(1956);
        ASSERT_NE(e, nullptr);
        // This is the squared length, which is 1 for a unit heading and would be 0 for a lost one.
        // It must not change with the range step, or the projectile's pace would change with it.
        const float len = e->m_fDirX * e->m_fDirX + e->m_fDirY * e->m_fDirY;
        EXPECT_NEAR(len, 1.0f, 1e-4f) << int(step);
        EXPECT_EQ(e->m_byHitCount, 2);
    }
}

}  // namespace
