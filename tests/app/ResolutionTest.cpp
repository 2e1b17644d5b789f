// A change of resolution: the device and the screen rectangles take the new size and the
// dialogs the GUI manager holds go back to their places by their rules.
#include "app/Resolution.h"

#include <gtest/gtest.h>

#include "app/ScreenGeometry.h"
#include "app/WinMain.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/device/jD3DDevice.h"
#include "objects/jObject.h"
#include "stage/StageHudValues.h"
#include "support/GuiHarness.h"
#include "support/ScopedCwd.h"
#include "ui/events/windows/UISetting.h"

namespace {

// The tests change the global resolution index and other globals that the relayout reads or
// writes, so the fixture puts them back around each test.
class ResolutionTest : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        m_saved = g_nResolution;
    }
    void TearDown() override {
        g_nResolution = m_saved;
        // One test points this at an object on its own stack, so it must not outlive that test.
        g_pStageHudObject = nullptr;
        g_bChatShow = true;
        g_nGameInfoPosX = g_nGameInfoPosY = 0;
        GuiHarness::TearDown();
    }
    int m_saved = 0;
};

constexpr int kHd = 4;  // 1920 x 1080

TEST_F(ResolutionTest, RightAnchoredDialogsKeepTheirDistanceToTheEdge) {
    struct Case {
        int id, w, h;
        int x, y;  // expected at 1920 x 1080
    };
    const int W = 1920, H = 1080;
    // Expected places are written as the rule that gives them. Dialog 70563, for example, keeps 50
    // from the right edge and 100 from the bottom: 1920 - 50 - 120 = 1750 and 1080 - 100 - 90 =
    // 890.
    const Case cases[] = {
        {28000, 200, 60, W - 200, 0},
        {50400, 80, 40, W - 100 - 200, 55},
        {29000, 50, 30, W - 235, H - 43},
        {32100, 40, 40, W - 60, H - 73},
        {32000, 40, 40, W - 63, H - 107},
        {18609, 32, 24, W - 35, H - 107 - 35},  // 35 above the strip 32000
        {70563, 120, 90, W - 50 - 120, H - 100 - 90},
        {28013, 70, 20, W - 70, 60},  // below panel 28000
        {29100, 300, 30, W / 2 - 150, H - 350},
        {70624, 10, 10, W / 2 - 360, H / 2 - 220},
    };
    // All dialogs exist before the relayout, because some are placed relative to others: 18609
    // needs 32000, and 28013 needs 28000. None of the expected places is (5, 5), so each dialog
    // has to move.
    for (const Case& c : cases) MakeDialog(c.id, 5, 5, c.w, c.h);
    g_nResolution = kHd;
    RelayoutDialogs();
    for (const Case& c : cases) {
        CGUIDialog* d = FindGameDialog(c.id);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->m_x, c.x) << c.id;
        EXPECT_EQ(d->m_y, c.y) << c.id;
        // The bounding box is stored apart from the position, so a move that changed only m_x and
        // m_y would leave it behind.
        EXPECT_EQ(d->m_rcBoundingBox.left, c.x) << c.id << " bounding box follows";
        EXPECT_EQ(d->m_rcBoundingBox.bottom, c.y + c.h) << c.id;
    }
}

TEST_F(ResolutionTest, FixedPointsStayWhereTheyAreAndAreNotClamped) {
    const struct {
        int id, x, y;
    } cases[] = {{18000, 0, 0},     {71418, 568, 396}, {18600, 350, 300}, {24010, 350, 300},
                 {14486, 400, 100}, {36000, 400, 200},
                 // The character window, which the builder first puts at (200, 40).
                 {10000, 100, 40}};
    for (const auto& c : cases) MakeDialog(c.id, 1, 1, 700, 500);
    // The large screen comes first and the small one second; the same points must come out both
    // times.
    for (int res : {kHd, 0}) {
        g_nResolution = res;
        RelayoutDialogs();
        for (const auto& c : cases) {
            CGUIDialog* d = FindGameDialog(c.id);
            EXPECT_EQ(d->m_x, c.x) << c.id;
            EXPECT_EQ(d->m_y, c.y) << c.id;
        }
    }
    // The dialog is 700 wide, so its right edge is at 568 + 700 = 1268, beyond the 1024 of the
    // small screen.
    EXPECT_GT(FindGameDialog(71418)->m_rcBoundingBox.right, 1024) << "partly off a small screen, unclamped";
}

TEST_F(ResolutionTest, CentredDialogsAndTheSpriteCentredOnesWithTheirOffsets) {
    // Odd sizes show the rounding: half of 301 is taken as 150 and half of 201 as 100, giving
    // (810, 440).
    MakeDialog(29223, 0, 0, 301, 201);
    MakeDialog(17000, 0, 0, 400, 300);
    MakeDialog(60000, 0, 0, 100, 100);
    // Must be present for the check of 16010, whose y takes in this dialog's height of 60: 540 -
    // 50 - 50 + 60 = 500.
    MakeDialog(40000, 0, 0, 100, 60);
    MakeDialog(16010, 0, 0, 200, 100);
    g_nResolution = kHd;
    RelayoutDialogs();
    EXPECT_EQ(FindGameDialog(29223)->m_x, 960 - 150);
    EXPECT_EQ(FindGameDialog(29223)->m_y, 540 - 100);
    EXPECT_EQ(FindGameDialog(17000)->m_x, 760);
    EXPECT_EQ(FindGameDialog(17000)->m_y, 540 - 150 - 50);
    EXPECT_EQ(FindGameDialog(60000)->m_y, 540 - 50 + 10);
    EXPECT_EQ(FindGameDialog(16010)->m_y, 540 - 50 - 50 + 60) << "raised by 50, lowered by 40000's height";
}

TEST_F(ResolutionTest, MissingDialogsAreSkippedAndTheHudObjectMoves) {
    jObject hud;
    g_pStageHudObject = &hud;
    g_nResolution = kHd;
    fixture::ScopedCwd cwd("resolution");
    // Zeroed beforehand, so the 830 expected below can only come from the relayout.
    g_nGameInfoPosY = 0;
    RelayoutDialogs();  // no dialog at all
    EXPECT_DOUBLE_EQ(hud.GetX(), 706);
    EXPECT_DOUBLE_EQ(hud.GetY(), 1080 - 22);
    EXPECT_EQ(g_nGameInfoPosY, 1080 - 250) << "without a layout file the panel's default place is loaded";
}

TEST_F(ResolutionTest, TheGameInfoPanelAndTheChatShowMarkComeFromTheLayoutFile) {
    fixture::ScopedCwd cwd("resolution");
    // The file has to be in the working directory before RelayoutDialogs runs, since the relayout
    // reads the panel's place and the chat mark from it.
    cwd.Dir().Write("UserData/GameUISetting.ini",
                    std::string("[GameInfo]\r\nPosX=300\r\nPosY=400\r\n[ChatShow]\r\nIsChecked=0\r\n"
                                "[UIVersion]\r\nVersion=1.1\r\n"));
    CGUIDialog* panel = MakeDialog(19400, 0, 0, 200, 111);
    CGUIDialog* bar = MakeDialog(22100, 0, 10, 380, 35);
    CGUIStatic* mark = nullptr;
    bar->AddStatic(22108, 0, 0, nullptr, 0, true, &mark);
    // Shown first, so that the hidden state checked at the end is the effect of IsChecked=0.
    mark->SetVisible(true);
    g_nResolution = kHd;
    RelayoutDialogs();
    EXPECT_EQ(panel->m_x, 300);
    EXPECT_EQ(panel->m_y, 400);
    EXPECT_FALSE(mark->GetVisible());
}

TEST_F(ResolutionTest, TheChatPopUpGoesBelowTheScreenAndTheFilterBarFollowsTheChat) {
    CGUIDialog* chat = MakeDialog(20000, 0, 600, 400, 100);
    CGUIDialog* bar = MakeDialog(22100, 0, 10, 380, 35);
    CGUIDialog* popup = MakeDialog(22000, 6, 500, 80, 120);
    CGUIDialog* hud = MakeDialog(29000, 0, 0, 50, 30);
    CGUIStatic* hint = nullptr;
    hud->AddStatic(29001, 0, 0, nullptr, 0, true, &hint);
    // Hidden first, so that the relayout has to show it again.
    hint->SetVisible(false);
    g_nResolution = kHd;
    RelayoutDialogs();
    // A top edge equal to the screen height puts the pop-up just out of sight below the last row.
    EXPECT_EQ(popup->m_y, 1080);
    // Compared with the chat's place after the relayout, not with a number, because the bar
    // follows wherever the chat is put.
    EXPECT_EQ(bar->m_y, chat->m_y);
    EXPECT_TRUE(hint->GetVisible());
}

TEST_F(ResolutionTest, ApplyResolutionResizesTheDeviceAndTheScreenRectangles) {
    MakeDialog(28000, 0, 0, 200, 60);
    g_nResolution = 3;  // 1600 x 900
    // Unlike the tests that call RelayoutDialogs directly, this one takes the full path: it sets
    // the rectangles and places the dialogs as well, here at 1600 - 200 = 1400.
    ApplyResolution();
    EXPECT_EQ(g_rcView.right, 1600);
    EXPECT_EQ(g_rcView.bottom, 900);
    EXPECT_EQ(g_rcScreen.right, 1600);
    EXPECT_EQ(g_rcScreen.bottom, 900);
    EXPECT_EQ(FindGameDialog(28000)->m_x, 1400);
    // Going back to the small screen shows that the place is worked out from the new width and not
    // from the previous position.
    g_nResolution = 0;
    ApplyResolution();
    EXPECT_EQ(FindGameDialog(28000)->m_x, 1024 - 200);
}

}  // namespace
