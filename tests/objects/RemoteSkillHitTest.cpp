// Another player's hit reactions (actions 15 and 16), its strike and multi-hit motions (23, 29
// and 31) and its air attack and jump launch (25 and 27).
#include <algorithm>

#include "objects/RemoteSkillFixture.h"
#include "stage/MyStage.h"

using rmfix::kStandY;

namespace {

using RemoteSkillHit = rsfix::RemoteSkill;

// Calling the handler directly makes each call one tick of action 15, whatever action the player
// has moved on to. The stop uses up m_bStunOnStop as it turns the player and sets condition 39,
// and that cleared flag is what keeps a later call from turning him back.
TEST_F(RemoteSkillHit, AStunnedStopTurnsRoundOnceWithConditionThirtyNine) {
    Skill(15, 0, 0);
    p->SetDirection(1);
    p->m_nKnockBack = 1;
    p->m_bSliding = 1;
    p->m_fAccel = 0.5f;
    p->m_bStunOnStop = 1;
    p->HandleAction15();  // 0.5 - 0.3: still sliding, no stun yet
    EXPECT_EQ(p->m_chCondition, 0);
    EXPECT_EQ(p->GetDirection(), 1);
    p->HandleAction15();  // 0.2 - 0.3: stops
    EXPECT_EQ(p->GetDirection(), -1);
    EXPECT_EQ(p->m_chCondition, 39);
    EXPECT_EQ(p->m_sConditionTicks, 40);
    EXPECT_EQ(p->m_bStunOnStop, 0);
    ASSERT_NE(p->m_pBackEffect, nullptr);
    EXPECT_EQ(p->m_pBackEffect->m_nKind, 2916);
    EXPECT_EQ(p->m_bSliding, 0);
    EXPECT_EQ(p->m_nKnockBack, 0);
    // The stop settles the stunned player; it does not turn again.
    EXPECT_EQ(p->GetAction(), 9);
    // The player is already in action 9 here, but the handler runs all the same. A stun flag still
    // set would flip the direction from -1 back to 1.
    p->HandleAction15();
    EXPECT_EQ(p->GetDirection(), -1);
}

// The pending flag works as a one-shot: the hit sets it, and the first tick of the reaction makes
// the effect of the main kind and clears it. The slot picks the counter level that is checked and
// the scale, 2.0 for slots 0 and 1 and 1.5 for slot 2.
TEST_F(RemoteSkillHit, ATriggeredCounterShowsItsEffectOncePerHit) {
    const float scales[3] = {2.0f, 2.0f, 1.5f};
    for (uint8_t slot = 0; slot < 3; ++slot) {
        // Effects stay in the world's pool between rounds, so without this the second slot would
        // count the effect of the first as well.
        ClearPool();
        Skill(15, 31507, 0, 1400);
        p->SetDirection(-1);
        p->m_nKnockBack = 1;
        p->m_bSliding = 1;
        // A slide of 5.0 outlasts both calls, 4.7 and then 4.4 at a decay of 0.3. The second call
        // therefore still runs in the sliding reaction, and the unchanged count comes from the
        // cleared flag and not from the end of the hit.
        p->m_fAccel = 5.0f;
        p->m_achCounterLevel[0] = p->m_achCounterLevel[1] = p->m_achCounterLevel[2] = 1;
        p->m_bCounterPending = 1;
        p->m_chCounterSlot = slot;
        p->HandleAction15();
        ASSERT_EQ(Count(1400), 1) << int(slot);
        jObject_Effect* e = One(1400);
        EXPECT_EQ(e->GetScale(), scales[slot]);
        // The player stands at x 500 and faces left, so the effect lies 100 pixels ahead of him,
        // at ground height.
        EXPECT_EQ(e->GetX(), 400);
        EXPECT_EQ(e->GetY(), kStandY);
        EXPECT_EQ(e->GetDirection(), -1);
        EXPECT_EQ(p->m_bCounterPending, 0);
        p->HandleAction15();
        EXPECT_EQ(Count(1400), 1) << int(slot);
    }
    // A counter the player does not know shows nothing.
    ClearPool();
    // Skill() does not touch the counter fields, so slots 0 and 2 are still known from the loop.
    // Only the level of the slot named by the hit is 0, which shows that the check reads that slot
    // and not just any known counter.
    Skill(15, 31507, 0, 1400);
    p->m_achCounterLevel[1] = 0;
    p->m_bCounterPending = 1;
    p->m_chCounterSlot = 1;
    p->HandleAction15();
    EXPECT_EQ(Count(1400), 0);
}

// With no knock-back left, modes 1 and 2 hold the player in action 15 unless m_fMaxSpeed is
// positive, as the fourth case shows: mode 1 with 2.0 goes on to action 9. Modes 0 and 3 go there
// at once. The skill id and main effect kind are cleared in either outcome, while the level stays
// at 1 and does not drop to 0.
TEST_F(RemoteSkillHit, AHitWithoutKnockBackEndsByItsHitMode) {
    struct Case {
        uint8_t mode;
        float fall;
        int action;
    } cases[] = {{0, 0.0f, 9}, {1, 0.0f, 15}, {2, -1.0f, 15}, {1, 2.0f, 9}, {3, 0.0f, 9}};
    for (const Case& c : cases) {
        Skill(15, 31000, 0, 1400);
        p->m_nKnockBack = 0;
        p->m_chHitMode = c.mode;
        p->m_fMaxSpeed = c.fall;
        p->HandleAction15();
        EXPECT_EQ(p->GetAction(), c.action) << int(c.mode) << " " << c.fall;
        EXPECT_EQ(p->m_nSkillID, 0);
        EXPECT_EQ(p->m_chSkillLevel, 1);
        EXPECT_EQ(p->m_sSkillEffectKind, 0);
    }
    // Knock-back without a slide: hit mode 3 stays.
    Skill(15, 31000, 0);
    // Mode 3 left the reaction in the table above, where the knock-back was 0. The knock-back of 2
    // is what keeps the player in action 15 here, and the skill id is still cleared.
    p->m_nKnockBack = 2;
    p->m_chHitMode = 3;
    p->HandleAction15();
    EXPECT_EQ(p->GetAction(), 15);
    EXPECT_EQ(p->m_nSkillID, 0);
}

// The slide of 0.2 is short enough to end within one call. Knowing counter 2 sends the player to
// action 0 and clears the skill id. Without it he goes to action 9 and keeps id 500, so code that
// reads the id after the reaction sees different values in the two cases.
TEST_F(RemoteSkillHit, TheSecondReactionEndsACounterKnowersSlideInActionZero) {
    for (uint8_t level : {0, 1}) {
        Skill(16, 500, 0);
        p->m_nKnockBack = 1;
        p->m_bSliding = 1;
        p->m_fAccel = 0.2f;
        p->m_achCounterLevel[2] = level;
        p->HandleAction16();
        EXPECT_EQ(p->GetAction(), level ? 0 : 9) << int(level);
        EXPECT_EQ(p->m_nSkillID, level ? 0 : 500);
    }
    // A held dodge of 31506 waits for its hold.
    Skill(16, 31506, 0);
    p->m_nKnockBack = 0;
    p->m_anFrameHold[0] = 3;
    p->HandleAction16();
    EXPECT_EQ(p->GetAction(), 16);
    p->m_anFrameHold[0] = 0;
    p->HandleAction16();
    EXPECT_EQ(p->GetAction(), 0);
}

// A multi-hit skill driven by the update from its start motion: the frames on which it hit
// and the targets its hits took.
struct Hit {
    int step;
    uint8_t kind;
    int16_t id;
};

// The end of action 10 picks the multi-hit motion from the motion state, 22 for action 31 and 21
// for action 29, and sets a hold of 20 on one of its frames. The hits come at fixed counts while
// that hold runs down, each taking the next target entry.
TEST_F(RemoteSkillHit, MultiHitsStrikeAtTheirHoldCounts) {
    struct Case {
        int skill, state, action;
        std::vector<int> counts;  // the hold counts the hits come at
    } cases[] = {{32502, 22, 31, {19, 10, 1}}, {32504, 21, 29, {19, 1}}};
    for (const Case& c : cases) {
        ClearPool();
        Skill(10, c.skill, c.state, 0, 1500);
        p->SetLoop(false);
        // Under target kind 4 the kind of each hit follows from the id itself: 10007 gives kind 2
        // with id 7 (10000 taken off), 3 gives kind 1 with id 3, and an empty entry gives kind 0
        // with id -1.
        p->m_chSkillTargetKind = 4;
        const int16_t targets[6] = {10007, -1, 3, -1, -1, -1};
        std::copy(std::begin(targets), std::end(targets), p->m_asSkillTargetId);
        AtMotionEnd();
        p->HandleAction10();
        ASSERT_EQ(p->GetAction(), c.action);
        const int frame = c.skill == 32502 ? 1 : 2;
        EXPECT_EQ(p->m_anFrameHold[frame], 20);
        std::vector<int> at;
        // The bound of 80 updates ends the test with a failed comparison, not a hang, should the
        // motion fail to finish.
        for (int i = 0; i < 80 && p->GetAction() == c.action; ++i) {
            const int before = Count(1500);
            const int hold = p->m_anFrameHold[frame];
            p->Update();
            // The hold was read before the update, which takes one off it. A hit made while the
            // hold goes from 20 to 19 is therefore noted as 19.
            if (Count(1500) > before) at.push_back(hold - 1);
        }
        EXPECT_EQ(at, c.counts) << c.skill;
        // Entry 0 a monster, entry 1 empty, entry 2 a player: the hit target rule of each.
        std::vector<std::pair<int, int>> got;
        for (jObject_Effect* e : Live(1500)) got.emplace_back(e->m_byTargetKind, e->m_nTargetId);
        std::sort(got.begin(), got.end());
        std::vector<std::pair<int, int>> want = {{0, -1}, {2, 7}};
        // The third hit of 32502 reaches entry 2, the player. It goes in the middle because the
        // pairs are compared in sorted order; 32504 hits twice and stops at the empty entry 1.
        if (c.skill == 32502) want.insert(want.begin() + 1, {1, 3});
        EXPECT_EQ(got, want) << c.skill;
        for (jObject_Effect* e : Live(1500)) {
            EXPECT_EQ(e->GetX(), 540);
            EXPECT_EQ(e->GetY(), kStandY - 35);
        }
    }
}

// With range step 2 the start point works out at 500 + 130 - 300 = 330 when facing right and 500 -
// 130 + 300 = 670 when facing left. The aim point has the same x, so the shot gets no sideways aim
// from it and its direction is the player's facing. The main effect is made on the same tick, and
// its kind is cleared so that later ticks do not make it again.
TEST_F(RemoteSkillHit, TheUntargetedHomingShotStartsBehindTheRangeAndFliesLevel) {
    for (int8_t facing : {1, -1}) {
        ClearPool();
        Skill(29, 31504, 0, 1400, 1500);
        p->SetDirection(facing);
        p->m_byRangeStep = 2;
        p->m_anFrameHold[0] = 11;
        p->HandleAction29();
        EXPECT_EQ(p->m_sSkillEffectKind, 0);
        jObject_Effect* shot = One(1500);
        ASSERT_NE(shot, nullptr);
        // 2 x 65 = 130 ahead of x 500, then 300 back.
        const double x = 500 + facing * 130 - facing * 300;
        EXPECT_EQ(shot->GetX(), x) << int(facing);
        EXPECT_EQ(shot->GetY(), kStandY - 14);
        EXPECT_EQ(shot->GetTarget().x, static_cast<float>(x));
        EXPECT_EQ(shot->GetTarget().y, static_cast<float>(kStandY));
        EXPECT_EQ(shot->m_nParam1, 0);
        EXPECT_EQ(shot->GetDirection(), facing);
        ASSERT_NE(One(1400), nullptr);
        EXPECT_EQ(One(1400)->m_nParam1, 50);
        EXPECT_EQ(One(1400)->m_fSpeed, 0.0f);  // a second kind is set
    }
}

// Both effect kinds are passed as 0, so kind 1917 comes from the handler itself. The speed stays
// positive whichever way the player faces; the reversal is in the direction alone.
TEST_F(RemoteSkillHit, SkillThreeThreeOneOhTwoFliesAgainstTheFacing) {
    for (int8_t facing : {1, -1}) {
        ClearPool();
        Skill(23, 33102, 0);
        p->SetDirection(facing);
        At(4, 2);
        p->HandleAction23();
        jObject_Effect* e = One(1917);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetDirection(), -facing);
        EXPECT_EQ(e->m_fSpeed, 20.0f);
        EXPECT_EQ(e->GetY(), kStandY - 30);
    }
}

// State 17 is one link of a longer chain that the tests check piece by piece: action 11 ends in
// 12, 12 in 23, 23 in 27 and 27 in 28. The state has to survive each change of action, as every
// end rule reads it again.
TEST_F(RemoteSkillHit, TheStrikeMotionEndsByItsState) {
    for (const auto& [state, next] : {std::pair{17, 27}, std::pair{36, 13}, std::pair{5, 9}}) {
        Skill(23, 0, state);
        AtMotionEnd();
        p->HandleAction23();
        EXPECT_EQ(p->GetAction(), next) << state;
    }
}

TEST_F(RemoteSkillHit, SkillThreeThreeTwoOhNineTrailsUntilItLands) {
    Skill(25, 33209, 0, 1400);
    p->m_nJumpState = 1;
    for (int i = 0; i < 3; ++i) {
        // The frame and delay are put back before each call so that each one meets the tick that
        // drops a trail effect. Landing, told by a jump state of 0, adds the fourth trail effect
        // and the main effect in the same call and then moves on to action 26.
        At(0, 3);
        p->HandleAction25();
    }
    EXPECT_EQ(Count(2757), 3);
    EXPECT_EQ(Count(1400), 0);
    EXPECT_EQ(p->GetAction(), 25);
    p->m_nJumpState = 0;
    At(0, 3);
    p->HandleAction25();
    EXPECT_EQ(Count(2757), 4);
    EXPECT_EQ(Count(1400), 1);
    EXPECT_EQ(p->m_sSkillEffectKind, 0);
    EXPECT_EQ(p->GetAction(), 26);
    for (jObject_Effect* e : Live(2757)) {
        EXPECT_EQ(e->m_bFade, 1);
        EXPECT_EQ(e->m_fFadeStep, -10.0f);
    }
}

// Action 25 is left by landing and not by the end of its frames. With the jump state still 1, the
// last tick goes back to frame 0 and keeps the skill id, so the attack can still finish when the
// player comes down.
TEST_F(RemoteSkillHit, AnAirAttackThatNeverLandsRestartsItsMotion) {
    Skill(25, 32601, 0);
    p->m_nJumpState = 1;
    AtMotionEnd();
    p->HandleAction25();
    EXPECT_EQ(p->GetAction(), 25);
    EXPECT_EQ(p->GetFrame(), 0);
    EXPECT_EQ(p->m_nSkillID, 32601);
}

// The slide loses 1.5 a call: 2.0 becomes 0.5, the second call ends the slide without launching,
// and the third launches. m_fMaxSpeed serves as the vertical speed, negative for upwards, and
// m_fAccel becomes the sideways slide of the jump. The table shows that both depend on the skill
// as well as on the state.
TEST_F(RemoteSkillHit, TheJumpLaunchWaitsForItsSlideThenRises) {
    Skill(27, 0, 16);
    p->m_bSliding = 1;
    p->m_fAccel = 2.0f;
    AtMotionEnd();
    p->HandleAction27();
    EXPECT_EQ(p->GetAction(), 27);
    EXPECT_FLOAT_EQ(p->m_fAccel, 0.5f);
    p->HandleAction27();
    EXPECT_EQ(p->m_bSliding, 0);
    EXPECT_EQ(p->GetAction(), 27);
    p->HandleAction27();
    EXPECT_EQ(p->GetAction(), 28);
    EXPECT_EQ(p->m_fMaxSpeed, -16.0f);
    EXPECT_EQ(p->m_fAccel, 10.0f);
    struct Case {
        int skill, state;
        float rise, slide;
    } cases[] = {{31103, 0, -13.0f, 0.0f}, {33208, 0, -16.0f, 0.0f}, {0, 10, -13.0f, 0.0f}, {0, 17, -13.0f, 10.0f}};
    for (const Case& c : cases) {
        Skill(27, c.skill, c.state, 1400);
        AtMotionEnd();
        p->HandleAction27();
        EXPECT_EQ(p->GetAction(), 28) << c.skill;
        EXPECT_EQ(p->m_fMaxSpeed, c.rise) << c.skill;
        EXPECT_EQ(p->m_fAccel, c.slide) << c.skill;
    }
}

}  // namespace

namespace {

// The three waves of 31510 and the three effects of 51603: places, ranges and targets, the
// later ones taking the first target where their own entry is empty.
TEST_F(RemoteSkillHit, ThreeEffectSkillsPlaceTheirEffectsAndTakeTheFirstTargetForAnEmptyEntry) {
    // Offsets are taken along the facing: 545 is 45 ahead of x 500 for 31510 facing right, while
    // 530 and 555 lie 30 and 55 behind the player for 51603 facing left.
    struct Case {
        int skill, action, frame, left;
        int8_t facing;
        double x[3], y[3];
        int range[3];
    } cases[] = {
        {31510, 29, 1, 1, 1, {545, 545, 545}, {rmfix::kStandY - 60, rmfix::kStandY - 30, rmfix::kStandY}, {7, 0, 13}},
        {51603, 11, 1, 0, -1, {530, 500, 555}, {rmfix::kStandY + 40, rmfix::kStandY - 10, rmfix::kStandY - 60},
         {14, 0, 7}},
    };
    for (const Case& c : cases) {
        ClearPool();
        Skill(c.action, c.skill, 0, 2580, 2568);
        p->SetDirection(c.facing);
        // Target kind 2 is copied to the effects as it stands, and the ids 40 and 42 pass through
        // unchanged, unlike kind 4, where the id decides the kind.
        p->m_chSkillTargetKind = 2;
        const int16_t targets[6] = {40, -1, 42, -1, -1, -1};
        std::copy(std::begin(targets), std::end(targets), p->m_asSkillTargetId);
        At(c.frame, c.left);
        if (c.action == 29)
            p->HandleAction29();
        else
            p->HandleAction11();
        auto waves = Live(2568);
        ASSERT_EQ(waves.size(), 3u) << c.skill;
        // The ranges tell the effects apart.
        for (int i = 0; i < 3; ++i) {
            const auto it = std::find_if(waves.begin(), waves.end(),
                                         [&](jObject_Effect* e) { return e->m_nParam1 == c.range[i]; });
            ASSERT_NE(it, waves.end()) << c.skill << " " << i;
            jObject_Effect* e = *it;
            EXPECT_EQ(e->m_nParam2, c.range[i]);
            // Entry 1 is empty: that effect takes entry 0's target.
            EXPECT_EQ(e->m_nTargetId, i == 2 ? 42 : 40) << c.skill << " " << i;
            EXPECT_EQ(e->GetX(), c.x[i]) << c.skill << " " << i;
            EXPECT_EQ(e->GetY(), c.y[i]) << c.skill << " " << i;
            EXPECT_EQ(e->m_byTargetKind, 2);
            EXPECT_EQ(e->GetDirection(), c.facing);
        }
        // 31510's main effect comes on the same frame.
        EXPECT_EQ(Count(2580), c.skill == 31510 ? 1 : 0) << c.skill;
    }
}

// The slide goes from 1.0 to 0.5 and then to 0, so it ends on the second call, as a remainder of
// exactly 0 counts as stopped. The handler is not handed the mark; it has to find the player's
// 2713 effect among those in the world's pool.
TEST_F(RemoteSkillHit, TheEndOfAThirteenOneOhSixSlideReleasesTheMarksOfItsEffects) {
    Skill(11, 13106, 0);
    jObject_Effect* mark = g_MyStage.AddPlayerEffect(p, GetEffectSprite(2713), GetEffectMotion(2713), 2713, 0, 1);
    ASSERT_NE(mark, nullptr);
    mark->m_pChild = new jObject_Effect;
    p->m_bSliding = 1;
    p->m_fAccel = 1.0f;
    At(0, 3);
    p->HandleAction11();
    EXPECT_EQ(p->m_bSliding, 1);
    EXPECT_NE(mark->m_pChild, nullptr);
    p->HandleAction11();
    EXPECT_EQ(p->m_bSliding, 0);
    EXPECT_EQ(mark->m_pChild, nullptr);
}

}  // namespace
