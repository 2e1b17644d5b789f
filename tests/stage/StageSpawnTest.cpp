// Spawning into the world's pools: the lowest free slot, nothing when the pool is full, there
// is no map or a picture is missing, effects and items played once, the entry protections.
#include "StageFixture.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PlayerShadow.h"

using stagefix::StageTest;

namespace {

// Spawns effects, items, players and shadows with the fixture's sprite and motion and checks the
// slot they take and the state they start in. Refusals are provoked one cause at a time, and the
// count of active effects over the whole pool shows that a refused call left nothing behind. The
// tests change the project pointer, the map pointer and the stage's running effect, and put them
// back themselves because later calls depend on them.
int ActiveEffects(jProject& p) {
    int n = 0;
    for (jObject_Effect& e : p.m_Effects) n += e.m_bActive;
    return n;
}

}  // namespace

TEST_F(StageTest, SpawnEffectTakesTheLowestFreeSlotAndPlaysOnce) {
    jSprite* s = art.sprite.get();
    jMotion* m = art.motion.get();
    jObject_Effect* a = stage->SpawnEffect(s, m, 2101, 0, 100.0, 200.0, 1, -1);
    jObject_Effect* b = stage->SpawnEffect(s, m, 2102, 0, 100.0, 200.0, 0, 1);
    ASSERT_EQ(a, project->GetEffect(0));
    ASSERT_EQ(b, project->GetEffect(1));
    EXPECT_TRUE(a->m_bShow);
    EXPECT_FALSE(a->m_bLoop);
    EXPECT_EQ(a->m_nKind, 2101);
    // The last argument is the direction and the one before it goes to m_byEffect; the two calls
    // above use different values, so swapped arguments would show.
    EXPECT_EQ(a->GetDirection(), -1);
    EXPECT_EQ(a->m_byEffect, 1);
    EXPECT_EQ(a->m_nAction, 0);
    EXPECT_EQ(a->m_nFrame, 0);
    a->m_bActive = false;
    // Clearing m_bActive is all it takes to free a slot. Slot 1 is still in use, and the search
    // starts again from the bottom and finds slot 0.
    EXPECT_EQ(stage->SpawnEffect(s, m, 2103, 0, 0.0, 0.0, 0, 1), project->GetEffect(0));
}

TEST_F(StageTest, SpawnEffectHoldsBackTheSlotOfTheEffectWhoseStepRuns) {
    jObject_Effect* running = stage->SpawnEffect(art.sprite.get(), art.motion.get(), 2101, 0, 0.0, 0.0, 0, 1);
    ASSERT_EQ(running, project->GetEffect(0));
    running->m_bActive = false;  // freed by its own step
    // The slot looks free, but its object's step is still running. Reusing it now would overwrite
    // the object under that step, so the spawn has to pass on to slot 1.
    stage->m_pEffectInStep = running;
    EXPECT_EQ(stage->SpawnEffect(art.sprite.get(), art.motion.get(), 2102, 0, 0.0, 0.0, 0, 1), project->GetEffect(1));
    EXPECT_FALSE(running->m_bActive);
    stage->m_pEffectInStep = nullptr;
}

TEST_F(StageTest, EverySpawnRefusesWithoutRoomMapOrPicture) {
    jSprite* s = art.sprite.get();
    jMotion* m = art.motion.get();
    for (jObject_Effect& e : project->m_Effects) e.m_bActive = true;
    EXPECT_EQ(stage->SpawnEffect(s, m, 2101, 0, 0.0, 0.0, 0, 1), nullptr);
    EXPECT_EQ(ActiveEffects(*project), jProject::kEffects);
    // The pool is emptied again so that the next refusals come from the missing sprite or motion
    // and not from a lack of room.
    for (jObject_Effect& e : project->m_Effects) e.m_bActive = false;

    EXPECT_EQ(stage->SpawnEffect(nullptr, m, 2101, 0, 0.0, 0.0, 0, 1), nullptr);
    EXPECT_EQ(stage->SpawnEffect(s, nullptr, 2101, 0, 0.0, 0.0, 0, 1), nullptr);
    EXPECT_EQ(ActiveEffects(*project), 0);

    // Sprite, motion and room are all in place again, so the nulls that follow are due to the map.
    project->m_pMap = nullptr;
    EXPECT_EQ(stage->SpawnEffect(s, m, 2101, 0, 0.0, 0.0, 0, 1), nullptr);
    EXPECT_EQ(stage->SpawnItem(s, m, 1, 0, 0.0, 0.0, 1), nullptr);
    EXPECT_EQ(stage->SpawnInstantItem(s, m, 1, 0, 0.0, 0.0, 1), nullptr);
    EXPECT_EQ(stage->SpawnMapObject(s, m, 1, 0, 0.0, 0.0, 1, 1), nullptr);
    EXPECT_EQ(stage->SpawnPlayer(s, m, 1, 0, 0.0, 0.0, 1), nullptr);
    EXPECT_EQ(stage->SpawnOtherObject(s, m, 1, 0, 0.0, 0.0, 1), nullptr);
    EXPECT_EQ(stage->SpawnMyPlayer(s, m, 1, 0, 0.0, 0.0, 1), nullptr);
    EXPECT_EQ(stage->SpawnPlayerShadow(s, m, 1, 0, 0.0, 0.0, 1, nullptr, 0), nullptr);
    EXPECT_EQ(ActiveEffects(*project), 0);
    g_pProject = nullptr;
    EXPECT_EQ(stage->SpawnEffect(s, m, 2101, 0, 0.0, 0.0, 0, 1), nullptr);
    // The fixture's own pointer kept the project alive; the global is only a second reference and
    // can simply be set again.
    g_pProject = project.get();
    project->m_pMap = &map;
}

TEST_F(StageTest, ItemsPlayOnceOtherObjectsKeepLoopingAndPositionsKeepOneDecimal) {
    jSprite* s = art.sprite.get();
    jMotion* m = art.motion.get();
    struct Case {
        double x, want;
    };
    // Rounding goes to the nearest tenth on both sides of zero: 10.05 is 100.5 tenths and becomes
    // 101, and -3.26 is -32.6 tenths and becomes -33, where cutting off would give -3.2.
    for (const Case& c : {Case{10.04, 10.0}, Case{10.05, 10.1}, Case{-3.26, -3.3}}) {
        jObject_Item* item = stage->SpawnItem(s, m, 7, 0, c.x, 50.0, 1);
        ASSERT_NE(item, nullptr);
        EXPECT_DOUBLE_EQ(item->GetX(), c.want) << c.x;
        EXPECT_FALSE(item->m_bLoop);
        EXPECT_TRUE(item->m_bShow);
        // Frees the slot, so the next position starts with the same room in the pool.
        item->m_bActive = false;
    }
    jObject_Player* p = stage->SpawnPlayer(s, m, 3, 0, 20.0, 30.0, -1);
    ASSERT_EQ(p, project->GetPlayer(0));
    EXPECT_TRUE(p->m_bShow);
    EXPECT_TRUE(p->m_bLoop);
    jObject_PlayerShadow* sh = stage->SpawnPlayerShadow(s, m, 3, 0, 20.0, 30.0, 1, p, 0);
    ASSERT_NE(sh, nullptr);
    EXPECT_TRUE(sh->m_bShow);
    // The shadow is flagged as shown but starts fully transparent.
    EXPECT_EQ(sh->m_fAlpha, 0.0f);
}

TEST_F(StageTest, SpawnMyPlayerSpendsTheEntryProtections) {
    struct Case {
        bool a, b;
        int countdown;
    };
    // One guard or both give the same 200; two guards do not add up to 400.
    for (const Case& c : {Case{false, false, 0}, Case{true, false, 200}, Case{false, true, 200}, Case{true, true, 200}}) {
        g_MyInfoState.m_bEntryGuardA = c.a;
        g_MyInfoState.m_bEntryGuardB = c.b;
        // Set anew in each pass, because a spawn with guard A clears it.
        stage->m_bEntryGuardStage = true;
        jObject_MyPlayer* me = stage->SpawnMyPlayer(art.sprite.get(), art.motion.get(), 1, 0, 10.0, 10.0, 1);
        ASSERT_NE(me, nullptr);
        EXPECT_EQ(me->GetCountdown(), c.countdown) << c.a << c.b;
        EXPECT_FALSE(g_MyInfoState.m_bEntryGuardA);
        EXPECT_FALSE(g_MyInfoState.m_bEntryGuardB);
        // Guard A alone decides this flag: in the pass with only guard B the player still gets the
        // 200, yet the stage's flag stays set.
        EXPECT_EQ(stage->m_bEntryGuardStage, !c.a);
        EXPECT_TRUE(me->m_bShow);
    }
}
