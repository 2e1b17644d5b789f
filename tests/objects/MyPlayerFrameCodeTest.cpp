// The local player's frame-code block: when it fires, the run dust, the attack frame (puff,
// rows, the 3024 volley), the release frame and the cast frame with its general step, read
// back from the world's effect pool.
#include <algorithm>
#include <set>

#include "objects/FrameBlocksFixture.h"

using fbfix::kX;
using fbfix::kY;
using fbfix::RecordingCaster;
using fbfix::X;
using fbfix::Y;

namespace {

// Runs the frame-code step of a local player and compares the effects it leaves with fixed
// numbers. Some tests go through ProcessFrameCode or Update, so that the ticks left on the frame
// decide whether anything happens; the others call RunFrameCode directly with a code, a fade mode
// and a weather. The RecordingCaster keeps bursts and sounds in its own lists, while the effects
// go into the world's pool and are read back in slot order. Player fields that the step changes
// are read after Commit or after ProcessFrameCode. The pool outlives a loop pass, so a test that
// counts pool effects over several cases resets them first.
class FrameCode : public fbfix::FrameBlocks {};

// --- the trigger -----------------------------------------------------------------------------------

TEST_F(FrameCode, ItFiresOnlyWhileOneTickIsLeftOnTheFrame) {
    Code(1201);
    // The arguments are the skill id, the main kind, the second kind, the target kind, the target
    // ids, the count, the range step and the level.
    Skill(0, 1300, 0);
    // The trigger wants exactly one tick, not one or fewer: 0 fires nothing either.
    for (int delay : {0, 2, 4, 3}) {
        p->SetFrameDelay(delay);
        p->ProcessFrameCode();
    }
    EXPECT_TRUE(Pool(1300).empty());
    p->SetFrameDelay(1);
    // The call leaves the ticks at 1 and keeps no mark of having fired, which is why the next call
    // makes a second effect.
    p->ProcessFrameCode();
    EXPECT_EQ(Pool(1300).size(), 1u);
    // The same frame shown again (a looping action) fires again.
    p->ProcessFrameCode();
    EXPECT_EQ(Pool(1300).size(), 2u);
    // A frame without a code makes nothing.
    Code(0);
    p->ProcessFrameCode();
    EXPECT_EQ(Pool(1300).size(), 2u);
}

// The update lowers the frame's ticks by two under the speed-up rule (skill 31403 here): a
// frame of two ticks never shows the last tick, one of three shows it once.
TEST_F(FrameCode, UnderTheSpeedUpRuleAnEvenFrameFiresNothing) {
    struct Case {
        int16_t ticks;
        size_t fired;
    };
    for (const Case c : {Case{2, 0}, Case{3, 1}}) {
        for (jObject_Effect* e : Pool()) e->Reset();
        // Both frames of all 32 actions get the length, so whichever frame the updates reach
        // follows the same count.
        for (int a = 0; a < 32; ++a)
            for (int f = 0; f < 2; ++f) motion->GetAction(a)->GetFrame(f)->sDuration = c.ticks;
        Code(1201, 0);
        Skill(31403, 1300, 0);
        p->ChangeAction(0);
        // With the loop off the action cannot come round to its first frame again, so a count of 1
        // means one showing.
        p->SetLoop(false);
        p->Update();
        p->Update();
        p->Update();
        EXPECT_EQ(Pool(1300).size(), c.fired) << c.ticks;
    }
}

// --- run dust ----------------------------------------------------------------------------------------

TEST_F(FrameCode, RunDustNeedsWeatherThreeOrFourAndAFadeModeOtherThanTwo) {
    struct Case {
        int code, weather, fade;
        bool dust;
        int action;
    };
    // Each refused row fails on one condition alone: weathers 0, 1 and 2 with fade mode 0, or fade
    // mode 2 with a weather that otherwise gives dust. Code 500 asks for action 0 and code 501 for
    // action 1.
    const Case cases[] = {{500, 3, 0, true, 0}, {501, 4, 1, true, 1}, {500, 1, 0, false, 0},
                          {500, 2, 0, false, 0}, {501, 0, 0, false, 0}, {500, 3, 2, false, 0},
                          {501, 4, 2, false, 0}};
    for (const Case& c : cases) {
        RecordingCaster rc(*p);
        // RunFrameCode takes the fade mode before the weather, the other way round than the fields
        // of Case.
        RunFrameCode(rc, c.code, c.fade, c.weather);
        ASSERT_EQ(rc.bursts.size(), c.dust ? 1u : 0u) << c.code << " " << c.weather << " " << c.fade;
        if (!c.dust) continue;
        EXPECT_EQ(rc.bursts[0].kind, 1027);
        EXPECT_EQ(rc.bursts[0].effect, 2232);
        EXPECT_EQ(rc.bursts[0].action, c.action);
    }
    // The dust stays in the caster's list: even the two rows that asked for it leave the pool
    // empty.
    EXPECT_TRUE(Pool().empty());
}

// --- the attack frame ----------------------------------------------------------------------------

TEST_F(FrameCode, TheAttackFramePuffsOutsideTheMusaFormWhateverTheSkill) {
    // The puff is independent of the skill's own effects: 3024 has its volley and 10312 its three
    // shots, and both still give one burst. Only the caster's list is counted, and each pass has a
    // fresh caster, so the pool needs no reset here.
    for (int skill : {0, 3024, 2011, 10312}) {
        for (bool musa : {false, true}) {
            p->m_bMusaForm = musa;
            Skill(skill, 1300, 1401);
            RecordingCaster rc(*p);
            RunFrameCode(rc, 1201, 0, 0);
            ASSERT_EQ(rc.bursts.size(), musa ? 0u : 1u) << skill;
            if (!musa) {
                EXPECT_EQ(rc.bursts[0].kind, 1009);
                EXPECT_EQ(rc.bursts[0].effect, 2202);
                EXPECT_EQ(rc.bursts[0].action, 0);
            }
        }
    }
}

// One frame makes two effects. The main one starts 30 pixels ahead of the player and 35 above,
// carries the target and flies at 20.0; the second is put on the target itself. Range step 4 gives
// 4 x 50 - 50 = 150 for both range fields of the main effect.
TEST_F(FrameCode, OtherSkillsThrowTheMainEffectAndSetUpASecondOfKind1271) {
    p->SetDirection(-1);
    Skill(0, 1287, 1271, 2, {12}, 3, 4);
    // The monster has to be live before the frame runs, because the second effect's place is found
    // through its id.
    Monster(0, 12, 700, 335);
    RecordingCaster rc(*p);
    RunFrameCode(rc, 1201, 0, 0);
    const auto main = Pool(1287);
    ASSERT_EQ(main.size(), 1u);
    EXPECT_DOUBLE_EQ(X(main[0]), kX - 30);
    EXPECT_DOUBLE_EQ(Y(main[0]), kY - 35);
    EXPECT_FLOAT_EQ(main[0]->GetScale(), 2.0f);
    EXPECT_EQ(main[0]->m_byTargetKind, 2);
    EXPECT_EQ(main[0]->m_nTargetId, 12);
    EXPECT_EQ(main[0]->m_byHitCount, 3);
    EXPECT_FLOAT_EQ(main[0]->m_fSpeed, 20.0f);
    EXPECT_EQ(main[0]->m_nParam1, 150);
    EXPECT_EQ(main[0]->m_nParam2, 150);
    // Only the start point is mirrored: the effect keeps direction +1 although the player faces
    // left.
    EXPECT_EQ(main[0]->GetDirection(), 1);
    const auto second = Pool(1271);
    ASSERT_EQ(second.size(), 1u);
    // Its target was found: it stands on the monster, no longer attached, with no speed.
    EXPECT_DOUBLE_EQ(X(second[0]), 700);
    EXPECT_DOUBLE_EQ(Y(second[0]), 335);
    EXPECT_EQ(second[0]->m_byTargetKind, 0);
    EXPECT_FLOAT_EQ(second[0]->m_fSpeed, 0.0f);
    EXPECT_FLOAT_EQ(second[0]->GetScale(), 2.0f);
    EXPECT_EQ(second[0]->m_bFade, 0);
    EXPECT_EQ(second[0]->m_nSkillId, 0);
}

// The standard range is the step x 50 - 50. Step 4 gives 150 and so 30, 60 and 90; step 7 gives
// 300 and so 60, 120 and 180. Step 1 gives 0: the three effects are still made, with no range.
TEST_F(FrameCode, The10312RangesAreTwentyFortyAndSixtyPercentOfTheStandardRange) {
    struct Case {
        int rangeStep;
        int ranges[3];
    };
    for (const Case& c : {Case{4, {30, 60, 90}}, Case{1, {0, 0, 0}}, Case{7, {60, 120, 180}}}) {
        for (jObject_Effect* e : Pool()) e->Reset();
        p->SetDirection(-1);
        Skill(10312, 1300, 1401, 1, {33}, 2, c.rangeStep);
        RecordingCaster rc(*p);
        RunFrameCode(rc, 1201, 0, 0);
        const auto made = Pool(1401);
        ASSERT_EQ(made.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(made[i]->m_nParam1, c.ranges[i]) << c.rangeStep << " " << i;
            EXPECT_EQ(made[i]->m_nParam2, c.ranges[i]);
            EXPECT_DOUBLE_EQ(X(made[i]), kX - 30);
            EXPECT_DOUBLE_EQ(Y(made[i]), kY + 15);
            EXPECT_FLOAT_EQ(made[i]->m_fSpeed, 8.0f);
            // The id and the count are copied from the skill but its target kind 1 is not, so the
            // effect holds id 33 with kind 0.
            EXPECT_EQ(made[i]->m_byTargetKind, 0);
            EXPECT_EQ(made[i]->m_nTargetId, 33);
            EXPECT_EQ(made[i]->m_byHitCount, 2);
            EXPECT_EQ(made[i]->GetDirection(), 1);
        }
    }
}

// The hand point is 35 pixels ahead, and the 50 is added without mirroring: 35 + 50 = 85 facing
// right, -35 + 50 = 15 facing left. In the Musa form the whole offset of 90 is mirrored and the
// height is 57 instead of 35.
TEST_F(FrameCode, Skill3033StandsFiftyPixelsRightOfTheHandPointForEitherFacing) {
    struct Case {
        int8_t facing;
        bool musa;
        double x, y;
    };
    const Case cases[] = {{1, false, kX + 85, kY - 35},
                          {-1, false, kX + 15, kY - 35},
                          {1, true, kX + 90, kY - 57},
                          {-1, true, kX - 90, kY - 57}};
    for (const Case& c : cases) {
        for (jObject_Effect* e : Pool()) e->Reset();
        p->SetDirection(c.facing);
        p->m_bMusaForm = c.musa;
        Skill(3033, 1300, 1401, 0, {}, 1, 3);
        RecordingCaster rc(*p);
        RunFrameCode(rc, 1201, 0, 0);
        const auto made = Pool(1401);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_DOUBLE_EQ(X(made[0]), c.x) << int(c.facing) << c.musa;
        EXPECT_DOUBLE_EQ(Y(made[0]), c.y);
        // This effect is turned to the player's facing, unlike those of 10312, which keep +1.
        EXPECT_EQ(made[0]->GetDirection(), c.facing);
        // Not one of its two own kinds: it finishes at 17.0.
        EXPECT_FLOAT_EQ(made[0]->m_fSpeed, 17.0f);
        EXPECT_EQ(made[0]->m_nParam1, 100);
        EXPECT_EQ(made[0]->m_bFade, 0);
    }
}

// --- the 3024 volley -----------------------------------------------------------------------------

TEST_F(FrameCode, TheVolleyWithNoTargetCountMakesNoHit) {
    // The count rules over the list: monster 7 is named and live, yet a count of 0 makes nothing.
    Skill(3024, 1300, 1401, 2, {7}, 0, 2);
    Monster(0, 7, 700, 335);
    RecordingCaster rc(*p);
    RunFrameCode(rc, 1201, 0, 0);
    EXPECT_TRUE(Pool(1401).empty());
}

// A count of 3 gives three hits. A listed id that finds a live monster aims at it; otherwise the
// hit takes the slot at its own number in the shuffled order, so hits 1 and 2 use entries 1 and 2.
// With slot 1, for example, dx is 75 and dy 220: the hit starts at (kX - 25, kY - 220) and aims at
// (kX + 95, kY).
TEST_F(FrameCode, TheVolleyHitsTheListedMonsterThenShuffledSlotsAroundThePlayer) {
    // Row 5 holds the speed of the last hit. 12.5 cannot be mistaken for the 24.0 that counting
    // down from 30 in threes would give the third hit.
    Record(3024, 6, [](int row, int) { return row == 5 ? 12.5f : 0.0f; });
    // The second entry names no live monster.
    Skill(3024, 1300, 1401, 2, {7, 99}, 3, 2);
    Monster(0, 7, 700, 335);
    // Monster 98 is live but not listed: the missing id 99 must lead to a slot, not to some other
    // monster.
    Monster(1, 98, 800, 335);
    RecordingCaster rc(*p);
    RunFrameCode(rc, 1201, 0, 0);
    const auto hits = Pool(1401);
    ASSERT_EQ(hits.size(), 3u);
    // The monster: target point (x + 20, y), from (x - 100, y - 200).
    EXPECT_DOUBLE_EQ(X(hits[0]), 600);
    EXPECT_DOUBLE_EQ(Y(hits[0]), 135);
    EXPECT_FLOAT_EQ(hits[0]->m_fTargetX, 720);
    EXPECT_FLOAT_EQ(hits[0]->m_fTargetY, 335);
    EXPECT_FLOAT_EQ(hits[0]->m_fSpeed, 30.0f);
    // Then the slots order[1] and order[2], two different ones of slots 1-4 (dx = 25 + 50k,
    // dy = 200 + 20k with range step 2).
    std::set<int> slots;
    // The shuffle decides which slots come up, so the loop works out the slot from the start point
    // and the test only asks for two different ones.
    for (int n = 1; n < 3; ++n) {
        int slot = -1;
        for (int k = 1; k <= 4; ++k)
            if (X(hits[n]) == kX + 25 + 50 * k - 100 && Y(hits[n]) == kY - (200 + 20 * k)) slot = k;
        ASSERT_NE(slot, -1) << n;
        slots.insert(slot);
        EXPECT_FLOAT_EQ(hits[n]->m_fTargetX, static_cast<float>(kX + 25 + 50 * slot + 20));
        EXPECT_FLOAT_EQ(hits[n]->m_fTargetY, static_cast<float>(kY));
    }
    EXPECT_EQ(slots.size(), 2u);
    // Each hit before the last is 3.0 slower than the one before it: 30 - 3 x 1.
    EXPECT_FLOAT_EQ(hits[1]->m_fSpeed, 27.0f);
    // The last hit: facing, speed row 5 and the standard range.
    EXPECT_FLOAT_EQ(hits[2]->m_fSpeed, 12.5f);
    EXPECT_EQ(hits[2]->m_nParam1, 50);
    EXPECT_EQ(hits[2]->GetDirection(), 1);
}

// Count 9 asks for more hits than there are slots, and the volley ends at five. Range step 1 makes
// the range 0, so slot k has dx 50k. Facing left the start is kX - 50k + 100, which runs from kX +
// 100 for slot 0 to kX - 100 for slot 4.
TEST_F(FrameCode, TheVolleyFacingLeftMirrorsItsSlotsAndStopsAtFive) {
    p->SetDirection(-1);
    Skill(3024, 1300, 1401, 0, {}, 9, 1);
    RecordingCaster rc(*p);
    RunFrameCode(rc, 1201, 0, 0);
    const auto hits = Pool(1401);
    ASSERT_EQ(hits.size(), 5u);
    // Slot 0 always comes first: dx 0, dy 200.
    EXPECT_DOUBLE_EQ(X(hits[0]), kX + 100);
    EXPECT_DOUBLE_EQ(Y(hits[0]), kY - 200);
    EXPECT_FLOAT_EQ(hits[0]->m_fTargetX, static_cast<float>(kX - 20));
    std::set<double> xs;
    for (size_t n = 0; n < hits.size(); ++n) {
        xs.insert(X(hits[n]));
        // The last hit is left out because its speed comes from the skill's record, not from the
        // countdown.
        if (n + 1 < hits.size()) { EXPECT_FLOAT_EQ(hits[n]->m_fSpeed, 30.0f - 3.0f * n); }
    }
    // Slots 1 to 4 come in shuffled order, so the start points are compared as a set. Five values
    // from five hits also mean that no slot came twice.
    EXPECT_EQ(xs, (std::set<double>{kX + 100, kX + 50, kX, kX - 50, kX - 100}));
}

TEST_F(FrameCode, AFullPoolSkipsTheHitsButTheVolleyGoesOn) {
    FillPool();
    Skill(3024, 1300, 1401, 0, {}, 5, 2);
    RecordingCaster rc(*p);
    RunFrameCode(rc, 1201, 0, 0);
    // The effects that fill the pool have kind 0, so a hit written over one of them would show as
    // kind 1401.
    for (int i = 0; i < jProject::kEffects; ++i) EXPECT_EQ(world->GetEffect(i)->m_nKind, 0);
}

// --- the release frame ---------------------------------------------------------------------------

TEST_F(FrameCode, TheReleaseOf31302ClearsTheSecondKindEvenWhenNothingWasMade) {
    // With no free slot the release can make nothing, so the cleared kind below cannot depend on a
    // successful creation.
    FillPool();
    Skill(31302, 1300, 1288);
    p->SetFrameDelay(1);
    Code(1202);
    p->ProcessFrameCode();
    EXPECT_EQ(p->m_sSkillTargetEffectKind, 0);
}

// The effect and its child have offsets of their own, both mirrored with the facing: 18 ahead and
// 30 up for the effect, 55 ahead and 27 up for the child. The child is reached through m_pChild
// and keeps direction +1 although the player faces left.
TEST_F(FrameCode, TheReleaseOfKind1288PlacesItAndItsChild) {
    p->SetDirection(-1);
    Skill(32302, 1300, 1288);
    RecordingCaster rc(*p);
    RunFrameCode(rc, 1202, 0, 0);
    rc.Commit();
    EXPECT_EQ(p->m_sSkillTargetEffectKind, 0);
    const auto made = Pool(1288);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_DOUBLE_EQ(X(made[0]), kX - 18);
    EXPECT_DOUBLE_EQ(Y(made[0]), kY - 30);
    EXPECT_FLOAT_EQ(made[0]->GetScale(), 2.0f);
    EXPECT_EQ(made[0]->m_bFade, 0);
    auto* child = static_cast<jObject_Effect*>(made[0]->m_pChild);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->m_nKind, kFixedChildKind);
    EXPECT_DOUBLE_EQ(X(child), kX - 55);
    EXPECT_DOUBLE_EQ(Y(child), kY - 27);
    EXPECT_EQ(child->GetDirection(), 1);
    EXPECT_FALSE(child->IsLoop());
    EXPECT_FLOAT_EQ(child->GetScale(), 2.0f);
}

TEST_F(FrameCode, AMusaSkillReleasesItsMainEffectOnlyInTheMusaForm) {
    for (bool musa : {false, true}) {
        for (jObject_Effect* e : Pool()) e->Reset();
        p->m_bMusaForm = musa;
        Skill(2012, 1300, 0, 0, {}, 2, 3, 4);
        RecordingCaster rc(*p);
        RunFrameCode(rc, 1202, 0, 0);
        const auto made = Pool(1300);
        ASSERT_EQ(made.size(), musa ? 1u : 0u);
        // The sound goes with the effect: outside the Musa form neither is made.
        ASSERT_EQ(rc.sounds.size(), musa ? 1u : 0u);
        if (!musa) continue;
        EXPECT_DOUBLE_EQ(X(made[0]), kX);
        EXPECT_DOUBLE_EQ(Y(made[0]), kY);
        EXPECT_EQ(made[0]->m_nSkillId, 2012);
        EXPECT_EQ(made[0]->m_bySkillLevel, 4);
        EXPECT_EQ(made[0]->m_byHitCount, 2);
        EXPECT_EQ(rc.sounds[0].slot, 146);
        EXPECT_EQ(rc.sounds[0].path, u"sound/Skill_Effect/Skill_D_10_1.wav");
    }
}

TEST_F(FrameCode, TheReleaseOf31310And32310ClearsTheMainKind) {
    p->SetDirection(-1);
    Skill(31310, 1300, 0, 2, {5}, 1, 3);
    p->SetFrameDelay(1);
    Code(1202);
    p->ProcessFrameCode();
    EXPECT_EQ(p->m_sSkillEffectKind, 0);
    const auto a = Pool(1300);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_DOUBLE_EQ(X(a[0]), kX - 19);
    EXPECT_DOUBLE_EQ(Y(a[0]), kY - 35);
    EXPECT_FLOAT_EQ(a[0]->m_fSpeed, 5.0f);
    EXPECT_EQ(a[0]->m_byTargetKind, 0);
    // 31310 drops the target: the skill names kind 2 and id 5, and the effect holds 0 and -1.
    EXPECT_EQ(a[0]->m_nTargetId, -1);
    EXPECT_FLOAT_EQ(a[0]->GetScale(), 2.0f);
    // 32310 copies the target and takes the standard range.
    Skill(32310, 1301, 0, 2, {5}, 1, 3);
    // The frame still has one tick and code 1202, so the same frame fires again for the new skill.
    p->ProcessFrameCode();
    EXPECT_EQ(p->m_sSkillEffectKind, 0);
    const auto b = Pool(1301);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0]->m_byTargetKind, 2);
    EXPECT_EQ(b[0]->m_nTargetId, 5);
    EXPECT_EQ(b[0]->m_nParam1, 100);
}

// --- the cast frame --------------------------------------------------------------------------------

TEST_F(FrameCode, TheProjectilePairSkipsTheGeneralStep) {
    // Mode 2 is the one the general step runs in, so finding just the pair in the pool shows that
    // this skill's own branch ends the frame.
    p->m_chSkillSpawnMode = 2;
    Skill(41103, 1300, 1401, 0, {}, 2, 3);
    RecordingCaster rc(*p);
    RunFrameCode(rc, 2204, 0, 0);
    ASSERT_EQ(Pool().size(), 2u);
    const auto first = Pool(1300);
    ASSERT_EQ(first.size(), 1u);
    // No target to follow: the forward point.
    EXPECT_DOUBLE_EQ(X(first[0]), kX + 100);
    EXPECT_DOUBLE_EQ(Y(first[0]), kY);
    EXPECT_FLOAT_EQ(first[0]->GetScale(), 2.0f);
    EXPECT_FLOAT_EQ(first[0]->m_fSpeed, 0.0f);
    const auto second = Pool(1401);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_DOUBLE_EQ(X(second[0]), kX + 30);
    EXPECT_DOUBLE_EQ(Y(second[0]), kY - 35);
    EXPECT_FLOAT_EQ(second[0]->m_fSpeed, 20.0f);
    EXPECT_EQ(second[0]->m_nParam1, 100);
}

// Each of the two kinds is settled by itself, so 1300 with 2207 gives one skill effect and one
// character effect. Kind 5000 fits neither sort and makes nothing.
TEST_F(FrameCode, TheGeneralStepMakesCharacterEffectsOrFallsBackToSkillEffects) {
    struct Case {
        int main, second;
        int8_t mainFacing, secondFacing;
        size_t made;
    };
    // Facing left: kinds 2207 and 2211 turn to it, 2600 faces right, a skill effect of the
    // fallback faces the player's way, other character effects stay as made (+1).
    const Case cases[] = {{2207, 0, -1, 0, 1},     {2211, 2600, -1, 1, 2}, {2300, 0, 1, 0, 1},
                          {1300, 0, -1, 0, 1},     {1300, 2207, -1, -1, 2}, {5000, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        for (jObject_Effect* e : Pool()) e->Reset();
        p->SetDirection(-1);
        p->m_chSkillSpawnMode = 2;
        p->m_nPartyId = 61;
        p->m_nAllegianceId = 62;
        Skill(50001, c.main, c.second, 0, {}, 3, 3, 2);
        RecordingCaster rc(*p);
        RunFrameCode(rc, 2204, 0, 0);
        const auto all = Pool();
        ASSERT_EQ(all.size(), c.made) << c.main;
        if (c.made == 0) continue;
        EXPECT_EQ(all[0]->m_nKind, c.main);
        EXPECT_EQ(all[0]->GetDirection(), c.mainFacing) << c.main;
        EXPECT_EQ(all[0]->m_byHitCount, 3);
        EXPECT_EQ(all[0]->m_nSkillId, 50001);
        // In this table 2001 divides the two sorts: a character effect carries the caster's party,
        // a skill effect stands at the player's point without speed.
        if (c.main >= 2001) {
            EXPECT_EQ(all[0]->m_nCasterPartyId, 61);
        } else {
            EXPECT_DOUBLE_EQ(X(all[0]), kX);
            EXPECT_FLOAT_EQ(all[0]->m_fSpeed, 0.0f);
        }
        if (c.made == 2) {
            EXPECT_EQ(all[1]->GetDirection(), c.secondFacing) << c.second;
        }
    }
    // Spawn mode other than 2: nothing.
    for (jObject_Effect* e : Pool()) e->Reset();
    p->m_chSkillSpawnMode = 1;
    RecordingCaster rc(*p);
    RunFrameCode(rc, 2204, 0, 0);
    EXPECT_TRUE(Pool().empty());
}

TEST_F(FrameCode, TheAuraPlaysItsSoundFirstAndIsShownOnlyWhenMade) {
    // The skill has neither a main nor a second kind, so the aura's kind 2501 follows from the
    // skill id alone, and spawn mode 0 does not hold it back.
    Skill(31204, 0, 0);
    p->m_chSkillSpawnMode = 0;
    {
        RecordingCaster rc(*p);
        RunFrameCode(rc, 2204, 0, 0);
        rc.Commit();
        ASSERT_EQ(rc.sounds.size(), 1u);
        EXPECT_EQ(rc.sounds[0].slot, 628);
        EXPECT_EQ(rc.sounds[0].path, u"sound/Skill_Effect/Skill_2J_11.wav");
        // No effect was attached yet when the sound was asked for, which fixes the order of the
        // two steps.
        EXPECT_EQ(rc.sounds[0].attachedThen, 0u);
    }
    EXPECT_EQ(p->m_bAuraShown, 1);
    ASSERT_EQ(p->m_AttachedEffects.size(), 1u);
    jObject_Effect* aura = p->m_AttachedEffects[0];
    EXPECT_EQ(aura->m_nKind, 2501);
    EXPECT_FLOAT_EQ(aura->m_fAlpha, 10.0f);
    EXPECT_EQ(aura->m_bFade, 1);
    EXPECT_FLOAT_EQ(aura->m_fFadeStep, 30.0f);
    auto* child = static_cast<jObject_Effect*>(aura->m_pChild);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->m_nKind, kFixedChildKind);
    EXPECT_FLOAT_EQ(child->m_fAlpha, 10.0f);
    EXPECT_FLOAT_EQ(child->m_fFadeStep, 30.0f);
    // The list already holds the aura: no second one is made, the held one starts again.
    p->m_bAuraShown = 0;
    // Moves the held aura off its starting value, so that the 10.0 below proves a restart.
    aura->m_fAlpha = 200.0f;
    RecordingCaster again(*p);
    RunFrameCode(again, 2204, 0, 0);
    again.Commit();
    // The sound plays again although no second aura is made.
    EXPECT_EQ(again.sounds.size(), 1u);
    ASSERT_EQ(p->m_AttachedEffects.size(), 1u);
    EXPECT_EQ(p->m_AttachedEffects[0], aura);
    EXPECT_FLOAT_EQ(aura->m_fAlpha, 10.0f);
    EXPECT_EQ(p->m_bAuraShown, 1);
}

TEST_F(FrameCode, TheGroundSkillsCarryTheirTargetList) {
    p->SetDirection(-1);
    Skill(31311, 2300, 0, 2, {4, 5, 6}, 3, 5);
    RecordingCaster rc(*p);
    RunFrameCode(rc, 2204, 0, 0);
    const auto made = Pool(2300);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->m_nAttack, 321);
    // The ground skill stores the range step itself, 5, where the standard range would be 200.
    EXPECT_EQ(made[0]->m_nParam1, 5);
    EXPECT_EQ(made[0]->m_nParam2, 5);
    EXPECT_EQ(made[0]->GetDirection(), -1);
    EXPECT_EQ(made[0]->m_byTargetKind, 2);
    EXPECT_EQ(made[0]->GetTargetIdAt(0), 4);
    EXPECT_EQ(made[0]->GetTargetIdAt(2), 6);
    // The list has three ids; the entry after the last one reads -1.
    EXPECT_EQ(made[0]->GetTargetIdAt(3), -1);
    // 31312 leaves the list alone.
    for (jObject_Effect* e : Pool()) e->Reset();
    // The same kind and list as before, so the -1 in entry 0 is due to the skill id alone.
    Skill(31312, 2300, 0, 2, {4, 5, 6}, 3, 5);
    RecordingCaster rc2(*p);
    RunFrameCode(rc2, 2204, 0, 0);
    ASSERT_EQ(Pool(2300).size(), 1u);
    EXPECT_EQ(Pool(2300)[0]->GetTargetIdAt(0), -1);
}

TEST_F(FrameCode, Skill33310TakesItsRangesFromRowOneAndTheCharacterEffect) {
    // Row 1 alone holds values, so a read from another row would give 0. At level 3 it holds 2.5 x
    // 3 = 7.5; the standard range of step 3 would be 100.
    Record(33310, 3, [](int row, int level) { return row == 1 ? 2.5f * level : 0.0f; });
    Skill(33310, 2300, 1401, 1, {9}, 2, 3, 3);
    RecordingCaster rc(*p);
    RunFrameCode(rc, 2204, 0, 0);
    const auto shot = Pool(1401);
    ASSERT_EQ(shot.size(), 1u);
    EXPECT_EQ(shot[0]->m_nParam1, 300);  // trunc(7.5 x 40)
    // The second range is the character effect's m_nParam1, so that effect must be set up before
    // the shot.
    EXPECT_EQ(shot[0]->m_nParam2, Pool(2300)[0]->m_nParam1);
    EXPECT_DOUBLE_EQ(X(shot[0]), kX + 50);
    EXPECT_EQ(shot[0]->m_byTargetKind, 1);
}

}  // namespace
