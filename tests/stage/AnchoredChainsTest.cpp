// The chains held ahead of a player, stepped through the stage's real pool: the anchors of each
// kind, the hand-over on the frame-1 tick for the local player and for another player, the
// branches by target kind, the kind placed on the local player first, the opacity given back
// by 1720 and 1721, and a golden run of the 1715 chain drawn into the device's back buffer.
#include "AnchoredChainsFixture.h"

using chainfix::kLastFrame;
using chainfix::kMe;
using chainfix::kTick1;

namespace {

class AnchoredChains : public chainfix::Chains {};

struct Anchor {
    int kind;
    uint8_t targetKind;
    int16_t targetId;
    int dx, dy;
};

// Each kind under a target that takes its local branch.
constexpr Anchor kLocalAnchors[] = {
    {1713, 0, kMe, 150, -60}, {1713, 4, kMe, 150, -60},  {1714, 2, -1, 190, 0},   {1715, 0, kMe, 100, 5},
    {1715, 2, kMe, 100, 5},   {1716, 0, -1, 135, -195},  {1717, 2, -1, 170, 5},   {1718, 0, -1, 205, -195},
    {1719, 0, -1, 220, 5},
};

}  // namespace

TEST_F(AnchoredChains, EachKindSitsAheadOfTheLocalPlayerAlongItsFacing) {
    for (int8_t d : {int8_t(1), int8_t(-1)})
        for (const Anchor& a : kLocalAnchors) {
            me.SetDirection(d);
            me.SetPos(1000, 500);
            jObject_Effect* e = Chain(a.kind, 300, 300, kMe, a.targetKind, a.targetId, int8_t(-d));
            Step(e);
            EXPECT_EQ(e->GetX(), 1000.0 + d * a.dx) << a.kind << " facing " << int(d);
            EXPECT_EQ(e->GetY(), 500.0 + a.dy) << a.kind;
            EXPECT_EQ(e->GetDirection(), d) << a.kind << " takes the player's facing";
            // It moves with the player.
            me.SetPos(1040, 520);
            Step(e);
            EXPECT_EQ(e->GetX(), 1040.0 + d * a.dx) << a.kind;
            EXPECT_EQ(e->GetY(), 520.0 + a.dy) << a.kind;
            e->m_bActive = false;
        }
}

TEST_F(AnchoredChains, TheLocalBranchHandsOverOnTheFrameOneTick) {
    struct Case {
        int kind, next;
        uint8_t targetKind;
        int16_t targetId;
        // What the follow-up carries.
        uint8_t wantTargetKind;
        int16_t wantTargetId;
        uint8_t wantHitExtra;
    } cases[] = {
        {1713, 1714, 4, kMe, 4, kMe, 1}, {1715, 1716, 2, kMe, 0, -1, 0}, {1716, 1717, 0, -1, 0, -1, 0},
        {1717, 1718, 2, -1, 0, -1, 0},   {1718, 1719, 0, -1, 0, -1, 0},
    };
    for (const Case& c : cases) {
        jObject_Effect* e = Chain(c.kind, 0, 0, kMe, c.targetKind, c.targetId);
        e->SetSkill(31201, 3);
        e->m_byHitCount = 5;
        for (int u = 1; u < kTick1; ++u) Step(e);
        EXPECT_EQ(LiveOfKind(c.next), 0) << c.kind << " before the tick";
        Step(e);
        ASSERT_EQ(LiveOfKind(c.next), 1) << c.kind;
        jObject_Effect* n = FirstOfKind(c.next);
        EXPECT_EQ(n->m_nServerId, kMe);
        EXPECT_EQ(n->m_nAttack, 77) << "the local player's attack value";
        EXPECT_EQ(n->m_nSkillId, 31201);
        EXPECT_EQ(n->m_bySkillLevel, 3);
        EXPECT_EQ(n->m_byHitCount, 1);
        EXPECT_EQ(n->m_byTargetKind, c.wantTargetKind) << c.kind;
        EXPECT_EQ(n->m_nTargetId, c.wantTargetId) << c.kind;
        EXPECT_EQ(n->m_byHitExtra, c.wantHitExtra) << c.kind;
        // Once: the tick holds on one update of the frame.
        Step(e);
        EXPECT_EQ(LiveOfKind(c.next), 1) << c.kind;
        e->m_bActive = n->m_bActive = false;
    }
}

TEST_F(AnchoredChains, KindsWithoutFollowUpsAndTheirEndAtTheLastFrame) {
    for (int kind : {1714, 1719}) {
        jObject_Effect* e = Chain(kind, 0, 0, kMe, 0, -1);
        EXPECT_EQ(Run(e, 20), kLastFrame) << kind;
        EXPECT_EQ(e->m_bFade, 1);
        EXPECT_EQ(e->m_fFadeStep, -20.0f);
        for (int k = 1713; k <= 1721; ++k) EXPECT_EQ(LiveOfKind(k), 0) << kind << " made " << k;
    }
}

TEST_F(AnchoredChains, AChainOnAnotherPlayerFollowsItAndHandsOnItsTargetAndCast) {
    jObject_Player* p = Caster(3, 20, 300, 400, -1);
    jObject_Effect* e = Chain(1715, 0, 0, 20, 0, 20);
    e->SetSkill(31201, 3);
    Step(e);
    EXPECT_EQ(e->GetX(), 200.0);
    EXPECT_EQ(e->GetY(), 405.0);
    EXPECT_EQ(e->GetDirection(), -1);
    for (int u = 2; u <= kTick1; ++u) Step(e);
    ASSERT_EQ(LiveOfKind(1716), 1);
    jObject_Effect* n = FirstOfKind(1716);
    EXPECT_EQ(n->m_nServerId, 20);
    EXPECT_EQ(n->m_nAttack, 55);
    EXPECT_EQ(n->m_nSkillId, 32101) << "the player's cast, not the parent's skill";
    EXPECT_EQ(n->m_bySkillLevel, 4);
    EXPECT_EQ(n->m_nTargetId, 20);
    EXPECT_EQ(n->m_byTargetKind, 0);
    EXPECT_EQ(n->m_byHitCount, 1);
    // The follow-up's own condition fails on the player's id: it follows that player too.
    p->SetPos(320, 410);
    Step(n);
    EXPECT_EQ(n->GetX(), 320.0 - 135);
    EXPECT_EQ(n->GetY(), 410.0 - 195);

    // A remote 1713 (target kind 1) hands on no extra hit.
    jObject_Effect* f = Chain(1713, 0, 0, 20, 1, 20);
    for (int u = 1; u <= kTick1; ++u) Step(f);
    EXPECT_EQ(f->GetX(), 320.0 - 150);
    EXPECT_EQ(f->GetY(), 410.0 - 60);
    ASSERT_EQ(LiveOfKind(1714), 1);
    jObject_Effect* g = FirstOfKind(1714);
    EXPECT_EQ(g->m_byTargetKind, 1);
    EXPECT_EQ(g->m_nTargetId, 20);
    EXPECT_EQ(g->m_byHitExtra, 0);
    EXPECT_EQ(g->m_nSkillId, 32101);
}

TEST_F(AnchoredChains, EveryPlayerCarryingTheTargetIdIsVisited) {
    Caster(3, 20, 300, 400, 1);
    Caster(9, 20, 600, 450, 1);
    jObject_Effect* e = Chain(1716, 0, 0, 20, 2, 20);
    for (int u = 1; u <= kTick1; ++u) Step(e);
    EXPECT_EQ(e->GetX(), 735.0) << "the last match places it";
    EXPECT_EQ(e->GetY(), 255.0);
    EXPECT_EQ(LiveOfKind(1717), 2) << "one follow-up per match";
}

TEST_F(AnchoredChains, BranchesThatFindNobodyLeaveTheEffectWhereItIs) {
    struct Case {
        const char* what;
        int kind;
        uint8_t targetKind;
        int16_t targetId;
    } cases[] = {
        {"1713 on a player not in the slots", 1713, 1, 33},
        {"1713 of target kind 0 aimed at someone else", 1713, 0, 33},
        {"1714 carrying the local player's id", 1714, 0, kMe},
        {"1715 aimed at a player not in the slots", 1715, 0, 33},
        {"1716 of target kind 1", 1716, 1, -1},
        {"1719 of target kind 4", 1719, 4, -1},
    };
    for (const Case& c : cases) {
        jObject_Effect* e = Chain(c.kind, 640, 320, kMe, c.targetKind, c.targetId);
        EXPECT_EQ(Run(e, 20), kLastFrame) << c.what;
        EXPECT_EQ(e->GetX(), 640.0) << c.what;
        EXPECT_EQ(e->GetY(), 320.0) << c.what;
        for (int k = 1713; k <= 1721; ++k) EXPECT_EQ(LiveOfKind(k), 0) << c.what << " made " << k;
    }
}

TEST_F(AnchoredChains, Kind1718IsPlacedOnTheLocalPlayerFirstOnEveryUpdate) {
    Caster(3, 20, 300, 400, -1);
    me.SetDirection(1);
    // Target kind 1 takes no branch: the local placement is the one that stays.
    jObject_Effect* e = Chain(1718, 0, 0, 20, 1, 20);
    for (int u = 1; u <= 3; ++u) {
        me.SetPos(1000 + 10 * u, 500);
        Step(e);
        EXPECT_EQ(e->GetX(), 1205.0 + 10 * u) << u;
        EXPECT_EQ(e->GetY(), 305.0);
    }
    // Under target kind 0 the remote branch places it again, on the player.
    jObject_Effect* f = Chain(1718, 0, 0, 20, 0, 20);
    Step(f);
    EXPECT_EQ(f->GetX(), 300.0 - 205);
    EXPECT_EQ(f->GetY(), 205.0);
    EXPECT_EQ(f->GetDirection(), -1);
}

TEST_F(AnchoredChains, WithoutAnActiveLocalPlayerTheLocalBranchIsSkipped) {
    for (bool present : {false, true}) {
        stage->m_pMyPlayer = present ? &me : nullptr;
        me.m_bActive = false;
        for (int kind : {1715, 1718}) {
            jObject_Effect* e = Chain(kind, 640, 320, kMe, 0, kind == 1715 ? int16_t(kMe) : int16_t(-1));
            EXPECT_EQ(Run(e, 20), kLastFrame) << kind;
            EXPECT_EQ(e->GetX(), 640.0) << kind;
            EXPECT_EQ(e->GetY(), 320.0) << kind;
            EXPECT_EQ(LiveOfKind(kind + 1), 0) << kind;
        }
    }
}

TEST_F(AnchoredChains, Kinds1720And1721GiveTheOwnerFullOpacityAtTheirLastFrame) {
    me.m_fAlpha = 40.0f;
    jObject_Effect* e = Chain(1720, 0, 0, kMe, 0, -1);
    EXPECT_EQ(Run(e, kLastFrame - 1), kLastFrame - 1);
    EXPECT_TRUE(e->m_bActive);
    EXPECT_EQ(me.m_fAlpha, 40.0f) << "nothing before the last frame";
    Step(e);
    EXPECT_FALSE(e->m_bActive);
    EXPECT_EQ(e->m_bFade, 1);
    EXPECT_EQ(e->m_fFadeStep, -20.0f);
    EXPECT_EQ(me.m_fAlpha, 255.0f);

    // Every remote player with the owner's id, no other.
    jObject_Player* a = Caster(3, 20, 300, 400);
    jObject_Player* b = Caster(9, 20, 600, 400);
    jObject_Player* other = Caster(10, 21, 600, 400);
    a->m_fAlpha = b->m_fAlpha = other->m_fAlpha = 10.0f;
    jObject_Effect* f = Chain(1721, 0, 0, 20, 0, -1);
    EXPECT_EQ(Run(f, 20), kLastFrame);
    EXPECT_EQ(a->m_fAlpha, 255.0f);
    EXPECT_EQ(b->m_fAlpha, 255.0f);
    EXPECT_EQ(other->m_fAlpha, 10.0f);

    // An owner who left the slots, and a local owner without the player object: nothing changes.
    jObject_Effect* g = Chain(1721, 0, 0, 30, 0, -1);
    EXPECT_EQ(Run(g, 20), kLastFrame);
    EXPECT_EQ(other->m_fAlpha, 10.0f);
    stage->m_pMyPlayer = nullptr;
    me.m_fAlpha = 40.0f;
    jObject_Effect* h = Chain(1720, 0, 0, kMe, 0, -1);
    EXPECT_EQ(Run(h, 20), kLastFrame);
    EXPECT_EQ(me.m_fAlpha, 40.0f);
}

namespace {

struct ChainStage {
    int kind;
    int dx, dy;
    int created;   // the update whose pass makes it (0: made by the test)
    int first;     // its first update: the same pass when it lands in a higher slot
    int freed;
};

}  // namespace

// The local 1715 chain in the real pool while its player walks left: each stage stands ahead of
// the player from its first update on and is drawn there, and each hands over on its 5th update.
// A stage made into a slot below its parent's gets its first update in the next pass.
TEST_F(AnchoredChains, GoldenRunOfTheLocal1715Chain) {
    const ChainStage stages[] = {
        {1715, 100, 5, 0, 1, 12},      // slot 0
        {1716, 135, -195, 5, 5, 16},   // slot 1
        {1717, 170, 5, 9, 9, 20},      // slot 2
        {1718, 205, -195, 13, 14, 25}, // slot 0 again, freed by 1715 on update 12
        {1719, 220, 5, 18, 18, 29},    // slot 1 again
    };
    me.SetDirection(-1);
    jObject_Effect* first = Chain(1715, 0, 0, kMe, 0, kMe);
    first->SetSkill(31201, 3);
    ASSERT_EQ(first, project->GetEffect(0));
    constexpr int kLeft = 680, kTop = 290;
    int createdAtX[5] = {};
    for (int u = 1; u <= 30; ++u) {
        const int meX = 1000 - 3 * u;
        me.SetPos(meX, 500);
        stage->UpdateObjects();
        for (int s = 0; s < 5; ++s) {
            const ChainStage& c = stages[s];
            const bool alive = u >= (c.created ? c.created : 1) && u < c.freed;
            ASSERT_EQ(LiveOfKind(c.kind), alive ? 1 : 0) << c.kind << " on update " << u;
            if (!alive) continue;
            if (u == c.created) createdAtX[s] = meX;
            jObject_Effect* e = FirstOfKind(c.kind);
            // Before its first update a stage stands where its creator put it: on the player.
            const double x = u >= c.first ? meX - c.dx : createdAtX[s];
            const double y = u >= c.first ? 500 + c.dy : 500;
            EXPECT_EQ(e->GetX(), x) << c.kind << " on update " << u;
            EXPECT_EQ(e->GetY(), y) << c.kind << " on update " << u;
            EXPECT_EQ(e->m_nSkillId, 31201);
            const auto [sx, sy] = screen->Draw(*e, kLeft, kTop);
            EXPECT_EQ(sx, x - kLeft) << c.kind << " drawn on update " << u;
            EXPECT_EQ(sy, y - kTop) << c.kind << " drawn on update " << u;
        }
    }
    for (const jObject_Effect& e : project->m_Effects) EXPECT_FALSE(e.m_bActive);
}
