// The GUI manager: z-order on presses and renders, modal windows, hover under partly covered
// dialogs and the focus control.
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "support/GuiHarness.h"

namespace {

class GuiManagerTest : public fixture::GuiHarness {
protected:
    int IndexOf(CGUIDialog* d) { return g_GUIManager.m_Dialogs.IndexOf(d); }
};

TEST_F(GuiManagerTest, PressOnADialogUnderTwoOthersMovesItLast) {
    CGUIDialog* low = MakeDialog(5000, 100, 100, 300, 300);
    CGUIDialog* mid = MakeDialog(5100, 150, 150, 100, 100);
    CGUIDialog* top = MakeDialog(5200, 170, 170, 100, 100);
    Press(120, 120);
    EXPECT_EQ(IndexOf(low), 2);
    EXPECT_EQ(IndexOf(mid), 0);
    EXPECT_EQ(IndexOf(top), 1);
    EXPECT_EQ(g_pDialogActive, low);
    EXPECT_TRUE(low->m_bFocus);
    // Drawn last from the next frame on: its colour covers the others where they overlap.
    RenderFrame();
    EXPECT_EQ(Px(200, 200), fixture::Rgb565(0x202020));
}

TEST_F(GuiManagerTest, RenderRaisesAFocusedDialogDuringItsWalk) {
    CGUIDialog* a = MakeDialog(5000, 100, 100, 100, 100, 0xFF0000);
    CGUIDialog* b = MakeDialog(5100, 150, 150, 100, 100, 0x00FF00);
    a->m_bFocus = true;
    b->m_bFocus = true;
    RenderFrame();
    EXPECT_EQ(IndexOf(a), 1);
    EXPECT_FALSE(b->m_bFocus);  // the topmost it passed lost its focus
    EXPECT_EQ(Px(170, 170), fixture::Rgb565(0xFF0000));
}

TEST_F(GuiManagerTest, WhileTheAuctionBuyWindowIsUpOnlyTheAuctionWindowsActivate) {
    CGUIDialog* inventory = MakeDialog(11000, 100, 100, 200, 200);
    CGUIDialog* sell = MakeDialog(70712, 500, 100, 200, 200);
    CGUIDialog* buy = MakeDialog(70692, 500, 400, 200, 200);
    (void)buy;
    Press(150, 150);
    EXPECT_EQ(IndexOf(inventory), 0);  // not raised, nothing activated
    EXPECT_FALSE(inventory->m_bFocus);
    Press(550, 150);
    EXPECT_EQ(IndexOf(sell), 2);
    EXPECT_EQ(g_pDialogActive, sell);
}

TEST_F(GuiManagerTest, LotteryLetsOnlyItsWindowsActivate) {
    CGUIDialog* other = MakeDialog(5000, 100, 100, 200, 200);
    CGUIDialog* lottery = MakeDialog(70836, 400, 100, 100, 100);
    CGUIDialog* second = MakeDialog(70852, 600, 100, 100, 100);
    MakeDialog(5100, 800, 100, 100, 100);
    Press(150, 150);
    EXPECT_EQ(IndexOf(other), 0);
    Press(650, 150);
    EXPECT_EQ(IndexOf(second), 2);  // not while the first window shows
    Press(450, 150);
    EXPECT_EQ(IndexOf(lottery), 3);
    // With only the main window up, it and the results window may take the press.
    lottery->SetVisible(false);
    Press(150, 150);
    EXPECT_EQ(IndexOf(other), 0);
    Press(650, 150);
    EXPECT_EQ(IndexOf(second), 3);
}

TEST_F(GuiManagerTest, AControlCoveredOnlyAlongItsTopBandStillHoversBelow) {
    CGUIDialog* low = MakeDialog(5000, 100, 100, 300, 300);
    CGUIButton* b = nullptr;
    low->AddButton(5001, 50, 50, Sprite({{100, 100, 0xFF0000}}), 0, true, &b);
    low->UpdateRects();  // button at (150, 150)-(250, 250)
    MakeDialog(5100, 120, 100, 200, 90);  // covers the button's top 40 rows across its width
    MouseMove(200, 160);                  // under the cover
    EXPECT_NE(g_pControlMouseOver, b);
    MouseMove(200, 230);
    EXPECT_EQ(g_pControlMouseOver, b);
    EXPECT_TRUE(b->m_bMouseOver);
}

TEST_F(GuiManagerTest, ACoverOverTheMiddleOfAControlCutsNothingAndHidesItsMiddle) {
    CGUIDialog* low = MakeDialog(5000, 100, 100, 300, 300);
    CGUIButton* b = nullptr;
    low->AddButton(5001, 50, 50, Sprite({{100, 100, 0xFF0000}}), 0, true, &b);
    low->UpdateRects();
    MakeDialog(5100, 180, 180, 40, 40);  // over the middle: no full-side band
    MouseMove(200, 200);
    EXPECT_NE(g_pControlMouseOver, b);
    MouseMove(160, 160);
    EXPECT_EQ(g_pControlMouseOver, b);
}

TEST_F(GuiManagerTest, MouseMoveOverAHiddenBackgroundDialogStillReachesIt) {
    CGUIDialog* hud = MakeDialog(29000, 0, 700, 1024, 68, 0x101010, true);
    CGUIButton* b = nullptr;
    hud->AddButton(29001, 10, 10, Sprite({{30, 30, 0xFF0000}}), 0, true, &b);
    hud->UpdateRects();
    hud->SetVisible(false);
    MouseMove(20, 720);
    EXPECT_EQ(g_pControlMouseOver, nullptr);  // hidden: no control found
    hud->SetVisible(true);
    MouseMove(25, 721);
    EXPECT_EQ(g_pControlMouseOver, b);
}

// A hidden background dialog over a shown one (a folded submenu over the skill bar's switch)
// still gets the move, but the shown one under it gets it too and its control is under the mouse.
TEST_F(GuiManagerTest, AHiddenBackgroundDialogDoesNotHideTheShownOneUnderIt) {
    CGUIDialog* bar = MakeDialog(18609, 900, 600, 40, 30, 0x101010, true);
    CGUIButton* sw = nullptr;
    bar->AddButton(18610, 5, 5, Sprite({{20, 10, 0x00FF00}}), 0, true, &sw);
    bar->UpdateRects();
    CGUIDialog* menu = MakeDialog(29053, 880, 500, 90, 172, 0x202020, true);
    CGUIButton* entry = nullptr;
    menu->AddButton(29072, 0, 0, Sprite({{90, 40, 0xFF0000}}), 0, true, &entry);
    menu->UpdateRects();
    menu->SetVisible(false);
    MouseMove(910, 610);
    EXPECT_EQ(g_pControlMouseOver, sw);
    MouseMove(0, 0);
    menu->SetVisible(true);
    MouseMove(910, 611);
    EXPECT_NE(g_pControlMouseOver, sw) << "a shown dialog over it takes the move";
    MouseMove(890, 510);
    EXPECT_EQ(g_pControlMouseOver, entry);
}

TEST_F(GuiManagerTest, APressOutsideTheActiveDialogDropsTheFocusControl) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 300);
    CGUIButton* b = nullptr;
    d->AddButton(5001, 10, 10, Sprite({{30, 30, 0xFF0000}}), 0, true, &b);
    d->UpdateRects();
    Press(115, 115);
    EXPECT_EQ(g_pControlFocus, b);
    Release(115, 115);
    Press(700, 700);
    EXPECT_EQ(g_pControlFocus, nullptr);
    EXPECT_EQ(g_pDialogActive, nullptr);
}

}  // namespace
