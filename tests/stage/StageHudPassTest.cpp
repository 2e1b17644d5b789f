// The HUD panel pass: which panel groups a frame draws on a map and in a situation, in their
// order; the HUD text font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "StageRenderFixture.h"
#include "core/Edition.h"
#include "features/CTutorial.h"
#include "media/text/FontSlots.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "core/LaunchArgs.h"
#include "protocol/FieldStates.h"
#include "protocol/RequestResults.h"
#include "scenes/MyCharSelect.h"
#include "stage/StageWidgetsPending.h"
#include "ui/events/SpecialServer.h"

namespace {

using W = StageWidget;

class HudPass : public renderstage::StageRender {
protected:
    void SetUp() override {
        StageRender::SetUp();
        ResetPass();
        // A map where everything may show: level 60, channel 5, message 668 on with 0.
        Entered(3, 1, 0, 0);
        g_MyInfoState.m_byLevel = 60;
        m_nSavedChannel = g_MyCharSelect.GetChannelIndex();
        g_MyCharSelect.SetChannelIndex(5);
        ServerMove(1, 0);
    }
    void TearDown() override {
        g_MyCharSelect.SetChannelIndex(m_nSavedChannel);
        ResetPass();
        StageRender::TearDown();
    }
    static void ResetPass() {
        ResetStageWidgetsPending();
        g_bNoIcon6Group = 0;
        g_bServerMoveSwitch = false;
        g_nServerMoveCountdown = 0;
        g_MyInfoState.m_bWarStateGroupClosed = 0;
        std::fill(std::begin(g_MyInfoState.m_abyWarStateBytes), std::end(g_MyInfoState.m_abyWarStateBytes), 0);
        g_bDirectServerMode = 0;
        g_nServerMoveState = 0;
        g_pTutorial = nullptr;
        g_MyInfoState.m_byLevel = 0;
    }
    // Field message 668 as the handler takes it: code 1 switches the notices on, 2 off; the
    // value is always kept.
    static void ServerMove(int32_t code, int32_t value) {
        PKT_SC_668 r;
        r.Init();
        r.Set<int32_t>(12, code);
        r.Set<int32_t>(16, value);
        OnServerMoveState(r);
    }
    int Calls(W w) const { return StageWidgetCallsPending(w); }
    // One pass from a clean count.
    void Pass() {
        ResetStageWidgetsPending();
        stage->DrawHudPanels();
    }
    int m_nSavedChannel = -1;
};

TEST_F(HudPass, OnALeagueArenaOrWaitingMapNothingIsDrawn) {
    stage->m_bHudIcon12Feature = 1;
    Entered(105, 12, 0, 0);
    Pass();
    for (W w : {W::HudIconRowLayout, W::HudNoticeGroup1, W::HudEventWindowPanels, W::HudEventCountdownPanel,
                W::HudIcon12GroupFirst})
        EXPECT_EQ(Calls(w), 0) << static_cast<int>(w);
    Entered(105, 2, 0, 0);  // a waiting map
    Pass();
    EXPECT_EQ(Calls(W::HudEventCountdownPanel), 0);
    Entered(3, 1, 0, 0);
    Pass();
    EXPECT_EQ(Calls(W::HudEventWindowPanels), 1);
    EXPECT_EQ(Calls(W::HudEventCountdownPanel), 1);
}

TEST_F(HudPass, TheFirstNoticeGroupNeedsLevelChannelSwitchMapAndPeace) {
    struct Case {
        const char* what;
        int level, channel;
        uint8_t direct, switchOn;
        int value, theme;
        uint8_t cashMap;
        bool tutorial;
        int war;
        bool shown;
    };
    const Case cases[] = {
        {"all met", 60, 5, 0, 1, 0, 3, 0, false, 0, true},
        {"level 59", 59, 5, 0, 1, 0, 3, 0, false, 0, false},
        {"channel 8 outside direct mode", 60, 8, 0, 1, 0, 3, 0, false, 0, false},
        {"channel 8 in direct mode", 60, 8, 1, 1, 0, 3, 0, false, 0, true},
        {"channel 4", 60, 4, 1, 1, 0, 3, 0, false, 0, false},
        {"switch off", 60, 5, 0, 0, 0, 3, 0, false, 0, false},
        {"value 1", 60, 5, 0, 1, 1, 3, 0, false, 0, false},
        {"theme 66", 60, 5, 0, 1, 0, 66, 0, false, 0, false},
        {"theme 101", 60, 5, 0, 1, 0, 101, 0, false, 0, false},
        {"theme 1500", 60, 5, 0, 1, 0, 1500, 0, false, 0, false},
        {"theme 2000", 60, 5, 0, 1, 0, 2000, 0, false, 0, true},
        {"cash-shop map", 60, 5, 0, 1, 0, 3, 1, false, 0, false},
        {"tutorial", 60, 5, 0, 1, 0, 3, 0, true, 0, false},
        {"guild war", 60, 5, 0, 1, 0, 3, 0, false, 2, false},
        {"other war state", 60, 5, 0, 1, 0, 3, 0, false, 1, true},
    };
    CTutorial tutorial;
    for (const Case& c : cases) {
        g_MyInfoState.m_byLevel = static_cast<uint8_t>(c.level);
        g_MyCharSelect.SetChannelIndex(c.channel);
        g_bDirectServerMode = c.direct;
        ServerMove(c.switchOn ? 1 : 2, c.value);
        Entered(c.theme, 1, 0, 0);
        stage->m_bCashShopMap = c.cashMap;
        g_pTutorial = c.tutorial ? &tutorial : nullptr;
        g_MyInfoState.m_nGuildWarState = c.war;
        Pass();
        EXPECT_EQ(Calls(W::HudNoticeGroup1), c.shown ? 1 : 0) << c.what;
        EXPECT_EQ(Calls(W::HudEventWindowPanels), 1) << c.what << ": the event window's panels always";
    }
    g_pTutorial = nullptr;
    stage->m_bCashShopMap = 0;
}

TEST_F(HudPass, TheSecondNoticeGroupWantsValueOneOnAnyChannelAndTheClosedFlagsHideEach) {
    ServerMove(5, 1);  // another code keeps the switch and takes the value
    g_MyCharSelect.SetChannelIndex(2);
    Pass();
    EXPECT_EQ(Calls(W::HudNoticeGroup1), 0);
    EXPECT_EQ(Calls(W::HudNoticeGroup2), 1);
    stage->m_bNoticeGroup2Closed = 1;
    Pass();
    EXPECT_EQ(Calls(W::HudNoticeGroup2), 0);
    ServerMove(1, 0);
    g_MyCharSelect.SetChannelIndex(5);
    Pass();
    EXPECT_EQ(Calls(W::HudNoticeGroup1), 1);
    stage->m_bNoticeGroup1Closed = 1;
    Pass();
    EXPECT_EQ(Calls(W::HudNoticeGroup1), 0);
}

TEST_F(HudPass, TheIconGroupsFollowTheirFeatureObjectsTheMapAndTheFixedPosition) {
    stage->m_bHudIcon12Feature = stage->m_bHudIcon9Feature = stage->m_bHudIconGroup3Feature = 1;
    g_MyCharSelect.SetChannelIndex(2);
    Pass();
    for (W w : {W::HudIconRowLayout, W::HudIcon12GroupFirst, W::HudIcon12GroupLast, W::HudIcon9GroupFirst,
                W::HudIcon9GroupLast, W::HudIconGroup3, W::HudIcon6GroupFirst, W::HudIcon6GroupRest})
        EXPECT_EQ(Calls(w), 1) << static_cast<int>(w);
    EXPECT_EQ(stage->m_nHudActiveKind, 9) << "icon 12 first, then icon 9";

    // The cash-shop map keeps icon 12 but not icon 9 or the third group.
    stage->m_bCashShopMap = 1;
    Pass();
    EXPECT_EQ(Calls(W::HudIcon12GroupFirst), 1);
    EXPECT_EQ(Calls(W::HudIcon9GroupFirst), 0);
    EXPECT_EQ(Calls(W::HudIconGroup3), 0);
    stage->m_bCashShopMap = 0;

    // Theme 0: none of the feature groups, nor icon 6.
    Entered(0, 1, 0, 0);
    Pass();
    for (W w : {W::HudIcon12GroupFirst, W::HudIcon9GroupFirst, W::HudIconGroup3, W::HudIcon6GroupFirst})
        EXPECT_EQ(Calls(w), 0) << static_cast<int>(w);
    EXPECT_EQ(Calls(W::HudIconRowLayout), 1);

    // Icon 6: not on channel 5, theme 77, a fixed position, the hidden HUD or the start-up option.
    struct Case {
        const char* what;
        int channel, theme;
        int8_t position;
        uint8_t hidden, option;
        bool shown;
    };
    for (const Case& c : {Case{"shown", 2, 3, -1, 0, 0, true}, Case{"channel 5", 5, 3, -1, 0, 0, false},
                          Case{"theme 77", 2, 77, -1, 0, 0, false}, Case{"fixed position", 2, 3, 0, 0, 0, false},
                          Case{"hidden HUD", 2, 3, -1, 1, 0, false}, Case{"option", 2, 3, -1, 0, 1, false}}) {
        g_MyCharSelect.SetChannelIndex(c.channel);
        Entered(c.theme, 1, 0, 0);
        stage->m_chIconPosition = c.position;
        stage->m_byHiddenHud = c.hidden;
        g_bNoIcon6Group = c.option;
        Pass();
        EXPECT_EQ(Calls(W::HudIcon6GroupFirst), c.shown ? 1 : 0) << c.what;
        EXPECT_EQ(Calls(W::HudIcon6GroupRest), c.shown ? 1 : 0) << c.what;
        EXPECT_EQ(Calls(W::HudIconRowLayout), c.position == -1 ? 1 : 0) << c.what;
    }
}

TEST_F(HudPass, TheWarStateGroupNeedsAWarByteAndItsGroupOpen) {
    Pass();
    EXPECT_EQ(Calls(W::HudWarStatePanel), 0);
    g_MyInfoState.m_abyWarStateBytes[2] = 1;
    Pass();
    EXPECT_EQ(Calls(W::HudWarStatePanel), 1);
    g_MyInfoState.m_bWarStateGroupClosed = 1;
    Pass();
    EXPECT_EQ(Calls(W::HudWarStatePanel), 0);
    g_MyInfoState.m_bWarStateGroupClosed = 0;
    Entered(77, 1, 0, 0);
    Pass();
    EXPECT_EQ(Calls(W::HudWarStatePanel), 0);
}

TEST_F(HudPass, TheHudFontIsSelectedOnlyInDirectModeWithTheHudShown) {
    ASSERT_NE(g_pFontManager, nullptr);
    // Slot 1 names the same font file by another path, so it is a font object of its own.
    char saved[kFontNameBytes];
    std::snprintf(saved, sizeof saved, "%s", g_aBitmapFontPath[1]);
    std::string other(g_aBitmapFontPath[0]);
    const size_t slash = other.find_last_of('/');
    ASSERT_NE(slash, std::string::npos);
    other.insert(slash + 1, "./");
    ASSERT_LT(other.size(), sizeof saved);
    std::snprintf(g_aBitmapFontPath[1], kFontNameBytes, "%s", other.c_str());
    SelectFontSlot(1);
    jFont* hud = g_pFontManager->GetCurrentFont();
    SelectFontSlot(0);
    jFont* normal = g_pFontManager->GetCurrentFont();
    ASSERT_NE(hud, normal);
    stage->SelectHudFont();
    EXPECT_EQ(g_pFontManager->GetCurrentFont(), normal) << "not in direct mode";
    g_bDirectServerMode = 1;
    stage->m_byHiddenHud = 1;
    stage->SelectHudFont();
    EXPECT_EQ(g_pFontManager->GetCurrentFont(), normal) << "the HUD is hidden";
    stage->m_byHiddenHud = 0;
    stage->SelectHudFont();
    EXPECT_EQ(g_pFontManager->GetCurrentFont(), hud);
    SelectFontSlot(0);
    std::snprintf(g_aBitmapFontPath[1], kFontNameBytes, "%s", saved);
}

}  // namespace
