// Monster frame events: the rule that takes an event, the attack layouts, the default and the
// targeted creation, missiles and the boss explosion.
#include "objects/MonsterFixture.h"
#include "stage/EffectPacks.h"
#include "world/jMap.h"
#include "objects/MonsterEffectFlag.h"

#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "support/SolidSprite.h"

using monfix::F;
using monfix::MonsterWorld;

namespace {

// Tests build a monster with Firing, run its event with Fire and read the outcome from the world's
// effect pool. Effects() lists that pool by slot number, so checks such as e[4] rely on the pool
// being empty before the event; tests that fire several times call ResetAll in between.
class MonsterEvents : public MonsterWorld {
protected:
    void SetUp() override {
        MonsterWorld::SetUp();
        // Event 6422 sets this global, so it is cleared before and after each test to keep one
        // test from changing the next.
        g_bEffect6422Active = 0;
        // The stage makes a monster's effects only on a loaded map, from the kind's pictures.
        map.SetBounds({0, 0, 2000, 1000});
        world->m_pMap = &map;
        packs.AddEffectRanges();
    }
    void TearDown() override {
        // The map is a member of this class and is destroyed before the world in the base class,
        // so the world's pointer to it is taken back here.
        world->m_pMap = nullptr;
        g_bEffect6422Active = 0;
        MonsterWorld::TearDown();
    }
    jMap map;
    packfix::ScopedPacks packs;
    // A monster whose action `action` shows one frame carrying the effect id; the frame's last
    // tick (delay 1) is reached by the next UpdateAction.
    jObject_Monster* Firing(int id, int type = 0, int action = 0, double x = 500, double y = 300, int8_t dir = 1) {
        std::vector<monfix::Action> actions = monfix::PlainActions();
        // Just the chosen action is replaced; the others stay plain, without an effect id. With a
        // delay of 1 the new frame is on its last tick from the start, so Fire works at once.
        actions[static_cast<size_t>(action)] = {F{1, static_cast<int16_t>(id)}};
        jObject_Monster* m = Spawn(1000001, x, y, 100, actions);
        m->m_bFlag4 = false;
        m->m_nType = static_cast<uint8_t>(type);
        m->ChangeAction(action);
        m->SetDirection(dir);
        // The level 42 serves as a marker: an effect that shows 42 was given the monster's level,
        // and one that shows 0 was not.
        m->m_nLevel = 42;
        return m;
    }
    void Fire(jObject_Monster* m) { m->RunFrameEvents(); }
};

}  // namespace

TEST_F(MonsterEvents, NothingFiresWithoutAnIdOrOffTheLastTick) {
    jObject_Monster* m = Firing(0);
    Fire(m);
    EXPECT_EQ(EffectsInUse(), 0);
    jObject_Monster* late = Firing(3001);
    // With 2 ticks left the frame is not at its end, so a valid id still makes nothing.
    late->SetFrameDelay(2);
    Fire(late);
    EXPECT_EQ(EffectsInUse(), 0);
    // Both ids lie outside the span used by the other tests, 3001 to 6511, and make nothing even
    // on the last tick.
    for (int id : {2500, 7500}) {
        jObject_Monster* out = Firing(id);
        Fire(out);
        EXPECT_EQ(EffectsInUse(), 0) << id;
    }
}

TEST_F(MonsterEvents, TheDefaultCreationConfiguresByKind) {
    jObject_Monster* m = Firing(3001);
    m->m_nTargetIndex = 5;
    m->SetDirection(-1);
    Fire(m);
    auto e = Effects();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_DOUBLE_EQ(e[0]->GetX(), 500.0);
    // The effect starts 35 pixels above the monster, 300 - 35. It faces right although the monster
    // faces left, and the monster's target 5 is not passed on for this id.
    EXPECT_DOUBLE_EQ(e[0]->GetY(), 265.0);
    EXPECT_EQ(e[0]->GetDirection(), 1);
    EXPECT_EQ(e[0]->m_nParam1, 2000);
    EXPECT_EQ(e[0]->m_nParam2, 2000);
    EXPECT_EQ(e[0]->m_byTargetKind, 0);
    EXPECT_EQ(e[0]->m_nTargetId, -1);
    EXPECT_EQ(e[0]->m_byLevel, 42);

    const struct {
        int id;
        float scale;
        uint8_t attr;
        uint8_t fade;
    } cases[] = {{3429, 1.0f, 19, 0}, {3110, 2.5f, 6, 0}, {3003, 1.0f, 6, 1}, {3406, 2.0f, 6, 0}};
    // Attribute 6 comes from the monster, so the 19 of id 3429 is that id's own value. Id 3003
    // alone fades, and it also takes over target 7, with both parameters 0 instead of 2000.
    for (const auto& c : cases) {
        world->m_Effects.ResetAll();
        jObject_Monster* k = Firing(c.id);
        k->m_nAttackAttr = 6;
        k->m_nTargetIndex = 7;
        Fire(k);
        auto v = Effects();
        ASSERT_EQ(v.size(), 1u) << c.id;
        EXPECT_EQ(v[0]->GetScale(), c.scale) << c.id;
        EXPECT_EQ(v[0]->m_byAttribute, c.attr) << c.id;
        EXPECT_EQ(v[0]->m_bFade, c.fade) << c.id;
        if (c.id == 3003) {
            EXPECT_EQ(v[0]->m_fFadeStep, -10.0f);
            EXPECT_EQ(v[0]->m_nTargetId, 7);
            EXPECT_EQ(v[0]->m_byTargetKind, 1);
            EXPECT_EQ(v[0]->m_nParam1, 0);
        }
    }
}

TEST_F(MonsterEvents, TheTargetedCreationPlacesInFrontAndTurnsTheMonster) {
    jObject_Monster* m = Firing(3002, 2, 0, 500, 300, -1);
    jObject_MyPlayer me;
    me.m_bActive = true;
    me.SetPos(200, 400);
    g_pMyPlayer = &me;
    // A target index equal to the own player's index makes g_pMyPlayer the target. The effect
    // starts 30 pixels ahead and 50 up, at 500 - 30 and 300 - 50; its target is the player's
    // position, but the aim goes 35 pixels higher, to 400 - 35 = 365.
    m->m_nTargetIndex = g_nMyPlayerIndex;
    Fire(m);
    auto e = Effects();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_DOUBLE_EQ(e[0]->GetX(), 470.0);
    EXPECT_DOUBLE_EQ(e[0]->GetY(), 250.0);
    EXPECT_EQ(e[0]->m_fSpeed, 12.0f);
    EXPECT_EQ(e[0]->m_nParam1, 2000);
    EXPECT_EQ(e[0]->m_fTargetX, 200.0f);
    EXPECT_EQ(e[0]->m_fTargetY, 400.0f);
    EXPECT_FLOAT_EQ(e[0]->m_fAimAngle, e[0]->GetAngleTo(200.0, 365.0));
    // The player at x 200 is left of the monster at 500, so turning to the target keeps it facing
    // left.
    EXPECT_EQ(m->GetDirection(), -1);
    EXPECT_EQ(e[0]->m_byLevel, 42);
}

TEST_F(MonsterEvents, TheFirstMatchingRuleTakesTheEvent) {
    // A type-2 monster sends 3405 to the targeted creation: one effect, no volley.
    Fire(Firing(3405, 2));
    EXPECT_EQ(EffectsInUse(), 1);
    world->m_Effects.ResetAll();
    // Type 8 in action 2: targeted; type 7 in action 2: the volley.
    Fire(Firing(3405, 8, 2));
    EXPECT_EQ(EffectsInUse(), 1);
    world->m_Effects.ResetAll();
    Fire(Firing(3405, 7, 2));
    EXPECT_EQ(EffectsInUse(), 8);
    world->m_Effects.ResetAll();
    // Type 3 with 3446 draws a pattern and makes nothing; type 1 gets the default creation.
    jObject_Monster* t3 = Firing(3446, 3);
    // 9 is a value the draw cannot give, so finding 0 or 1 afterwards proves that the event wrote
    // the field.
    t3->m_nEmitPattern = 9;
    Fire(t3);
    EXPECT_TRUE(t3->m_nEmitPattern == 0 || t3->m_nEmitPattern == 1);
    EXPECT_EQ(EffectsInUse(), 0);
    Fire(Firing(3446, 1));
    EXPECT_EQ(EffectsInUse(), 1);
}

TEST_F(MonsterEvents, TheAnchoredVolleyOfPattern9MakesFifteen) {
    jObject_Monster* m = Firing(3405);
    m->m_nAttackPattern = 9;
    Fire(m);
    auto e = Effects();
    ASSERT_EQ(e.size(), 15u);
    // The first effect stands alone at a fixed spot far from the monster at (500, 300). The other
    // 14 go twice through the same seven x positions: e[1] and e[8] are both at 260, with delays 0
    // and 48.
    EXPECT_DOUBLE_EQ(e[0]->GetX(), 60.0);
    EXPECT_DOUBLE_EQ(e[0]->GetY(), 835.0);
    EXPECT_EQ(e[0]->m_nDelay, 0);
    const int delays[14] = {0, 16, 32, 48, 8, 24, 40, 48, 60, 80, 96, 56, 72, 88};
    const int px[7] = {260, 380, 540, 720, 915, 1045, 1400};
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(e[i + 1]->m_nDelay, delays[i]) << i;
        EXPECT_EQ(e[i + 1]->m_bDelayed, 1) << i;
        EXPECT_DOUBLE_EQ(e[i + 1]->GetX(), px[i % 7]) << i;
    }
    // Only the last gets the level.
    EXPECT_EQ(e[14]->m_byLevel, 42);
    EXPECT_EQ(e[13]->m_byLevel, 0);
}

TEST_F(MonsterEvents, TheRowAndTheQuartetFollowTheirVariants) {
    jObject_Monster* row = Firing(3970, 0, 0, 1000, 500, -1);
    row->m_nAttackPattern = 3;
    Fire(row);
    auto e = Effects();
    ASSERT_EQ(e.size(), 6u);
    // Pairs stand 100, 250 and 450 pixels to either side of the monster at 1000, the right one
    // first. Both of a pair share a delay, and each pair waits 13 longer than the one before.
    const double xs[6] = {1100, 900, 1250, 750, 1450, 550};
    const int delays[6] = {0, 0, 13, 13, 26, 26};
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(e[i]->GetX(), xs[i]) << i;
        EXPECT_DOUBLE_EQ(e[i]->GetY(), 240.0) << i;
        EXPECT_EQ(e[i]->m_nDelay, delays[i]) << i;
    }
    world->m_Effects.ResetAll();
    jObject_Monster* q = Firing(6511);
    q->m_nAttackPattern = 5;
    Fire(q);
    e = Effects();
    ASSERT_EQ(e.size(), 4u);
    // The delays follow the order of creation, not of time: the last of the four is the first to
    // start.
    const int qd[4] = {20, 10, 50, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(e[i]->m_nDelay, qd[i]) << i;
}

TEST_F(MonsterEvents, ANegativePatternTakesVariant0) {
    jObject_Monster* m = Firing(3404);
    // The check makes sure a spawned monster really has -1 here, since the test would otherwise
    // not reach the negative case. Such a pattern must not be used as an index; it gives the
    // layout of variant 0.
    ASSERT_EQ(m->m_nAttackPattern, -1);
    Fire(m);
    auto e = Effects();
    ASSERT_EQ(e.size(), 5u);
    const int delays[5] = {0, 20, 40, 60, 80};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(e[i]->m_nDelay, delays[i]) << i;
    EXPECT_DOUBLE_EQ(e[0]->GetX(), 675.0);
    EXPECT_DOUBLE_EQ(e[0]->GetY(), 814.0);
}

TEST_F(MonsterEvents, MissilesStartAheadExceptTheVerticalOnes) {
    jObject_Monster* m = Firing(3990, 0, 0, 500, 300, 1);
    Fire(m);
    auto e = Effects();
    ASSERT_EQ(e.size(), 7u);
    // The missile starts 50 pixels ahead and 40 up, then flies back level: it faces left and its
    // target is 210 pixels to the left at the same height.
    EXPECT_DOUBLE_EQ(e[4]->GetX(), 550.0);
    EXPECT_DOUBLE_EQ(e[4]->GetY(), 260.0);
    EXPECT_EQ(e[4]->GetDirection(), -1);
    EXPECT_EQ(e[4]->m_fTargetX, 340.0f);
    EXPECT_EQ(e[4]->m_fTargetY, 260.0f);
    EXPECT_EQ(e[4]->m_byLevel, 0);  // no hand-over for barrages
    world->m_Effects.ResetAll();
    EXPECT_EQ(g_bEffect6422Active, 0) << "the other barrages leave the map-wide flag alone";
    jObject_Monster* v = Firing(6422, 0, 0, 1000, 600, -1);
    Fire(v);
    EXPECT_EQ(g_bEffect6422Active, 1);
    e = Effects();
    ASSERT_EQ(e.size(), 10u);
    for (jObject_Effect* x : e) {
        // Positions are random, so the checks are ranges: 110 to 909 pixels ahead of the monster,
        // which faces left, and 441 to 540 above it. A target with the missile's own x makes it
        // fall straight down.
        EXPECT_GE(x->GetX(), 1000 - 909);
        EXPECT_LE(x->GetX(), 1000 - 110);
        EXPECT_GE(x->GetY(), 600 - 540);
        EXPECT_LE(x->GetY(), 600 - 441);
        EXPECT_EQ(x->m_fTargetY, 1410.0f);
        EXPECT_DOUBLE_EQ(x->m_fTargetX, x->GetX());
    }
}

TEST_F(MonsterEvents, AMirroredPairHandsOverTheRightEffect) {
    jObject_Monster* m = Firing(3452);
    Fire(m);
    auto e = Effects();
    ASSERT_EQ(e.size(), 2u);
    // The pair stands 120 pixels to either side of the monster and 120 above it. Side 0 is the
    // left one; only side 1 on the right receives the level.
    EXPECT_DOUBLE_EQ(e[0]->GetX(), 380.0);
    EXPECT_DOUBLE_EQ(e[0]->GetY(), 180.0);
    EXPECT_EQ(e[0]->m_nSide, 0);
    EXPECT_EQ(e[0]->GetDirection(), -1);
    EXPECT_EQ(e[1]->m_nSide, 1);
    EXPECT_DOUBLE_EQ(e[1]->GetX(), 620.0);
    EXPECT_EQ(e[1]->m_byLevel, 42);
    EXPECT_EQ(e[0]->m_byLevel, 0);
}

TEST_F(MonsterEvents, AnAttachedEffectReplacesTheOldOne) {
    jObject_Monster* m = Firing(6487);
    Fire(m);
    jObject* first = m->GetAttached2();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_nKind, 6487);
    // The frame is put back on its last tick so that the event can run again. The old pointer is
    // not used after this, as the second effect takes its place. Attached effects live outside the
    // pool, hence the count of 0.
    m->SetFrameDelay(1);
    Fire(m);
    ASSERT_NE(m->GetAttached2(), nullptr);
    EXPECT_EQ(m->m_nAttached2Mode, 1);
    EXPECT_EQ(EffectsInUse(), 0);
}

TEST_F(MonsterEvents, TheExplosionBurstsEvery10Counts) {
    MonsterExplosion x;
    // Empty objects are enough: the count runs down once a sprite and a motion are present. They
    // are allocated with new because the explosion takes them over.
    x.m_pSprite = new jSprite();
    x.m_pMotion = new jMotion();
    x.m_bActive = true;
    x.m_nCount = 40;
    // From 40, 39 updates leave 1 and the explosion active; the 40th ends it, and a further update
    // does not take the count below 0.
    for (int i = 0; i < 39; ++i) x.Update();
    EXPECT_TRUE(x.m_bActive);
    EXPECT_EQ(x.m_nCount, 1);
    x.Update();
    EXPECT_FALSE(x.m_bActive);
    EXPECT_EQ(x.m_nCount, 0);
    x.Update();
    EXPECT_EQ(x.m_nCount, 0);
    // Without its files the sequence does not run down.
    MonsterExplosion none;
    none.Start(10, 10, true, 40, u"missing.spr", u"missing.mot");
    EXPECT_EQ(none.m_pSprite, nullptr);
    none.Update();
    EXPECT_EQ(none.m_nCount, 40);
}

// A sequence that loaded its frames gives them all back when it is cleared: the leak checker
// of the sanitized build reports any frame left behind.
TEST_F(MonsterEvents, AClearedExplosionReleasesItsLoadedFrames) {
    MonsterExplosion x;
    // release() gives up the unique_ptr's ownership, so from here Clear has to free the sprite
    // with both of its frames.
    x.m_pSprite = fixture::MakeSolidSprite({{8, 8, 0xFF0000}, {8, 8, 0x00FF00}}).release();
    ASSERT_NE(x.m_pSprite, nullptr);
    ASSERT_EQ(x.m_pSprite->GetFrameCount(), 2);
    x.m_pMotion = new jMotion();
    x.Clear();
    EXPECT_EQ(x.m_pSprite, nullptr);
    EXPECT_EQ(x.m_pMotion, nullptr);
}

TEST_F(MonsterEvents, TheStarBarrageFiresMirroredPairsAndTurns10Degrees) {
    std::vector<monfix::Action> actions = monfix::PlainActions();
    actions[15] = monfix::Action(8, F{2, 0});
    jObject_Monster* m = Spawn(1010202, 500, 300, 100, actions);
    m->m_bFlag4 = false;
    m->ChangeAction(15);
    m->m_nEmitPattern = 0;
    // The frames of action 15 carry no effect id, so these shots come from the action itself
    // through UpdateAction. They need frame 4 on its last tick.
    m->SetFrame(4);
    m->SetFrameDelay(1);
    m->UpdateAction();
    auto e = Effects();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(m->m_nEmitAngle, 10);
    // Angle 0: one shot to the right, one to the left, both from the monster.
    EXPECT_FLOAT_EQ(e[0]->m_fTargetX, 1300.0f);
    EXPECT_FLOAT_EQ(e[1]->m_fTargetX, -300.0f);
    EXPECT_EQ(e[0]->m_bAimed, 1);
    EXPECT_EQ(e[0]->m_fSpeed, 8.0f);
    EXPECT_EQ(e[0]->m_nKind, 3472);
    // Before frame 4 nothing fires.
    m->SetFrame(3);
    m->SetFrameDelay(1);
    m->UpdateAction();
    // The 2 effects are those of the first volley.
    EXPECT_EQ(EffectsInUse(), 2);
}

TEST_F(MonsterEvents, AMissileFacingLeftAimsAheadOfTheMonster) {
    // The odd .04 shows that x is brought to one decimal before use: otherwise the start would be
    // 950.04 instead of 950.0.
    jObject_Monster* m = Firing(3060, 0, 0, 1000.04, 300, -1);
    Fire(m);
    auto e = Effects();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0]->m_fTargetX, 500.0f);  // 1000.0 - 500
    EXPECT_DOUBLE_EQ(e[0]->GetX(), 950.0);
    EXPECT_EQ(e[0]->GetDirection(), -1);
    EXPECT_EQ(e[1]->m_fTargetY, 60.0f);  // 300 - 40 - 200
}
