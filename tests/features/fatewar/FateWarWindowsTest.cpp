// The join and result windows as the war fills them, and the briefing's timing and drawing.
#include <memory>
#include <string>
#include <vector>

#include "FateWarFixture.h"
#include "core/FrameCounter.h"
#include "core/ScreenSize.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "objects/jObject.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "world/jProject.h"

namespace fatewarwindows {

using namespace fatewarfix;

// Opens the join and result windows from war state set by hand, with no session behind it, and
// reads back what their controls hold. A test sets the channel, state, map and player in the
// globals, calls the opening method and looks at faces, visibility and places through At and at
// texts through Static. The briefing has its own fixture further down, because it needs a real
// back buffer and sprites.
class FateWarWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(texts.Loaded());
        ResetFateWar();
        g_pMyPlayer = &me;
        me.m_byFaction = 0, me.m_byLevel = 50, me.m_chWarSide = 0;
    }
    void TearDown() override {
        ResetFateWar();
    }
    fixture::ScopedTextTables texts{{{1063079, "Victory"}, {1063080, "Defeat"}}, {}};
    jObject_MyPlayer me;
};

TEST_F(FateWarWindows, TheJoinWindowShowsItsClosedFaceWhileTheWarRunsOnChannelFiveOrInStateTenElsewhere) {
    JoinWindow join;
    // The closed face belongs to state 1 on channel 5 and to state 10 on the other channels, so
    // the same state gives opposite results: 10 is open on 5 and closed on 3 and 15.
    struct Case {
        int channel, state;
        bool closed;
    } const cases[] = {{5, 1, true}, {5, 10, false}, {5, 3, false}, {3, 10, true}, {3, 1, false}, {15, 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channel << " " << c.state);
        // Hidden before each case, so that finding it visible proves this call opened it.
        join->SetVisible(false);
        g_MyCharSelect.SetChannelIndex(c.channel);
        g_FateWar.SetState(c.state);
        g_FateWar.m_nJoinCount = 4;
        g_FateWar.OpenJoinWindow();
        ASSERT_TRUE(join->IsVisible());
        EXPECT_EQ(join.At(70636)->m_nState, 0) << "faction 0's face";
        EXPECT_EQ(join.At(70637)->m_nState, c.closed ? 1 : 0);
        EXPECT_EQ(join.At(70638)->GetVisible(), !c.closed);
        // The number is filled in even when the closed face hides its control, so this check runs
        // in every case.
        EXPECT_EQ(std::u16string(join.Static(70638)->GetText()), u"4");
        // These two controls take turns: 70639 shows off channel 5 and 70640 on it.
        EXPECT_EQ(join.At(70639)->GetVisible(), c.channel != 5);
        EXPECT_EQ(join.At(70640)->GetVisible(), c.channel == 5);
        EXPECT_TRUE(join.At(70641)->GetVisible());
        EXPECT_EQ(join->m_x, GetScreenWidth() / 2 - 150);
        // 150 and 200 are half the window's size; the window is centred and then moved 100 down.
        EXPECT_EQ(join->m_y, GetScreenHeight() / 2 - 200 + 100);
    }
    // Theme 64 opens nothing.
    join->SetVisible(false);
    g_nTheme = 64;
    g_FateWar.OpenJoinWindow();
    EXPECT_FALSE(join->IsVisible());
}

TEST_F(FateWarWindows, FacesByFactionTeamAndAFullBandLeaveOnlyTheCentredClose) {
    JoinWindow join;
    g_MyCharSelect.SetChannelIndex(5);
    g_FateWar.SetState(3);
    // With room in the band, factions 0, 1 and 2 with team 0 get faces 0, 2 and 4, and faction 2
    // with team 1 gets 5. With the band full the faces are 1, 3 and 6, and for faction 2 the team
    // makes no difference.
    struct Case {
        int faction, team;
        bool full;
        int face;
    } const cases[] = {{0, 0, false, 0}, {1, 0, false, 2}, {2, 0, false, 4}, {2, 1, false, 5},
                       {0, 1, true, 1},  {1, 1, true, 3},  {2, 0, true, 6},  {2, 1, true, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.faction << " " << c.team << " " << c.full);
        // Moved to the corner first, so that the centred place checked below must come from this
        // call and not from the case before.
        join.At(70641)->SetLocation(0, 0);
        me.m_byFaction = static_cast<uint8_t>(c.faction), me.m_chWarSide = static_cast<int8_t>(c.team);
        g_FateWar.m_bBandFull = c.full ? 1 : 0;
        g_FateWar.OpenJoinWindow();
        EXPECT_EQ(join.At(70636)->m_nState, c.face);
        if (!c.full) continue;
        EXPECT_EQ(join.At(70637)->m_nState, 1);
        for (int id : {70638, 70639, 70640}) EXPECT_FALSE(join.At(id)->GetVisible()) << id;
        EXPECT_TRUE(join.At(70641)->GetVisible());
        EXPECT_EQ(join.At(70641)->m_x, 150 - 30) << "centred";
        EXPECT_EQ(join.At(70641)->m_y, 200 - 35);
    }
    // Another faction leaves the face as it was.
    join.At(70636)->m_nState = 9;
    me.m_byFaction = 255;
    g_FateWar.OpenJoinWindow();
    EXPECT_EQ(join.At(70636)->m_nState, 9);
}

TEST_F(FateWarWindows, TheIconOpensTheWindowOffTheWarMapsWithTheCloseAtItsSidePlace) {
    JoinWindow join;
    g_MyCharSelect.SetChannelIndex(5);
    g_FateWar.SetState(1);
    // A war map, with channel and state as they need to be, so the map alone keeps the window
    // shut.
    g_nTheme = 10, g_nStage = 22;
    g_FateWar.OnIconClick();
    EXPECT_FALSE(join->IsVisible()) << "not on a war map";
    g_nTheme = 2, g_nStage = 5;
    g_FateWar.OnIconClick();
    ASSERT_TRUE(join->IsVisible());
    // 35 to the right of the centred place, since another button stays visible beside it here.
    EXPECT_EQ(join.At(70641)->m_x, 150 - 30 + 35);
    EXPECT_EQ(join.At(70637)->m_nState, 1) << "the war runs on channel 5";
    // With the band full the closed-face step is left to the full band's.
    join->SetVisible(false);
    g_FateWar.m_bBandFull = 1;
    g_FateWar.OnIconClick();
    // A full band hides the other buttons, so the close goes back to the middle: 120 and no longer
    // 155.
    EXPECT_EQ(join.At(70641)->m_x, 150 - 30);
    // The player is on team 0 and still gets face 1. A full band gives faction 0 this face
    // whatever the team; the case in the test above has it with team 1.
    EXPECT_EQ(join.At(70636)->m_nState, 1);
    for (int state : {0, 2, 9}) {
        join->SetVisible(false);
        g_FateWar.SetState(state);
        g_FateWar.OnIconClick();
        EXPECT_FALSE(join->IsVisible()) << state;
    }
}

TEST_F(FateWarWindows, TheCountdownRefillsAShownWindow) {
    JoinWindow join;
    g_MyCharSelect.SetChannelIndex(3);
    g_FateWar.ShowJoinCountdown(2);
    // The number is kept even with the window hidden, so a later opening can show it.
    EXPECT_EQ(g_FateWar.GetJoinCount(), 2);
    EXPECT_FALSE(join->IsVisible()) << "a hidden window stays hidden";
    join->SetVisible(true);
    g_FateWar.ShowJoinCountdown(3);
    EXPECT_EQ(std::u16string(join.Static(70638)->GetText()), u"3");
}

TEST_F(FateWarWindows, TheResultWindowShowsTheOutcomeScoresAndRewardsAndClearsThePunishedList) {
    ResultWindow window;
    jObject marker;
    marker.m_bShow = true;
    g_FateWar.m_pPunishObj = &marker;
    // An entry in the middle, planted by hand together with the shown marker, so that the clearing
    // at the end can be seen.
    g_FateWar.m_PunishTargets[3] = 44;
    // Side A's areas become 10, 20, 30, 40 and side B's 50, 60, 70, 80. The window shows sums: 10
    // + 20 = 30 and 50 + 60 = 110 in the first pair, 70 and 150 in the second, and the totals 100
    // and 260.
    for (int i = 0; i < 8; ++i) g_FateWar.m_Score[i] = 10 * (i + 1);
    Bytes r = Record(36);
    Put(r, 28, 700);
    Put(r, 32, 12);
    // The side is the faction for factions 0 and 1, and the team only for faction 2: faction 0 on
    // team 1 loses when 1 wins. The face is twice the side, plus 1 for a defeat, so faction 2 on
    // team 1 losing to 0 gets 2 + 1 = 3.
    struct Case {
        int faction, team;
        int32_t winner;
        int face;
        bool won;
    } const cases[] = {{0, 0, 0, 0, true}, {0, 1, 1, 1, false}, {1, 1, 1, 2, true}, {2, 1, 0, 3, false},
                       {2, 0, 0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.faction << " " << c.team << " " << c.winner);
        window->SetVisible(false);
        me.m_byFaction = static_cast<uint8_t>(c.faction), me.m_chWarSide = static_cast<int8_t>(c.team);
        // One record serves all the cases; only the winner at offset 16 changes, and the rewards
        // at 28 and 32 stay.
        Put(r, 16, c.winner);
        g_FateWar.ShowResultWindow(r.data(), static_cast<int>(r.size()));
        ASSERT_TRUE(window->IsVisible());
        EXPECT_EQ(window.At(70643)->m_nState, c.face);
        EXPECT_EQ(std::u16string(window.Static(70650)->GetText()), c.won ? u"+3" : u"+1");
        EXPECT_EQ(std::u16string(window.Static(70651)->GetText()), c.won ? u"Victory" : u"Defeat");
        EXPECT_EQ(window.At(70652)->GetVisible(), c.won);
        EXPECT_EQ(window.At(70653)->GetVisible(), c.won);
        // A defeat hides both bonus lines, so their texts matter only after a victory.
        if (c.won) {
            EXPECT_EQ(std::u16string(window.Static(70652)->GetText()), u"10%");
            EXPECT_EQ(std::u16string(window.Static(70653)->GetText()), u"20%");
        }
    }
    const std::pair<int, const char16_t*> scores[] = {{70644, u"30"}, {70645, u"110"}, {70646, u"70"},
                                                      {70647, u"150"}, {70648, u"100"}, {70649, u"260"}};
    for (const auto& [id, text] : scores) EXPECT_EQ(std::u16string(window.Static(id)->GetText()), text) << id;
    EXPECT_TRUE(window.At(70655)->GetVisible());
    EXPECT_EQ(g_FateWar.m_nRewardA, 700) << "the reward line's two numbers";
    EXPECT_EQ(g_FateWar.m_nRewardB, 12);
    EXPECT_EQ(g_FateWar.m_PunishTargets[3], -1);
    EXPECT_FALSE(marker.m_bShow);
    EXPECT_EQ(window->m_x, GetScreenWidth() / 2 - 170);
    EXPECT_EQ(window->m_y, GetScreenHeight() / 2 - 420 + 100);
    // Without a local player nothing is filled.
    window->SetVisible(false);
    // The outcome depends on the player's faction and team, so without a player the call must
    // return with the window still hidden.
    g_pMyPlayer = nullptr;
    g_FateWar.ShowResultWindow(r.data(), static_cast<int>(r.size()));
    EXPECT_FALSE(window->IsVisible());
}

// Steps the briefing by hand and checks its counters and the pixels it draws. The war gets bare
// pointers to two sprites that the fixture owns, so they must outlive each call that draws. The
// test map is an ordinary one, because theme 64 pauses and hides the briefing.
class FateWarBriefing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        ResetFateWar();
        // Frames 0-8 of the pictures: 40 x 30 each, the line frame white.
        std::vector<fixture::SolidFrame> pictures;
        // Frames 0 to 7 run from 0x102030 to 0x8090A0, none of them white, so a white pixel can
        // come only from frame 8, the line.
        for (int k = 0; k < 9; ++k) pictures.push_back({40, 30, k == 8 ? 0xFFFFFFu : 0x102030u + 0x101010u * k});
        direction = fixture::MakeSolidSprite(pictures);
        message = fixture::MakeSolidSprite({{10, 10, 0x800000}, {10, 10, 0x008000}, {10, 10, 0x000080}, {10, 10, 0x808000}});
        g_FateWar.m_pDirectionSprite = direction.get();
        g_FateWar.m_pMessageSprite = message.get();
        g_nTheme = 2, g_nStage = 5;
    }
    void TearDown() override { ResetFateWar(); }
    void Clear() { display.Device().Clear(0xFF000000u, 1.0f); }
    bool White(int x, int y) {
        // 0xFFFF is white in the 16-bit back buffer. A pixel that cannot be read counts as not
        // white.
        uint16_t p = 0;
        return display.Pixel(x, y, &p) && p == 0xFFFF;
    }

    // Declared before the sprites and so destroyed after them, which keeps the device alive while
    // they are released.
    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    std::unique_ptr<jSprite> direction, message;
};

TEST_F(FateWarBriefing, RunsNineHundredSixtyFiveStepsThroughFourPages) {
    const int W = GetScreenWidth();
    g_FateWar.StartBriefing();
    std::vector<int> pageAt(4, -1);
    std::vector<int> widths;
    int steps = 0;
    // The limit of 2000 turns a briefing that never ends into a failed check in place of a hang.
    while (g_FateWar.m_bBriefing && steps < 2000) {
        g_FateWar.UpdateBriefing();
        ++steps;
        const int page = g_FateWar.m_nBriefPage;
        // Keeps the tick at which each page is first seen; -1 stands for a page not reached yet.
        if (page >= 0 && page < 4 && pageAt[page] < 0) pageAt[page] = g_FateWar.m_nBriefTick;
        widths.push_back(g_FateWar.m_nBriefWidth);
    }
    EXPECT_EQ(steps, 966) << "idle one step after the last picture step";
    EXPECT_EQ(pageAt, (std::vector<int>{1, 265, 490, 730}));
    // The highlight line: 158 wide at its first showing, the screen's width in between, and
    // 158 again at its last.
    EXPECT_EQ(widths[0], 158);
    EXPECT_EQ(widths[4], W) << "t = 5";
    EXPECT_EQ(widths[239], 158) << "t = 240";
    EXPECT_EQ(widths[244], W) << "t = 245";
    EXPECT_EQ(widths[719], 158) << "t = 720";
    EXPECT_EQ(widths[949], W) << "t = 950";
    EXPECT_EQ(widths[959], 158) << "t = 960";
    EXPECT_EQ(g_FateWar.m_nBriefStep, 14);
}

TEST_F(FateWarBriefing, TheLineIsDrawnAtItsWidthAndThemeSixtyFourPausesAndHides) {
    const int W = GetScreenWidth();
    g_FateWar.StartBriefing();
    g_FateWar.UpdateBriefing();
    Clear();
    g_FateWar.DrawBriefing();
    // 158 pixels around the middle reach from W / 2 - 79 to W / 2 + 78. The samples lie one pixel
    // inside each end, and the two below lie two pixels outside.
    EXPECT_TRUE(White(W / 2 - 78, 230));
    EXPECT_TRUE(White(W / 2 + 77, 230));
    EXPECT_FALSE(White(W / 2 - 81, 230)) << "158 wide";
    EXPECT_FALSE(White(W / 2 + 80, 230));
    // One update has already run, so these four bring the tick to 5, where the line takes the full
    // width.
    for (int i = 0; i < 4; ++i) g_FateWar.UpdateBriefing();
    Clear();
    g_FateWar.DrawBriefing();
    EXPECT_TRUE(White(1, 230)) << "screen-wide from t = 5";
    EXPECT_TRUE(White(W - 2, 230));
    g_nTheme = 64;
    const int tick = g_FateWar.m_nBriefTick;
    for (int i = 0; i < 10; ++i) g_FateWar.UpdateBriefing();
    EXPECT_EQ(g_FateWar.m_nBriefTick, tick) << "paused";
    Clear();
    g_FateWar.DrawBriefing();
    EXPECT_FALSE(White(W / 2, 230)) << "hidden";
    g_nTheme = 2;
    g_FateWar.UpdateBriefing();
    EXPECT_EQ(g_FateWar.m_nBriefTick, tick + 1) << "goes on where it stopped";
    // Without its sprites it does not advance.
    g_FateWar.m_pMessageSprite = nullptr;
    // The other sprite is still set, so one missing sprite is enough to hold the tick.
    g_FateWar.UpdateBriefing();
    EXPECT_EQ(g_FateWar.m_nBriefTick, tick + 1);
}

}  // namespace fatewarwindows
