// The sample field server's five-in-a-row opponent through the loopback field server: the
// local player's click sends its move, the opponent answers on the board's middle, and the
// client places that stone and gives the turn back; a result is answered with the day's count.
#include "GroundFixture.h"

#include <string>

#include "gui/CGUIStatic.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/COmokGame.h"
#include "protocol/COmokMatch.h"
#include "protocol/OmokMessages.h"
#include "support/SampleBoardOpponent.h"
#include "support/SampleSecondPlayer.h"
#include "support/ScopedGameDialog.h"
#include "ui/StaticMouse.h"

namespace boardopponenttest {

constexpr int32_t kOpponent = fixture::SampleSecondPlayer::kIndex;

class SampleBoardOpponent : public groundfix::GroundSession {
protected:
    void SetUp() override {
        GroundSession::SetUp();
        me.m_szName = u"Alder";
        me.m_bActive = true;
        g_pMyPlayer = &me;
        jObject_Player* p = project().GetPlayer(3);
        p->m_bActive = true;
        p->m_nServerId = kOpponent;
        p->m_szName = u"Brisk";
        board->AddListBox(29229, 430, 209, 212, 190, nullptr, 0);
        board->AddStatic(29224, 13, 33, nullptr, 0, true, &cells);
        ASSERT_NE(cells, nullptr);
        g_OmokGame.Open(1);
        g_OmokGame.SetState(2);
        g_OmokGame.m_nTurnTimer = 1000;
        g_nSelectedPlayerId = kOpponent;
    }
    void TearDown() override {
        g_OmokGame.Close();
        g_OmokGame.m_nMatchCount = 0;
        g_nSelectedPlayerId = -1;
        g_pMyPlayer = nullptr;
        GroundSession::TearDown();
    }
    void ClickCell(int x, int y) { StaticMouse(*cells, 514, 13 + 21 * x + 5, 33 + 21 * y + 5, 0, 0); }
    // Serves the opponent until it has answered once, then pumps until the client took the answer.
    bool Answered(const std::function<bool()>& taken) {
        for (int i = 0; i < 100 && lines.empty(); ++i) {
            fixture::PumpMessagesUntil([] { return false; }, 10);
            lines = opponent.Serve(peer);
        }
        return !lines.empty() && fixture::PumpMessagesUntil(taken, 3000);
    }

    fixture::ScopedGameDialog board{29223, 0, 0};
    jObject_MyPlayer me;
    CGUIStatic* cells = nullptr;
    fixture::SampleBoardOpponent opponent;
    std::vector<std::string> lines;
};

TEST_F(SampleBoardOpponent, AMoveIsAnsweredOnTheBoardsMiddleAndTheTurnComesBack) {
    ClickCell(2, 3);
    ASSERT_EQ(Received(396).size(), 1u);
    COmokMatch* m = g_OmokGame.GetMatch();
    ASSERT_TRUE(Answered([m] { return m->GetCell(9, 9) == 2; }));
    EXPECT_EQ(lines[0], "board move (2, 3) answered with (9, 9)");
    EXPECT_TRUE(g_OmokGame.IsMyTurn());
    EXPECT_EQ(g_OmokGame.m_nLastStoneX, 9);
    // The next answer takes the next free cell around the middle.
    lines.clear();
    EXPECT_EQ(g_OmokGame.m_nTurnTimer, 1200);
    g_OmokGame.m_nTurnTimer = 1000;  // the turn's first ticks take no click
    ClickCell(4, 4);
    ASSERT_EQ(Received(396, 2).size(), 2u);
    ASSERT_TRUE(Answered([m] { return m->GetCell(8, 8) == 2; }));
}

TEST_F(SampleBoardOpponent, AResultIsAnsweredWithTheGamesPlayedToday) {
    auto& b = const_cast<COmokBoard&>(g_OmokGame.GetMatch()->ActiveBoard());
    for (int x = 0; x < 4; ++x) b.m_anCells[x] = 1;
    ClickCell(4, 0);
    ASSERT_EQ(Received(398).size(), 1u);
    ASSERT_TRUE(Answered([] { return g_OmokGame.m_nMatchCount == 1; }));
    EXPECT_EQ(lines[0], "board result 1, games today 1");
}

TEST(SampleBoardOpponentCells, RepliesSpiralOutFromTheMiddleAndSkipTakenCells) {
    fixture::SampleBoardOpponent o;
    EXPECT_EQ(o.Reply(9, 9), (std::pair<int, int>{8, 8}));
    EXPECT_EQ(o.Reply(9, 8), (std::pair<int, int>{10, 8}));
    EXPECT_EQ(o.Reply(-1, 40), (std::pair<int, int>{8, 9})) << "a move off the board takes no cell";
}

}  // namespace boardopponenttest
