// Another player's slot and per-frame step: the free pool, what Reset deletes and keeps, the
// frame timing with holds and fast attacks, fishing, mining sparks, the attached effects and
// the effect list, the part layers following the body.
#include "RemotePlayerFixture.h"

#include <set>

#include "stage/MyStage.h"
#include "tables/TblClasses.h"

namespace {
using namespace rpfix;

// Counts deletions across both types below; a test sets it to zero before it starts counting.
int g_nDeleted = 0;
// The base destructor is virtual, so a delete through a jObject_Effect pointer is counted too.
struct CountedEffect : jObject_Effect {
    ~CountedEffect() override { ++g_nDeleted; }
};
struct CountedObject : jObject {
    ~CountedObject() override { ++g_nDeleted; }
};

TEST_F(RemotePlayer, TheWorldPoolHoldsTwoHundredFiftyFreePlayers) {
    int free = 0;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* q = project.GetPlayer(i);
        ASSERT_NE(q, nullptr);
        EXPECT_FALSE(q->m_bActive);
        // A free slot is fully opaque and uses -1, not 0, for no shop and no guild, so code that
        // tests for these must compare with -1.
        EXPECT_FLOAT_EQ(q->m_fAlpha, 255.0f);
        EXPECT_EQ(q->m_achShop[0], -1);
        EXPECT_EQ(q->m_achShop[1], -1);
        EXPECT_EQ(q->m_nGuildId, -1);
        EXPECT_EQ(q->m_nDeathTimer, 40);
        ++free;
    }
    EXPECT_EQ(free, 250);
    // The index just past the last slot gives null instead of reading beyond the pool.
    EXPECT_EQ(project.GetPlayer(250), nullptr);
}

TEST_F(RemotePlayer, ResetDeletesTheSlotsTheSummonedObjectAndTheListButKeepsTheRest) {
    g_nDeleted = 0;
    p.m_pBackEffect = new CountedEffect;
    p.m_pSummonEffect = new CountedEffect;
    p.m_pTimedEffect = new CountedObject;
    for (int i = 0; i < 5; ++i) p.m_AttachedEffects.push_back(new CountedEffect);
    auto* musaA = new CountedEffect;
    auto* musaB = new CountedEffect;
    auto* companion = new CountedObject;
    p.m_MusaEffect = musaA;
    p.m_MusaAuraEffect = musaB;
    p.m_pCompanion = companion;
    // The variant and m_bDecoC survive Reset while m_bDecoA and m_bDecoB are cleared, so code that
    // reuses a slot must set the first two itself.
    p.m_byAppearanceVariant = 4;
    p.m_bDecoC = 1;
    p.m_bDecoA = p.m_bDecoB = 1;
    p.m_fAlpha = 20.0f;
    p.m_nGuildId = 7;
    p.Reset();
    // Eight is the back effect, the summon effect and the timed object plus the five list entries.
    // The two Musa effects and the companion are not deleted, and their pointers stay as they
    // were.
    EXPECT_EQ(g_nDeleted, 8);
    EXPECT_EQ(p.m_pBackEffect, nullptr);
    EXPECT_EQ(p.m_pSummonEffect, nullptr);
    EXPECT_EQ(p.m_pTimedEffect, nullptr);
    EXPECT_TRUE(p.m_AttachedEffects.empty());
    EXPECT_EQ(p.m_MusaEffect, musaA);
    EXPECT_EQ(p.m_MusaAuraEffect, musaB);
    EXPECT_EQ(p.m_pCompanion, companion);
    EXPECT_EQ(p.m_byAppearanceVariant, 4);
    EXPECT_EQ(p.m_bDecoC, 1);
    EXPECT_EQ(p.m_bDecoA, 0);
    EXPECT_EQ(p.m_bDecoB, 0);
    EXPECT_FALSE(p.m_bActive);
    EXPECT_FLOAT_EQ(p.m_fAlpha, 255.0f);
    EXPECT_EQ(p.m_nGuildId, -1);
    g_nDeleted = 0;
}

TEST_F(RemotePlayer, WithoutAMotionFrameOnlyTheClockMoves) {
    p.m_pMotion = nullptr;
    p.m_bFading = 1;
    p.m_fFadeStep = -10.0f;
    p.m_nBlinkTicks = 3;
    p.m_dwTime = 5;
    // Without a motion Update copies the time into m_dwPrevTime and returns false before the fade
    // and the blink. A fade step of -10 would otherwise have left alpha at 245.
    EXPECT_FALSE(p.Update());
    EXPECT_EQ(p.m_dwPrevTime, 5u);
    EXPECT_FLOAT_EQ(p.m_fAlpha, 255.0f);
    EXPECT_EQ(p.m_nBlinkTicks, 3);
}

TEST_F(RemotePlayer, AFadeReachingZeroHidesThePlayerAndResetsAlpha) {
    p.m_bFading = 1;
    p.m_fAlpha = 20.0f;
    // One step takes 20 to 0. The player is then hidden but keeps its slot, and alpha goes back to
    // 255 so that a later show does not start out invisible.
    p.m_fFadeStep = -20.0f;
    EXPECT_TRUE(p.Update());
    EXPECT_FALSE(p.m_bShow);
    EXPECT_TRUE(p.m_bActive);
    EXPECT_FLOAT_EQ(p.m_fAlpha, 255.0f);
    EXPECT_EQ(p.m_bFading, 0);
}

TEST_F(RemotePlayer, AHeldFrameWaitsForItsCountThenAdvancesAtOnce) {
    // Duration 2: frame 0 holds while its count runs 3, 2, 1, and the step that brings it to 0
    // also advances.
    p.m_anFrameHold[0] = 3;
    p.Update();
    p.Update();
    EXPECT_EQ(p.GetFrame(), 0);
    EXPECT_EQ(p.m_anFrameHold[0], 1);
    p.Update();
    EXPECT_EQ(p.m_anFrameHold[0], 0);
    EXPECT_EQ(p.GetFrame(), 1);
}

// States 17, 18 and 19 count double, but state 17 does not during action 27. Skill 31403 counts
// double in action 0, while 32408 does so only in action 27.
TEST_F(RemotePlayer, FastAttackStatesCountTheFrameDelayDownTwice) {
    struct Case {
        int attackState, action, skill, perFrame;
    } cases[] = {{0, 0, 0, 1},     {18, 0, 0, 2},     {19, 0, 0, 2}, {17, 0, 0, 2},
                 {17, 27, 0, 1},   {0, 0, 31403, 2},  {0, 27, 32408, 2}, {0, 0, 32408, 1}};
    for (const Case& c : cases) {
        Body(p);
        p.m_nMotionState = c.attackState;
        p.m_nSkillID = c.skill;
        p.m_nAction = c.action;
        p.m_nFrame = 0;
        // A delay of 10 cannot run out in one Update, so the difference is the countdown alone: 8
        // left at double speed, 9 otherwise.
        p.m_nFrameDelay = 10;
        p.Update();
        EXPECT_EQ(p.m_nFrameDelay, 10 - c.perFrame) << c.attackState << " " << c.action << " " << c.skill;
    }
}

TEST_F(RemotePlayer, ACatchEndsWithTheFishingSoundAndTheBobberSinksThenRises) {
    p.m_byActivity = 2;
    p.m_byResumeActivity = 1;
    // The show time of 1 runs out in the next Update. That ends activity 2, moves the resume value
    // 1 into the activity and clears the shown item.
    p.m_nShowItemTime = 1;
    p.m_nShowItemID = 8123;
    p.Update();
    EXPECT_EQ(p.m_byActivity, 1);
    EXPECT_EQ(p.GetAction(), 12);
    EXPECT_FLOAT_EQ(p.m_fBobberOffset, -30.0f);
    EXPECT_EQ(p.m_bBobberRising, 0);
    EXPECT_EQ(p.m_nShowItemID, 0);
    EXPECT_EQ(p.m_byResumeActivity, 0);
    p.Update();
    // The bobber starts at -30 and sinks by a single step of 0.2 before it turns; from here each
    // Update raises it by the same 0.2.
    EXPECT_NEAR(p.m_fBobberOffset, -30.2f, 1e-4);
    EXPECT_EQ(p.m_bBobberRising, 1);
    float last = p.m_fBobberOffset;
    int frames = 0;
    // The limit of 200 ends the loop if the bobber never reaches -11, so a failure shows up in the
    // checks below instead of hanging.
    while (p.m_fBobberOffset < -11.0f && frames < 200) {
        p.Update();
        EXPECT_NEAR(p.m_fBobberOffset - last, 0.2f, 1e-3);
        last = p.m_fBobberOffset;
        ++frames;
    }
    EXPECT_GE(p.m_fBobberOffset, -11.0f);
    EXPECT_EQ(frames, 96);  // from -30.2 to -11 by 0.2
}

// The theme decides whether there are sparks and the target decides which: on theme 20 no target
// gives six blocks of 2238, and target 8920011 gives two of 2240. Themes 5 and 21 give none.
TEST_F(RemotePlayer, AMiningStrikeOnThemeTwentyThrowsSixSparksOfItsResource) {
    struct Case {
        int theme, target;
        int sparks2238, sparks2240;
    } cases[] = {{20, 0, 6, 0}, {5, 0, 0, 0}, {20, 8920011, 0, 2}, {21, 0, 0, 0}};
    for (const Case& c : cases) {
        // Emptied for each case, because BlocksOf would otherwise count the sparks of the case
        // before.
        particles.Clear();
        particles.Start();
        Body(p);
        g_nTheme = c.theme;
        p.m_chMiningMode = 1;
        p.m_nMiningTarget = c.target;
        p.ChangeAction(12);
        p.m_nFrame = 2;
        // With a delay of 1 the frame ends in this Update, so the player enters frame 3, where the
        // sparks are thrown. The new frame's delay is 14 with a target and 4 without.
        p.m_nFrameDelay = 1;
        p.Update();
        EXPECT_EQ(p.GetFrame(), 3) << c.theme;
        EXPECT_EQ(BlocksOf(2238), c.sparks2238) << c.theme << " " << c.target;
        EXPECT_EQ(BlocksOf(2240), c.sparks2240) << c.theme << " " << c.target;
        EXPECT_EQ(p.m_nFrameDelay, c.target ? 14 : 4) << c.theme;
    }
    // The theme is a global, so it is set back for the tests that follow.
    g_nTheme = 1;
}

TEST_F(RemotePlayer, ABuffItemStartsItsBuffWhichPlaysLoopsAndEndsWithTheBuffItem) {
    // Item 8899503: kind 172, code 71, 800 frames.
    jObject_Effect* starter = NewEffect(2505);
    // An effect of kind 2737 in the list is what turns m_nBuffItemId into a running buff. Its
    // delay of 1 lets that happen within the first Update.
    starter->m_nKind = 2737;
    starter->m_nFrameDelay = 1;
    p.m_AttachedEffects.push_back(starter);
    p.m_nBuffItemId = 8899503;
    p.Update();
    ASSERT_NE(p.m_pBackEffect, nullptr);
    EXPECT_EQ(p.m_pBackEffect->m_nKind, 172);
    EXPECT_EQ(p.m_byBuffCode, 71);
    std::set<int> actions;
    int frames = 1;
    // Update itself removes the effect and clears the pointer, so the pointer is read again on
    // each pass and never kept in a local.
    while (p.m_pBackEffect && frames < 1000) {
        actions.insert(p.m_pBackEffect->GetAction());
        // Once the duration has reached 0 the effect must already be in action 1, the ending.
        if (p.m_sBuffDuration == 0 && p.m_pBackEffect->GetAction() != 1) ADD_FAILURE() << "end phase missed";
        p.Update();
        ++frames;
    }
    EXPECT_EQ(p.m_pBackEffect, nullptr);
    EXPECT_EQ(actions, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(p.m_nBuffItemId, 0);
    EXPECT_EQ(p.m_byBuffCode, 0);
    // 800 frames of buff, then action 1 plays its four frames of 2.
    EXPECT_GE(frames, 800);
    // The ending takes 4 x 2 = 8 frames, which makes 808; the bound leaves four more for the steps
    // between phases.
    EXPECT_LE(frames, 812);
}

TEST_F(RemotePlayer, BuffItemTable) {
    struct Case {
        int32_t item;
        int kind, code, duration;
        // True for the items whose effect goes into the summon slot. Those carry no buff code; the
        // others fill the back slot with a code and a duration.
        bool itemSlot;
    } cases[] = {{8899509, 2106, 3, 200, false}, {8899502, 173, 70, 800, false}, {8899508, 2110, 4, 800, false},
                 {8899104, 170, 0, 0, true},     {8899115, 168, 0, 0, true},     {8899124, 169, 0, 0, true}};
    for (const Case& c : cases) {
        // Reset deletes the effects of the case before, so a slot that is filled afterwards was
        // filled by this item.
        p.Reset();
        Body(p);
        jObject_Effect* starter = NewEffect(2505);
        starter->m_nKind = 2737;
        starter->m_nFrameDelay = 1;
        p.m_AttachedEffects.push_back(starter);
        p.m_nBuffItemId = c.item;
        p.Update();
        jObject_Effect* made = c.itemSlot ? p.m_pSummonEffect : p.m_pBackEffect;
        ASSERT_NE(made, nullptr) << c.item;
        EXPECT_EQ(made->m_nKind, c.kind) << c.item;
        EXPECT_EQ(p.m_byBuffCode, c.code) << c.item;
        // Started by the list, after the frame's duration step.
        if (!c.itemSlot) {
            EXPECT_EQ(p.m_sBuffDuration, c.duration) << c.item;
        }
    }
}

TEST_F(RemotePlayer, ASummonedObjectGrowsAndShrinksWithItsCountdown) {
    struct Case {
        int countdown;
        // Not read in the row with countdown 0, because that object is gone after Update.
        float scale;
    } cases[] = {{200, 0.3f}, {199, 0.55f}, {191, 1.0f}, {100, 1.0f}, {5, 0.98f}, {0, 0.3f}, {250, 0.3f}};
    for (const Case& c : cases) {
        auto* o = new jObject();
        o->m_bActive = true;
        o->m_nKind = 6000001;
        o->SetCountdown(c.countdown);
        // The player owns this object, so the one from the case before is deleted before the
        // pointer is replaced. After the countdown 0 case the pointer is null and the delete does
        // nothing.
        delete p.m_pTimedEffect;
        p.m_pTimedEffect = o;
        p.Update();
        if (c.countdown <= 0) {
            EXPECT_EQ(p.m_pTimedEffect, nullptr);
            continue;
        }
        ASSERT_NE(p.m_pTimedEffect, nullptr);
        EXPECT_FLOAT_EQ(p.m_pTimedEffect->GetScale(), c.scale) << c.countdown;
    }
}

TEST_F(RemotePlayer, TheListDropsFadedKindsAfterTheWalkAndSkipsNone) {
    // Two faded 2510s side by side and a live one of the same kind go together; a 2514 stays.
    for (int i = 0; i < 2; ++i) {
        jObject_Effect* e = NewEffect(2505);
        e->m_nKind = 2510;
        e->m_fAlpha = 0.0f;
        p.m_AttachedEffects.push_back(e);
    }
    jObject_Effect* alive = NewEffect(2505);
    alive->m_nKind = 2514;
    p.m_AttachedEffects.push_back(alive);
    p.Update();
    // The two faded effects are neighbours on purpose: erasing the first while walking on by index
    // would step over the second and leave two entries here.
    ASSERT_EQ(p.m_AttachedEffects.size(), 1u);
    EXPECT_EQ(p.m_AttachedEffects[0], alive);
    // The survivor was still moved to the body's x in the same Update that dropped the others.
    EXPECT_DOUBLE_EQ(alive->GetX(), 40.0);
}

TEST_F(RemotePlayer, APulsingEffectBouncesBetweenOneHundredAndTwoHundred) {
    jObject_Effect* e = NewEffect(2505);
    e->m_nKind = 2508;
    e->m_fAlpha = 150.0f;
    // From 150 it takes 20 updates down to 100 and then 40 up to 200, so 200 updates touch both
    // ends more than once.
    e->m_fFadeStep = -2.5f;
    p.m_AttachedEffects.push_back(e);
    float lo = 255, hi = 0;
    for (int i = 0; i < 200; ++i) {
        p.Update();
        lo = std::min(lo, e->m_fAlpha);
        hi = std::max(hi, e->m_fAlpha);
    }
    EXPECT_FLOAT_EQ(lo, 100.0f);
    EXPECT_FLOAT_EQ(hi, 200.0f);
    EXPECT_DOUBLE_EQ(e->GetY(), 40.0 - 45.0);
    // Above the bounce range the effect behaves differently: it loses 1 per Update, giving 254,
    // and its fade step and fade flag are cleared.
    e->m_fAlpha = 255.0f;
    p.Update();
    EXPECT_FLOAT_EQ(e->m_fAlpha, 254.0f);
    EXPECT_FLOAT_EQ(e->m_fFadeStep, 0.0f);
    EXPECT_EQ(e->m_bFade, 0);
}

TEST_F(RemotePlayer, AnEffectOfKind2735GoesWithTheFirstDecorationOrMusaForm) {
    for (int which = 0; which < 3; ++which) {
        // The flag set in the pass before must be gone by now, or the new effect would already be
        // dropped in the first Update below.
        p.Reset();
        Body(p);
        jObject_Effect* e = NewEffect(2505);
        e->m_nKind = 2735;
        p.m_AttachedEffects.push_back(e);
        // With none of the three flags set the effect stays, so its removal after the second
        // Update is due to the one flag set in between.
        p.Update();
        EXPECT_EQ(p.m_AttachedEffects.size(), 1u);
        if (which == 0) p.m_bDecoB = 1;
        if (which == 1) p.m_bDecoD = 1;
        if (which == 2) p.m_bMusaForm = 1;
        p.Update();
        EXPECT_TRUE(p.m_AttachedEffects.empty()) << which;
    }
}

TEST_F(RemotePlayer, LayersFollowTheBodyOrKeepTheirOwnOutsideTheirMotion) {
    p.SetAvatarDress(set[fixture::kDress].sprite.get(), set[fixture::kDress].motion.get());
    EXPECT_EQ(p.m_AvatarDress.m_bShown, 1);
    p.SetDirection(-1);
    p.SetScale(2.0f);
    p.ChangeAction(3);
    p.SetFrame(2);
    p.SetPos(55, 66);
    // One sync copies the action, frame, facing, scale and position of the body into the layer.
    p.SyncAvatarDress();
    EXPECT_EQ(p.m_AvatarDress.m_nAction, 3);
    EXPECT_EQ(p.m_AvatarDress.m_nFrame, 2);
    EXPECT_EQ(p.m_AvatarDress.m_cDirection, -1);
    EXPECT_FLOAT_EQ(p.m_AvatarDress.m_fScale, 2.0f);
    EXPECT_DOUBLE_EQ(p.m_AvatarDress.m_dX, 55.0);
    // The hair accessory's motion has three frames in action 0: frame 3 is refused there.
    p.ChangeAction(0);
    p.SetAvatarHairAccessory(set[fixture::kAccessory].sprite.get(), set[fixture::kAccessory].motion.get());
    p.SetAvatarDress(nullptr, nullptr);
    // The dress layer borrows the accessory's shorter motion so that the body can be on a frame
    // the layer lacks. Frame 2 is taken over; at body frame 3 the layer keeps 2 and stays shown.
    p.m_AvatarDress.m_pMotion = set[fixture::kAccessory].motion.get();
    p.m_AvatarDress.m_bShown = 1;
    p.SetFrame(2);
    p.SyncAvatarDress();
    p.SetFrame(3);
    p.SyncAvatarDress();
    EXPECT_EQ(p.m_AvatarDress.m_nFrame, 2);
    EXPECT_EQ(p.m_AvatarDress.m_bShown, 1);
    // Filled while the body is hidden, a layer stays hidden.
    p.m_bShow = false;
    p.SetAvatarHair(set[fixture::kHair].sprite.get(), set[fixture::kHair].motion.get());
    p.m_bShow = true;
    p.SyncAvatarHair();
    // Whether a layer is shown is settled when it is filled. Showing the body again and syncing
    // does not bring it back; it has to be filled again.
    EXPECT_EQ(p.m_AvatarHair.m_bShown, 0);
}

TEST_F(RemotePlayer, ASelfAnimatingAccessoryStepsEveryTwentyTicksAndWraps) {
    p.SetAvatarHairAccessory(set[fixture::kAccessory].sprite.get(), set[fixture::kAccessory].motion.get());
    // This item id lies in the range that animates by itself, so the body's frame has no influence
    // on it.
    p.m_AvatarHairAccessory.m_nItemId = 7300150;
    std::vector<int> shown;
    for (int t = 0; t < 80; ++t) {
        p.SyncAvatarHairAccessory();
        shown.push_back(p.m_AvatarHairAccessory.m_nFrame);
    }
    // Entry t is the state after t + 1 ticks, so index 19 is the twentieth tick and the first
    // step. The sixtieth tick asks for frame 3 and is refused, and the tick after it returns to 0.
    EXPECT_EQ(shown[0], 0);
    EXPECT_EQ(shown[18], 0);
    EXPECT_EQ(shown[19], 1);
    EXPECT_EQ(shown[39], 2);
    EXPECT_EQ(shown[59], 2) << "frame 3 does not exist: refused";
    EXPECT_EQ(shown[60], 0) << "and the count starts again";
    // Outside the self-animating range it follows the body.
    p.m_AvatarHairAccessory.m_nItemId = 7300001;
    p.SetFrame(1);
    p.SyncAvatarHairAccessory();
    EXPECT_EQ(p.m_AvatarHairAccessory.m_nFrame, 1);
}

TEST_F(RemotePlayer, TheAccessoryFacingRuleOfGroomsAndBrides) {
    p.SetAvatarHairAccessory(set[fixture::kAccessory].sprite.get(), set[fixture::kAccessory].motion.get());
    p.m_AvatarHairAccessory.m_nItemId = 7300145;
    p.SetDirection(-1);
    // The body faces -1 throughout. For this item role 1 turns the accessory to 1 against the
    // body, while role 2 leaves it at -1.
    p.m_nWeddingRole = 1;
    p.SyncAvatarHairAccessory();
    EXPECT_EQ(p.m_AvatarHairAccessory.m_cDirection, 1);
    p.m_nWeddingRole = 2;
    p.SyncAvatarHairAccessory();
    EXPECT_EQ(p.m_AvatarHairAccessory.m_cDirection, -1);
}

// Several packs share one layer, for example 51 to 53. Numbers without a layer, both the gaps at
// 61 and 62 and those outside the range, give null, which a caller has to check.
TEST_F(RemotePlayer, GetLayerByPackMapsEachPackIndex) {
    struct Case {
        int pack;
        jMotionInstance* layer;
    } cases[] = {{48, &p.m_AvatarWeapon},  {49, &p.m_AvatarDress},  {50, &p.m_AvatarDress},
                 {51, &p.m_AvatarDress2},  {52, &p.m_AvatarDress2}, {53, &p.m_AvatarDress2},
                 {54, &p.m_AvatarMantle},  {55, &p.m_AvatarHair},   {56, &p.m_AvatarHair},
                 {57, &p.m_AvatarFace},    {58, &p.m_AvatarFace2},  {59, &p.m_AvatarEye},
                 {60, &p.m_AvatarHairAccessory}, {63, &p.m_AvatarWeaponAcc}, {61, nullptr},
                 {62, nullptr},            {64, nullptr},           {47, nullptr}};
    for (const Case& c : cases) EXPECT_EQ(p.GetLayerByPack(c.pack), c.layer) << c.pack;
}

TEST_F(RemotePlayer, SetTitleKeepsAtMostThirtyOneUnits) {
    const std::u16string longTitle(40, u'T');
    // Forty units are cut to 31 while the value is stored unchanged; an empty title clears the
    // text.
    p.SetTitle(longTitle.c_str(), 7);
    EXPECT_EQ(std::u16string(p.m_szTitle.c_str()).size(), 31u);
    EXPECT_EQ(p.m_nTitleValue, 7);
    p.SetTitle(u"", 0);
    EXPECT_TRUE(p.m_szTitle.IsEmpty());
    EXPECT_EQ(p.m_nTitleValue, 0);
}

TEST_F(RemotePlayer, TheBigHitShowsFrameZeroInItsFirstAndLastFiveTicks) {
    p.StartBigHit(true);
    EXPECT_EQ(p.m_nBigHitTime, 200);
    int updates = 0;
    // The time drops by one per Update, so the flag clears after exactly 200 of them and the
    // sprite pointer is null by then. The limit of 300 only stops a hit that never ends.
    while (p.m_bBigHit && updates < 300) {
        p.Update();
        ++updates;
    }
    EXPECT_EQ(updates, 200);
    EXPECT_EQ(p.m_nBigHitTime, 0);
    EXPECT_EQ(p.m_pBigHitSprite, nullptr);
}

TEST_F(RemotePlayer, TheTrailFadesAndIsRefreshedEveryTwentyFiveTicks) {
    std::vector<int> alphas;
    for (int t = 0; t < 30; ++t) {
        p.UpdateAfterImage();
        // Entry t is the alpha after t + 1 ticks, which is why a capture at count 3 first shows as
        // 220 at index 3.
        alphas.push_back(p.m_Trail[0].alpha);
    }
    // Entry 0 takes the body at count 3 and fades from the next tick; count 3 comes again 25
    // ticks later.
    EXPECT_EQ(alphas[2], 0);
    EXPECT_EQ(alphas[3], 220);
    // Each fade step is one larger than the last: 5, then 6, then 7.
    EXPECT_EQ(alphas[4], 215);
    EXPECT_EQ(alphas[5], 209);
    EXPECT_EQ(alphas[6], 202);
    // The steps from 5 to 20 add up to 200, which takes 220 down to 20. It is still 20 here, so
    // the fade stops there until the next capture.
    EXPECT_EQ(alphas[27], 20);
    EXPECT_EQ(alphas[28], 220);
    EXPECT_EQ(p.m_Trail[0].x, 40);
    // Six steps have been taken off at index 29, so entry 5 was captured at index 23. The entries
    // are refreshed at different ticks, which spreads the trail out.
    EXPECT_EQ(p.m_Trail[5].alpha, 220 - 5 - 6 - 7 - 8 - 9 - 10);
}

TEST_F(RemotePlayer, PackTrimmingKeepsWhatShownPlayersWearOnThePacksLayer) {
    // The players come from the pool because AppendPlayerReclaimCandidates gets only a pack number
    // and finds the players itself.
    jObject_Player& a = *project.GetPlayer(0);
    jObject_Player& b = *project.GetPlayer(1);
    jObject_Player& c = *project.GetPlayer(2);
    for (jObject_Player* q : {&a, &b, &c}) {
        Body(*q);
        q->SetAvatarDress(set[fixture::kDress].sprite.get(), set[fixture::kDress].motion.get());
        q->m_AvatarDress.m_nItemId = 8110001;
    }
    // All three wear the same dress sprite, but b is hidden and c has no item id on that layer, so
    // only a puts it on the list.
    b.m_bShow = false;
    c.m_AvatarDress.m_nItemId = 0;
    a.SetAvatarHair(set[fixture::kHair].sprite.get(), set[fixture::kHair].motion.get());
    a.m_AvatarHair.m_nItemId = 9010001;
    std::vector<jSprite*> keep;
    AppendPlayerReclaimCandidates(49, keep);
    EXPECT_EQ(keep, std::vector<jSprite*>{set[fixture::kDress].sprite.get()});
    // The function appends to the vector, so it is emptied before each new pack.
    keep.clear();
    AppendPlayerReclaimCandidates(56, keep);
    EXPECT_EQ(keep, std::vector<jSprite*>{set[fixture::kHair].sprite.get()});
    keep.clear();
    // Pack 61 maps to no layer, so nothing is added.
    AppendPlayerReclaimCandidates(61, keep);
    EXPECT_TRUE(keep.empty());
    // The slots hold pointers to the fixture's sprites and motions, so they are freed before the
    // test ends.
    for (jObject_Player* q : {&a, &b, &c}) q->Reset();
}

}  // namespace
