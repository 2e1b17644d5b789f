// The aimed jumps: the aim at a player, a monster or the local player, the arc of the jump,
// its landing and the follow-ups made on the way down, with local and remote owners.
#include <cmath>
#include <vector>

#include "KindStepFixture.h"

using kindfix::kMe;

namespace {

// Target ids of the other characters.
constexpr int kRemoteOwner = 33;
constexpr int kTarget = 55;

class AimedJumps : public kindfix::KindSteps {
protected:
    // Two actions of four frames of three updates each.
    jObject_Effect* Jumper(int kind, double x, double y, int owner = kMe) { return Fresh(kind, x, y, owner, &art); }
    // A jump set up as its creator sets 1789's: length and distance, landing point, direction.
    static void SetJump(jObject_Effect* e, int length, float tx, float ty, float speed) {
        e->m_nLife = e->Timer() = length;
        e->m_nParam2 = length;
        e->m_fTargetX = tx;
        e->m_fTargetY = ty;
        e->SetMoveDirection(1.0f, 0.0f, 0.0f);
        e->m_fSpeed = speed;
    }
    // The heights of a jump of length L at speed v and arc height h after each update, from
    // the arc's rule: the remaining distance above half lifts by h (T - half) / half, below it
    // lowers by h (half - T) / half, added to the height of the update before.
    static std::vector<double> ArcHeights(double y0, int length, int speed, float h) {
        std::vector<double> out;
        const int half = length / 2;
        double y = y0;
        for (int t = length - speed; t >= 0; t -= speed) {
            const float tf = static_cast<float>(t), hf = static_cast<float>(half);
            if (t > half) y = y - h * (tf - hf) / hf;
            if (t < half) y = y + h * (hf - tf) / hf;
            out.push_back(y);
        }
        return out;
    }
};

TEST_F(AimedJumps, GoldenRunOfA200PixelJumpAtAPlayer) {
    stayfix::Screen screen;
    ASSERT_TRUE(screen.ok);
    // Eight-pixel frames with their images on the screen's device.
    fixture::EffectArt drawn = fixture::UniformEffectArt({4, 4}, 3, 8, 0xFC00, true);
    const struct {
        const char* owner;
        int id;
    } owners[] = {{"local", kMe}, {"remote", kRemoteOwner}};
    for (const auto& o : owners) {
        Remote(0, kRemoteOwner, 1500, 800);
        Remote(1, kTarget, 600, 300);
        jObject_Effect* e = Fresh(1941, 400, 300, o.id, &drawn);
        e->m_byTargetKind = 1;
        e->SetTargetId(kTarget);
        e->m_fSpeed = 20.0f;
        const int left = 300, top = 150;

        Step(e);  // the aim: no move yet
        EXPECT_EQ(e->m_byTargetKind, 0) << o.owner;
        EXPECT_EQ(e->m_nLife, 200);
        EXPECT_EQ(e->Timer(), 200);
        EXPECT_EQ(e->m_nParam2, 200);
        EXPECT_EQ(e->m_fTargetX, 600.0f);
        EXPECT_EQ(e->m_fTargetY, 300.0f);
        EXPECT_EQ(e->m_fStartX, 400.0f);
        EXPECT_EQ(e->m_fStartY, 300.0f);
        EXPECT_EQ(e->GetX(), 400.0);

        // Twenty a step: ten steps to the point (remaining 180 ... 0), with the rise largest
        // right after take-off and none at 100; the eleventh overshoots (-20) and lands.
        const std::vector<double> heights = ArcHeights(300.0, 200, 20, 30.0f);
        ASSERT_EQ(heights.size(), 10u);
        double before = 300.0;
        for (size_t i = 0; i < heights.size(); ++i) {
            Step(e);
            const int remaining = 180 - 20 * static_cast<int>(i);
            EXPECT_EQ(e->Timer(), remaining) << o.owner << " " << i;
            EXPECT_EQ(e->GetX(), 420.0 + 20.0 * static_cast<double>(i)) << i;
            EXPECT_NEAR(e->GetY(), heights[i], 1e-3) << i;
            if (remaining > 100) {
                EXPECT_LT(e->GetY(), before) << i;
            } else if (remaining == 100) {
                EXPECT_NEAR(e->GetY(), before, 1e-3);
            } else {
                EXPECT_GT(e->GetY(), before) << i;
            }
            EXPECT_EQ(e->GetAction(), 0);
            EXPECT_TRUE(e->IsLoop());
            const auto [px, py] = screen.Draw(*e, left, top);
            EXPECT_NEAR(px, e->GetX() - left, 1.0) << i;
            EXPECT_NEAR(py, e->GetY() - top, 1.0) << i;
            before = e->GetY();
        }
        EXPECT_NEAR(heights[0], 300.0 - 24.0, 1e-3);  // 30 x 80 / 100 at take-off
        EXPECT_NEAR(heights[9], 300.0 + 30.0, 1e-3);  // still falling at the point itself
        Step(e);
        EXPECT_EQ(e->Timer(), -20);
        EXPECT_EQ(e->GetX(), 600.0);
        EXPECT_EQ(e->GetY(), 300.0);
        EXPECT_EQ(e->GetAction(), 1);
        const auto [px, py] = screen.Draw(*e, left, top);
        EXPECT_NEAR(px, 300, 1.0);
        EXPECT_NEAR(py, 150, 1.0);
        // The landing plays its four frames of three and is freed as the last runs out.
        EXPECT_EQ(Run(e, 20), 12) << o.owner;
        EXPECT_FALSE(e->IsLoop());
        EXPECT_EQ(e->GetX(), 600.0);
        EXPECT_EQ(e->m_fSpeed, 0.0f);
    }
}

TEST_F(AimedJumps, TheAimPicksItsTargetByKind) {
    struct Case {
        const char* what;
        int kind, targetKind, targetId;
        bool meThere, meActive;
        bool remoteOfMyId;   // a remote player carrying the local id at (700, 260)
        bool aims;
        double tx, ty;
    };
    // The remote player kTarget stands at (600, 300), the monster kTarget at (250, 340) and the
    // local player at (1000, 500).
    const Case cases[] = {
        {"a player", 1941, 1, kTarget, true, true, false, true, 600, 300},
        {"the local player, then the remotes with its id", 1942, 1, kMe, true, true, true, true, 700, 260},
        {"the local player alone for 1956", 1956, 1, kMe, true, true, true, true, 1000, 500},
        {"1956 at another player", 1956, 1, kTarget, true, true, false, true, 600, 300},
        {"an inactive local player", 1941, 1, kMe, true, false, false, false, 0, 0},
        {"no local player", 1943, 1, kMe, false, false, false, false, 0, 0},
        {"a monster", 1941, 2, kTarget, true, true, false, true, 250, 340},
        {"kind 4: the player, then the monster of the same id", 1941, 4, kTarget, true, true, false, true, 250, 340},
        {"kind 4 at the local id: the local player only", 1956, 4, kMe, true, true, true, true, 1000, 500},
        {"kind 4 at an inactive local player", 1941, 4, kMe, true, false, true, false, 0, 0},
        {"kind 4 without a local player", 1941, 4, kMe, false, false, true, false, 0, 0},
        {"target kind 3", 1941, 3, kTarget, true, true, false, false, 0, 0},
        {"nobody of the id", 1941, 1, 99, true, true, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        for (jObject_Player& p : project->m_Players) p.m_bActive = false;
        for (jObject_Monster& m : project->m_Monsters) m.m_bActive = false;
        Remote(0, kTarget, 600, 300);
        if (c.remoteOfMyId) Remote(1, kMe, 700, 260);
        Monster(0, kTarget, 250, 340);
        me.m_bActive = c.meActive;
        stage->m_pMyPlayer = c.meThere ? &me : nullptr;
        jObject_Effect* e = Jumper(c.kind, 400, 300);
        e->m_byTargetKind = static_cast<uint8_t>(c.targetKind);
        e->SetTargetId(static_cast<int16_t>(c.targetId));
        e->m_fSpeed = 20.0f;
        Step(e);
        EXPECT_TRUE(e->m_bActive) << c.what;
        EXPECT_EQ(e->GetX(), 400.0) << c.what;  // aiming never moves it
        EXPECT_EQ(e->GetY(), 300.0) << c.what;
        if (!c.aims) {
            EXPECT_EQ(e->m_byTargetKind, c.targetKind) << c.what;
            EXPECT_EQ(e->m_nLife, 0) << c.what;
            Step(e);  // still waiting: no jump
            EXPECT_EQ(e->GetX(), 400.0) << c.what;
            e->m_bActive = false;
            continue;
        }
        EXPECT_EQ(e->m_byTargetKind, 0) << c.what;
        EXPECT_EQ(e->m_fTargetX, c.tx) << c.what;
        EXPECT_EQ(e->m_fTargetY, c.ty) << c.what;
        EXPECT_EQ(e->m_nLife, static_cast<int>(std::fabs(c.tx - 400))) << c.what;
        const double len = std::hypot(c.tx - 400, c.ty - 300);
        EXPECT_NEAR(e->m_fDirX, (c.tx - 400) / len, 1e-6) << c.what;
        EXPECT_NEAR(e->m_fDirY, (c.ty - 300) / len, 1e-6) << c.what;
        EXPECT_EQ(e->m_fDirZ, 0.0f);
        e->m_bActive = false;
    }
}

TEST_F(AimedJumps, AMonsterTargetWithoutIdIsFreedWhenAnyMonsterIsActive) {
    // With no monster active it waits; one active monster of any id frees it on that update.
    jObject_Effect* e = Jumper(1941, 400, 300);
    e->m_byTargetKind = 2;
    e->SetTargetId(-1);
    EXPECT_EQ(Run(e, 5), 5);
    EXPECT_EQ(e->m_byTargetKind, 2);
    Monster(3, 41, 1500, 800);
    Step(e);
    EXPECT_FALSE(e->m_bActive);
    // A monster target of an id that no monster carries keeps waiting beside other monsters.
    jObject_Effect* f = Jumper(1956, 400, 300);
    f->m_byTargetKind = 2;
    f->SetTargetId(40);
    EXPECT_EQ(Run(f, 5), 5);
    EXPECT_EQ(f->m_byTargetKind, 2);
}

TEST_F(AimedJumps, ATargetOnTheEffectItselfLandsAtOnceStraightAhead) {
    for (int8_t dir : {1, -1}) {
        Remote(1, kTarget, 400, 300);
        jObject_Effect* e = Jumper(1941, 400, 300);
        e->SetDirection(dir);
        e->m_byTargetKind = 1;
        e->SetTargetId(kTarget);
        e->m_fSpeed = 20.0f;
        Step(e);
        EXPECT_EQ(e->m_nLife, 0);
        EXPECT_EQ(e->m_fDirX, static_cast<float>(dir)) << int(dir);
        EXPECT_EQ(e->m_fDirY, 0.0f);
        EXPECT_EQ(e->m_fDirZ, 0.0f);
        Step(e);  // a jump shorter than 10 lands on its first update
        EXPECT_EQ(e->GetAction(), 1) << int(dir);
        EXPECT_EQ(e->GetX(), 400.0);
        EXPECT_EQ(e->GetY(), 300.0);
        e->m_bActive = false;
    }
}

TEST_F(AimedJumps, AJumpThatNeverFindsItsTargetHoldsItsSlotOnlyUntilTheStallLimit) {
    // Nothing moves and no timer changes while it waits: 2,400 such updates after the first.
    jObject_Effect* e = Jumper(1942, 400, 300);
    e->m_byTargetKind = 1;
    e->SetTargetId(99);
    EXPECT_EQ(Run(e, 3000), 2401);
    EXPECT_FALSE(e->m_bActive);
    EXPECT_EQ(e->m_byTargetKind, 1);
}

TEST_F(AimedJumps, AJumpWithoutSpeedIsFreedAfterAMinuteWithoutProgress) {
    // It never gets nearer its point while it rises for ever, so it is no effect that stands
    // still: the jump itself counts the updates its distance did not shrink. The throws share it.
    for (int kind : {1789, 1941, 1956, 1266}) {
        jObject_Effect* e = Jumper(kind, 400, 300);
        SetJump(e, 200, 600.0f, 300.0f, 0.0f);
        EXPECT_EQ(Run(e, 3000), 2401) << kind;
        EXPECT_EQ(e->Timer(), 200) << kind;
        EXPECT_LT(e->GetY(), 300.0 - 30.0 * 2400) << kind;
        EXPECT_EQ(e->GetAction(), 0) << kind;
        // Progress starts the count again.
        jObject_Effect* f = Jumper(kind, 400, 300);
        SetJump(f, 200, 600.0f, 300.0f, 0.0f);
        Run(f, 2000);
        f->m_fSpeed = 1.0f;
        Step(f);
        f->m_fSpeed = 0.0f;
        EXPECT_EQ(Run(f, 3000), 2401) << kind;
    }
}

TEST_F(AimedJumps, Jump1789RisesHigherAndMakesOne1790AtFrame2OfItsLanding) {
    const struct {
        const char* owner;
        int id;
        bool ownerThere;
        int attack;
    } owners[] = {{"local", kMe, true, 321}, {"remote", kRemoteOwner, true, 222}, {"a gone remote", kRemoteOwner, false, 0}};
    me.m_nAttackDamage = 321;
    for (const auto& o : owners) {
        for (jObject_Player& p : project->m_Players) p.m_bActive = false;
        if (o.ownerThere) Remote(2, kRemoteOwner, 1500, 800)->m_nSkillAttackValue = 222;
        for (jObject_Effect* f : AllOfKind(1790)) f->m_bActive = false;
        jObject_Effect* e = Jumper(1789, 400, 300, o.id);
        SetJump(e, 100, 500.0f, 310.0f, 25.0f);
        e->SetDirection(-1);
        e->SetSkill(17890, 4);
        e->m_byTargetKind = 2;  // whatever it holds: 1789 never aims
        // Four steps of 25: remaining 75, 50, 25, 0; the arc is 60 high.
        const std::vector<double> heights = ArcHeights(300.0, 100, 25, 60.0f);
        ASSERT_EQ(heights.size(), 4u);
        for (double h : heights) {
            Step(e);
            EXPECT_NEAR(e->GetY(), h, 1e-3) << o.owner;
        }
        EXPECT_NEAR(heights[0], 300.0 - 30.0, 1e-3);  // 60 x 25 / 50
        Step(e);  // -25: on the landing point
        EXPECT_EQ(e->GetAction(), 1) << o.owner;
        EXPECT_EQ(e->GetX(), 500.0);
        EXPECT_EQ(e->GetY(), 310.0);
        // Frame 2 comes up on the sixth update of the landing with a delay of 3, its delay of 1
        // is the eighth; the last frame runs out on the twelfth.
        std::vector<int> madeAt;
        int u = 0;
        while (e->m_bActive && u < 30) {
            const size_t before = AllOfKind(1790).size();
            Step(e);
            ++u;
            if (AllOfKind(1790).size() > before) madeAt.push_back(u);
        }
        EXPECT_EQ(u, 12) << o.owner;
        EXPECT_EQ(e->m_fSpeed, 0.0f);
        const auto made = AllOfKind(1790);
        if (!o.ownerThere) {
            EXPECT_TRUE(made.empty());
            continue;
        }
        EXPECT_EQ(madeAt, (std::vector<int>{8})) << o.owner;
        ASSERT_EQ(made.size(), 1u);
        jObject_Effect* n = made[0];
        EXPECT_EQ(n->m_nServerId, o.id);
        EXPECT_EQ(n->m_nAttack, o.attack) << o.owner;
        EXPECT_EQ(n->GetX(), 500.0);
        EXPECT_EQ(n->GetY(), 310.0);
        EXPECT_EQ(n->GetDirection(), -1);
        EXPECT_EQ(n->m_byHitCount, 2);
        EXPECT_EQ(n->m_nSkillId, 17890);
        EXPECT_EQ(n->m_bySkillLevel, 4);
        EXPECT_EQ(n->m_fSpeed, 25.0f);  // the jump's speed as the landing made it
    }
}

TEST_F(AimedJumps, Jump1956LandsInto1967AndEnds) {
    const struct {
        const char* owner;
        int id;
        int remotes;  // remote players carrying the owner id
        size_t made;
        int attack;
    } owners[] = {{"local", kMe, 0, 1, 321}, {"remote", kRemoteOwner, 1, 1, 222},
                  {"two remote slots of the owner", kRemoteOwner, 2, 2, 222}, {"a gone remote", kRemoteOwner, 0, 0, 0}};
    me.m_nAttackDamage = 321;
    for (const auto& o : owners) {
        for (jObject_Player& p : project->m_Players) p.m_bActive = false;
        for (int i = 0; i < o.remotes; ++i) Remote(3 + i, kRemoteOwner, 1500, 800)->m_nSkillAttackValue = 222;
        Remote(0, kTarget, 450, 300);
        for (jObject_Effect* f : AllOfKind(1967)) f->m_bActive = false;
        jObject_Effect* e = Jumper(1956, 400, 300, o.id);
        e->SetDirection(1);
        e->m_byTargetKind = 1;
        e->SetTargetId(kTarget);
        e->m_byHitCount = 5;
        e->SetSkill(19560, 3);
        e->m_fSpeed = 30.0f;
        e->m_bFade = 1;
        e->m_fFadeStep = -1.0f;
        e->SetScale(1.5f);
        Step(e);  // the aim: 50 to go
        EXPECT_EQ(e->m_nLife, 50) << o.owner;
        Step(e);  // 20 to go
        EXPECT_TRUE(e->m_bActive);
        EXPECT_TRUE(AllOfKind(1967).empty());
        Step(e);  // -10: lands
        EXPECT_FALSE(e->m_bActive) << o.owner;
        EXPECT_EQ(e->GetX(), 450.0);
        EXPECT_EQ(e->GetY(), 300.0);
        EXPECT_EQ(e->m_fSpeed, 0.0f);
        EXPECT_EQ(e->GetAction(), 0);  // no landing animation
        const auto made = AllOfKind(1967);
        ASSERT_EQ(made.size(), o.made) << o.owner;
        for (jObject_Effect* n : made) {
            EXPECT_EQ(n->m_nAttack, o.attack) << o.owner;
            EXPECT_EQ(n->GetX(), 450.0);
            EXPECT_EQ(n->GetY(), 300.0);
            EXPECT_EQ(n->GetDirection(), 1);
            EXPECT_EQ(n->m_byTargetKind, 0);
            EXPECT_EQ(n->m_nTargetId, -1);
            EXPECT_EQ(n->m_byHitCount, 2);
            EXPECT_EQ(n->m_nSkillId, 19560);
            EXPECT_EQ(n->m_bySkillLevel, 3);
            EXPECT_EQ(n->Timer(), -10);
            EXPECT_EQ(n->m_bFade, 0);
            EXPECT_EQ(n->m_fFadeStep, 0.0f);
            EXPECT_EQ(n->m_fSpeed, 0.0f);
            EXPECT_EQ(n->GetScale(), 1.0f);
        }
    }
}

TEST_F(AimedJumps, WithoutAnActiveLocalPlayerTheLocalFollowUpsAreSkipped) {
    for (bool present : {false, true}) {
        stage->m_pMyPlayer = present ? &me : nullptr;
        me.m_bActive = false;
        for (jObject_Effect* f : AllOfKind(1967)) f->m_bActive = false;
        jObject_Effect* e = Jumper(1956, 400, 300);
        SetJump(e, 40, 440.0f, 300.0f, 30.0f);
        e->m_byTargetKind = 0;
        Run(e, 3);
        EXPECT_FALSE(e->m_bActive) << present;
        EXPECT_EQ(e->GetX(), 440.0);
        EXPECT_TRUE(AllOfKind(1967).empty()) << present;
    }
}

}  // namespace
