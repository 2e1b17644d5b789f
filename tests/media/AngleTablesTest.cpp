/*
 * Checks the sine and cosine tables and the helpers for moving a point and measuring distance.
 * Each test builds the tables itself, so none depends on another having run first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "media/device/AngleTables.h"

namespace {

TEST(AngleTables, MovesAlongTheAngle) {
    BuildSinCosTables();
    struct Case {
        int angle;
        float dx, dy;
    } cases[] = {{0, 10, 0}, {90, 0, -10}, {180, -10, 0}, {270, 0, 10}};
    for (const auto& c : cases) {
        float x = 0, y = 0;
        MovePointByAngle(&x, &y, 10.0f, c.angle);
        EXPECT_NEAR(x, c.dx, 1e-5) << c.angle;
        EXPECT_NEAR(y, c.dy, 1e-5) << c.angle;
    }
}

// Folding uses 359, not 360: 360 % 359 = 1 and 718 % 359 = 0, so 360 moves like 1 degree.
TEST(AngleTables, AnglesFrom360WrapModulo359) {
    BuildSinCosTables();
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    MovePointByAngle(&x1, &y1, 100.0f, 360);
    MovePointByAngle(&x2, &y2, 100.0f, 1);
    MovePointByAngle(&x3, &y3, 100.0f, 718);
    EXPECT_EQ(x1, x2);
    EXPECT_EQ(y1, y2);
    EXPECT_EQ(y3, 0.0f);
    EXPECT_EQ(x3, 100.0f);
    float x4 = 0, y4 = 0;
    MovePointByAngle(&x4, &y4, 1.0f, -90);  // folded to 270
    EXPECT_NEAR(y4, 1.0f, 1e-6);
}

TEST(AngleTables, TablesHoldFloatSinesAndDistance) {
    BuildSinCosTables();
    // Narrowing the radians to float before the sine matters because this comparison is exact.
    EXPECT_EQ(g_SinTable[30], static_cast<float>(std::sin(static_cast<double>(static_cast<float>(30 * 0.017453292519943278)))));
    EXPECT_EQ(g_CosTable[0], 1.0f);
    EXPECT_EQ(GetDistance2D(0, 0, 3, 4), 5.0f);
    EXPECT_EQ(GetDistance2D(1, 1, 1, 1), 0.0f);
}

}  // namespace
