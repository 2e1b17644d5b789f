// The interface a map change lays out by the map entered and the one left: the theme-105 arena
// hides the HUD and its outer maps bring it back, the minimap and quest list follow themes 1941
// and 106, and the raid widgets of themes 35 and 23 start and stop on their maps.
#include "StageChangeFixture.h"

#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"

using changefix::StageChange;

namespace {

constexpr int kHud[] = {22000, 28000, 18020, 16053, 16060, 50400, 38000, 19200,
                        18400, 19300, 18500, 27010, 70820, 18669};

class StageChangeInterface : public StageChange {
protected:
    void SetUp() override {
        StageChange::SetUp();
        for (int id : kHud) AddDialog(id);
    }
    // A change from the map entered last (its file written), the flag cleared as the server's
    // entry message would.
    void Go(int theme, int stage_) {
        WriteMap(theme, stage_);
        stage->m_bChangingStage = 0;
        stage->ChangeStage(theme, stage_, 300, 400);
        ASSERT_FALSE(fixture::MessageBoxShown()) << theme << "/" << stage_;
    }
    static bool Shown(int id) { return FindGameDialog(id) && FindGameDialog(id)->IsVisible(); }
};

}  // namespace

TEST_F(StageChangeInterface, TheArenaHidesTheHudAndItsOuterMapBringsItBack) {
    PartyTable::SetInParty(true);  // in a party the party window is in use: rule f hides it too
    Go(1, 1);
    for (int id : kHud) FindGameDialog(id)->SetVisible(true);
    Go(105, 15);
    for (int id : kHud) EXPECT_FALSE(Shown(id)) << id;
    Go(105, 5);
    for (int id : {28000, 18020, 16053, 70820, 18669, 50400, 38000}) EXPECT_TRUE(Shown(id)) << id;
    EXPECT_FALSE(Shown(16060));
    // Step 4 of every change keeps these closed.
    for (int id : {19200, 18400, 19300, 18500}) EXPECT_FALSE(Shown(id)) << id;
}

TEST_F(StageChangeInterface, Themes1941And106CloseTheirPanels) {
    struct Case {
        int theme;
        std::vector<int> hidden;
        std::vector<int> shown;
    } cases[] = {{1941, {28000, 16053, 16060}, {}}, {106, {16053, 16060}, {28000}}};
    for (const Case& c : cases) {
        Go(1, 1);
        for (int id : kHud) FindGameDialog(id)->SetVisible(true);
        Go(c.theme, 3);
        for (int id : c.hidden) EXPECT_FALSE(Shown(id)) << c.theme << " " << id;
        for (int id : c.shown) EXPECT_TRUE(Shown(id)) << c.theme << " " << id;
    }
}

TEST_F(StageChangeInterface, RaidWidgetsStartOnTheirMapsAndStopOnLeaving) {
    Go(1, 1);
    const int maxima[4] = {4000, 1000, 2000, 3000};
    for (int i = 0; i < 4; ++i) g_RaidDisplayB.m_anGaugeMax[i] = maxima[i];
    Go(35, 2);
    EXPECT_TRUE(g_BossClock.m_bActive);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g_RaidDisplayB.m_aGauges[i].GetMax(), static_cast<float>(maxima[i])) << i;
        EXPECT_EQ(g_RaidDisplayB.m_aGauges[i].GetBarCount(), 8) << i;
        EXPECT_TRUE(g_RaidDisplayB.m_aGauges[i].IsFilling()) << i;
    }
    EXPECT_FALSE(Shown(28000));  // theme 35 off stage 1 has no minimap panel
    // Within the raid neither starts nor stops: the gauges keep what they show.
    g_RaidDisplayB.m_aGauges[0].AddValue(-100);
    Go(35, 3);
    EXPECT_FALSE(g_RaidDisplayB.m_aGauges[0].IsFilling());
    EXPECT_TRUE(g_BossClock.m_bActive);
    Go(1, 1);
    EXPECT_FALSE(g_BossClock.m_bActive);
    EXPECT_TRUE(Shown(28000));

    stage->m_nRaidMaximum = 3300017;
    g_RaidDisplayA.m_nPhase = 3;
    Go(23, 16);
    EXPECT_EQ(g_RaidGauge.GetMax(), 3300017.0f);
    EXPECT_EQ(g_RaidGauge.GetBarCount(), 8);
    EXPECT_TRUE(g_RaidGauge.IsFilling());
    EXPECT_TRUE(g_BossClock.m_bActive);
    EXPECT_EQ(g_RaidDisplayA.m_nPhase, 1);
    EXPECT_FALSE(Shown(28000));
    Go(23, 17);
    EXPECT_TRUE(g_BossClock.m_bActive);
    Go(1, 1);
    EXPECT_FALSE(g_BossClock.m_bActive);
    EXPECT_TRUE(Shown(28000));
}
