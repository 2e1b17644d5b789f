// Monster movement and world contact on a tile map: walls, ledges, falls, the map's bounds,
// status numbers and the damage of client-side monsters.
#include "objects/MonsterFixture.h"

#include "core/MapNumbers.h"
#include "media/CParticleManager.h"
#include "stage/EffectPacks.h"

using fixture::GridCellSpec;
using monfix::kFloorRow;
using monfix::kStandY;
using monfix::MonsterWorld;

// Tile columns are 32 pixels wide, so column 10 begins at x = 320 and a step of 2 from 318 would
// enter the wall. Both actions refuse the step and leave x at 318. Action 1 also flips the
// direction from 1 to -1, while action 3, the hit one, goes on facing 1.
TEST_F(MonsterWorld, AWalkerTurnsAtAWallButAHitMonsterStays) {
    std::vector<GridCellSpec> cells = fixture::FloorRow(40, kFloorRow, monfix::kFloorHeight);
    cells[10].attr = 4;  // column 10 of the floor row is a wall
    MakeMap(cells);
    for (int action : {1, 3}) {
        jObject_Monster* m = Spawn(1000001, 318, kStandY);
        m->ChangeAction(action);
        m->m_fSpeed = 2.0f;
        m->UpdateAction();
        EXPECT_EQ(m->GetDirection(), action == 1 ? -1 : 1) << action;
        EXPECT_DOUBLE_EQ(m->GetX(), 318.0) << action;
        m->Reset();
    }
}

TEST_F(MonsterWorld, AWalkerMovesAlongTheFloor) {
    MakeFloor();
    jObject_Monster* m = Spawn(1000001, 300, kStandY);
    m->ChangeAction(1);
    m->m_fSpeed = 2.0f;
    m->UpdateAction();
    EXPECT_DOUBLE_EQ(m->GetX(), 302.0);
    EXPECT_DOUBLE_EQ(m->GetY(), kStandY);
    EXPECT_FALSE(m->m_bFlag5);
    // A hit monster facing right moves left.
    m->m_nDamage = 5;
    m->UpdateAction();
    // Pending damage reverses the step but keeps its length: 302 - 2 = 300.
    EXPECT_DOUBLE_EQ(m->GetX(), 300.0);
}

TEST_F(MonsterWorld, TheLedgeRuleUndoesTheStepAndTurns) {
    MakeMap(fixture::FloorRow(10, kFloorRow, monfix::kFloorHeight));  // the floor ends at x = 320
    // Facing -1 in action 3, the monster drifts backwards to the right: 318 + 5 = 323 lies past
    // the floor's end, so the step is undone. The turn from -1 to 1 is left out for a hit with
    // damage 5; the hit flag with damage 0 still turns it.
    const struct {
        bool hit;
        int damage;
        int8_t after;
    } cases[] = {{false, 0, 1}, {true, 5, -1}, {true, 0, 1}};
    for (const auto& c : cases) {
        // A drift without tile tests carries it over the edge.
        jObject_Monster* m = Spawn(1000001, 318, kStandY);
        m->m_nMoveType = 3;
        m->ChangeAction(3);
        m->SetDirection(-1);
        m->m_fSpeed = 5.0f;
        m->m_bHit = c.hit;
        m->m_nDamage = c.damage;
        m->UpdateAction();
        EXPECT_DOUBLE_EQ(m->GetX(), 318.0) << c.hit << c.damage;
        EXPECT_EQ(m->GetDirection(), c.after) << c.hit << c.damage;
        m->Reset();
    }
}

TEST_F(MonsterWorld, AWalkerAtALedgeFalls) {
    MakeMap(fixture::FloorRow(10, kFloorRow, monfix::kFloorHeight));
    jObject_Monster* m = Spawn(1000001, 330, kStandY);
    m->ChangeAction(1);
    m->m_fSpeed = 2.0f;
    m->UpdateAction();
    EXPECT_EQ(m->GetAction(), 6);
    EXPECT_EQ(m->m_bLeftGround, 1);
    // Kind 1000037 also stands past the edge but does not enter action 6. It takes the action
    // stored in m_nIdleAction, as it does for a missing frame in the update tests.
    jObject_Monster* idle = Spawn(1000037, 360, kStandY, 101);
    idle->m_nIdleAction = 2;
    idle->ChangeAction(1);
    idle->UpdateAction();
    EXPECT_EQ(idle->GetAction(), 2);
}

TEST_F(MonsterWorld, FallsGain1Point4AStepUpTo30) {
    MakeMap({}, 40, 200);  // no floor at all, 6400 pixels deep
    jObject_Monster* m = Spawn(1000001, 300, 10);
    float expected = 0.0f;
    for (int n = 1; n <= 25; ++n) {
        m->UpdateAction();
        // The sum is built by repeated float addition, as a running speed would be, because n *
        // 1.4f could round differently.
        expected = expected + 1.4f;
        if (expected > 30.0f) expected = 30.0f;
        ASSERT_FLOAT_EQ(m->m_fMaxSpeed, expected) << n;
        // 21 steps give 29.4, still under the cap; the 22nd would give 30.8 and is cut to exactly
        // 30.
        if (n < 22) { EXPECT_LT(m->m_fMaxSpeed, 30.0f) << n; }
        if (n == 22) { EXPECT_EQ(m->m_fMaxSpeed, 30.0f); }
    }
    EXPECT_TRUE(m->m_bFlag5);
    // The 25 speeds sum to 1.4 x 231 + 4 x 30 = 443.4 pixels, so a bound of 300 holds whether a
    // step moves before or after it gains speed.
    EXPECT_GT(m->GetY(), 300.0);
}

TEST_F(MonsterWorld, AFallingMonsterLandsAndStands) {
    MakeFloor();
    jObject_Monster* m = Spawn(1000001, 300, 60);
    // The first update runs whatever m_bFlag5 says, since the flag may not be set until the fall
    // has begun. The limit of 60 ends the loop if the monster does not land.
    for (int i = 0; i < 60 && (i == 0 || m->m_bFlag5); ++i) m->UpdateAction();
    EXPECT_FALSE(m->m_bFlag5);
    EXPECT_EQ(m->m_fMaxSpeed, 0.0f);
    EXPECT_EQ(m->GetAction(), 0);
    EXPECT_NEAR(m->GetY(), kStandY, 1.0);
}

TEST_F(MonsterWorld, TheMapsBoundsHoldTheMonster) {
    jMap map;
    map.SetBounds({0, 0, 1000, 600});
    world->m_pMap = &map;
    // Within the map x is held 15 pixels from either side, at 15 and 985. Above the top edge the
    // margin is 31, giving 31 and 969, and y is left at -5. At the bottom 590 is kept, while 591
    // sends y back to 0.
    const struct {
        double x, y, ex, ey;
    } cases[] = {{14, 100, 15, 100}, {15, 100, 15, 100}, {990, 100, 985, 100}, {985, 100, 985, 100},
                 {20, -5, 31, -5}, {975, -5, 969, -5}, {500, 591, 500, 0}, {500, 590, 500, 590}};
    for (const auto& c : cases) {
        jObject_Monster* m = Spawn(1000001, c.x, c.y);
        m->m_bFlag4 = false;
        m->UpdateAction();
        EXPECT_DOUBLE_EQ(m->GetX(), c.ex) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(m->GetY(), c.ey) << c.x << "," << c.y;
        m->Reset();
    }
    // The world holds a plain pointer to the local map, so it must be dropped before the map goes
    // out of scope.
    world->m_pMap = nullptr;
}

TEST_F(MonsterWorld, StatusNumbersShowEvery40Updates) {
    jMap map;
    map.SetBounds({0, 0, 1000, 600});
    world->m_pMap = &map;
    packfix::ScopedPacks packs;
    packs.AddNumberPieces();
    CParticleManager particles;
    particles.Start();
    g_pParticleManager = &particles;
    const int theme = g_nTheme;
    g_nTheme = 1;  // digits show only on a map
    jObject_Monster* m = Spawn(1000001, 400, 300);
    m->m_bFlag4 = false;
    m->m_nStatus = 2;
    m->m_nStatusValue = 5;
    // A number appears when the remaining time is a multiple of 40, so 80 and 40 give one each and
    // 79 and 41 give none. Writing the time before every update makes the result independent of
    // the update's own countdown.
    for (int t : {80, 79, 41, 40}) {
        m->m_nStatusTime = t;
        m->UpdateAction();
    }
    // Style 0: a one-digit number is entry value at x itself.
    std::vector<packfix::NumberPiece> pieces = packfix::NumberPieces(particles);
    ASSERT_EQ(pieces.size(), 2u);
    for (const packfix::NumberPiece& d : pieces) {
        EXPECT_TRUE(d.entry == 4 || d.entry == 5) << d.entry;
        EXPECT_EQ(d.x, 380.0f);  // facing +1: 20 to the left, drifting left
        EXPECT_EQ(d.y, 210.0f);
        EXPECT_EQ(d.vx, -8.0f);
        EXPECT_EQ(d.vy, -10.0f);
    }
    particles.Clear();
    // Status 11 fills m_nStatusValue2 with 25 by itself, which is why the field is zeroed first.
    // Facing -1 mirrors the offset: 400 + 20 = 420.
    m->m_nStatus = 11;
    m->m_nStatusValue2 = 0;
    m->m_nStatusTime = 40;
    m->SetDirection(-1);
    m->UpdateAction();
    EXPECT_EQ(m->m_nStatusValue2, 25);
    pieces = packfix::NumberPieces(particles);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].entry, 1);
    EXPECT_EQ(pieces[0].x, 420.0f);
    particles.Clear();
    g_pParticleManager = nullptr;
    g_nTheme = theme;
    world->m_pMap = nullptr;
}

TEST_F(MonsterWorld, AClientSideMonsterTakesItsDamageOncePerHit) {
    jMap map;
    map.SetBounds({0, 0, 1000, 600});
    world->m_pMap = &map;
    jObject_Monster* dying = Spawn(1000001, 400, 300, -5);
    dying->m_bFlag4 = false;
    dying->m_nHP = 30;
    dying->m_nDamage = 40;
    dying->ChangeAction(3);
    dying->UpdateAction();
    EXPECT_EQ(g_nRecentHitIndex, 1);
    EXPECT_EQ(dying->m_nHP, 0);
    EXPECT_EQ(dying->GetAction(), 4);
    // The damage is remembered in full, although just 30 HP were left to lose and the HP stops at
    // 0.
    EXPECT_EQ(dying->m_nLastDamage, 40);
    dying->UpdateAction();
    EXPECT_EQ(g_nRecentHitIndex, 1);

    jObject_Monster* hurt = Spawn(1000001, 600, 300, -6);
    hurt->m_bFlag4 = false;
    hurt->m_nHP = 100;
    hurt->m_nDamage = 10;
    hurt->ChangeAction(3);
    hurt->m_bHit = true;
    // A slide loses 0.3 of its speed per update, as the knock-back test shows, so 20 keeps the hit
    // going through all five updates. The damage of 10 stays pending that long, yet it must be
    // taken once: 100 - 10 = 90.
    hurt->m_fAccel = 20.0f;
    for (int i = 0; i < 5; ++i) hurt->UpdateAction();
    EXPECT_EQ(hurt->m_nHP, 90);
    EXPECT_EQ(g_nRecentHitIndex, 2);
    world->m_pMap = nullptr;
}
