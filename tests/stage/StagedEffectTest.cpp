// Effects that run in stages of their actions, stepped through the stage's real pool: the
// hover over the owner's action, the fade-in flight, the hover with a child, the countdown,
// the half circle (golden, drawn) and the return to the owner.
#include <cmath>

#include "StayingEffectFixture.h"
#include "media/device/AngleTables.h"
#include "stage/MyStage.h"

using stayfix::kMe;

namespace {
class Staged : public stayfix::StayingEffects {
protected:
    void SetUp() override {
        StayingEffects::SetUp();
        InitSinCosTables();
    }
    jObject_Effect* InAction(int kind, int action, double x, double y, int owner = kMe) {
        jObject_Effect* e = Spawn(kind, x, y, owner, &quick);
        e->ChangeAction(action);
        return e;
    }
};
double Deg(double a) { return a * 3.14159265358979323846 / 180.0; }
}  // namespace

TEST_F(Staged, Kind1309LastsWhileItsOwnerIsInAction2) {
    jObject_Effect* orphan = InAction(1309, 1, 10, 10, 99);
    Step(orphan);
    EXPECT_FALSE(orphan->m_bActive);
    me.m_nAction = 2;
    jObject_Effect* e = InAction(1309, 1, 0, 0);
    for (int u = 0; u < 6; ++u) {
        me.SetPos(1000 + u, 500);
        Step(e);
        ASSERT_TRUE(e->m_bActive);
        EXPECT_EQ(e->GetX(), 1000.0 + u);
    }
    EXPECT_TRUE(e->IsLoop());
    me.m_nAction = 0;
    Step(e);
    EXPECT_FALSE(e->m_bActive);
}

TEST_F(Staged, Kind1311FadesInThenFliesAndEndsOnArrival) {
    jObject_Effect* e = InAction(1311, 0, 200, 300);
    e->m_fAlpha = 0.0f;
    e->m_fSpeed = 20.0f;
    e->SetTarget(800, 300, 0);
    for (int u = 1; u <= 16; ++u) {
        Step(e);
        ASSERT_EQ(e->GetX(), 200.0) << u;
        ASSERT_EQ(e->m_fAlpha, 15.0f * u);
    }
    Step(e);  // update 17: 255 reached, it moves
    EXPECT_EQ(e->m_fAlpha, 255.0f);
    EXPECT_EQ(e->GetX(), 220.0);
    // Within 50 of the point it fades by 40 while it goes on, and ends there.
    int u = 17;
    while (e->m_bActive && u < 100) {
        const double x = e->GetX();
        Step(e);
        ++u;
        if (x > 750.0 && e->m_bActive) { EXPECT_LT(e->m_fAlpha, 255.0f); }
    }
    EXPECT_FALSE(e->m_bActive);
    EXPECT_EQ(e->GetX(), 800.0);
}

TEST_F(Staged, Kind1310HoversFreesItsChildAndFades) {
    jObject_Effect* e = InAction(1310, 1, 0, 0);
    e->Timer() = 180;
    jObject_Effect* child = AttachCharacterEffect(e, quick.sprite.get(), quick.motion.get(), kFixedChildKind, 0);
    ASSERT_NE(child, nullptr);
    for (int u = 1; u <= 6; ++u) {
        me.SetPos(1000 + 10 * u, 500);
        Step(e);
        const int followed = std::min(u, 4);
        EXPECT_EQ(e->GetX(), 1000 + 10 * followed - 7.0) << u;
        EXPECT_EQ(e->GetY(), 410.0);
        EXPECT_EQ(child->GetX(), 1000 + 10 * u + 10.0);
    }
    Run(e, 34);  // update 40
    ASSERT_EQ(e->m_pChild, child);
    EXPECT_TRUE(child->m_bActive);
    Step(e);  // update 41: timer 140
    EXPECT_FALSE(child->m_bActive);
    Step(e);
    EXPECT_EQ(e->m_pChild, nullptr);
    Run(e, 138);  // update 180
    EXPECT_EQ(e->m_fAlpha, 255.0f);
    Step(e);
    EXPECT_EQ(e->m_fAlpha, 242.5f);
    EXPECT_EQ(Run(e, 30), 20);  // 255 / 12.5: freed on the 21st update of the fade
}

TEST_F(Staged, Kind1796CountsDownThroughThreeActions) {
    jObject_Effect* e = InAction(1796, 0, 0, 0);
    e->Timer() = 500;
    Run(e, 19);
    EXPECT_EQ(e->GetAction(), 0);
    Step(e);
    EXPECT_EQ(e->GetAction(), 1);
    EXPECT_EQ(e->Timer(), 300);
    Run(e, 14);
    EXPECT_EQ(e->GetAction(), 1);
    Step(e);
    EXPECT_EQ(e->GetAction(), 2);
    EXPECT_EQ(Run(e, 30), 15);  // 150 left: freed as it reaches 0
    EXPECT_EQ(e->Timer(), 0);
}

TEST_F(Staged, Kind1308RefusesAStartIndexOutsideItsTable) {
    for (int index : {-1, 4}) {
        jObject_Effect* e = InAction(1308, 1, 0, 0);
        e->Timer() = index;
        e->m_nMoveAngle = 225;
        Step(e);
        EXPECT_FALSE(e->m_bActive) << index;
    }
}

// A golden run: a kind-1308 half circle from index 1 (495, the table's 135 degrees) of radius
// 40 around the local player, 10 degrees a step, drawn into the back buffer every update.
TEST_F(Staged, GoldenRunOfAHalfCircle) {
    stayfix::Screen screen;
    ASSERT_TRUE(screen.ok);
    fixture::EffectArt art = fixture::UniformEffectArt({4, 4}, 1, 8, 0xFC00, true);
    jObject_Effect* e = Spawn(1308, 0, 0, kMe, &art);
    e->ChangeAction(1);
    e->Timer() = 1;
    e->m_nMoveAngle = 495;
    e->m_fSpeed = 40.0f;
    const double r = 40.0;
    const double sx = 1000 - std::cos(Deg(135)) * r, sy = 500 - 25 + std::sin(Deg(135)) * r;
    const int left = 880, top = 360;
    for (int u = 1; u <= 17; ++u) {
        Step(e);
        ASSERT_TRUE(e->m_bActive) << u;
        const double a = Deg(495 - 10 * u);
        const double x = sx + std::cos(a) * r, y = sy - std::sin(a) * r;
        EXPECT_NEAR(e->GetX(), x, 0.11) << u;
        EXPECT_NEAR(e->GetY(), y, 0.11) << u;
        const auto [px, py] = screen.Draw(*e, left, top);
        EXPECT_NEAR(px, x - left, 1.0) << u;
        EXPECT_NEAR(py, y - top, 1.0) << u;
    }
    Step(e);  // 495 - 180: the half circle is over
    EXPECT_FALSE(e->m_bActive);
}

TEST_F(Staged, Kind1307FadesOnlyAfterAStepTowardItsOwnerFallsShort) {
    jObject_Effect* e = InAction(1307, 1, 1300, 500);
    e->m_fAlpha = 0.0f;
    for (int u = 1; u <= 17; ++u) Step(e);
    EXPECT_EQ(e->Timer(), 1);
    EXPECT_EQ(e->GetX(), 1300.0);
    double last = e->GetX();
    int u = 0;
    while (e->Timer() == 1 && u < 100) {
        Step(e);
        ++u;
        if (e->Timer() == 1) {
            EXPECT_EQ(e->m_fAlpha, 255.0f);
            EXPECT_LT(e->GetX(), last);
            last = e->GetX();
        }
    }
    ASSERT_EQ(e->Timer(), 2);
    EXPECT_EQ(e->GetX(), 1000.0);
    EXPECT_EQ(e->m_fAlpha, 225.0f);
}

TEST_F(Staged, Kind1305WaitsThenFliesFasterAndBurstsOnArrival) {
    jObject_Effect* e = InAction(1305, 1, 100, 100);
    e->Timer() = 3;
    e->SetTarget(160, 100, 0);
    Run(e, 3);
    EXPECT_EQ(e->GetX(), 100.0);
    Step(e);
    EXPECT_EQ(e->m_fSpeed, 0.5f);
    int u = 0;
    while (e->GetAction() == 1 && u < 200) {
        Step(e);
        ++u;
    }
    EXPECT_EQ(e->GetAction(), 2);
    EXPECT_EQ(e->GetX(), 160.0);
}

TEST_F(Staged, Kind1303SweepsBy15DegreesThenFliesAndFadesAtThePoint) {
    jObject_Effect* e = InAction(1303, 1, 0, 0);
    e->m_nMoveAngle = 135;
    e->m_fSpeed = 8.0f;
    e->SetTarget(1100, 300, 0);
    for (int u = 1; u <= 5; ++u) {
        Step(e);
        EXPECT_EQ(e->m_nMoveAngle, std::max(135 - 15 * u, 90)) << u;
    }
    int u = 5;
    while (e->m_bHasTarget && u < 100) Step(e), ++u;
    ASSERT_FALSE(e->m_bHasTarget);
    EXPECT_EQ(e->m_fAlpha, 225.0f);  // the update that found the point fades at once
    EXPECT_EQ(Run(e, 20), 8);        // 225 - 8 x 30 < 0
}
