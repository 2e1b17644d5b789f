// The local player's frame-event step (its trigger on the event layer, the Musa path, action
// 10, the normal attack and the skill cast) and the effect-kind adjustment of the cast's main
// effect, read back from the world's effect pool.
#include "objects/FrameBlocksFixture.h"

using fbfix::kX;
using fbfix::kY;
using fbfix::X;
using fbfix::Y;

namespace {

// Arms a local player so that a single ProcessFrameEvent call fires, then varies what the call
// looks at: the layer, the form, the action, the weapon and the spawn mode. The return value says
// whether the chain follows, not whether an effect was made: a skill cast that makes nothing
// returns true, a normal attack that makes its effect returns false. The KindAdjust tests further
// down leave the trigger out. They spawn an effect, set the player's main kind and hand both to
// AdjustSkillEffect through a LocalSkillCaster; the last of them runs the whole cast instead and
// expects the same adjustment.
class FrameEvent : public fbfix::FrameBlocks {
protected:
    FrameEvent() {
        Code(1061);
        Weapon();
        p->ChangeAction(12);
        // The delay is set after ChangeAction, here and in the tests below, so that it is the
        // value the call sees whatever the change of action does to the frame.
        p->SetFrameDelay(1);
    }
};

// --- the trigger -----------------------------------------------------------------------------------

TEST_F(FrameEvent, TheWeaponLayerFiresOnItsLastTickWithARegularWeapon) {
    struct Case {
        int action, delay, item;
        bool fires;
    };
    // Action 12 fires with one tick left; action 26 fires with seven and not with one. Items
    // 8090011 and 8090020 are refused while their neighbours 8090010 and 8090021 fire, so both
    // ends belong to the refused range.
    const Case cases[] = {{12, 1, 8040000, true},  {12, 2, 8040000, false}, {26, 7, 8040000, true},
                          {26, 1, 8040000, false}, {12, 1, 8090011, false}, {12, 1, 8090020, false},
                          {12, 1, 8090010, true},  {12, 1, 8090021, true}};
    for (const Case& c : cases) {
        for (jObject_Effect* e : Pool()) e->Reset();
        Skill(0, 1300, 0);
        p->m_chSkillSpawnMode = 1;
        Weapon(c.item);
        p->ChangeAction(c.action);
        p->SetFrameDelay(c.delay);
        EXPECT_EQ(p->ProcessFrameEvent(), c.fires) << c.action << " " << c.delay << " " << c.item;
        EXPECT_EQ(Pool(1300).size(), c.fires ? 1u : 0u);
    }
    // A hidden layer, one without a sprite or a frame without an event fires nothing.
    p->ChangeAction(12);
    p->SetFrameDelay(1);
    // Each of the following checks breaks a single condition, and Weapon() puts the layer back in
    // order before the next.
    p->m_AvatarWeapon.m_bShown = 0;
    EXPECT_FALSE(p->ProcessFrameEvent());
    Weapon();
    p->m_AvatarWeapon.m_pSprite = nullptr;
    EXPECT_FALSE(p->ProcessFrameEvent());
    Weapon();
    Code(0);
    EXPECT_FALSE(p->ProcessFrameEvent());
}

TEST_F(FrameEvent, InTheMusaFormOnlyPartFiveFiresAndTheChainNeverFollows) {
    p->m_bMusaForm = 1;
    Skill(0, 1300, 0);
    p->m_chSkillSpawnMode = 1;
    // Part 5 empty: nothing, and the weapon layer is not looked at.
    EXPECT_FALSE(p->ProcessFrameEvent());
    EXPECT_TRUE(Pool().empty());
    // The weapon layer has been ready since the constructor, so it is part 5 alone that changes
    // the outcome.
    p->m_MusaPart[5].m_bShown = 1;
    p->m_MusaPart[5].m_pSprite = &sprite;
    p->m_MusaPart[5].m_pMotion = motion.get();
    p->m_MusaPart[5].SetAction(0);
    // The effect is made and the result is still false; outside this form a cast in spawn mode 1
    // returns true.
    EXPECT_FALSE(p->ProcessFrameEvent());
    const auto made = Pool(1300);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->m_bFade, 1);
    EXPECT_FLOAT_EQ(made[0]->m_fFadeStep, -20.0f);
    // Action 10 never fires in the Musa form.
    p->ChangeAction(10);
    p->SetFrameDelay(1);
    EXPECT_FALSE(p->ProcessFrameEvent());
    // Part 5 is still ready to fire, so the count staying at 1 is due to action 10.
    EXPECT_EQ(Pool(1300).size(), 1u);
}

TEST_F(FrameEvent, TheMusaCastOfTheBasicSkillsLaunchesAndAimsItsTargetEffect) {
    p->m_bMusaForm = 1;
    p->m_MusaPart[5].m_bShown = 1;
    p->m_MusaPart[5].m_pSprite = &sprite;
    p->m_MusaPart[5].m_pMotion = motion.get();
    p->m_MusaPart[5].SetAction(0);
    p->SetDirection(-1);
    // The skill names no target, so the second effect is sent along the facing: 30 ahead becomes
    // kX - 30 on the left, 35 above the player, at speed 20.0.
    Skill(9, 1300, 1401, 0, {}, 1, 3);
    p->m_chSkillSpawnMode = 1;
    p->ProcessFrameEvent();
    const auto t = Pool(1401);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_DOUBLE_EQ(X(t[0]), kX - 30);
    EXPECT_DOUBLE_EQ(Y(t[0]), kY - 35);
    EXPECT_FLOAT_EQ(t[0]->m_fSpeed, 20.0f);
    EXPECT_EQ(t[0]->GetDirection(), -1);
    // The main effect has no adjustment: its fade is -20 whatever its kind.
    ASSERT_EQ(Pool(1300).size(), 1u);
    EXPECT_FLOAT_EQ(Pool(1300)[0]->m_fFadeStep, -20.0f);
}

// --- action 10 -------------------------------------------------------------------------------------

TEST_F(FrameEvent, Action10MakesTheListedSkillsEffectsAndNeverTheChain) {
    p->ChangeAction(10);
    p->SetFrameDelay(1);
    // The kind follows from the skill id, not from the kinds the skill carries: 32201 makes 1245,
    // while 40000 with the same 1300 and 1401 makes nothing.
    Skill(32201, 1300, 1401, 2, {3}, 2, 4);
    EXPECT_FALSE(p->ProcessFrameEvent());
    const auto linked = Pool(1245);
    ASSERT_EQ(linked.size(), 1u);
    // The player's link points at the very effect in the world's pool, not at a copy.
    EXPECT_EQ(p->m_pLinkedEffect, linked[0]);
    // Range step 4 gives 4 x 50 - 50 = 150, but the effect does not move.
    EXPECT_EQ(linked[0]->m_nParam1, 150);
    EXPECT_FLOAT_EQ(linked[0]->m_fSpeed, 0.0f);
    EXPECT_EQ(linked[0]->m_byTargetKind, 0);
    // The skill's target, kind 2 and id 3, is dropped; only the count is taken over.
    EXPECT_EQ(linked[0]->m_nTargetId, -1);
    EXPECT_EQ(linked[0]->m_byHitCount, 2);
    // A skill the table does not list makes nothing.
    for (jObject_Effect* e : Pool()) e->Reset();
    Skill(40000, 1300, 1401);
    EXPECT_FALSE(p->ProcessFrameEvent());
    EXPECT_TRUE(Pool().empty());
}

TEST_F(FrameEvent, Skill33106InAction10NeedsAWandInTheWeaponSlot) {
    struct Case {
        int item;
        bool made;
    };
    // 18040000 and 18049999 are accepted and the numbers just outside them refused, so both ends
    // belong to the range. Item 0 is refused as well.
    for (const Case& c : {Case{0, false}, Case{18039999, false}, Case{18040000, true}, Case{18049999, true},
                          Case{18050000, false}}) {
        for (jObject_Effect* e : Pool()) e->Reset();
        // The item is read from entry 0 of the equipment, not from the weapon layer, which stays
        // the same through all five cases.
        g_MyInfoState.m_aEquip[0].nItemID = c.item;
        p->ChangeAction(10);
        p->SetFrameDelay(1);
        p->SetDirection(-1);
        Skill(33106, 1300, 0);
        p->ProcessFrameEvent();
        const auto made = Pool(1923);
        ASSERT_EQ(made.size(), c.made ? 1u : 0u) << c.item;
        if (!c.made) continue;
        // 10 pixels ahead, mirrored to the left, and 10 below the player's point.
        EXPECT_DOUBLE_EQ(X(made[0]), kX - 10);
        EXPECT_DOUBLE_EQ(Y(made[0]), kY + 10);
        EXPECT_EQ(made[0]->GetDirection(), -1);
    }
}

TEST_F(FrameEvent, Skill51403MakesItsCharacterEffectEvenWithoutTheSkillEffect) {
    p->ChangeAction(10);
    p->SetFrameDelay(1);
    p->SetDirection(-1);
    Skill(51403, 1300, 0);
    p->ProcessFrameEvent();
    ASSERT_EQ(Pool(2621).size(), 1u);
    EXPECT_EQ(Pool(2621)[0]->GetDirection(), -1);
    ASSERT_EQ(Pool(1740).size(), 1u);
    EXPECT_DOUBLE_EQ(X(Pool(1740)[0]), kX);
    // The pool holds one slot: the skill effect takes it, the character effect is skipped.
    for (jObject_Effect* e : Pool()) e->Reset();
    FillPool();
    // Opens one slot, so of the two effects only the first to be created finds room. Kind 1740 in
    // it shows that the skill effect is made before the character effect 2621.
    world->GetEffect(7)->m_bActive = false;
    p->ProcessFrameEvent();
    EXPECT_EQ(world->GetEffect(7)->m_nKind, 1740);
}

// --- a normal attack -------------------------------------------------------------------------------

TEST_F(FrameEvent, ANormalAttackTakesTheFrameCodeAsItsKind) {
    struct Case {
        int code, kind;
    };
    // Codes 1061, 1062, 1063 and 1230 become the effect's kind. 1064 is not one of them, so the
    // skill's main kind 1300 is used instead.
    for (const Case& c : {Case{1061, 1061}, Case{1062, 1062}, Case{1063, 1063}, Case{1230, 1230}, Case{1064, 1300}}) {
        for (jObject_Effect* e : Pool()) e->Reset();
        Code(c.code);
        Skill(6, 1300, 0, 0, {}, 2, 3);
        // Spawn mode 0 makes this a normal attack: the effect is made, but the chain does not
        // follow.
        p->m_chSkillSpawnMode = 0;
        EXPECT_FALSE(p->ProcessFrameEvent());
        const auto made = Pool();
        ASSERT_EQ(made.size(), 1u) << c.code;
        EXPECT_EQ(made[0]->m_nKind, c.kind);
        EXPECT_FLOAT_EQ(made[0]->m_fSpeed, 0.0f);
        // The range is filled in from step 3, 3 x 50 - 50 = 100, even though the effect stands
        // still.
        EXPECT_EQ(made[0]->m_nParam1, 100);
        EXPECT_EQ(made[0]->m_bFade, 1);
        EXPECT_FLOAT_EQ(made[0]->m_fFadeStep, -20.0f);
    }
    // Class 11 moves it 25 pixels forward.
    for (jObject_Effect* e : Pool()) e->Reset();
    // Code 1064 and skill 6 are still in force from the last pass of the loop, so the effect to
    // look for has kind 1300.
    p->m_chCharClass = 11;
    p->SetDirection(-1);
    p->ProcessFrameEvent();
    ASSERT_EQ(Pool(1300).size(), 1u);
    EXPECT_DOUBLE_EQ(X(Pool(1300)[0]), kX - 25);
}

TEST_F(FrameEvent, ALaunchingAttackSendsItsTargetEffectEvenWithoutAMainEffect) {
    struct Case {
        int second, motion, x, y;
    };
    // The player faces left at (500, 335). Kind 1401 starts at 500 - 20 = 480 and 335 - 35 = 300.
    // Kind 1463 starts at 500 - 65 = 435, and its height above the player's point follows the
    // motion state: 25, 45, 30 and 35 pixels for states 1 to 4.
    const Case cases[] = {{1401, 0, 480, 300}, {1463, 1, 435, 310}, {1463, 2, 435, 290},
                          {1463, 3, 435, 305}, {1463, 4, 435, 300}};
    for (const Case& c : cases) {
        for (jObject_Effect* e : Pool()) e->Reset();
        Code(1064);
        p->SetDirection(-1);
        // Main kind 0: no main effect.
        Skill(6, 0, c.second, 4, {10005}, 1, 3);
        p->m_chSkillSpawnMode = 0;
        // The launch hangs on this flag and not on the main effect, so the target effect is the
        // only one in the pool.
        p->m_bLaunchTargetEffect = 1;
        p->SetMotionState(c.motion);
        p->ProcessFrameEvent();
        const auto made = Pool();
        ASSERT_EQ(made.size(), 1u) << c.second << " " << c.motion;
        EXPECT_EQ(made[0]->m_nKind, c.second);
        EXPECT_DOUBLE_EQ(X(made[0]), c.x);
        EXPECT_DOUBLE_EQ(Y(made[0]), c.y);
        // A mixed-list id of 10000 and more is a monster.
        EXPECT_EQ(made[0]->m_byTargetKind, 2);
        // The skill's list has target kind 4. Its entry 10005 is split into kind 2 and id 10005 -
        // 10000 = 5.
        EXPECT_EQ(made[0]->m_nTargetId, 5);
    }
}

// --- a skill cast ----------------------------------------------------------------------------------

TEST_F(FrameEvent, ASkillCastFallsBackToACharacterEffectAndAlwaysGoesOnToTheChain) {
    struct Case {
        int main;
        size_t made;
    };
    // 1300 is made as a skill effect and 2300 as a character effect; 5000 and 0 give nothing, and
    // the result is true for all four.
    for (const Case& c : {Case{1300, 1}, Case{2300, 1}, Case{5000, 0}, Case{0, 0}}) {
        for (jObject_Effect* e : Pool()) e->Reset();
        Skill(50001, c.main, 0, 0, {}, 1, 3);
        p->m_chSkillSpawnMode = 1;
        EXPECT_TRUE(p->ProcessFrameEvent()) << c.main;
        ASSERT_EQ(Pool().size(), c.made) << c.main;
        if (c.made) {
            EXPECT_EQ(Pool()[0]->m_nKind, c.main);
        }
    }
}

TEST_F(FrameEvent, TheCastMovesOnlyWithARangeAndNoTargetEffect) {
    struct Case {
        int rangeStep, second;
        float speed;
    };
    // Only range step 3 without a second kind gives speed 20.0. Step 1 has a range of 1 x 50 - 50
    // = 0 and so nowhere to fly; with second kind 1401 the main effect stands still although its
    // range is 100.
    for (const Case& c : {Case{3, 0, 20.0f}, Case{1, 0, 0.0f}, Case{3, 1401, 0.0f}}) {
        for (jObject_Effect* e : Pool()) e->Reset();
        Skill(50001, 1300, c.second, 1, {8}, 2, c.rangeStep);
        p->m_chSkillSpawnMode = 1;
        p->ProcessFrameEvent();
        const auto made = Pool(1300);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_FLOAT_EQ(made[0]->m_fSpeed, c.speed) << c.rangeStep << " " << c.second;
        EXPECT_EQ(made[0]->m_nParam1, c.rangeStep * 50 - 50);
        // The skill's target, kind 1 and id 8, is not handed to the main effect.
        EXPECT_EQ(made[0]->m_byTargetKind, 0);
        EXPECT_EQ(made[0]->m_nTargetId, -1);
        // Frame code 1061 only triggers a cast: the kind stays the skill's.
        EXPECT_TRUE(Pool(1061).empty());
    }
}

// --- the effect-kind adjustment --------------------------------------------------------------------

class KindAdjust : public fbfix::FrameBlocks {
protected:
    // A pool effect of the kind at the player, adjusted as the cast's main effect.
    jObject_Effect* Adjusted(int kind, AdjustInputs in = AdjustInputs{77, 0, 0, 77}) {
        // The player's main kind is set to the kind that is spawned, so the two agree as they do
        // in a cast.
        p->m_sSkillEffectKind = static_cast<int16_t>(kind);
        jObject_Effect* e = g_MyStage.SpawnKindEffect(4321, kind, static_cast<int>(kX), static_cast<int>(kY), 1, 1);
        LocalSkillCaster c(*p);
        AdjustSkillEffect(c, e, in);
        // Commit comes before the return, so that a test can look at the player as well as at the
        // effect, as the one for kind 1422 does.
        c.Commit();
        return e;
    }
};

TEST_F(KindAdjust, KindsWithoutAnEntryOnlyFade) {
    struct Case {
        int kind;
        uint8_t flag;
        float step;
    };
    // The plain case is a fade with step -20.0. Kinds 1801, 1233 and 2685 have the fade off and a
    // step of 0, while 1574, 1944 and 2638 fade with steps of their own, the last one with a
    // positive step. None of the twelve is moved.
    const Case cases[] = {{1250, 1, -20.0f}, {1463, 1, -20.0f}, {1802, 1, -20.0f}, {2510, 1, -20.0f},
                          {1000, 1, -20.0f}, {3000, 1, -20.0f}, {1801, 0, 0.0f},   {1233, 0, 0.0f},
                          {2685, 0, 0.0f},   {1574, 1, -10.0f}, {1944, 1, -0.5f},  {2638, 1, 80.0f}};
    for (const Case& c : cases) {
        jObject_Effect* e = Adjusted(c.kind);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->m_bFade, c.flag) << c.kind;
        EXPECT_FLOAT_EQ(e->m_fFadeStep, c.step) << c.kind;
        EXPECT_DOUBLE_EQ(X(e), kX) << c.kind;
    }
    // Kinds 1464-1469 keep their range.
    Skill(50001, 0, 0, 0, {}, 1, 3);
    jObject_Effect* e = g_MyStage.SpawnKindEffect(4321, 1465, 500, 335, 1, 1);
    // The ranges must be in place before the adjustment runs, which is why this part does not go
    // through Adjusted.
    e->m_nParam1 = e->m_nParam2 = 100;
    p->m_sSkillEffectKind = 1465;
    LocalSkillCaster c(*p);
    AdjustSkillEffect(c, e, AdjustInputs{});
    EXPECT_EQ(e->m_nParam1, 100);
    EXPECT_FLOAT_EQ(e->m_fFadeStep, -20.0f);
}

TEST_F(KindAdjust, PositionsFollowTheFacingUnlessTheRowSaysPlainPixels) {
    struct Case {
        int kind;
        double x, y;
        int8_t facing;
    };
    p->SetDirection(-1);
    // Facing left turns a forward offset negative: 1302 lands at kX - 5 and 1907 at kX - 250,
    // while 1318 and 2673 land at kX + 20. The direction is a separate matter: 1302 keeps the +1
    // it was spawned with, 1907 is turned to -1.
    const Case cases[] = {{1302, kX - 5, kY, 1},       {1295, kX, kY - 25, 1},       {1318, kX + 20, kY + 25, 1},
                          {2673, kX + 20, kY, -1},     {2674, kX + 30, kY - 50, -1}, {1907, kX - 250, kY, -1},
                          {1910, kX + 30, kY + 60, -1}, {2682, kX + 20, kY, -1}};
    for (const Case& c : cases) {
        jObject_Effect* e = Adjusted(c.kind);
        EXPECT_DOUBLE_EQ(X(e), c.x) << c.kind;
        EXPECT_DOUBLE_EQ(Y(e), c.y) << c.kind;
        EXPECT_EQ(e->GetDirection(), c.facing) << c.kind;
    }
}

TEST_F(KindAdjust, TheLinkKindsAttachToTheCasterAndNameTheFirstTarget) {
    for (int kind : {1823, 1824, 1829, 1838, 1850, 1851, 2596}) {
        // Cleared in each pass, so that a 44 left by the kind before cannot pass for a new one.
        g_nLinkTargetA = -1;
        Skill(50001, kind, 0, 2, {44}, 3);
        jObject_Effect* e = Adjusted(kind);
        EXPECT_EQ(e->m_byTargetKind, 2) << kind;
        // 77 is the caster's index from AdjustInputs. The effect follows the player, while the
        // skill's first target, 44, goes only into the global.
        EXPECT_EQ(e->m_nTargetId, 77) << kind;
        EXPECT_EQ(e->m_byHitCount, 3) << kind;
        EXPECT_EQ(g_nLinkTargetA, 44) << kind;
        EXPECT_DOUBLE_EQ(Y(e), kind == 1829 ? kY - 30 : kY) << kind;
    }
    g_nLinkTargetA = -1;
    Skill(50001, 2597, 0, 1, {45}, 3);
    jObject_Effect* e = Adjusted(2597);
    EXPECT_EQ(g_nLinkTargetB, 45);
    // Kind 2597 writes the other global and leaves this one at -1.
    EXPECT_EQ(g_nLinkTargetA, -1);
    EXPECT_EQ(e->m_nTargetId, 77);
}

TEST_F(KindAdjust, Kind1422ClearsTheMainKind) {
    Skill(50001, 1422, 0);
    jObject_Effect* e = Adjusted(1422);
    // The kind is cleared on the player; the effect already made stays, with its fade off.
    EXPECT_EQ(p->m_sSkillEffectKind, 0);
    EXPECT_EQ(e->m_bFade, 0);
}

TEST_F(KindAdjust, TheStatusComesFromTheRecordAndOneLevelAboveForThreeKinds) {
    // Each cell tells where it was read from: row x 100 + level.
    Record(50001, 5, [](int row, int level) { return row * 100.0f + level; });
    struct Case {
        int kind, level;
        float value;
    };
    // 305 is row 3 at level 5. Kind 1863 reads one level higher, hence 306, and 301 at level 0.
    // Kind 1872 at 39 reads 340, and 1874 at 40 reads 340 too, so the raised level stops at 40.
    // Kind 1891 at 41 finds no value and gets 0.
    const Case cases[] = {{1891, 5, 305.0f}, {1863, 5, 306.0f}, {1872, 39, 340.0f},
                          {1874, 40, 340.0f}, {1863, 0, 301.0f}, {1891, 41, 0.0f}};
    for (const Case& c : cases) {
        Skill(50001, c.kind, 0, 0, {}, 1, 3, c.level);
        jObject_Effect* e = Adjusted(c.kind);
        // The 9 is set even at level 41, where the value beside it is 0.
        EXPECT_EQ(e->m_byHitExtra, 9) << c.kind;
        EXPECT_FLOAT_EQ(e->m_fHitExtraValue, c.value) << c.kind << " " << c.level;
    }
    // Without a record neither field changes; 1835 keeps its speed too.
    Skill(50002, 1835, 0, 0, {}, 1, 3, 5);
    jObject_Effect* e = Adjusted(1835);
    EXPECT_EQ(e->m_byHitExtra, 0);
    EXPECT_FLOAT_EQ(e->m_fSpeed, 0.0f);
    Skill(50001, 1835, 0, 0, {}, 1, 3, 5);
    // With a record, kind 1835 also takes its speed from it: row 4 at level 5 is 405.
    EXPECT_FLOAT_EQ(Adjusted(1835)->m_fSpeed, 405.0f);
}

TEST_F(KindAdjust, Kind1892ReadsTheRecordOf61303) {
    Record(61303, 4, [](int row, int level) { return row == 3 ? 7.0f * level : 0.0f; });
    // The skill being cast is 50001, which has no record in this test, but the level is still its
    // own: row 3 of 61303 at level 2 gives 7.0 x 2 = 14.0.
    Skill(50001, 1892, 0, 0, {}, 1, 3, 2);
    jObject_Effect* e = Adjusted(1892);
    EXPECT_EQ(e->m_byHitExtra, 9);
    EXPECT_FLOAT_EQ(e->m_fHitExtraValue, 14.0f);
    // The adjustment sets 4 here, where the skill carries a count of 1.
    EXPECT_EQ(e->m_byHitCount, 4);
}

TEST_F(KindAdjust, Kind1290PlacesItsChildAndSecondEffectByTheTarget) {
    // Only id 12 is live, so the case with 13 goes through the failed lookup.
    Monster(0, 12, 700, 335);
    struct Case {
        int target;
        double ex, childX, secondX;
    };
    // Found: E on the monster, child at (X, Y), 1291 at (X, Y - 177). Not found: all 80 ahead.
    for (const Case& c : {Case{12, 700, kX, kX}, Case{13, kX + 80, kX + 80, kX + 80}}) {
        // This also removes the 1291 of the pass before; with it still live the count of one below
        // would not hold.
        for (jObject_Effect* e : Pool()) e->Reset();
        Skill(50001, 1290, 0, 2, {static_cast<int16_t>(c.target)}, 1);
        jObject_Effect* e = Adjusted(1290);
        EXPECT_DOUBLE_EQ(X(e), c.ex) << c.target;
        EXPECT_FLOAT_EQ(e->GetScale(), 2.0f);
        auto* child = static_cast<jObject_Effect*>(e->m_pChild);
        ASSERT_NE(child, nullptr);
        EXPECT_DOUBLE_EQ(X(child), c.childX);
        EXPECT_DOUBLE_EQ(Y(child), kY);
        EXPECT_EQ(child->GetAction(), 0);
        const auto second = Pool(1291);
        ASSERT_EQ(second.size(), 1u);
        EXPECT_DOUBLE_EQ(X(second[0]), c.secondX);
        EXPECT_DOUBLE_EQ(Y(second[0]), kY - 177);
        EXPECT_EQ(second[0]->m_nAttack, 0);
    }
}

TEST_F(KindAdjust, TheStackKindsKeepALevelAboveTen) {
    g_MyInfoState.m_aEquip[0].Element() = 6;
    struct Case {
        int count;
        uint8_t before, after;
    };
    // Counts 7 and 10 replace the level. 11 is too high and -1 too low, and then the effect keeps
    // the level it had, 3 and 2.
    for (const Case& c : {Case{7, 0, 7}, Case{10, 3, 10}, Case{11, 3, 3}, Case{-1, 2, 2}}) {
        Skill(50001, 1457, 0);
        p->m_sSkillEffectKind = 1457;
        jObject_Effect* e = g_MyStage.SpawnKindEffect(4321, 1457, 500, 335, 1, 1);
        e->m_byStackLevel = c.before;
        // A speed other than 0 is put in first, so that the 0.0 below is the adjustment's doing.
        e->m_fSpeed = 9.0f;
        LocalSkillCaster cast(*p);
        // The element and the count reach the adjustment through its inputs; the test reads the 6
        // from entry 0 of the equipment itself.
        AdjustSkillEffect(cast, e, AdjustInputs{77, g_MyInfoState.m_aEquip[0].Element(), c.count});
        EXPECT_EQ(e->m_byStackLevel, c.after) << c.count;
        EXPECT_EQ(e->m_byElement, 6);
        EXPECT_EQ(e->m_nParam1, 0);
        EXPECT_FLOAT_EQ(e->m_fSpeed, 0.0f);
    }
}

TEST_F(KindAdjust, Kind1315ChangesItsActionByThePlayersAction) {
    struct Case {
        int action, effectAction;
        double ex, childX, childY;
    };
    // Player actions 9 and 11 leave the effect's action at 0. Action 12 gives 2 and moves the
    // effect 10 ahead, and 23 gives 4 and 20 ahead. Action 27 gives 6 and moves the child instead,
    // by 50 across and 150 up.
    const Case cases[] = {{9, 0, kX, kX, kY},       {11, 0, kX, kX, kY},          {12, 2, kX + 10, kX, kY},
                          {23, 4, kX + 20, kX, kY}, {27, 6, kX, kX + 50, kY - 150}};
    for (const Case& c : cases) {
        p->ChangeAction(c.action);
        Skill(50001, 1315, 0);
        // An effect with a motion of our own, so that its action can change.
        jObject_Effect* e = g_MyStage.SpawnKindEffect(4321, 1315, static_cast<int>(kX), static_cast<int>(kY), 1, 1);
        e->m_pMotion = motion.get();
        e->ChangeAction(0);
        LocalSkillCaster cast(*p);
        AdjustSkillEffect(cast, e, AdjustInputs{77, 0, 0});
        EXPECT_EQ(e->GetAction(), c.effectAction) << c.action;
        EXPECT_DOUBLE_EQ(X(e), c.ex) << c.action;
        auto* child = static_cast<jObject_Effect*>(e->m_pChild);
        ASSERT_NE(child, nullptr);
        // The child's art has no motion here: only its place is seen.
        EXPECT_DOUBLE_EQ(X(child), c.childX) << c.action;
        EXPECT_DOUBLE_EQ(Y(child), c.childY) << c.action;
    }
}

TEST_F(KindAdjust, TheCastThroughTheFrameEventAdjustsByTheMainKind) {
    Code(1061);
    Weapon();
    p->ChangeAction(12);
    p->SetFrameDelay(1);
    p->SetDirection(-1);
    // Kind 1302 must end at the same kX - 5 as in the direct call above. Its fade is off, where a
    // kind without an entry would have it on, so the adjustment did run within the cast.
    Skill(50001, 1302, 0, 0, {}, 1, 3);
    p->m_chSkillSpawnMode = 1;
    EXPECT_TRUE(p->ProcessFrameEvent());
    const auto made = Pool(1302);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_DOUBLE_EQ(X(made[0]), kX - 5);
    EXPECT_EQ(made[0]->m_bFade, 0);
}

}  // namespace
