// The event and war windows' messages through the loopback field server: the records their
// operations receive, the war states' fold of the quest call, the capped scores, the gt
// ranking's empty answer, the league's gate and the objects some messages wait for.
#include "GroundFixture.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/ScreenSize.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CChaosWarAttackDialog.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "features/CTraGrEvent.h"
#include "features/CADRaidRanking.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"

// Named, not anonymous: the folder's tests compile in batches.
namespace eventwartest {

using groundfix::Bytes;

Bytes Sized(size_t size) { return Bytes(size - 12, 0); }
void PutInt(Bytes& body, int offset, int32_t v) { std::memcpy(body.data() + offset - 12, &v, 4); }

class EventWarMessages : public groundfix::GroundSession {
protected:
    void SetUp() override {
        ASSERT_TRUE(texts.Loaded());
        GroundSession::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        GroundSession::TearDown();
    }
    static void Reset() {
        g_ChaosWar.m_nState = g_ChaosServerWar.m_nState = 0;
        g_GtEvent.Release();
        g_GtEvent.Init();
        g_GtEvent.m_nState = 0;
        // An opened league puts its two dialogs into the manager: they go with it.
        g_PvpLeague.Release();
        g_PvpLeague.Reset();
        g_bArenaGroupCheck = 0;
        g_nLeagueValue = 0;
        g_pTraGrEvent = nullptr;
        delete g_pChaosWarAttackDialog;
        g_pChaosWarAttackDialog = nullptr;
        g_ChaosWar.Release();
        g_ChaosServerWar.Release();
        g_pADRaidRanking = nullptr;
        fixture::ResetMessageBox();
    }
    fixture::ScopedTextTables texts{{{1065225, "No ranking yet"}}, {}};
};

// Each gt message reaches the event: the state, the join result, the match-up kind, the
// result, the scores and the remaining time.
TEST_F(EventWarMessages, EachGtRecordReachesTheEvent) {
    Bytes state = Sized(16);
    PutInt(state, 12, 3);
    Deliver({Packet(931, state)});
    EXPECT_EQ(g_GtEvent.GetState(), 3);
    EXPECT_EQ(g_GtEvent.GetRemainingTime(), 300);
    EXPECT_TRUE(g_GtEvent.IsLoaded());
    Bytes join = Sized(16);
    join[0] = 0xFB;  // -5
    Deliver({Packet(933, join)});
    EXPECT_EQ(g_GtEvent.GetJoinResult(), -5);
    Bytes up = Sized(100);
    up[0] = 2;
    Deliver({Packet(934, up)});
    EXPECT_EQ(g_GtEvent.m_nAnnounceKind, 2);
    Bytes result = Sized(64);
    result[0] = 4;
    Deliver({Packet(935, result)});
    EXPECT_EQ(g_GtEvent.m_nMatchResult, 0);
    Bytes score = Sized(32);
    for (int i = 0; i < 5; ++i) PutInt(score, 12 + 4 * i, 10 + i);
    Deliver({Packet(938, score)});
    EXPECT_EQ(g_GtEvent.m_nTeamA, 10);
    EXPECT_EQ(g_GtEvent.m_nTeamB, 11);
    EXPECT_EQ(g_GtEvent.m_nScoreA, 12);
    EXPECT_EQ(g_GtEvent.m_nScoreB, 13);
    EXPECT_EQ(g_GtEvent.GetMatchValue(), 14);
    Bytes left = Sized(16);
    PutInt(left, 12, 77);
    Deliver({Packet(940, left)});
    EXPECT_EQ(g_GtEvent.GetRemainingTime(), 77);
}

TEST_F(EventWarMessages, AWarStartFoldsAnOpenQuestCallToTheScreensRightEdge) {
    fixture::ScopedGameDialog open{16053, 0, 0};
    fixture::ScopedGameDialog folded{16060, 0, 0};
    folded->m_width = 120;
    folded->SetVisible(false);
    Bytes state = Sized(16);
    PutInt(state, 12, 1);
    Deliver({Packet(771, state)});
    EXPECT_EQ(g_ChaosWar.m_nState, 1);
    EXPECT_FALSE(open->IsVisible());
    EXPECT_TRUE(folded->IsVisible());
    EXPECT_EQ(folded->m_x, GetScreenWidth() - 120);
    EXPECT_EQ(folded->m_y, 0);  // no minimap panel here
    // With the call closed only the state changes; another state folds nothing.
    folded->SetVisible(false);
    Deliver({Packet(783, state)});
    EXPECT_EQ(g_ChaosServerWar.m_nState, 1);
    EXPECT_FALSE(folded->IsVisible());
    open->SetVisible(true);
    PutInt(state, 12, 2);
    Deliver({Packet(771, state)});
    EXPECT_TRUE(open->IsVisible());
    EXPECT_EQ(g_ChaosWar.m_nState, 2);
}

TEST_F(EventWarMessages, ApplicantCountsAreCappedAtNinetyNineThousand) {
    Bytes four = Sized(32);
    const int32_t scores[4] = {100000, 99999, 5, -3};
    for (int i = 0; i < 4; ++i) PutInt(four, 12 + 4 * i, scores[i]);
    four[28 - 12] = 0;
    Deliver({Packet(776, four)});
    const int32_t want[4] = {99999, 99999, 5, -3};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g_ChaosWar.m_anBracketCount[i], want[i]) << i;
    EXPECT_EQ(g_ChaosWar.m_bCanJoin, 0);
    Bytes ten = Sized(56);
    for (int i = 0; i < 10; ++i) PutInt(ten, 12 + 4 * i, 99990 + 3 * i);
    ten[52 - 12] = 0;
    PutInt(ten, 12, 123456);
    Deliver({Packet(788, ten)});
    EXPECT_EQ(g_ChaosServerWar.m_anBracketCount[0], 99999);
    for (int i = 1; i < 10; ++i) EXPECT_EQ(g_ChaosServerWar.m_anBracketCount[i], std::min(99990 + 3 * i, 99999)) << i;
    EXPECT_EQ(g_ChaosServerWar.m_bCanJoin, 0);
}

TEST_F(EventWarMessages, AGtRankingWithAnEmptyFirstRowOnlyTellsSo) {
    Bytes ranking = Sized(10572);
    PutInt(ranking, 12 + 352 + 172, 4);  // a later row's value does not count
    Deliver({Packet(937, ranking)});
    EXPECT_EQ(fixture::MessageBoxText(), u"No ranking yet");
}

TEST_F(EventWarMessages, TheLeagueWaitsForItsOpeningAndStateSixOnlyKeepsItsValue) {
    Bytes reply = Sized(16), notice = Sized(16), team = Sized(24);
    PutInt(reply, 12, 1);
    PutInt(notice, 12, 32);
    Deliver({Packet(1817, reply), Packet(1819, notice), Packet(1821, team)});
    EXPECT_EQ(g_PvpLeague.m_bWaiting, 0);
    EXPECT_EQ(g_PvpLeague.m_bCountdownRunning, 0);
    Bytes six = Sized(20);
    PutInt(six, 12, 6);
    PutInt(six, 16, 44);
    Deliver({Packet(1818, six)});
    EXPECT_EQ(g_nLeagueValue, 44);
    EXPECT_FALSE(g_PvpLeague.IsCreated());
    PutInt(six, 12, 2);
    Deliver({Packet(1818, six)});
    EXPECT_TRUE(g_PvpLeague.IsActive());
    EXPECT_EQ(g_PvpLeague.GetState(), 2);
    EXPECT_EQ(g_nLeagueValue, 0);
    Deliver({Packet(1817, reply), Packet(1819, notice)});
    EXPECT_EQ(g_PvpLeague.m_bWaiting, 1);
    EXPECT_EQ(g_PvpLeague.GetJoined(), 1);
    EXPECT_EQ(g_PvpLeague.m_bCountdownRunning, 1);
}

TEST_F(EventWarMessages, MessagesWaitForTheirObjectsAndTheTraGrEventGetsThePacketAsReceived) {
    const uint16_t rank[] = {857, 859, 861};
    const size_t rankSizes[] = {16, 16, 812};
    const uint16_t tragr[] = {1831, 1833, 1835, 1836, 1838, 1839, 1840};
    for (int i = 0; i < 3; ++i) Deliver({Packet(rank[i], Sized(rankSizes[i]))});
    for (uint16_t id : tragr) Deliver({Packet(id, Bytes(4, 1))});
    Deliver({Packet(1844, Sized(4864)), Packet(1845, Sized(544))});
    EXPECT_FALSE(fixture::MessageBoxShown());

    // With the attack window: the application's result 0 is its notice, and a ranking reply
    // lets the next ranking request go.
    g_pChaosWarAttackDialog = new CChaosWarAttackDialog;
    g_pChaosWarAttackDialog->m_bCanRequestRanking = 0;
    CTraGrEvent event;
    g_pTraGrEvent = &event;
    Deliver({Packet(857, Sized(16))});
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    Deliver({Packet(861, Sized(812))});
    EXPECT_EQ(g_pChaosWarAttackDialog->m_bCanRequestRanking, 1);
    // The TraGr event reads each value where its message has it; a message too short for its
    // fields is dropped.
    Bytes counter(4, 0);
    PutInt(counter, 12, 105);
    Deliver({Packet(1839, counter)});
    EXPECT_EQ(event.GetCounter(), 105);
    Deliver({Packet(1838, Bytes(4, 1))});
    EXPECT_EQ(event.m_anResult[0], 0) << "eight values need 44 bytes";
    Bytes values(32, 0);
    for (int i = 0; i < 8; ++i) PutInt(values, 12 + 4 * i, i % 3);
    Deliver({Packet(1838, values)});
    for (int i = 0; i < 8; ++i) EXPECT_EQ(event.m_anResult[i], i % 3) << i;
    Bytes time(4, 0);
    PutInt(time, 12, 300000);
    Deliver({Packet(1836, time)});
    EXPECT_EQ(event.GetRemainingTime(), 300000u);
    EXPECT_EQ(event.m_bTimerRunning, 1);
    g_pTraGrEvent = nullptr;
}

}  // namespace eventwartest
