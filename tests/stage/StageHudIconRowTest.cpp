// The HUD icon row as the back buffer shows it: each icon 46 pixels further left for every icon
// shown before it, its frame centred on its place, a hit box of a third of its frame; the alert
// icon's counters, blink and hover; the movement value.
#include "StageRenderFixture.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStageMouse.h"

namespace {

using renderstage::FramePx;
using renderstage::kBlack;

class HudIconRow : public renderstage::StageRender {
protected:
    void SetUp() override {
        StageRender::SetUp();
        m_nSavedRight = g_nHudIconRowRight, m_nSavedY = g_nHudIconRowY;
        g_nHudIconRowRight = 600, g_nHudIconRowY = 100;
        m_nSavedChannel = g_MyCharSelect.GetChannelIndex();
        // Channel index 5 keeps kind 6 out of the count; the tests add the kinds they want.
        g_MyCharSelect.SetChannelIndex(5);
        sheet = Sheet(4, 12);
        ASSERT_NE(sheet, nullptr);
        for (int k = 1; k <= 12; ++k) stage->m_aHudIcon[k].pSprite = sheet.get();
        stage->m_HudIcon6Second.pSprite = sheet.get();
    }
    void TearDown() override {
        g_nHudIconRowRight = m_nSavedRight, g_nHudIconRowY = m_nSavedY;
        g_MyCharSelect.SetChannelIndex(m_nSavedChannel);
        StageRender::TearDown();
    }
    // The frame k of the sheet is centred on (x, y) and nothing lies beside it.
    void ExpectIconAt(int x, int y, int k, const char* what) {
        EXPECT_EQ(Px(x, y), FramePx(k)) << what;
        EXPECT_EQ(Px(x - 6, y - 6), FramePx(k)) << what;
        EXPECT_EQ(Px(x + 5, y + 5), FramePx(k)) << what;
        EXPECT_EQ(Px(x - 7, y), kBlack) << what;
        EXPECT_EQ(Px(x + 6, y), kBlack) << what;
    }
    std::unique_ptr<jSprite> sheet;
    int m_nSavedRight = 0, m_nSavedY = 0, m_nSavedChannel = -1;
};

TEST_F(HudIconRow, EachIconStandsOneSlotLeftPerIconShownBeforeIt) {
    // Nothing before: icon 11 stands at the row's end, frame 0.
    stage->PlaceHudIcon11();
    EXPECT_EQ(stage->m_aHudIcon[11].x, 600);
    ExpectIconAt(600, 100, 0, "icon 11 alone");
    // The castle war (kind 4) and the channel's icon (kind 6): slot 2, 92 pixels left.
    stage->m_nCastleWarState = 1;
    g_MyCharSelect.SetChannelIndex(0);
    Clear();
    stage->PlaceHudIcon11();
    EXPECT_EQ(stage->m_aHudIcon[11].x, 508);
    EXPECT_EQ(stage->m_aHudIcon[11].y, 100);
    ExpectIconAt(508, 100, 0, "icon 11 at slot 2");
    // A third of the 12-pixel frame to each side.
    const RECT rc = stage->m_aHudIcon[11].rc;
    EXPECT_EQ(rc.left, 504);
    EXPECT_EQ(rc.right, 512);
    EXPECT_EQ(rc.top, 96);
    EXPECT_EQ(rc.bottom, 104);
    // Icon 5 counts kinds 1-5 only, so the channel's icon is not before it.
    Clear();
    stage->PlaceHudIcon5();
    EXPECT_EQ(stage->m_aHudIcon[5].x, 554);
    ExpectIconAt(554, 100, 0, "icon 5");
    // Icon 9 draws frame 1, icon 8 frame 2.
    Clear();
    stage->PlaceHudIcon9();
    EXPECT_EQ(stage->m_aHudIcon[9].x, 508);
    ExpectIconAt(508, 100, 1, "icon 9");
    stage->m_abyEventIconBytes[1] = 1;
    Clear();
    stage->PlaceHudIcon8();
    EXPECT_EQ(stage->m_aHudIcon[8].x, 462);
    ExpectIconAt(462, 100, 2, "icon 8");
}

TEST_F(HudIconRow, IconFiveFollowsItsAlphaAndItsTwoSwitches) {
    stage->m_byHudIcon5Alpha = 0;
    stage->PlaceHudIcon5();
    EXPECT_FALSE(AnyIn(590, 90, 610, 110)) << "alpha 0";
    stage->m_byHudIcon5Alpha = 255;
    stage->m_bHudIcon5Suppressed = 1;
    stage->PlaceHudIcon5();
    EXPECT_FALSE(AnyIn(590, 90, 610, 110)) << "suppressed";
    EXPECT_EQ(stage->m_aHudIcon[5].x, 600) << "still placed";
    stage->m_bHudIcon5Suppressed = 0;
    stage->m_bHudIconLayerHidden = 1;
    stage->PlaceHudIcon5();
    EXPECT_FALSE(AnyIn(590, 90, 610, 110)) << "the icon layer hidden";
    stage->m_bHudIconLayerHidden = 0;
    stage->PlaceHudIcon5();
    ExpectIconAt(600, 100, 0, "shown");
}

TEST_F(HudIconRow, IconSixHasASecondIconTenPixelsRightThatCountsOnlyTheFirstKind) {
    g_MyCharSelect.SetChannelIndex(0);
    stage->m_nCastleWarState = 2;
    stage->m_nHudIcon6SecondFrame = 3;
    // A second picture of another size shows which one the second icon draws.
    std::unique_ptr<jSprite> second = Sheet(4, 6);
    stage->m_HudIcon6Second.pSprite = second.get();
    stage->PlaceHudIcon6();
    EXPECT_EQ(stage->m_aHudIcon[6].x, 508);
    ExpectIconAt(508, 100, 0, "first icon");
    EXPECT_EQ(stage->m_HudIcon6Second.x, 610);
    EXPECT_EQ(Px(610, 100), FramePx(3));
    EXPECT_EQ(Px(607, 100), FramePx(3));
    EXPECT_EQ(Px(614, 100), kBlack) << "the 6-pixel frame";
    EXPECT_EQ(stage->m_HudIcon6Second.rc.left, 610 - 2);
    stage->m_HudIcon6Second.pSprite = sheet.get();
}

TEST_F(HudIconRow, IconTwelveAtSlotFourAndThePopupAnchorOfNineAndTwelve) {
    stage->m_nCastleWarState = 1;       // kind 4
    g_MyCharSelect.SetChannelIndex(0);  // kind 6
    stage->m_abyEventIconBytes[0] = 1;  // kind 8
    stage->m_abyEventFlags[9] = 1;      // kind 9
    jObject_Effect mark;
    Place(mark, 0.0, 0.0, solid.get());
    stage->m_pHudIcon12Object = &mark;
    stage->PlaceHudIcon12();
    EXPECT_EQ(stage->m_aHudIcon[12].x, 600 - 184);
    EXPECT_EQ(stage->m_nHudActiveKind, 12);
    EXPECT_NEAR(mark.GetX(), 416.0, 0.01) << "the object stands on the icon's point";
    EXPECT_TRUE(AnyIn(410, 94, 422, 106)) << "and is drawn there";
    EXPECT_EQ(stage->m_nHudAnchorX, 416);
    EXPECT_EQ(stage->m_nHudAnchorY, 100);
    // Icon 9's popup sits 90 left and 30 below the anchor, 150 left while the alert shows.
    stage->PlaceHudIcon9();
    EXPECT_EQ(stage->m_nHudActiveKind, 9);
    EXPECT_EQ(stage->m_nHudPopupX, 326);
    EXPECT_EQ(stage->m_nHudPopupY, 130);
    stage->m_AlertIcon.bVisible = 1;
    stage->PlaceHudIcon12();
    EXPECT_EQ(stage->m_nHudPopupX, 266);
    // The cash-shop map: placed, but neither drawn nor remembered.
    stage->m_AlertIcon.bVisible = 0;
    stage->m_bCashShopMap = 1;
    stage->m_nHudAnchorX = 0;
    Clear();
    stage->PlaceHudIcon12();
    EXPECT_FALSE(AnyIn(410, 94, 422, 106));
    EXPECT_EQ(stage->m_nHudAnchorX, 0);
    stage->m_bCashShopMap = 0;
    stage->m_pHudIcon12Object = nullptr;
}

TEST_F(HudIconRow, TheAlertIconCountsItsCountersAndBlinksByTheChosenOne) {
    struct Case {
        int counters[7];
        int height, active, chosen, blink;
    };
    const Case cases[] = {
        {{0, 30, 30, 0, 0, 0, 0}, 100, 2, 2, 255},  // ties go to the later counter; 30 / 20 = 1 is odd
        {{0, 0, 0, 0, 0, 0, 201}, 80, 1, 6, 255},   // above 200: no blink
        {{40, 0, 0, 0, 0, 0, 0}, 80, 1, 0, 55},     // 40 / 20 = 2 is even
        {{5, 90, 7, 0, 0, 0, 3}, 140, 4, 1, 55},    // 90 / 20 = 4
        {{0, 0, 0, 0, 0, 0, 0}, 60, 0, 0, 255},
    };
    for (const Case& c : cases) {
        HudAlertIcon& a = stage->m_AlertIcon;
        for (int i = 0; i < 7; ++i) a.anCounter[i] = c.counters[i];
        stage->UpdateAlertIcon();
        EXPECT_EQ(a.nPanelHeight, c.height) << c.counters[0] << c.counters[1];
        EXPECT_EQ(a.nActive, c.active);
        EXPECT_EQ(a.nChosen, c.chosen);
        EXPECT_EQ(a.nBlinkAlpha, c.blink);
    }
    EXPECT_EQ(stage->m_AlertIcon.bVisible, 1) << "shown once a counter was above 0";
    // Placed at the slot of kinds 1-11 while the row lays itself out.
    stage->m_nCastleWarState = 3;
    stage->UpdateAlertIcon();
    EXPECT_EQ(stage->m_AlertIcon.x, 554);
    EXPECT_EQ(stage->m_AlertIcon.y, 100);
    stage->m_chIconPosition = 0;
    stage->m_nCastleWarState = 0;
    stage->UpdateAlertIcon();
    EXPECT_EQ(stage->m_AlertIcon.x, 554) << "a fixed position keeps it";
}

TEST_F(HudIconRow, TheAlertIconHoverFollowsTheMouseAndItsAlphaStepsByATenth) {
    HudAlertIcon& a = stage->m_AlertIcon;
    a.pSprite = sheet.get();
    a.anCounter[0] = 10;
    g_nMouseX = 606, g_nMouseY = 106;  // half the 12-pixel frame from the icon
    stage->UpdateAlertIcon();
    EXPECT_EQ(a.bHover, 1);
    EXPECT_FLOAT_EQ(a.fHoverAlpha, 0.5f) << "the alpha moves on the next frame";
    for (int i = 0; i < 8; ++i) stage->UpdateAlertIcon();
    EXPECT_NEAR(a.fHoverAlpha, 1.0f, 0.001f);
    EXPECT_LT(a.fHoverAlpha, 1.05f) << "held at 1.0";
    g_nMouseX = 607;
    stage->UpdateAlertIcon();
    EXPECT_EQ(a.bHover, 0);
    for (int i = 0; i < 10; ++i) stage->UpdateAlertIcon();
    EXPECT_NEAR(a.fHoverAlpha, 0.5f, 0.11f);
    const float low = a.fHoverAlpha;
    stage->UpdateAlertIcon();
    EXPECT_FLOAT_EQ(a.fHoverAlpha, low) << "no lower than the limit";
}

TEST_F(HudIconRow, TheMovementValueIsTheLastMarkedRecordsSecondValue) {
    const bool loaded = g_MyInfoState.m_bLoaded;
    g_MyInfoState.m_bLoaded = true;
    for (int i = 0; i < 10; ++i) *g_MyInfoState.GetSkillSlot(0, i) = _SKILL_INFO{};
    stage->m_nMovementValue = 9;
    stage->RefreshMovementValue();
    EXPECT_EQ(stage->m_nMovementValue, 9) << "no marked record: unchanged";
    g_MyInfoState.GetSkillSlot(0, 2)->nSkillID = 1;
    g_MyInfoState.GetSkillSlot(0, 2)->cLevel = -3;
    g_MyInfoState.GetSkillSlot(0, 7)->nSkillID = 1;
    g_MyInfoState.GetSkillSlot(0, 7)->cLevel = 4;
    g_MyInfoState.GetSkillSlot(0, 8)->nSkillID = 2;
    g_MyInfoState.GetSkillSlot(0, 8)->cLevel = 6;
    stage->RefreshMovementValue();
    EXPECT_EQ(stage->m_nMovementValue, 4);
    g_MyInfoState.GetSkillSlot(0, 7)->nSkillID = 0;
    stage->RefreshMovementValue();
    EXPECT_EQ(stage->m_nMovementValue, -3) << "a signed byte";
    for (int i = 0; i < 10; ++i) *g_MyInfoState.GetSkillSlot(0, i) = _SKILL_INFO{};
    g_MyInfoState.m_bLoaded = loaded;
}

}  // namespace
