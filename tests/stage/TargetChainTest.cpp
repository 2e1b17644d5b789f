// The stages that hang over their target, through the stage's real pool: the next stage made
// through the owner on the frame-3 tick, the placements by target kind while frame 1 shows, the
// last stage held over the local player, and the ends at the last frame.
#include "AnchoredChainsFixture.h"

using chainfix::kLastFrame;
using chainfix::kMe;
using chainfix::kTick3;

namespace {
class TargetChain : public chainfix::Chains {};
}  // namespace

TEST_F(TargetChain, EachStageMakesTheNextThroughItsOwnerOnTheFrameThreeTick) {
    for (int kind = 1732; kind <= 1735; ++kind) {
        jObject_Effect* e = Chain(kind, 640, 320, kMe, 3, 44);
        e->SetSkill(31401, 5);
        e->m_byHitCount = 4;
        for (int u = 1; u < kTick3; ++u) Step(e);
        EXPECT_EQ(LiveOfKind(kind + 1), 0) << kind << " before the tick";
        Step(e);
        ASSERT_EQ(LiveOfKind(kind + 1), 1) << kind;
        jObject_Effect* n = FirstOfKind(kind + 1);
        EXPECT_EQ(n->m_nServerId, kMe);
        EXPECT_EQ(n->m_nAttack, 77);
        EXPECT_EQ(n->m_nSkillId, 31401);
        EXPECT_EQ(n->m_bySkillLevel, 5);
        EXPECT_EQ(n->m_byTargetKind, 3);
        EXPECT_EQ(n->m_nTargetId, 44);
        EXPECT_EQ(n->m_byHitCount, 1);
        EXPECT_EQ(n->GetX(), 640.0) << "put on its parent";
        EXPECT_EQ(n->GetY(), 320.0);
        EXPECT_EQ(Run(e, 20), kLastFrame - kTick3) << kind;
        EXPECT_EQ(LiveOfKind(kind + 1), 1) << kind << " once a pass";
        n->m_bActive = false;
    }
    for (int kind : {1724, 1736}) {
        jObject_Effect* e = Chain(kind, 640, 320, kMe, 3, 44);
        EXPECT_EQ(Run(e, 20), kLastFrame) << kind;
        EXPECT_EQ(e->m_bFade, 1);
        for (int k = 1724; k <= 1737; ++k) EXPECT_EQ(LiveOfKind(k), 0) << kind << " made " << k;
    }
}

TEST_F(TargetChain, ARemoteOwnerMakesTheNextStageThroughEveryPlayerWithItsId) {
    Caster(3, 20, 200, 300);
    Caster(9, 20, 800, 300);
    jObject_Effect* e = Chain(1733, 640, 320, 20, 2, 41);
    e->SetSkill(31401, 5);
    for (int u = 1; u <= kTick3; ++u) Step(e);
    const auto made = AllOfKind(1734);
    ASSERT_EQ(made.size(), 2u) << "one per call";
    // Only the last call's effect is set up.
    EXPECT_EQ(made[0]->m_nTargetId, -1);
    EXPECT_EQ(made[0]->GetX(), 200.0);
    EXPECT_EQ(made[1]->m_nTargetId, 41);
    EXPECT_EQ(made[1]->m_byTargetKind, 2);
    EXPECT_EQ(made[1]->m_nSkillId, 31401);
    EXPECT_EQ(made[1]->m_nAttack, 55);
    EXPECT_EQ(made[1]->GetX(), 640.0);

    // An owner who is not in the slots makes nothing; the stage still ends.
    for (jObject_Effect* n : made) n->m_bActive = false;
    jObject_Effect* f = Chain(1733, 640, 320, 30, 2, 41);
    EXPECT_EQ(Run(f, 20), kLastFrame);
    EXPECT_EQ(LiveOfKind(1734), 0);
}

TEST_F(TargetChain, StagesStandOverTheirTargetOnlyWhileFrameOneShows) {
    struct Case {
        const char* what;
        int kind;
        uint8_t targetKind;
        int16_t targetId;
        int16_t playerId, monsterId;  // ids in the slots (-1: none there)
        // Where the stage stands over what it follows; 'o' for its own place.
        char over;  // 'p' the remote player, 'm' the monster, 'l' the local player
        int dy;
    } cases[] = {
        {"1 on a player", 1733, 1, 20, 20, -1, 'p', -20},
        {"1 on a player not in the slots", 1734, 1, 20, -1, -1, 'o', 0},
        {"2 on a monster", 1735, 2, 40, -1, 40, 'm', -40},
        {"4 on the local player", 1733, 4, kMe, -1, -1, 'l', -40},
        {"4 on an id a player and a monster both hold: placed twice, ends on the monster", 1734, 4, 40, 40, 40, 'm',
         -40},
        {"4 on a player", 1735, 4, 20, 20, -1, 'p', -20},
        {"1736 of target kind 1 on another player: over the local player", 1736, 1, 20, 20, -1, 'l', -20},
        {"0 follows nothing", 1733, 0, 20, 20, -1, 'o', 0},
        {"1732 follows nothing", 1732, 1, 20, 20, -1, 'o', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        jObject_Player* p = Caster(3, c.playerId, 200, 300);
        p->m_bActive = c.playerId >= 0;
        jObject_Monster* m = Monster(5, c.monsterId, 1500, 300);
        m->m_bActive = c.monsterId >= 0;
        jObject_Effect* e = Chain(c.kind, 640, 320, kMe, c.targetKind, c.targetId);
        // Everything moves on every update; the stage keeps up while frame 1 shows (updates 3-5).
        double lastX = 640, lastY = 320;
        for (int u = 1; u <= 8; ++u) {
            p->SetPos(200 + 5 * u, 300);
            m->SetPos(1500 - 5 * u, 310);
            me.SetPos(1000, 500 + u);
            Step(e);
            if (u >= 3 && u <= 5 && c.over != 'o') {
                jObject* who = c.over == 'p' ? static_cast<jObject*>(p) : c.over == 'm' ? static_cast<jObject*>(m) : &me;
                lastX = who->GetX();
                lastY = who->GetY() + c.dy;
            }
            EXPECT_EQ(e->GetX(), lastX) << "update " << u;
            EXPECT_EQ(e->GetY(), lastY) << "update " << u;
        }
    }
}

TEST_F(TargetChain, WithoutAnActiveLocalPlayerItsPlacementsAndCreationsAreSkipped) {
    for (bool present : {false, true}) {
        SCOPED_TRACE(present ? "inactive" : "missing");
        stage->m_pMyPlayer = present ? &me : nullptr;
        g_pMyPlayer = present ? &me : nullptr;
        me.m_bActive = false;
        jObject_Effect* over = Chain(1736, 640, 320, kMe, 1, 20);
        jObject_Effect* mine = Chain(1733, 640, 320, kMe, 4, kMe);
        for (int u = 1; u <= kTick3; ++u) Step(over), Step(mine);
        EXPECT_EQ(over->GetX(), 640.0);
        EXPECT_EQ(over->GetY(), 320.0);
        EXPECT_EQ(mine->GetX(), 640.0);
        EXPECT_EQ(mine->GetY(), 320.0);
        EXPECT_EQ(LiveOfKind(1734), 0);
        EXPECT_EQ(Run(over, 20), kLastFrame - kTick3);
        EXPECT_EQ(Run(mine, 20), kLastFrame - kTick3);
    }
}

// The local chain over a monster that walks left, in the real pool: each stage starts on its
// parent, stands over the monster on the three updates of its frame 1 and stays there after,
// and is drawn where it stands. A stage made into a slot below its parent's gets its first
// update in the next pass.
TEST_F(TargetChain, GoldenRunOfTheChainOverAMonster) {
    struct Stage {
        int kind;
        int created, first, freed;  // the passes that make it (0: the test), update it first and free it
    } stages[] = {
        {1732, 0, 1, 12},    // slot 0
        {1733, 10, 10, 21},  // slot 1
        {1734, 19, 20, 31},  // slot 0, which 1732 left on pass 12
        {1735, 29, 29, 40},  // slot 1
        {1736, 38, 39, 50},  // slot 0
    };
    jObject_Monster* m = Monster(5, 40, 1500, 310);
    jObject_Effect* first = Chain(1732, 1300, 400, kMe, 2, 40);
    first->SetSkill(31401, 5);
    ASSERT_EQ(first, project->GetEffect(0));
    double x[5] = {1300}, y[5] = {400};
    for (int u = 1; u <= 51; ++u) {
        m->SetPos(1500 - 5 * u, 310);
        stage->UpdateObjects();
        for (int s = 0; s < 5; ++s) {
            const Stage& c = stages[s];
            const bool alive = u >= c.created && u < c.freed;
            ASSERT_EQ(LiveOfKind(c.kind), alive ? 1 : 0) << c.kind << " on pass " << u;
            if (!alive) continue;
            if (u == c.created) x[s] = x[s - 1], y[s] = y[s - 1];
            if (s > 0 && u >= c.first + 2 && u <= c.first + 4) x[s] = m->GetX(), y[s] = m->GetY() - 40;
            jObject_Effect* e = FirstOfKind(c.kind);
            EXPECT_EQ(e->GetX(), x[s]) << c.kind << " on pass " << u;
            EXPECT_EQ(e->GetY(), y[s]) << c.kind << " on pass " << u;
            EXPECT_EQ(e->m_nTargetId, 40);
            EXPECT_EQ(e->m_nSkillId, 31401);
            const auto [sx, sy] = screen->Draw(*e, 1200, 200);
            EXPECT_EQ(sx, x[s] - 1200) << c.kind << " drawn on pass " << u;
            EXPECT_EQ(sy, y[s] - 200) << c.kind << " drawn on pass " << u;
        }
    }
    for (const jObject_Effect& e : project->m_Effects) EXPECT_FALSE(e.m_bActive);
}
