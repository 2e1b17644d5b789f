// The HUD panel pass: which row icons a frame places on a map and in a situation, in their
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
#include "ui/events/SpecialServer.h"

namespace {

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
    // One pass with every row icon unplaced first.
    void Pass() {
        for (HudRowIcon& icon : stage->m_aHudIcon) icon.x = kUnplaced;
        stage->m_nHudActiveKind = 0;
        stage->DrawHudPanels();
    }
    bool Placed(int kind) const { return stage->m_aHudIcon[kind].x != kUnplaced; }
    static constexpr int kUnplaced = -9999;
    int m_nSavedChannel = -1;
};

TEST_F(HudPass, OnALeagueArenaOrWaitingMapNothingIsDrawn) {
    stage->m_bHudIcon12Feature = 1;
    g_MyCharSelect.SetChannelIndex(2);
    Entered(105, 12, 0, 0);
    Pass();
    for (int kind : {6, 12}) EXPECT_FALSE(Placed(kind)) << kind;
    Entered(105, 2, 0, 0);  // a waiting map
    Pass();
    for (int kind : {6, 12}) EXPECT_FALSE(Placed(kind)) << kind;
    Entered(3, 1, 0, 0);
    Pass();
    for (int kind : {6, 12}) EXPECT_TRUE(Placed(kind)) << kind;
}

TEST_F(HudPass, TheIconGroupsFollowTheirFeatureObjectsTheMapAndTheFixedPosition) {
    stage->m_bHudIcon12Feature = stage->m_bHudIcon9Feature = 1;
    g_MyCharSelect.SetChannelIndex(2);
    Pass();
    for (int kind : {6, 9, 12}) EXPECT_TRUE(Placed(kind)) << kind;
    EXPECT_EQ(stage->m_nHudActiveKind, 9) << "icon 12 first, then icon 9";

    // The cash-shop map keeps icon 12 but not icon 9.
    stage->m_bCashShopMap = 1;
    Pass();
    EXPECT_TRUE(Placed(12));
    EXPECT_FALSE(Placed(9));
    EXPECT_EQ(stage->m_nHudActiveKind, 12);
    stage->m_bCashShopMap = 0;

    // Without their feature objects neither icon 12 nor icon 9.
    stage->m_bHudIcon12Feature = stage->m_bHudIcon9Feature = 0;
    Pass();
    EXPECT_FALSE(Placed(12));
    EXPECT_FALSE(Placed(9));
    EXPECT_TRUE(Placed(6));
    stage->m_bHudIcon12Feature = stage->m_bHudIcon9Feature = 1;

    // Theme 0: none of the feature icons, nor icon 6.
    Entered(0, 1, 0, 0);
    Pass();
    for (int kind : {6, 9, 12}) EXPECT_FALSE(Placed(kind)) << kind;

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
        EXPECT_EQ(Placed(6), c.shown) << c.what;
    }
    stage->m_chIconPosition = -1;
    stage->m_byHiddenHud = 0;
}

TEST_F(HudPass, TheWarStateGroupNeedsAWarByteAndItsGroupOpen) {
    Pass();
    EXPECT_FALSE(Placed(8));
    g_MyInfoState.m_abyWarStateBytes[2] = 1;
    Pass();
    EXPECT_TRUE(Placed(8));
    g_MyInfoState.m_bWarStateGroupClosed = 1;
    Pass();
    EXPECT_FALSE(Placed(8));
    g_MyInfoState.m_bWarStateGroupClosed = 0;
    Entered(77, 1, 0, 0);
    Pass();
    EXPECT_FALSE(Placed(8));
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
