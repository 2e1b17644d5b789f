// Leaving the world for character select against the loopback field server: the refusals keep
// the player in the world with their boxes and send nothing; the main path sends request 201 of
// 16 bytes with the value 1 (and request 150 first only while an exchange waits), hides the
// board and marks the leave.
#include "StageChangeFixture.h"

#include "features/CDailyMission.h"
#include "features/CQuestRuntimePanel.h"
#include "features/fatewar/CFateWar.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "net/CFieldServer.h"

using changefix::Le;

namespace {

class CharacterSelectLeave : public changefix::StageChange {
protected:
    void SetUp() override {
        StageChange::SetUp();
        Start();
        g_nTheme = 5, g_nStage = 2;
    }
    void TearDown() override {
        g_FateWar.m_nState = 0;
        StageChange::TearDown();
    }
    std::vector<std::vector<uint8_t>> Sent(size_t n) {
        EXPECT_TRUE(peer.WaitRequests(n, 3000));
        std::vector<std::vector<uint8_t>> out;
        for (const fixture::ClientRequest& r : peer.Requests()) out.push_back(r.packet);
        return out;
    }
};

}  // namespace

TEST_F(CharacterSelectLeave, EachRefusalShowsItsBoxAndSendsNothing) {
    struct Case {
        const char* what;
        int text, kind;
    } cases[] = {{"exchange", 1032016, 16020},
                 {"mini-game", 1030034, 31102},
                 {"dungeon", 1064024, 31102},
                 {"event", 1061010, 37602}};
    for (const Case& c : cases) {
        Reset();
        g_nTheme = 5, g_nStage = 2;
        fixture::ResetMessageBox();
        g_FateWar.m_nState = 3;
        const std::string what = c.what;
        if (what == "exchange") g_nTimedQuestActive = 1;
        if (what == "mini-game") g_anMiniGamePlayers[0] = 3, g_anMiniGamePlayers[1] = 9;
        if (what == "dungeon") g_nTheme = 1500;
        if (what == "event") g_nMemberGrade = 10, g_MyInfoState.m_nGuildWarState = 2;
        stage->GoToCharacterSelect();
        EXPECT_TRUE(fixture::MessageBoxShows(c.kind)) << c.what;
        EXPECT_EQ(fixture::MessageBoxText(), T(c.text)) << c.what;
        EXPECT_FALSE(g_bLeaving) << c.what;
        // The FateWar state is reset all the same.
        EXPECT_EQ(g_FateWar.m_nState, 0) << c.what;
    }
    // The member grade alone, outside a war of state 1 or 2, does not refuse.
    Reset();
    g_nTheme = 5;
    g_nMemberGrade = 9, g_MyInfoState.m_nGuildWarState = 3;
    stage->GoToCharacterSelect();
    EXPECT_TRUE(g_bLeaving);
    const auto sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][2], 201);
}

TEST_F(CharacterSelectLeave, TheMainPathSendsTheLeaveRequestAndHidesTheBoard) {
    CGUIDialog* board = AddDialog(50400);
    ASSERT_TRUE(board->AddStatic(50402, 0, 0, nullptr, 0, true));
    ASSERT_TRUE(board->AddStatic(50403, 0, 0, nullptr, 0, true));
    g_FieldServer.SetInGame(true);
    g_pQuestRuntimePanel->SetState(0);
    ASSERT_TRUE(g_pQuestRuntimePanel->IsRunning());
    g_DailyMission.m_abRecord[12] = 7;
    g_DailyMission.m_nNoticeState = 2;
    stage->GoToCharacterSelect();
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_EQ(g_DailyMission.MissionId(0), 0) << "the missions are cleared";
    EXPECT_EQ(g_DailyMission.m_nNoticeState, 0);
    EXPECT_FALSE(board->IsVisible());
    EXPECT_FALSE(board->FindControl(50402)->m_bVisible);
    EXPECT_FALSE(board->FindControl(50403)->m_bVisible);
    EXPECT_TRUE(g_bLeaving);
    EXPECT_EQ(g_nTheme, 0);
    EXPECT_FALSE(g_FieldServer.IsInGame());
    EXPECT_TRUE(g_pQuestRuntimePanel->m_bStopped);
    EXPECT_FALSE(g_pQuestRuntimePanel->m_bShown);
    EXPECT_EQ(g_pQuestRuntimePanel->m_nState, 1);
    const auto sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Le({{0x0105, 2}, {201, 2}, {16, 2}, {478, 2}, {0, 4}, {1, 4}}));
}

TEST_F(CharacterSelectLeave, AWaitingExchangeIsCancelledFirst) {
    CGUIDialog* trade = AddDialog(25000);
    // An open trade, as the trade answer leaves it.
    g_MyInfoState.m_abyModeFlag[0] = g_MyInfoState.m_abyModeFlag[1] = 1;
    g_nTradePartner = 4;
    stage->GoToCharacterSelect();
    const auto sent = Sent(2);
    ASSERT_EQ(sent.size(), 2u);
    // The cancel carries the field connection's counter; the leave request 0.
    EXPECT_EQ(sent[0], Le({{0x0105, 2}, {150, 2}, {12, 2}, {423, 2}, {welcome.seqStart, 4}}));
    EXPECT_EQ(sent[1][2], 201);
    EXPECT_FALSE(trade->IsVisible());
    EXPECT_EQ(g_MyInfoState.m_abyModeFlag[0], 0);
    EXPECT_EQ(g_nTradePartner, -1);
}
