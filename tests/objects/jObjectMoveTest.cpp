// Positions and the movement steps of the object base.
#include <gtest/gtest.h>

#include <cmath>

#include "media/device/AngleTables.h"
#include "objects/jObject.h"

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with an untouched object.
// The expected numbers rely on that object standing at (0, 0) with speed 0. Most checks read m_dX
// and m_dY directly, because GetX and GetPosition round and would hide fractions.
class Move : public ::testing::Test {
protected:
    // The heading steps read these tables, so they have to be filled before SetMoveAngle is
    // called.
    void SetUp() override { BuildSinCosTables(); }
    jObject o;
};

TEST(RoundTenthTest, RoundsToOneDecimal) {
    struct Case {
        double v, want;
    };
    // Rounding goes to the nearest tenth on both sides of zero, not toward it: -1.26 gives -1.3,
    // while -0.04 gives 0.
    const Case cases[] = {{12.34, 12.3}, {0.96, 1.0}, {-0.04, 0.0}, {2.449, 2.4}, {2.45, 2.5}, {-1.26, -1.3}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundTenth(c.v), c.want) << c.v;
    EXPECT_FLOAT_EQ(RoundTenth(2.45f), 2.5f);
}

TEST_F(Move, SetPosAndMoveByRoundTheirResult) {
    o.SetPos(12.34, 0.96);
    EXPECT_DOUBLE_EQ(o.m_dX.Get(), 12.3);
    EXPECT_DOUBLE_EQ(o.m_dY.Get(), 1.0);
    o.SetPos(-0.04, 2.449);
    EXPECT_DOUBLE_EQ(o.m_dX.Get(), 0.0);
    EXPECT_DOUBLE_EQ(o.m_dY.Get(), 2.4);
    // The sum is stored rounded: 0 + 0.26 becomes 0.3, and 2.4 - 0.04 = 2.36 goes back to 2.4.
    // Repeated moves of less than half a tenth therefore never add up.
    o.MoveBy(0.26, -0.04);
    EXPECT_DOUBLE_EQ(o.m_dX.Get(), 0.3);
    EXPECT_DOUBLE_EQ(o.m_dY.Get(), 2.4);
    // The getters round what the steps stored unrounded.
    o.m_dX.Set(7.06);
    double x = 0, y = 0;
    o.GetPosition(&x, &y);
    EXPECT_DOUBLE_EQ(x, 7.1);
    EXPECT_DOUBLE_EQ(o.GetX(), 7.1);
}

TEST_F(Move, MoveTowardAcceleratesToItsMaximumAndLandsExactly) {
    o.m_fAccel = 2.0f;
    // The acceleration is added before the move, so the first call already covers 2. The third
    // speed would be 6 and is held at the maximum of 5, which gives 6 + 5 = 11.
    const double xs[] = {2, 6, 11, 16, 21};
    const float speeds[] = {2, 4, 5, 5, 5};
    for (int i = 0; i < 5; ++i) {
        const float moved = o.MoveToward(100, 0, 5);
        EXPECT_DOUBLE_EQ(o.m_dX.Get(), xs[i]) << i;
        EXPECT_FLOAT_EQ(o.m_fSpeed, speeds[i]) << i;
        EXPECT_FLOAT_EQ(moved, speeds[i]) << i;
    }
    while (o.m_dX.Get() < 96) o.MoveToward(100, 0, 5);
    EXPECT_DOUBLE_EQ(o.m_dX.Get(), 96);
    // Only 4 are left from 96, less than the step of 5. The return value is the distance really
    // covered, not the speed.
    EXPECT_FLOAT_EQ(o.MoveToward(100, 0, 5), 4.0f);
    EXPECT_EQ(o.m_dX.Get(), 100.0);
    EXPECT_EQ(o.m_dY.Get(), 0.0);
    o.m_fAccel = 7.0f;
    // On the target nothing is covered, yet the speed is still updated: 5 + 7 is held at 5.
    EXPECT_EQ(o.MoveToward(100, 0, 5), 0.0f);
    EXPECT_FLOAT_EQ(o.m_fSpeed, 5.0f);
}

TEST_F(Move, NegativeAccelerationStopsWithoutMoving) {
    o.m_fAccel = -3.0f;
    o.m_fSpeed = 2.0f;
    o.m_fDirX = 1.0f;
    // 2 - 3 would be negative, so the speed stops at 0 and the object does not back away. The
    // direction is still turned to the new target, from (1, 0) to (0, 1).
    EXPECT_EQ(o.MoveToward(0, 50, 10), 0.0f);
    EXPECT_EQ(o.m_fSpeed, 0.0f);
    EXPECT_EQ(o.m_dX.Get(), 0.0);
    EXPECT_EQ(o.m_dY.Get(), 0.0);
    EXPECT_FLOAT_EQ(o.m_fDirX, 0.0f);
    EXPECT_FLOAT_EQ(o.m_fDirY, 1.0f);
}

TEST_F(Move, StepToTargetReportsArrivalOneCallLate) {
    EXPECT_FALSE(o.StepToTarget());
    o.SetTarget(10.7f, 5.2f, 3.0f);
    o.m_fAccel = 20.0f;
    // One step of 20 covers the roughly 11 pixels and lands on the target with its fractions cut
    // off, (10, 5). The call still answers false and keeps the target; the next call finds the
    // object there, clears the target and answers true. False also means that no target is set, so
    // callers must check m_bHasTarget to tell the two apart.
    EXPECT_FALSE(o.StepToTarget());
    EXPECT_EQ(o.m_dX.Get(), 10.0);
    EXPECT_EQ(o.m_dY.Get(), 5.0);
    EXPECT_TRUE(o.m_bHasTarget);
    EXPECT_TRUE(o.StepToTarget());
    EXPECT_FALSE(o.m_bHasTarget);
    EXPECT_EQ(o.m_fTargetX, 0.0f);
    EXPECT_EQ(o.m_fTargetY, 0.0f);
    EXPECT_EQ(o.m_fTargetZ, 0.0f);
    EXPECT_FALSE(o.StepToTarget());
}

TEST_F(Move, StepToTargetFastKeepsTheFractionAndReachesFurther) {
    EXPECT_FALSE(o.StepToTargetFast());
    o.SetTarget(100.5f, 0.0f, 0.0f);
    o.m_fSpeed = 140.0f;
    // A speed of 140 covers the whole 100.5 in one call, and the .5 survives where StepToTarget
    // would cut it off. Arrival is again reported by the following call.
    EXPECT_FALSE(o.StepToTargetFast());
    EXPECT_DOUBLE_EQ(o.m_dX.Get(), 100.5);
    EXPECT_TRUE(o.StepToTargetFast());
}

TEST_F(Move, StepToObjectAimsAtTheTruncatedPosition) {
    jObject other;
    other.m_dX.Set(10.9);
    other.m_dY.Set(-3.7);
    o.m_fSpeed = 50.0f;
    // Truncation goes toward zero, so -3.7 is aimed at as -3, not -4. The other object's own
    // position is not what gets compared on arrival.
    EXPECT_FALSE(o.StepToObject(&other));
    EXPECT_EQ(o.m_dX.Get(), 10.0);
    EXPECT_EQ(o.m_dY.Get(), -3.0);
    EXPECT_TRUE(o.StepToObject(&other));
    EXPECT_FALSE(o.StepToObject(nullptr));
}

TEST_F(Move, ScaledStepMovesAFactorOfItsSpeed) {
    o.m_fSpeed = 4.0f;
    // The factor scales the distance and not the stored speed: 4 * 0.5 moves 2.
    EXPECT_FALSE(o.MoveTowardScaled(10, 0, 0.5f));
    EXPECT_DOUBLE_EQ(o.m_dX.Get(), 2.0);
    o.m_fAccel = 40.0f;  // clamped to 32: more than the 8 left
    // Unlike StepToTarget, this form answers true in the very call that reaches the point.
    EXPECT_TRUE(o.MoveTowardScaled(10, 0, 0.5f));
    EXPECT_FLOAT_EQ(o.m_fSpeed, 32.0f);
    EXPECT_TRUE(o.MoveTowardScaled(10, 0, 0.5f));
    o.SetTarget(10.9f, 0, 0);
    EXPECT_TRUE(o.StepToTargetScaled(1.0f));
    EXPECT_FALSE(o.m_bHasTarget);
}

TEST_F(Move, SpeedIsCappedAtThirty) {
    const float in[] = {45.0f, 30.0f, 29.5f, -5.0f};
    const float want[] = {30.0f, 30.0f, 29.5f, -5.0f};
    for (int i = 0; i < 4; ++i) {
        // SetSpeed writes the maximum, m_fMaxSpeed, and limits it only from above, so -5 passes
        // unchanged.
        o.SetSpeed(in[i]);
        EXPECT_EQ(o.m_fMaxSpeed, want[i]);
    }
}

TEST_F(Move, AnglesUseThePiOfTheGame) {
    // atan2 of a point to the right is a right angle; with pi as 3.1415 it reads 90.00265.
    EXPECT_NEAR(o.GetAngleTo(10, 0), 90.00265, 1e-4);
    // Angles here run clockwise from straight up: 0 is up, 90 right, 180 down, and left comes out
    // as -90.
    EXPECT_NEAR(o.GetAngleTo(0, -10), 0.0, 1e-6);
    EXPECT_NEAR(o.GetAngleTo(0, 10), 180.0053, 1e-3);
    o.SetTarget(-5, 0, 0);
    EXPECT_NEAR(o.GetAngleToTarget(), -90.00265, 1e-4);
    EXPECT_FLOAT_EQ(o.GetDistance(3, 4), 5.0f);
    EXPECT_FLOAT_EQ(o.GetDistanceToTarget(), 5.0f);
}

TEST_F(Move, FaceTowardTurnsAndMirrors) {
    struct Case {
        double x, y;
        int dir;
        float angle;
    };
    // This angle differs from GetAngleTo: 0 is sideways, 90 up and 270 down. Left is shown by
    // direction -1 with angle 0, not by 180. The cases share one object, so both vertical ones
    // follow a leftward facing.
    const Case cases[] = {{10, 0, 1, 0.0f}, {-10, 0, -1, 0.0f}, {0, -10, -1, 90.0f}, {0, 10, -1, 270.0f}};
    for (const Case& c : cases) {
        o.FaceToward(c.x, c.y);
        EXPECT_EQ(o.GetDirection(), c.dir) << c.x << "," << c.y;
        EXPECT_NEAR(o.GetAngle(), c.angle, 0.01) << c.x << "," << c.y;
    }
}

TEST_F(Move, DirectionStepsFollowTheUnitDirection) {
    // (3, 4) has length 5, giving (0.6, 0.8). The third argument has no effect on the stored
    // direction, whose z stays 0.
    o.SetDirectionToward(3, 4, 99);
    EXPECT_FLOAT_EQ(o.m_fDirX, 0.6f);
    EXPECT_FLOAT_EQ(o.m_fDirY, 0.8f);
    EXPECT_EQ(o.m_fDirZ, 0.0f);
    o.m_fAccel = 5.0f;
    EXPECT_FLOAT_EQ(o.StepAlongDirection(), 5.0f);
    EXPECT_NEAR(o.m_dX.Get(), 3.0, 1e-6);
    EXPECT_NEAR(o.m_dY.Get(), 4.0, 1e-6);
    o.m_fSpeed = 40.0f;
    o.m_fAccel = 0.0f;
    o.StepAlongDirectionClamped();
    EXPECT_EQ(o.m_fSpeed, 32.0f);
    EXPECT_NEAR(o.m_dX.Get(), 3.0 + 0.6 * 32, 1e-4);
    o.m_fAccel = -100.0f;
    // 32 - 100 is held at 0, so braking cannot reverse the movement.
    EXPECT_EQ(o.StepAlongDirection(), 0.0f);
    EXPECT_EQ(o.m_fSpeed, 0.0f);
    // A zero direction stays zero.
    jObject z;
    z.SetDirectionToward(0, 0, 0);
    EXPECT_EQ(z.m_fDirX, 0.0f);
    EXPECT_EQ(z.m_fDirY, 0.0f);
}

TEST_F(Move, HeadingStepUsesTheTablesAndFoldsAt359) {
    o.m_fAccel = 3.0f;
    EXPECT_EQ(o.SetMoveAngle(90), 1);
    EXPECT_NEAR(o.m_dX.Get(), 0.0, 1e-5);
    EXPECT_NEAR(o.m_dY.Get(), -3.0, 1e-6);  // 90 is up
    jObject a, b;
    a.m_fSpeed = b.m_fSpeed = 10.0f;
    // 360 uses the same table entry as 1, not the one for 0, so a full turn moves slightly off the
    // horizontal.
    a.SetMoveAngle(360);
    b.SetMoveAngle(1);
    EXPECT_EQ(a.m_dX.Get(), b.m_dX.Get());
    EXPECT_EQ(a.m_dY.Get(), b.m_dY.Get());
    EXPECT_NE(a.m_dY.Get(), 0.0);
    jObject c;
    c.m_fSpeed = 31.0f;
    c.m_fAccel = 5.0f;
    c.SetMoveAngle(0);
    EXPECT_EQ(c.m_fSpeed, 32.0f);
    EXPECT_NEAR(c.m_dX.Get(), 32.0, 1e-5);
    jObject d;
    d.m_fAccel = 4.0f;
    // A negative heading is refused with 0 before the acceleration is applied, so the speed stays
    // 0 too.
    EXPECT_EQ(d.SetMoveAngle(-1), 0);
    EXPECT_EQ(d.m_fSpeed, 0.0f);
    EXPECT_EQ(d.m_dX.Get(), 0.0);
    EXPECT_EQ(d.m_dY.Get(), 0.0);
}

TEST_F(Move, EasedApproachRampsAndSettles) {
    o.SetTarget(1.0f, 0.0f, 0.0f);
    // Velocity grows by 10 per call and counts hundredths of a pixel: steps of 0.1, 0.2 and 0.3
    // add up to 0.6. The fourth, 0.4, reaches 1.0, and arrival is reported one call later.
    const double xs[] = {0.1, 0.3, 0.6};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(o.EaseToTarget());
        EXPECT_NEAR(o.m_dX.Get(), xs[i], 1e-12) << i;
        EXPECT_EQ(o.m_nVelX.Get(), 10 * (i + 1));
    }
    EXPECT_FALSE(o.EaseToTarget());
    EXPECT_EQ(o.m_dX.Get(), 1.0);
    EXPECT_EQ(o.m_nVelX.Get(), 40);
    EXPECT_EQ(o.m_nVelY.Get(), 0);
    EXPECT_TRUE(o.EaseToTarget());
    EXPECT_FALSE(o.m_bHasTarget);
    EXPECT_FALSE(o.EaseToTarget());
}

TEST_F(Move, EasedApproachOvershootsByDirectionAndSpeed) {
    struct Case {
        float target;
        int16_t vel;
        double want;
    };
    // Right: fast goes one beyond, slow stops on it. Left: fast stops on it, slow one beyond.
    const Case cases[] = {{1.0f, 200, 2.0}, {1.0f, 0, 0.1}, {-1.0f, -200, -1.0}, {-0.05f, 0, -1.05}};
    for (const Case& c : cases) {
        jObject e;
        // The velocity is raised before the move, so 200 becomes 210, a step of 2.1 that passes
        // the target at 1.0 and ends at 2.0.
        e.m_nVelX.Set(c.vel);
        e.SetTarget(c.target, 0.0f, 0.0f);
        e.EaseToTarget();
        EXPECT_NEAR(e.m_dX.Get(), c.want, 1e-6) << c.target << " " << c.vel;
    }
    jObject cap;
    cap.m_nVelX.Set(395);
    cap.SetTarget(100.0f, 0.0f, 0.0f);
    // 395 + 10 would be 405; the velocity is held at 400.
    cap.EaseToTarget();
    EXPECT_EQ(cap.m_nVelX.Get(), 400);
}

TEST_F(Move, HomingStepsBendOntoTheTarget) {
    // A fresh object has no heading: it aims straight at the target.
    o.m_fSpeed = 2.0f;
    EXPECT_FALSE(o.CurveToward(100, 0));
    EXPECT_DOUBLE_EQ(o.m_dX.Get(), 2.0);
    EXPECT_EQ(o.m_dY.Get(), 0.0);
    // Now heading right, a target above is aimed at beyond itself along that heading.
    EXPECT_FALSE(o.CurveToward(2, -100));
    EXPECT_GT(o.m_dX.Get(), 2.0);
    EXPECT_LT(o.m_dY.Get(), 0.0);
    // Within reach: lands on the target.
    jObject n;
    n.m_fSpeed = 5.0f;
    // The distance is about 4.24, within one step of 5, and the landing call itself reports
    // arrival.
    EXPECT_TRUE(n.CurveTowardTight(3, 3));
    EXPECT_EQ(n.m_dX.Get(), 3.0);
    EXPECT_TRUE(n.CurveTowardTight(3, 3));
}

TEST_F(Move, LooseHomingAcceptsTenPixelsWithoutMoving) {
    // The reach is measured per axis and includes 10 itself: (10, 10) is accepted although it lies
    // about 14.1 away, while 11 on one axis is not.
    const double pts[][2] = {{10, 10}, {-10, 0}, {0, -10}, {7, 3}};
    for (const auto& p : pts) {
        jObject l;
        l.m_fSpeed = 1.0f;
        EXPECT_TRUE(l.CurveTowardLoose(p[0], p[1])) << p[0] << "," << p[1];
        EXPECT_EQ(l.m_dX.Get(), 0.0);
        EXPECT_EQ(l.m_dY.Get(), 0.0);
    }
    jObject far;
    far.m_fSpeed = 1.0f;
    EXPECT_FALSE(far.CurveTowardLoose(11, 0));
    far.SetTarget(50.7f, 0, 0);
    far.m_dX.Set(45);
    // The remaining 5.7 is more than a step at speed 1, so arrival comes from the loose reach; it
    // also clears the target.
    EXPECT_TRUE(far.CurveToTarget());
    EXPECT_FALSE(far.m_bHasTarget);
}

TEST_F(Move, HomingAtSpeedZeroStaysWhereItIs) {
    o.m_fDirX = 1.0f;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(o.CurveToward(100, 40));
        EXPECT_FALSE(o.CurveTowardTight(100, 40));
        EXPECT_FALSE(o.CurveTowardLoose(100, 40));
    }
    // A position that had become NaN would fail here as well, since NaN equals nothing.
    EXPECT_EQ(o.m_dX.Get(), 0.0);
    EXPECT_EQ(o.m_dY.Get(), 0.0);
}

}  // namespace
