// The tag icon and its tooltip as the back buffer shows them: the icon's frame 1 centred on
// its place in the HUD icon row, dimmed while the full gauge pulses, gone while the cash shop
// is open; the tooltip beside the mouse while hovered, under the icon while full.
#include "StageRenderFixture.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "stage/MyStageMouse.h"
#include "support/ScopedTextTables.h"

namespace {

using renderstage::FramePx;
using renderstage::kBlack;

class TagIconDraw : public renderstage::StageRender {
protected:
    void SetUp() override {
        StageRender::SetUp();
        icon = Sheet(2, 12);
        ASSERT_NE(icon, nullptr);
        stage->m_pSprTagIcon = icon.get();
        m_nSavedRight = g_nHudIconRowRight, m_nSavedY = g_nHudIconRowY;
        g_nHudIconRowRight = 600, g_nHudIconRowY = 100;
        stage->m_btnTag = HudButton();
        stage->m_btnTag.fScale = 1.0f;
    }
    void TearDown() override {
        stage->m_pSprTagIcon = nullptr;
        g_nHudIconRowRight = m_nSavedRight, g_nHudIconRowY = m_nSavedY;
        g_MessageBoxDialog.SetVisible(false);
        StageRender::TearDown();
    }
    std::unique_ptr<jSprite> icon;
    int m_nSavedRight = 0, m_nSavedY = 0;
    fixture::ScopedTextTables texts{{{1146371, "FULL"}, {1146375, "GAUGE"}}, {}};
};

TEST_F(TagIconDraw, TheIconIsFrame1CentredOnItsPlaceAtFullAlphaUnlessPulsing) {
    stage->m_fTagRatio = 0.5f;
    stage->DrawTagIcon();
    const int x = stage->m_btnTag.x, y = stage->m_btnTag.y;
    EXPECT_EQ(y, 100);
    EXPECT_EQ((600 - x) % 46, 0) << "a whole number of icon places left of the row's end";
    EXPECT_EQ(stage->m_btnTag.rc.left, x - 4) << "a third of the first frame's width to each side";
    EXPECT_EQ(stage->m_btnTag.rc.bottom, y + 4);
    struct Probe {
        int dx, dy;
        bool lit;
    };
    for (const Probe& p : {Probe{0, 0, true}, Probe{-6, -6, true}, Probe{5, 5, true}, Probe{-7, 0, false},
                           Probe{6, 6, false}, Probe{0, -7, false}}) {
        const uint16_t px = Px(x + p.dx, y + p.dy);
        if (p.lit)
            EXPECT_EQ(px, FramePx(1)) << p.dx << "," << p.dy;
        else
            EXPECT_EQ(px, kBlack) << p.dx << "," << p.dy;
    }
    // Full: the pulse dims the icon in all four channels.
    Clear();
    stage->m_fTagRatio = 1.0f;
    stage->m_btnTag.fTagPulseAlpha = 151.0f;
    stage->DrawTagIcon();
    EXPECT_EQ(stage->m_btnTag.bTagPulseUp, 0);
    const uint16_t dim = Px(x, y);
    EXPECT_NE(dim, kBlack);
    EXPECT_NE(dim, FramePx(1));
    EXPECT_LT(dim & 0xF800, FramePx(1) & 0xF800) << "the red part is weaker";
    // The cash shop hides it.
    Clear();
    stage->m_bCashShopOpen = 1;
    stage->DrawTagIcon();
    EXPECT_EQ(Px(x, y), kBlack);
    stage->m_bCashShopOpen = 0;
}

TEST_F(TagIconDraw, TheTooltipFollowsTheMouseWhileHoveredAndSitsUnderAFullIcon) {
    stage->m_fTagRatio = 0.5f;
    stage->DrawTagIcon();
    const int x = stage->m_btnTag.x, y = stage->m_btnTag.y;
    // Not hovered and not full: nothing.
    Clear();
    stage->DrawTagTooltip();
    EXPECT_FALSE(AnyDrawn());
    // Hovered: beside the mouse, 30 below it.
    g_nMouseX = 300, g_nMouseY = 400;
    stage->m_btnTag.nHover = 1;
    Clear();
    stage->DrawTagTooltip();
    EXPECT_TRUE(AnyIn(300, 430, 420, 460));
    EXPECT_FALSE(AnyIn(0, 0, 1023, 420)) << "nothing above the text's line";
    // The message box keeps it away.
    g_MessageBoxDialog.SetVisible(true);
    Clear();
    stage->DrawTagTooltip();
    EXPECT_FALSE(AnyDrawn());
    g_MessageBoxDialog.SetVisible(false);
    // Not hovered but full: under the icon, 40 to its left.
    stage->m_btnTag.nHover = 0;
    stage->m_fTagRatio = 1.0f;
    Clear();
    stage->DrawTagTooltip();
    EXPECT_TRUE(AnyIn(x - 40, y + 30, x + 80, y + 60));
    EXPECT_FALSE(AnyIn(0, 0, 1023, y + 20));
}

}  // namespace
