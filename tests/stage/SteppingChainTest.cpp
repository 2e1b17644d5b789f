// The explosion that steps forward in five stages, through the stage's real pool: the next
// stage 50 pixels ahead on the frame-1 tick, the gates by target kind and the caster each one
// names, the last stage's hit count, a stage whose gate fails, the stall limit that frees it, and
// a golden run of the five stages drawn into the device's back buffer.
#include "AnchoredChainsFixture.h"

using chainfix::kLastFrameSpent;
using chainfix::kMe;
using chainfix::kTick1;

namespace {

class SteppingChain : public chainfix::Chains {
protected:
    // Steps the effect through its frame-1 tick.
    void ThroughTick(jObject_Effect* e) {
        for (int u = 1; u <= kTick1; ++u) Step(e);
    }
};

}  // namespace

TEST_F(SteppingChain, EachStagePlacesTheNextFiftyPixelsAheadOnTheTick) {
    for (int kind = 1727; kind <= 1730; ++kind)
        for (int8_t d : {int8_t(1), int8_t(-1)}) {
            me.SetDirection(int8_t(-d));
            jObject_Effect* e = Chain(kind, 600, 450, kMe, 0, kMe, d);
            e->SetSkill(31301, 2);
            e->m_byHitCount = 3;
            for (int u = 1; u < kTick1; ++u) Step(e);
            EXPECT_EQ(LiveOfKind(kind + 1), 0) << kind;
            Step(e);
            ASSERT_EQ(LiveOfKind(kind + 1), 1) << kind;
            jObject_Effect* n = FirstOfKind(kind + 1);
            EXPECT_EQ(n->GetX(), 600.0 + 50 * d) << kind << " facing " << int(d);
            EXPECT_EQ(n->GetY(), 450.0);
            EXPECT_EQ(n->GetDirection(), -d) << "the new stage faces as its caster does";
            EXPECT_EQ(n->m_nSkillId, 31301);
            EXPECT_EQ(n->m_bySkillLevel, 2);
            EXPECT_EQ(n->m_byTargetKind, 0);
            EXPECT_EQ(n->m_nTargetId, kMe);
            EXPECT_EQ(n->m_byHitCount, 1);
            EXPECT_EQ(n->m_nAttack, 77);
            EXPECT_EQ(e->m_byHitCount, 3) << "only the last stage sets its own";
            EXPECT_EQ(Run(e, 20), kLastFrameSpent - kTick1) << kind;
            EXPECT_EQ(LiveOfKind(kind + 1), 1) << "once per pass";
            n->m_bActive = false;
        }
}

TEST_F(SteppingChain, GatesByTargetKindChooseWhetherAndThroughWhomTheStageActs) {
    struct Case {
        const char* what;
        uint8_t targetKind;
        int16_t targetId;
        int owner;
        int16_t playerId, monsterId;  // the ids in the player and monster slots (-1: none there)
        int localStages, remoteStages;  // next stages made through the local player and player 20
        bool ends;
    } cases[] = {
        {"0 on the local player", 0, kMe, kMe, -1, -1, 1, 0, true},
        {"0 on a player in the slots", 0, 20, kMe, 20, -1, 1, 0, true},
        {"0 on a player not in the slots", 0, 20, kMe, -1, -1, 0, 0, false},
        {"1 on a player", 1, 20, kMe, 20, -1, 1, 0, true},
        {"1 on the local player, who is not in the slots", 1, kMe, kMe, -1, -1, 0, 0, false},
        {"2 on a monster", 2, 40, kMe, -1, 40, 1, 0, true},
        {"2 on a monster that left", 2, 40, kMe, -1, -1, 0, 0, false},
        {"4 mine on the local player", 4, kMe, kMe, -1, -1, 1, 0, true},
        {"4 mine on an id a player and a monster both hold", 4, 40, kMe, 40, 40, 2, 0, true},
        {"4 mine on nobody", 4, 40, kMe, -1, -1, 0, 0, false},
        {"4 of player 20 on a monster", 4, 40, 20, 20, 40, 1, 1, true},
        {"4 of player 20 away from the slots, on a monster", 4, 40, 20, -1, 40, 1, 0, true},
        {"4 of player 20 on nobody", 4, 40, 20, 20, -1, 0, 1, true},
        {"3 takes no gate", 3, kMe, kMe, -1, -1, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        jObject_Player* p = Caster(3, c.playerId, 200, 300, -1);
        p->m_bActive = c.playerId >= 0;
        jObject_Monster* m = Monster(5, c.monsterId, 1500, 300);
        m->m_bActive = c.monsterId >= 0;
        jObject_Effect* e = Chain(1728, 600, 450, c.owner, c.targetKind, c.targetId);
        ThroughTick(e);
        int local = 0, remote = 0;
        for (jObject_Effect* n : AllOfKind(1729)) {
            (n->m_nServerId == kMe ? local : remote) += 1;
            EXPECT_EQ(n->GetX(), 650.0);
            EXPECT_EQ(n->m_byTargetKind, c.targetKind);
            EXPECT_EQ(n->m_nTargetId, c.targetId);
            EXPECT_EQ(n->m_nAttack, n->m_nServerId == kMe ? 77 : 55);
            n->m_bActive = false;
        }
        EXPECT_EQ(local, c.localStages);
        EXPECT_EQ(remote, c.remoteStages);
        EXPECT_EQ(Run(e, 20) == kLastFrameSpent - kTick1, c.ends);
        e->m_bActive = false;
    }
}

TEST_F(SteppingChain, TheLastStageArmsItsOneHitWhereItsGateSaysSo) {
    struct Case {
        const char* what;
        uint8_t targetKind;
        int16_t targetId;
        bool player20, monster40;
        int8_t want;  // the hit count after an update that began at 0
    } cases[] = {
        {"0 on the local player", 0, kMe, false, false, 1},
        {"0 through a player match", 0, 20, true, false, 0},
        {"1 on a player", 1, 20, true, false, 0},
        {"2 on a monster", 2, 40, false, true, 1},
        {"4 on a monster", 4, 40, false, true, 1},
        {"2 with the monster gone", 2, 40, false, false, 0},
    };
    for (const Case& c : cases) {
        Caster(3, 20, 200, 300)->m_bActive = c.player20;
        Monster(5, 40, 1500, 300)->m_bActive = c.monster40;
        jObject_Effect* e = Chain(1731, 600, 450, kMe, c.targetKind, c.targetId);
        for (int u = 1; u <= 3; ++u) {
            e->m_byHitCount = 0;
            Step(e);
            EXPECT_EQ(e->m_byHitCount, c.want) << c.what << " update " << u;
        }
        EXPECT_EQ(AllOfKind(1732).size(), 0u) << "the last stage makes nothing";
        e->m_bActive = false;
    }
}

TEST_F(SteppingChain, WithoutAnActiveLocalPlayerNoLocalStageIsMadeButTheStageStillEnds) {
    for (bool present : {false, true}) {
        stage->m_pMyPlayer = present ? &me : nullptr;
        me.m_bActive = false;
        jObject_Effect* e = Chain(1727, 600, 450, kMe, 0, kMe);
        EXPECT_EQ(Run(e, 20), kLastFrameSpent);
        EXPECT_EQ(LiveOfKind(1728), 0);
    }
}

TEST_F(SteppingChain, AStageWhoseMonsterLeftStaysUntilTheStallLimitFreesIt) {
    jObject_Monster* m = Monster(5, 40, 1500, 300);
    jObject_Effect* e = Chain(1727, 600, 450, kMe, 2, 40);
    ThroughTick(e);
    jObject_Effect* second = FirstOfKind(1728);
    ASSERT_NE(second, nullptr);
    e->m_bActive = false;
    // The monster dies before stage 2 reaches its tick: no third stage and no end.
    m->m_bActive = false;
    EXPECT_EQ(Run(second, 40), 40);
    EXPECT_EQ(LiveOfKind(1729), 0);
    EXPECT_TRUE(second->m_bActive);
    // It last changed on its first update (put where its creator placed it): in the pool's pass
    // it keeps its slot until 2,400 updates went by without a change, then gives it back.
    for (int u = 40; u < 2400; ++u) stage->UpdateObjects();
    EXPECT_TRUE(second->m_bActive);
    stage->UpdateObjects();
    EXPECT_FALSE(second->m_bActive);
}

// The local chain on the local player in the real pool: five stages 50 pixels apart, each
// drawn where it stands while it lives. A stage made into a slot below its parent's gets its
// first update in the next pass.
TEST_F(SteppingChain, GoldenRunOfTheFiveStages) {
    struct Stage {
        int kind;
        double x;
        int created, freed;  // the pass that makes it (0: the test) and the one that frees it
    } stages[] = {
        {1727, 500, 0, 15}, {1728, 550, 5, 19}, {1729, 600, 9, 23}, {1730, 650, 13, 27},
        {1731, 700, 17, 32},  // into slot 0, which 1727 left: first updated on pass 18
    };
    me.SetDirection(1);
    jObject_Effect* first = Chain(1727, 500, 400, kMe, 0, kMe, 1);
    first->SetSkill(31301, 2);
    ASSERT_EQ(first, project->GetEffect(0));
    for (int u = 1; u <= 33; ++u) {
        stage->UpdateObjects();
        for (const Stage& s : stages) {
            const bool alive = u >= s.created && u < s.freed;
            ASSERT_EQ(LiveOfKind(s.kind), alive ? 1 : 0) << s.kind << " on update " << u;
            if (!alive) continue;
            jObject_Effect* e = FirstOfKind(s.kind);
            EXPECT_EQ(e->GetX(), s.x) << s.kind;
            EXPECT_EQ(e->GetY(), 400.0) << s.kind;
            EXPECT_EQ(e->m_nSkillId, 31301);
            if (s.kind == 1731 && u > s.created) { EXPECT_EQ(e->m_byHitCount, 1); }
            const auto [sx, sy] = screen->Draw(*e, 400, 300);
            EXPECT_EQ(sx, s.x - 400) << s.kind << " drawn on update " << u;
            EXPECT_EQ(sy, 100) << s.kind << " drawn on update " << u;
        }
    }
}
