// The team match: which maps are its own, what a reset leaves, and the per-step counters that
// run only on its maps.
#include <gtest/gtest.h>

#include "core/MapNumbers.h"
#include "features/CTeamMatch.h"

namespace {

// Sets fields of the one global g_TeamMatch and the current theme and stage by hand, calls Reset,
// UpdateStep or OnState, and compares the fields left behind. No clock is involved: the counters
// checked here drop by one per UpdateStep call. The object and the map numbers outlive a test, so
// the fixture resets the object before and after each one and puts the map numbers back.
class TeamMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedTheme = g_nTheme, savedStage = g_nStage;
        g_TeamMatch.Reset();
    }
    void TearDown() override {
        g_TeamMatch.Reset();
        // Reset keeps this field, so a 2 set by a test would carry over into the next one.
        g_TeamMatch.m_nNoticeMode = 0;
        g_nTheme = savedTheme, g_nStage = savedStage;
    }
    int savedTheme = 0, savedStage = 0;
};

TEST_F(TeamMatchTest, BothKindsAskForStages21To28OfThemes10And15) {
    const struct Case {
        int kind, theme, stage;
        bool match;
    } cases[] = {{0, 10, 21, true},  {1, 10, 21, true},  {1, 15, 28, true},  {0, 15, 24, true}, {1, 15, 29, false},
                 {1, 10, 20, false}, {1, 11, 21, false}, {0, 14, 25, false}, {2, 10, 21, false}, {-1, 15, 22, false}};
    // Stages 20 and 29 lie just outside the range, and kinds 2 and -1 fail on maps that kinds 0
    // and 1 accept.
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage;
        EXPECT_EQ(CTeamMatch::IsMatchMap(c.kind), c.match) << c.kind << " " << c.theme << "/" << c.stage;
    }
}

TEST_F(TeamMatchTest, AResetLeavesTheNoticeModeAndClearsTheModeValue) {
    g_TeamMatch.m_nNoticeMode = 2;
    g_TeamMatch.m_nSide = 1, g_TeamMatch.m_nTimer2 = 7, g_TeamMatch.m_anScore2[1] = 4;
    g_TeamMatch.m_szSideName[1][0] = u'a';
    g_nTeamMatchMode = 2;
    g_TeamMatch.Reset();
    EXPECT_EQ(g_TeamMatch.m_nNoticeMode, 2);
    EXPECT_EQ(g_TeamMatch.m_nSide, -1);
    EXPECT_EQ(g_TeamMatch.m_nTimer, -1);
    EXPECT_EQ(g_TeamMatch.m_nTimer2, 0);
    EXPECT_EQ(g_TeamMatch.m_anScore2[1], 0);
    EXPECT_EQ(g_TeamMatch.m_szSideName[1][0], 0);
    EXPECT_EQ(g_nTeamMatchMode, 0);
}

TEST_F(TeamMatchTest, TheBannerClearsOnlyWhereItsFadeOutEndsOnAMatchMap) {
    g_nTheme = 10, g_nStage = 22;
    g_TeamMatch.m_bBanner = 1, g_TeamMatch.m_nBannerOut = 2, g_TeamMatch.m_nBannerIn = 3;
    g_TeamMatch.m_anFade[0] = 5, g_TeamMatch.m_anFade2[1] = 1, g_TeamMatch.m_nExitTicks = 4;
    g_TeamMatch.UpdateStep();
    EXPECT_EQ(g_TeamMatch.m_bBanner, 1);
    EXPECT_EQ(g_TeamMatch.m_anFade[0], 4);
    EXPECT_EQ(g_TeamMatch.m_anFade2[1], 0);
    EXPECT_EQ(g_TeamMatch.m_nExitTicks, 3);
    g_TeamMatch.UpdateStep();
    EXPECT_EQ(g_TeamMatch.m_bBanner, 0) << "the fade-out reached 0";
    // Off the match maps only the fade-in goes on.
    g_nTheme = 10, g_nStage = 30;
    // On a match map this 1 would reach 0 in a single step and clear the banner.
    g_TeamMatch.m_bBanner = 1, g_TeamMatch.m_nBannerOut = 1;
    g_TeamMatch.UpdateStep();
    EXPECT_EQ(g_TeamMatch.m_bBanner, 1);
    EXPECT_EQ(g_TeamMatch.m_nBannerOut, 1);
    // The fade and the exit ticks stay where the second step left them (5, 4, 3 and 4, 3, 2),
    // while the fade-in has run 3, 2, 1, 0 over all three steps.
    EXPECT_EQ(g_TeamMatch.m_anFade[0], 3);
    EXPECT_EQ(g_TeamMatch.m_nExitTicks, 2);
    EXPECT_EQ(g_TeamMatch.m_nBannerIn, 0);
    g_TeamMatch.m_nExitTicks = -1;
    g_nTheme = 15, g_nStage = 21;
    g_TeamMatch.UpdateStep();
    EXPECT_EQ(g_TeamMatch.m_nExitTicks, -1) << "no exit warp pending";
}

TEST_F(TeamMatchTest, Phase100ResetsButKeepsTheFactionThatCameWithIt) {
    g_TeamMatch.OnState(2, 23);
    EXPECT_EQ(g_TeamMatch.m_nPhase, 23);
    // Set away from -1 so that the -1 below proves the reset ran; 100 itself is not stored as the
    // phase.
    g_TeamMatch.m_nCountdownA = 300;
    g_TeamMatch.OnState(2, 100);
    EXPECT_EQ(g_TeamMatch.m_nPhase, -1);
    EXPECT_EQ(g_TeamMatch.m_nFaction, 2);
    EXPECT_EQ(g_TeamMatch.m_nCountdownA, -1);
}

}  // namespace
