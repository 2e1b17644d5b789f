// The camera glides after the local player out of its dead-zone box and shakes in its
// eight-step pattern; an open warp map of the event board holds both.
#include "StageFixture.h"
#include "core/MousePosition.h"
#include "core/ScreenSize.h"

using stagefix::StageTest;

namespace {

class Camera : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        map.SetBounds(RECT{0, 0, 8000, 8000});
        map.SetCameraPos(2000.0f, 2000.0f);
        me.m_bActive = me.m_bShow = true;
        fixture::Dress(me, art);
        stage->m_pMyPlayer = &me;
        stage->m_bLoaded = true;
        g_nShakeStep = 0;
        g_nCursorMode = 0;
    }
    void TearDown() override {
        g_nShakeStep = 0;
        StageTest::TearDown();
    }
    // The player at a point of the screen (camera-relative).
    void PlayerAtScreen(int sx, int sy) { me.SetPos(map.GetCameraX() + sx, map.GetCameraY() + sy); }
    int W() const { return GetScreenWidth(); }
    int H() const { return GetScreenHeight(); }

    jObject_MyPlayer me;
};

}  // namespace

TEST_F(Camera, GlidesATwentiethOfTheDistanceAndAtLeastAPixel) {
    struct Case {
        int dx, dy;  // from the box edge: negative left or above, positive right or below, 0 inside
        float moveX, moveY;
    };
    const Case cases[] = {
        {-5, 0, -1.25f, 0.0f}, {45, 0, 2.25f, 0.0f}, {0, 0, 0.0f, 0.0f},   {-20, 0, -1.0f, 0.0f},
        {-19, 0, -1.95f, 0.0f}, {0, -5, 0.0f, -1.25f}, {0, 45, 0.0f, 2.25f}, {100, -40, 5.0f, -2.0f},
    };
    for (const Case& c : cases) {
        map.SetCameraPos(2000.0f, 2000.0f);
        const int sx = c.dx < 0 ? W() / 2 - 50 + c.dx : c.dx > 0 ? W() / 2 + 50 + c.dx : W() / 2;
        const int sy = c.dy < 0 ? H() / 2 + 50 + c.dy : c.dy > 0 ? H() / 2 + 90 + c.dy : H() / 2 + 70;
        PlayerAtScreen(sx, sy);
        stage->FollowCamera();
        EXPECT_FLOAT_EQ(map.GetCameraX(), 2000.0f + c.moveX) << c.dx << "," << c.dy;
        EXPECT_FLOAT_EQ(map.GetCameraY(), 2000.0f + c.moveY) << c.dx << "," << c.dy;
    }
}

TEST_F(Camera, TheShakeRunsItsEightStepsAndTheWarpMapHoldsEverything) {
    stage->m_bCameraShake = 1;
    struct Step {
        float dx, dy;
    };
    const Step steps[] = {{-10, 0}, {0, 0}, {10, -32}, {0, 0}, {10, 10}, {0, 0}, {-10, 0}, {0, 0}};
    for (int i = 0; i < 8; ++i) {
        const float x = map.GetCameraX(), y = map.GetCameraY();
        PlayerAtScreen(W() / 2, H() / 2 + 70);
        stage->FollowCamera();
        EXPECT_FLOAT_EQ(map.GetCameraX() - x, steps[i].dx) << i;
        EXPECT_FLOAT_EQ(map.GetCameraY() - y, steps[i].dy) << i;
    }
    EXPECT_EQ(g_nShakeStep, 0);
    // Near the left edge step 0 shakes to the right.
    map.SetCameraPos(5.0f, 2000.0f);
    PlayerAtScreen(W() / 2, H() / 2 + 70);
    stage->FollowCamera();
    EXPECT_FLOAT_EQ(map.GetCameraX(), 15.0f);

    stage->m_EventBoardA.m_bWarpMapOpen = 1;
    map.SetCameraPos(2000.0f, 2000.0f);
    PlayerAtScreen(W() / 2 - 500, H() / 2 + 70);
    stage->FollowCamera();
    EXPECT_FLOAT_EQ(map.GetCameraX(), 2000.0f);
    EXPECT_EQ(g_nShakeStep, 1);
}

TEST_F(Camera, TheCursorModeFollowsTheMouseWithAWiderBox) {
    g_nCursorMode = 2;
    const int savedX = g_nMouseX, savedY = g_nMouseY;
    PlayerAtScreen(0, 0);  // far outside the player's box: not followed in this mode
    g_nMouseX = W() / 2 + 80 + 5;
    g_nMouseY = H() / 2;
    stage->FollowCamera();
    EXPECT_FLOAT_EQ(map.GetCameraX(), 2001.25f);
    EXPECT_FLOAT_EQ(map.GetCameraY(), 2000.0f);
    g_nMouseX = savedX, g_nMouseY = savedY;
    g_nCursorMode = 0;
}
