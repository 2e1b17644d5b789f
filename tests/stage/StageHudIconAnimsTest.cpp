// The HUD icons that grow while hovered and their tooltips: the scale steps and limits, the
// minimap icons and the do-buff icon in the back buffer, the tooltip boxes at the mouse and the
// conditions that keep them away, and the timer both timer tooltips lower.
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "StageRenderFixture.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/MessageBox.h"
#include "support/ScopedTextTables.h"

namespace {

using renderstage::FramePx;
using renderstage::kBlack;

// Adds dialogs of its own to the global GUI manager and fixed texts for the tooltips. The manager
// holds raw pointers while m_owned holds the objects, so every listed dialog has to leave the
// manager before the fixture is destroyed.
class HudIconAnims : public renderstage::StageRender {
protected:
    void SetUp() override {
        StageRender::SetUp();
        // The float carries the fractions of the countdown and the int is its truncated copy, so
        // both are set together.
        g_fHudEventTimer = 120000.0f;
        g_nHudEventTimer = 120000;
    }
    void TearDown() override {
        for (CGUIDialog* d : m_listed) {
            // The index is looked up for each dialog because a removal may shift the others, and a
            // dialog that is no longer listed is skipped.
            const int i = g_GUIManager.m_Dialogs.IndexOf(d);
            if (i >= 0) g_GUIManager.m_Dialogs.Remove(i);
        }
        g_MessageBoxDialog.SetVisible(false);
        g_fHudEventTimer = 120000.0f;
        g_nHudEventTimer = 120000;
        StageRender::TearDown();
    }
    // Creates a dialog and registers it with the manager. The returned pointer stays good for the
    // whole test: moving the unique_ptr into m_owned, or growing that vector, does not move the
    // dialog itself.
    CGUIDialog* Listed(int id, bool visible, int x = 0, int y = 0) {
        auto d = std::make_unique<CGUIDialog>(id);
        d->SetVisible(visible);
        d->m_x = x, d->m_y = y;
        g_GUIManager.m_Dialogs.Add(d.get());
        m_listed.push_back(d.get());
        m_owned.push_back(std::move(d));
        return m_listed.back();
    }
    // Frames until the scale stops moving (at most 40).
    static int Settle(const std::function<void()>& step, const float& scale) {
        // Returns the number of steps that changed the scale: 0 if the first one did nothing, -1
        // if it still moved after 40. The scale is taken by reference, so it must be the live
        // field that the step changes.
        for (int n = 0; n < 40; ++n) {
            const float before = scale;
            step();
            // Exact comparison is right here, since a step that has reached its limit leaves the
            // field untouched.
            if (scale == before) return n;
        }
        return -1;
    }
    std::vector<std::unique_ptr<CGUIDialog>> m_owned;
    std::vector<CGUIDialog*> m_listed;
    fixture::ScopedTextTables texts{{{1012073, "TITLE A"},
                                     {1010136, "LINE A"},
                                     {1065089, "MAP ONE"},
                                     {1065021, "MAP LINE"},
                                     {1010124, "CLICK"},
                                     {1065064, "MAP TWO"},
                                     {1065022, "MAP LINE 2"},
                                     {1131033, "S1"},
                                     {1131035, "S2"},
                                     {1131034, "S3"},
                                     {193010, "V1"},
                                     {193011, "V2"},
                                     {193012, "V3"},
                                     {1140501, "TIMER"},
                                     {1140177, "EVENT"},
                                     {1150060, "NO %d"},
                                     {1015064, "A"},
                                     {1140198, "B"},
                                     {1074175, "DO BUFF"},
                                     {1074016, "%d/%d %d:%d"}},
                                    {}};
};

TEST_F(HudIconAnims, EachIconGrowsToItsUpperLimitAndShrinksToItsLowerOne) {
    struct Row {
        const char* what;
        HudAnimIcon MyStage::*icon;
        void (MyStage::*step)();
        float lower, upper;
    };
    // A and A2 share AnimIconA, so one step may move both, but each row checks only its own icon
    // and limits. Icon A shrinks only with m_nIconAPanelState at 0, which this test leaves as the
    // fixture set it.
    const Row rows[] = {
        {"A", &MyStage::m_IconA, &MyStage::AnimIconA, 0.5f, 1.0f},
        {"A2", &MyStage::m_IconA2, &MyStage::AnimIconA, 1.0f, 1.2f},
        {"map 1", &MyStage::m_MapIcon1, &MyStage::AnimMapIcon1, 0.8f, 1.0f},
        {"map 2", &MyStage::m_MapIcon2, &MyStage::AnimMapIcon2, 0.8f, 1.0f},
        {"state", &MyStage::m_StateIcon, &MyStage::AnimStateIcon, 0.5f, 1.0f},
        {"timer 1", &MyStage::m_TimerIcon1, &MyStage::AnimTimerIcon1, 0.5f, 1.0f},
        {"timer 2", &MyStage::m_TimerIcon2, &MyStage::AnimTimerIcon2, 0.5f, 1.0f},
    };
    for (const Row& r : rows) {
        HudAnimIcon& icon = (*stage).*r.icon;
        auto step = [&] { ((*stage).*r.step)(); };
        icon.fScale = r.lower;
        icon.nHover = 1;
        // At least 1 rules out both an icon that never moved (0) and one that never settled (-1).
        EXPECT_GE(Settle(step, icon.fScale), 1) << r.what;
        // The limit is tested before 0.1 is added, so rounding can cost one extra step: from 0.5,
        // five steps give about 1.0, and if that lands just below it, a sixth gives 1.1. Hence a
        // tolerance of a whole step.
        EXPECT_NEAR(icon.fScale, r.upper, 0.101f) << r.what;
        EXPECT_GE(icon.fScale, r.upper - 0.001f) << r.what << ": at least the upper limit";
        // The shrink is measured from the value really reached, which may be a step above r.upper.
        const float top = icon.fScale;
        icon.nHover = 0;
        step();
        EXPECT_NEAR(icon.fScale, top - 0.1f, 0.0001f) << r.what << ": 0.1 a frame";
        Settle(step, icon.fScale);
        EXPECT_LE(icon.fScale, r.lower + 0.001f) << r.what;
        // The same overshoot downwards: with a lower limit of 0.8, a scale a hair above it takes
        // one more step to about 0.7.
        EXPECT_GT(icon.fScale, r.lower - 0.101f) << r.what << ": stopped once no longer above the limit";
    }
}

TEST_F(HudIconAnims, IconAShrinksOnlyWhilePanelStateIsZeroAndWaitsForBlockingDialogs) {
    stage->m_IconA.fScale = 1.0f;
    // The icon is not hovered and would shrink, but a panel state other than 0 holds it at full
    // size.
    stage->m_nIconAPanelState = 1;
    stage->AnimIconA();
    EXPECT_FLOAT_EQ(stage->m_IconA.fScale, 1.0f);
    stage->m_nIconAPanelState = 0;
    stage->AnimIconA();
    EXPECT_NEAR(stage->m_IconA.fScale, 0.9f, 0.0001f);
    CGUIDialog* blocking = Listed(70692, true);
    // Hovered at 0.9 the icon has room to grow, so an unchanged scale can only come from the
    // dialog.
    stage->m_IconA.nHover = 1;
    stage->AnimIconA();
    EXPECT_NEAR(stage->m_IconA.fScale, 0.9f, 0.0001f) << "a blocking dialog stops the animation";
    // The dialog stays in the manager's list; its visibility alone decides whether it blocks.
    blocking->SetVisible(false);
    stage->AnimIconA();
    EXPECT_NEAR(stage->m_IconA.fScale, 1.0f, 0.0001f);
}

TEST_F(HudIconAnims, TheMinimapIconsStandBesideTheMinimapPanelScaledAndHideForTheCashShop) {
    std::unique_ptr<jSprite> icon = Sheet(1, 10);
    stage->m_pSprMapIcon1 = icon.get();
    stage->m_MapIcon1.dx = 5, stage->m_MapIcon1.dy = 7;
    stage->m_MapIcon1.fScale = 1.0f;
    // The panel at (300, 200) and the offsets (5, 7) give the rectangle's corner: 300 + 5 + 150 =
    // 455 and 200 + 7 + 80 = 287. The rectangle is 30 by 40 whatever the picture's size, and the
    // picture starts 10 pixels left of and above it.
    Listed(28000, true, 300, 200);
    stage->PlaceMapIcon1();
    const RECT rc = stage->m_MapIcon1.rc;
    EXPECT_EQ(rc.left, 455);
    EXPECT_EQ(rc.top, 287);
    EXPECT_EQ(rc.right, 485);
    EXPECT_EQ(rc.bottom, 327);
    // Frame 0 from (445, 277), 10 pixels at scale 1.
    EXPECT_EQ(Px(445, 277), FramePx(0));
    EXPECT_EQ(Px(454, 286), FramePx(0));
    EXPECT_EQ(Px(455, 287), kBlack);
    EXPECT_EQ(Px(444, 277), kBlack);
    // Scaled to a half: 5 pixels.
    Clear();
    stage->m_MapIcon1.fScale = 0.5f;
    stage->PlaceMapIcon1();
    EXPECT_EQ(Px(446, 278), FramePx(0));
    // This point lies inside the full-size picture, which covers 445 to 454 across and 277 to 286
    // down, so black here proves the smaller scale.
    EXPECT_EQ(Px(452, 284), kBlack);
    // The cash shop: the rectangle still follows, nothing is drawn.
    Clear();
    stage->m_bCashShopOpen = 1;
    stage->m_MapIcon1.fScale = 1.0f;
    stage->PlaceMapIcon1();
    EXPECT_FALSE(AnyIn(440, 270, 460, 290));
    EXPECT_EQ(stage->m_MapIcon1.rc.left, 455);
    stage->m_bCashShopOpen = 0;
    // The stage outlives the local sprite, so its pointer is cleared before the sprite is freed.
    stage->m_pSprMapIcon1 = nullptr;
}

TEST_F(HudIconAnims, TheDoBuffIconIsDrawnCentredWithItsFrameAndAlphaOffItsMaps) {
    MyStage::DoBuffRecord& r = stage->m_DoBuff;
    r.pSprite = Sheet(3, 8);
    r.bLoaded = 1;
    r.x = 200, r.y = 300, r.nFrame = 2, r.byAlpha = 255;
    Entered(3, 1, 0, 0);
    stage->DrawDoBuffIcon();
    EXPECT_EQ(Px(200, 300), FramePx(2));
    // An 8-pixel frame centred on (200, 300) covers 196 to 203 across, so 196 is its first column
    // and 204 the first one beside it.
    EXPECT_EQ(Px(196, 296), FramePx(2));
    EXPECT_EQ(Px(204, 300), kBlack);
    struct Case {
        const char* what;
        int theme, stage_;
        uint8_t loaded, shown, cash;
    };
    // Each case changes one condition and leaves the others at their drawing values, so an empty
    // buffer points to that condition.
    for (const Case& c : {Case{"theme 23 stage 16", 23, 16, 1, 1, 0}, Case{"theme 35 stage 3", 35, 3, 1, 1, 0},
                          Case{"not loaded", 3, 1, 0, 1, 0}, Case{"not shown", 3, 1, 1, 0, 0},
                          Case{"cash shop", 3, 1, 1, 1, 1}}) {
        Entered(c.theme, c.stage_, 0, 0);
        r.bLoaded = c.loaded, r.bShown = c.shown;
        stage->m_bCashShopOpen = c.cash;
        Clear();
        stage->DrawDoBuffIcon();
        EXPECT_FALSE(AnyIn(190, 290, 210, 310)) << c.what;
    }
    stage->m_bCashShopOpen = 0;
    r.bLoaded = r.bShown = 1;
    Entered(23, 18, 0, 0);
    r.byAlpha = 0;
    Clear();
    stage->DrawDoBuffIcon();
    EXPECT_FALSE(AnyIn(190, 290, 210, 310)) << "alpha 0";
    r.pSprite.reset();
}

TEST_F(HudIconAnims, TooltipsShowAtTheMouseWhileHoveredAndNeverWithTheCashShopOpen) {
    struct Tip {
        const char* what;
        int* hover;
        void (MyStage::*draw)();
    };
    MyStage::DoBuffRecord& r = stage->m_DoBuff;
    r.pSprite = Sheet(1, 8);
    r.bLoaded = r.bShown = 1;
    // Gives slot 1 of the record an expiry time and a name, so the do-buff tooltip has an entry to
    // list.
    r.anExpiry[1] = 1700000000;
    r.aszNames[1][0] = u'S';
    Entered(3, 1, 0, 0);
    const Tip tips[] = {
        {"icon A", &stage->m_IconA.nHover, &MyStage::TipIconA},
        {"map 1", &stage->m_MapIcon1.nHover, &MyStage::TipMapIcon1},
        {"map 2", &stage->m_MapIcon2.nHover, &MyStage::TipMapIcon2},
        {"state", &stage->m_StateIcon.nHover, &MyStage::TipStateIcon},
        {"timer 1", &stage->m_TimerIcon1.nHover, &MyStage::TipTimerIcon1},
        {"timer 2", &stage->m_TimerIcon2.nHover, &MyStage::TipTimerIcon2},
        {"do-buff", &stage->m_nDoBuffHover, &MyStage::TipDoBuffIcon},
    };
    g_nMouseX = 300, g_nMouseY = 200;
    // Each tooltip goes through three states: not hovered, hovered, and hovered with the cash shop
    // open. Flag and hover are put back at the end so that the next one starts unhovered.
    for (const Tip& t : tips) {
        Clear();
        ((*stage).*t.draw)();
        EXPECT_FALSE(AnyDrawn()) << t.what << ": not hovered";
        *t.hover = 1;
        Clear();
        ((*stage).*t.draw)();
        EXPECT_TRUE(AnyIn(300, 230, 400, 260)) << t.what << ": the box at the mouse + (0, 30)";
        EXPECT_FALSE(AnyIn(0, 0, 1023, 220)) << t.what << ": nothing above it";
        stage->m_bCashShopOpen = 1;
        Clear();
        ((*stage).*t.draw)();
        EXPECT_FALSE(AnyDrawn()) << t.what << ": the cash shop is open";
        stage->m_bCashShopOpen = 0;
        *t.hover = 0;
    }
    r.pSprite.reset();
}

TEST_F(HudIconAnims, TheTooltipsOwnConditionsKeepThemAway) {
    g_nMouseX = 300, g_nMouseY = 200;
    // Icon A: its panel 29516, a blocking dialog or the HUD event flag.
    stage->m_IconA.nHover = 1;
    CGUIDialog* panel = Listed(29516, true);
    Clear();
    stage->TipIconA();
    EXPECT_FALSE(AnyDrawn()) << "panel 29516 shown";
    // The panel is hidden before the flag is set, so each check has a single possible cause.
    panel->SetVisible(false);
    stage->m_bHudEventFlag = 1;
    Clear();
    stage->TipIconA();
    EXPECT_FALSE(AnyDrawn()) << "the HUD event flag";
    stage->m_bHudEventFlag = 0;
    // The extra lines make the box taller.
    Clear();
    stage->TipIconA();
    // The probe starts 70 pixels below the box's top edge at 230. The short box must end above it
    // and the one with extra lines must reach into it; the result is kept because the next draw
    // clears the buffer.
    const bool shortBelow = AnyIn(300, 300, 500, 330);
    stage->m_bIconAExtraLines = 1;
    for (std::u16string& l : stage->m_aszIconALines) l = u"MORE";
    Clear();
    stage->TipIconA();
    EXPECT_FALSE(shortBelow);
    EXPECT_TRUE(AnyIn(300, 300, 500, 330)) << "five more lines";
    // The timers: the message box, and the HUD-busy flag for the second.
    stage->m_TimerIcon1.nHover = stage->m_TimerIcon2.nHover = 1;
    g_MessageBoxDialog.SetVisible(true);
    Clear();
    stage->TipTimerIcon1();
    stage->TipTimerIcon2();
    EXPECT_FALSE(AnyDrawn()) << "the message box";
    g_MessageBoxDialog.SetVisible(false);
    // The message box is closed again, so only the busy flag can stop the second timer's tooltip.
    stage->m_bHudBusy = 1;
    Clear();
    stage->TipTimerIcon2();
    EXPECT_FALSE(AnyDrawn()) << "HUD busy";
    // No Clear() is needed before this call, as the check above found the buffer empty.
    stage->TipTimerIcon1();
    EXPECT_TRUE(AnyIn(300, 230, 400, 260)) << "the first timer ignores the busy flag";
}

TEST_F(HudIconAnims, EveryTimerTooltipCallLowersTheEventTimerAndItRestartsBelowZero) {
    // No icon is hovered here, yet the timer moves: each call takes off 1.4 before anything is
    // drawn or not. 120000 - 1.4 = 119998.6 is stored as 119998, and the second call makes
    // 119997.2, stored as 119997.
    stage->TipTimerIcon1();
    EXPECT_EQ(g_nHudEventTimer, 119998);
    stage->TipTimerIcon2();
    EXPECT_EQ(g_nHudEventTimer, 119997);
    EXPECT_NEAR(g_fHudEventTimer, 119997.2f, 0.01f);
    // Only the float is set; the int follows from it in the next call, 1.0 - 1.4 = -0.4.
    g_fHudEventTimer = 1.0f;
    stage->TipTimerIcon1();
    EXPECT_EQ(g_nHudEventTimer, 0) << "-0.4 truncates to 0";
    stage->TipTimerIcon2();
    // The restart comes one call after the float went below 0, and that call gives the full 120000
    // with nothing taken off.
    EXPECT_EQ(g_nHudEventTimer, 120000) << "below 0 it starts again";
    stage->TipTimerIcon1();
    EXPECT_EQ(g_nHudEventTimer, 119998) << "and counts down from there";
}

TEST_F(HudIconAnims, ThePanelIconDrawsDialog29516AndAdvancesItsState) {
    // Dialog 29516 is not listed yet, so no state may advance.
    for (int from : {0, 1, 2, 3}) {
        stage->m_nIconAPanelState = from;
        stage->DrawPanelIconA();
        EXPECT_EQ(stage->m_nIconAPanelState, from) << "hidden panel";
    }
    Listed(29516, true);
    // Indexed by the state before the draw: 0 becomes 1 and 2 becomes 3, while 1 and 3 stay.
    // Leaving 0 also matters to AnimIconA, which shrinks icon A only in that state.
    const int next[] = {1, 1, 3, 3};
    for (int from : {0, 1, 2, 3}) {
        stage->m_nIconAPanelState = from;
        stage->DrawPanelIconA();
        EXPECT_EQ(stage->m_nIconAPanelState, next[from]) << from;
    }
}

}  // namespace
