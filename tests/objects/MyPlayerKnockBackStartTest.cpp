// A knock-back value left by a touch is taken up once: a hit slides the player back in action
// 15 (16 when heavy) until the slide runs out, a miss only costs the hit time; afterwards the
// player walks the way it faces again.
#include "objects/MyPlayerFixture.h"

using mpfix::kStandY;
using mpfix::MyPlayerWorld;

namespace {

class MyPlayerKnockBackStart : public MyPlayerWorld {
protected:
    // Steps the action process until the knock-back is over (at most 200 steps).
    int RunOut() {
        int steps = 0;
        while (steps < 200 && (p->GetKnockBack() != 0 || p->m_bSliding)) {
            p->ProcessAction();
            ++steps;
        }
        return steps;
    }
};

}  // namespace

TEST_F(MyPlayerKnockBackStart, AHitSlidesBackAndEnds) {
    struct Case {
        int knockBack;
        int action;
        float slide;
    };
    const Case cases[] = {{30, 15, 6.0f}, {1, 15, 6.0f}, {74, 15, 6.0f}, {75, 16, 8.0f}};
    for (const Case& c : cases) {
        p->ChangeAction(0);
        p->SetPos(500, kStandY);
        p->SetDirection(1);
        p->m_fSpeed = 0.0f;
        p->SetCountdown(0);
        g_MyInfoState.m_nHP = 100;
        p->SetKnockBack(c.knockBack);
        p->ProcessAction();
        EXPECT_EQ(g_MyInfoState.m_nHP, 100 - c.knockBack) << "the same cell is the hit's damage";
        EXPECT_EQ(p->GetAction(), c.action) << c.knockBack;
        EXPECT_EQ(p->m_bSliding, 1) << c.knockBack;
        EXPECT_EQ(p->GetCountdown(), jObject_MyPlayer::kKnockBackHitTime) << c.knockBack;
        EXPECT_EQ(p->GetSentKnockBack(), c.knockBack);
        const int steps = RunOut();
        EXPECT_LT(steps, 40) << c.knockBack;
        EXPECT_EQ(p->GetKnockBack(), 0);
        EXPECT_EQ(p->GetSentKnockBack(), 0);
        EXPECT_NE(p->GetAction(), 15);
        EXPECT_NE(p->GetAction(), 16);
        // Facing right, the player was thrown to the left by the slide's run-down and no more.
        const double moved = 500 - p->GetX();
        EXPECT_GT(moved, 20.0) << c.knockBack;
        EXPECT_LT(moved, c.slide * c.slide / 0.3 + 10.0) << c.knockBack;
    }
}

TEST_F(MyPlayerKnockBackStart, AMissOrABlockedHitCostsOnlyTheHitTime) {
    for (const int value : {-1, -2}) {
        p->ChangeAction(0);
        p->SetCountdown(0);
        p->SetKnockBack(value);
        p->ProcessAction();
        EXPECT_EQ(p->GetKnockBack(), 0) << value;
        EXPECT_EQ(p->GetAction(), 0) << value;
        EXPECT_EQ(p->m_bSliding, 0) << value;
        EXPECT_EQ(p->GetCountdown(), jObject_MyPlayer::kKnockBackHitTime) << value;
        EXPECT_EQ(g_MyInfoState.m_nHP, 100) << value;
    }
}

TEST_F(MyPlayerKnockBackStart, TheSameValueIsTakenUpOnceAndAKnockBackInProgressIsLeftAlone) {
    p->ChangeAction(0);
    p->SetKnockBack(20);
    p->ProcessAction();
    ASSERT_EQ(p->GetAction(), 15);
    const float accel = p->m_fAccel;
    p->SetKnockBack(40);  // a value written while the slide runs does not restart it
    p->ProcessAction();
    EXPECT_EQ(p->GetAction(), 15);
    EXPECT_LT(p->m_fAccel, accel);
    // A value the hit handling put in together with its own action is not started again.
    p->ChangeAction(16);
    p->m_bSliding = 1;
    p->m_fAccel = 3.0f;
    p->SetKnockBack(50);
    p->ProcessAction();
    EXPECT_EQ(p->GetAction(), 16);
    EXPECT_FLOAT_EQ(p->m_fAccel, 2.7f);
}

TEST_F(MyPlayerKnockBackStart, AfterTheSlideWalkingGoesTheWayThePlayerFaces) {
    p->ChangeAction(0);
    p->SetDirection(1);
    p->SetKnockBack(30);
    p->ProcessAction();
    RunOut();
    const double x = p->GetX();
    p->ChangeAction(1);
    p->m_fSpeed = 7.0f;
    for (int i = 0; i < 10; ++i) p->ProcessAction();
    EXPECT_GT(p->GetX(), x + 60.0);
}
