// The war's messages through the loopback field server: the state by channel and map, the
// scores, the result, the join answer, the ranking, the own score and the kill counts of the
// player list.
#include <functional>
#include <string>

#include "FateWarFixture.h"
#include "core/FrameCounter.h"
#include "features/CNoticeBox.h"
#include "stage/MyStage.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MessageBoxProbe.h"
#include "support/NoticeBoxArt.h"
#include "support/PumpMessages.h"
#include "support/ScopedTextTables.h"

namespace fatewarmessages {

using namespace fatewarfix;

// Feeds the war client framed packets from a loopback peer and checks the fields, banners and
// windows they leave behind. Each helper builds a body and goes through Send, which pumps until a
// condition holds. State and Result may change nothing that can be waited on, so they send a 1015
// with a fresh number behind the real message and rely on messages being handled in order. The
// war, the channel, the map and the player are globals, so SetUp and TearDown both reset the war,
// the notices and the message box.
class FateWarMessages : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(texts.Loaded());
        ResetFateWar();
        fixture::ResetNoticeBox(true);
        fixture::ResetMessageBox();
        // Level 50 lies in the 40 to 70 band, number 0, so the counts of band 0 are the ones that
        // matter to this player.
        me.m_byFaction = 0, me.m_byLevel = 50, me.m_chWarSide = 0;
        g_pMyPlayer = &me;
        // Comes last, so that the texts, the clean war state and the local player are in place
        // before the first message arrives.
        Start();
    }
    void TearDown() override {
        ResetFateWar();
        g_MyInfoState.m_bLoaded = false;
        fixture::ResetNoticeBox(true);
        fixture::ResetMessageBox();
        FieldSessionTest::TearDown();
    }
    // Sends one message and pumps until the client has handled it (the check holds).
    void Send(uint16_t id, const Bytes& body, const std::function<bool()>& done) {
        // An ASSERT in a helper leaves only the helper. After a failed send or a timeout the
        // calling test goes on with the failure recorded, and its later checks see the old state.
        ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(id, body)));
        // The condition should be false before the message goes out; one that already holds says
        // nothing about whether this message was handled.
        ASSERT_TRUE(fixture::PumpMessagesUntil(done, 3000)) << "message " << id;
    }
    void State(int32_t state, int32_t side = 0) {
        Bytes b = Body(20);
        PutInt(b, 12, state);
        PutInt(b, 16, side);
        // A marker message after it: once the marker's effect shows, the state was handled.
        const int32_t marker = ++m_nMarker;
        // The constant condition waits for nothing. The wait that counts is the one on the 1015
        // message below.
        Send(1005, b, [] { return true; });
        Bytes own = Body(20);
        // Offset 16 of a 1015 message is the player's total, which the client copies to
        // m_nMyTotal, so a number not used before is a visible receipt.
        PutInt(own, 16, marker);
        Send(1015, own, [marker] { return g_FateWar.m_nMyTotal == marker; });
    }
    // The participant count of side A (0) or B (1) in a level band, through a score message.
    void BandCount(int side, int band, int32_t count) {
        // The wire pairs the sides within a band, while m_Score groups the bands by side. Side 1,
        // band 2 is written at 44 + 16 + 4 = 64 and read back from m_Score[8 + 4 + 2], entry 14.
        Bytes b = Body(172);
        PutInt(b, 44 + 8 * band + 4 * side, count);
        Send(1006, b, [&] { return g_FateWar.m_Score[8 + 4 * side + band] == count; });
    }
    void Result(int32_t winner, int32_t seconds = 0) {
        // The winner is at 16, the length of the timed reward in seconds at 24, and the two reward
        // numbers at 28 and 32; 1234 and 56 come back as m_nRewardA and m_nRewardB.
        Bytes b = Body(36);
        PutInt(b, 16, winner);
        PutInt(b, 24, seconds);
        PutInt(b, 28, 1234);
        PutInt(b, 32, 56);
        const int32_t marker = ++m_nMarker;
        Send(1007, b, [] { return true; });
        Bytes own = Body(20);
        PutInt(own, 16, marker);
        Send(1015, own, [marker] { return g_FateWar.m_nMyTotal == marker; });
    }

    // Every text is different, so a check on the shown words also proves which id was looked up.
    // The %d takes the countdown number.
    fixture::ScopedTextTables texts{{{1063054, "Entry opens in %d"},
                                     {1063056, "Entry closes in %d"},
                                     {1063084, "Nobody"},
                                     {1063079, "Victory"},
                                     {1063080, "Defeat"},
                                     {1100100, "Answer one"},
                                     {1052016, "Answer two"},
                                     {1065081, "Answer three"},
                                     {1063028, "Answer four"},
                                     {1062011, "Answer five"},
                                     {1050034, "Answer six"},
                                     {1100158, "Answer seven"}},
                                    {}};
    jObject_MyPlayer me;
    // Raised before each use, so the first marker is 1001. A repeated value would let a wait end
    // on the effect of an earlier message.
    int32_t m_nMarker = 1000;
};

TEST_F(FateWarMessages, ScoresAreKeptBySideAndCappedAt99999) {
    Bytes b = Body(172);
    // On the wire: A-area0, B-area0, A-area1, B-area1 ... then the bands in the same order.
    for (int i = 0; i < 16; ++i) PutInt(b, 12 + 4 * i, 100 + i);
    // Replaces the 100 just written for side A, area 0, with a value over the cap; the other
    // fifteen stay below it and must arrive unchanged.
    PutInt(b, 12, 123456);
    // Waits for the capped value, since the sent 123456 is not what gets stored.
    Send(1006, b, [] { return g_FateWar.m_Score[0] == 99999; });
    // Areas move from wire place 2 * area + side to 4 * side + area: entry 5 is side B, area 1,
    // sent fourth as 103. The bands do the same from 8 on, so entry 9 is side A, band 1, sent as
    // 110.
    const int expected[16] = {99999, 102, 104, 106, 101, 103, 105, 107, 108, 110, 112, 114, 109, 111, 113, 115};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(g_FateWar.m_Score[i], expected[i]) << i;
}

TEST_F(FateWarMessages, StateOneBeforeTheAnnouncementDelaysTheJoinWindowByItsBand) {
    JoinWindow join;
    g_MyCharSelect.SetChannelIndex(5);
    g_MyInfoState.m_cFaction = 0;
    struct Case {
        int32_t count;
        bool shown;
    } const cases[] = {{24, true}, {25, false}};
    // 24 and 25 lie on either side of the limit for a full band: with 25 the delay still runs out,
    // but no window opens.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        join->SetVisible(false);
        BandCount(0, 0, c.count);  // level 50: band 0 of side A
        // The count is taken anew in each round and compared as a difference, because it keeps
        // growing over the whole test.
        const int music = g_MyStage.m_nBgmCalls;
        // No state 3 came before, so the war is not armed and state 1 takes the delayed path. The
        // second argument travels at offset 16 and ends up as m_nAnnouncedTeam.
        State(1, 1);
        EXPECT_EQ(g_MyStage.m_nBgmCalls, music + 1);
        EXPECT_EQ(g_FateWar.m_bDelayedOpen, 1);
        EXPECT_EQ(g_FateWar.m_nDelayedOpenTimer, 120);
        EXPECT_EQ(g_FateWar.m_nAnnouncedTeam, 1);
        EXPECT_EQ(g_FateWar.m_bBriefing, 0) << "not armed: no briefing";
        // 119 of the 120 steps must leave the window hidden; the next call is the one that clears
        // the flag and decides about the window.
        for (int step = 0; step < 119; ++step) g_FateWar.UpdateDelayedOpen();
        EXPECT_FALSE(join->IsVisible());
        g_FateWar.UpdateDelayedOpen();
        EXPECT_EQ(g_FateWar.m_bDelayedOpen, 0);
        EXPECT_EQ(join->IsVisible(), c.shown);
    }
    // Without a faction nothing is armed.
    g_FateWar.Reset();
    g_MyInfoState.m_cFaction = -1;
    State(1);
    EXPECT_EQ(g_FateWar.m_bDelayedOpen, 0);
}

TEST_F(FateWarMessages, TheAnnouncementArmsTheWarChannelAndStateOneThenStartsTheBriefing) {
    g_MyCharSelect.SetChannelIndex(5);
    g_MyInfoState.m_cFaction = 1;
    // State 3 on channel 5 with a faction arms the war. That flag is what later makes state 1
    // start the briefing in place of the delayed join window.
    State(3);
    EXPECT_EQ(g_FateWar.GetState(), 3);
    EXPECT_EQ(g_FateWar.m_bArmed, 1);
    EXPECT_EQ(g_FateWar.m_nBanner, 0);
    EXPECT_EQ(g_FateWar.m_nBannerTimer, 200);
    // Stops one step short of the 200 to show that the banner is still up, then the single call
    // below takes it to -1, which means no banner.
    for (int i = 0; i < 199; ++i) g_FateWar.UpdateBanner();
    EXPECT_EQ(g_FateWar.m_nBanner, 0);
    g_FateWar.UpdateBanner();
    EXPECT_EQ(g_FateWar.m_nBanner, -1) << "the start banner shows for 200 steps";
    State(1);
    EXPECT_EQ(g_FateWar.m_bBriefing, 1);
    EXPECT_EQ(g_FateWar.m_nBriefStep, 1);
    EXPECT_EQ(g_FateWar.m_nBriefWidth, 158);
    EXPECT_EQ(g_FateWar.m_nBriefPage, 0);
    EXPECT_EQ(g_FateWar.m_bDelayedOpen, 0);
    // With the briefing option set the same start does nothing.
    g_FateWar.m_bBriefing = 0;
    // The flag was cleared by hand above because the first start left it at 1. With the option
    // set, state 1 must not fall back to the delayed window either, hence the second check.
    g_nOption24 = 1;
    State(1);
    EXPECT_EQ(g_FateWar.m_bBriefing, 0);
    EXPECT_EQ(g_FateWar.m_bDelayedOpen, 0);
}

TEST_F(FateWarMessages, TheAnnouncementElsewhereAndTheEndBanner) {
    fixture::ScopedGameDialog panel{18053, 0, 0};
    JoinWindow join;
    join->SetVisible(true);
    g_MyCharSelect.SetChannelIndex(3);
    State(3);
    EXPECT_FALSE(join->IsVisible());
    EXPECT_FALSE(panel->IsVisible()) << "off the war channel the panel is hidden";
    EXPECT_EQ(g_FateWar.m_bArmed, 0);
    EXPECT_EQ(g_FateWar.m_nBanner, -1);
    // Set by hand, since the announcement on channel 3 left it at 0 and the end state has to be
    // seen clearing it.
    g_FateWar.m_bArmed = 1;
    const int music = g_MyStage.m_nBgmCalls;
    State(9);
    EXPECT_EQ(g_FateWar.m_bArmed, 0);
    EXPECT_EQ(g_FateWar.m_nBanner, 1);
    EXPECT_EQ(g_FateWar.m_nBannerTimer, 200);
    EXPECT_EQ(g_MyStage.m_nBgmCalls, music + 1);
    // On a war map the end shows no banner.
    g_FateWar.m_nBanner = -1;
    // Theme 15 with stage 26 is a war map. The banner was put back to -1 first, so that the one
    // from the earlier end state cannot be mistaken for a new one.
    g_nTheme = 15, g_nStage = 26;
    State(9);
    EXPECT_EQ(g_FateWar.m_nBanner, -1);
    // State 2 closes the join window.
    join->SetVisible(true);
    State(2);
    EXPECT_FALSE(join->IsVisible());
}

TEST_F(FateWarMessages, TheCountdownStatesSetTheNumberAndTheFirstAndLastANotice) {
    // The number is the state less 10, so 14 gives 4. The notices column is the running total in
    // the box: 11 adds the first, 12 and 14 add none and 15 adds the second. A null last text is
    // not compared.
    const struct {
        int32_t state;
        int number;
        size_t notices;
        const char16_t* last;
    } cases[] = {{11, 1, 1, u"Entry opens in 1"}, {12, 2, 1, nullptr}, {14, 4, 1, nullptr},
                 {15, 5, 2, u"Entry closes in 5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        State(c.state);
        EXPECT_EQ(g_FateWar.GetJoinCount(), c.number);
        ASSERT_EQ(g_NoticeBox.m_Notices.size(), c.notices);
        if (c.last) { EXPECT_EQ(g_NoticeBox.m_Notices.back(), c.last); }
    }
    EXPECT_TRUE(g_NoticeBox.IsActive());
}

TEST_F(FateWarMessages, AResultShowsTheBannerOffTheWarMapsAndTheWindowOnThem) {
    ResultWindow window;
    // The player is on side 0, off the war maps: winner 1 gives banner 3 and winner 0 gives banner
    // 2.
    Result(1);
    EXPECT_EQ(g_FateWar.m_nBanner, 3);
    EXPECT_EQ(g_FateWar.m_nBannerTimer, 200);
    Result(0);
    EXPECT_EQ(g_FateWar.m_nBanner, 2);
    EXPECT_FALSE(window->IsVisible());
    g_FateWar.m_nBanner = -1;
    // Theme 10 with stage 23 is a war map, where the same message fills and opens the window and
    // leaves the banner alone.
    g_nTheme = 10, g_nStage = 23;
    Result(1);
    EXPECT_EQ(g_FateWar.m_nBanner, -1);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_EQ(g_FateWar.m_nRewardA, 1234);
    EXPECT_EQ(g_FateWar.m_nRewardB, 56);
    // In state 2 neither.
    window->SetVisible(false);
    g_FateWar.SetState(2);
    Result(1);
    EXPECT_FALSE(window->IsVisible());
    // Leaves the war map with the state still 2, to show that this state holds back the banner as
    // well as the window.
    g_nTheme = g_nStage = 0;
    Result(1);
    EXPECT_EQ(g_FateWar.m_nBanner, -1);
}

TEST_F(FateWarMessages, TheWinnersSideGetsItsTimedReward) {
    // The faction stays 0 while the war side is 1, so the timed reward goes by the war side and
    // not by the faction.
    me.m_chWarSide = 1;
    g_MyInfoState.m_bLoaded = true;
    // A value that neither result below would store, so finding 77 again proves that a lost war
    // leaves a running timer untouched and does not zero it.
    g_MyInfoState.m_nTimer777Time = 77;
    Result(0, 30);
    EXPECT_EQ(g_MyInfoState.m_nTimer777Time, 77) << "the other side won";
    Result(1, 30);
    // 30 seconds at 40 steps a second make 1200 steps.
    EXPECT_EQ(g_MyInfoState.m_nTimer777Time, 1200);
    Result(1, -5);
    EXPECT_EQ(g_MyInfoState.m_nTimer777Time, 0) << "a negative length counts as 0";
    g_MyInfoState.m_nTimer777Time = 0;
    g_MyInfoState.m_bLoaded = false;
}

TEST_F(FateWarMessages, JoinAnswersShowTheirTextsAndStoreTheTeam) {
    const std::pair<int32_t, const char16_t*> answers[] = {
        {1, u"Answer one"},  {2, u"Answer two"},   {3, u"Answer three"}, {4, u"Answer four"},
        {5, u"Answer five"}, {6, u"Answer six"},   {7, u"Answer seven"}, {8, nullptr},
        {0, nullptr},
    };
    for (const auto& [code, text] : answers) {
        SCOPED_TRACE(code);
        // Without this the box from code 7 would still be up when code 8, which shows none, is
        // checked.
        fixture::ResetMessageBox();
        // Put back in every round, so that the wait for side 1 can only end on this round's
        // answer. It also shows that codes 8 and 0 store the team although they show no text.
        me.m_chWarSide = 0;
        Bytes b = Body(24);
        PutInt(b, 12, code);
        PutInt(b, 16, 0x101);  // the low byte is the team
        Send(1009, b, [&] { return me.m_chWarSide == 1; });
        if (text) {
            EXPECT_TRUE(fixture::MessageBoxShows(31102));
            EXPECT_EQ(fixture::MessageBoxText(), text);
        } else {
            EXPECT_FALSE(fixture::MessageBoxShown());
        }
    }
}

TEST_F(FateWarMessages, TheRankingReloadsTheClockAndNamesEmptyEntries) {
    // Five names of 20 bytes start at 12, five scores at 112, and the clock is at 132. The raw
    // copies below take 12 off, because b begins at message offset 12.
    Bytes b = Body(136);
    // A first name that fills its 20 bytes runs into the next one's: it is cut at 20.
    std::memcpy(b.data() + 12 - 12, "ABCDEFGHIJKLMNOPQRST", 20);
    std::memcpy(b.data() + 32 - 12, "Rowan", 5);
    for (int i = 0; i < 5; ++i) PutInt(b, 112 + 4 * i, 900 - i);
    PutInt(b, 132, 1);
    Send(1014, b, [] { return g_FateWar.m_nRemainSec == 1; });
    EXPECT_EQ(std::u16string(g_FateWar.m_RankName[0]), u"ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(std::u16string(g_FateWar.m_RankName[1]), u"Rowan");
    EXPECT_EQ(std::u16string(g_FateWar.m_RankName[2]), u"Nobody");
    EXPECT_EQ(std::u16string(g_FateWar.m_RankName[4]), u"Nobody");
    EXPECT_EQ(g_FateWar.m_RankScore[0], 900);
    EXPECT_EQ(g_FateWar.m_RankScore[4], 896);
    // The clock counts one second each 40 steps and goes on below 0 without a new ranking.
    const int frame = g_nFrameCount;
    // Any 120 frame numbers in a row hold three marks of the 40-step second, so the clock goes
    // from 1 to -2. The frame counter is global and is put back afterwards.
    for (int step = 0; step < 120; ++step) {
        g_nFrameCount = step;
        g_FateWar.Update();
    }
    g_nFrameCount = frame;
    EXPECT_EQ(g_FateWar.m_nRemainSec, -2);
}

TEST_F(FateWarMessages, TheOwnScoreStartsTheGainPopup) {
    Bytes b = Body(20);
    PutInt(b, 12, 5);
    PutInt(b, 16, 345);
    Send(1015, b, [] { return g_FateWar.m_nMyTotal == 345; });
    EXPECT_EQ(g_FateWar.m_nMyGain, 5);
    EXPECT_EQ(g_FateWar.m_nGainPopup, 80);
    // Five steps more than the 80 of the popup, so a counter that ran past 0 would show as -5.
    for (int i = 0; i < 85; ++i) g_FateWar.Update();
    EXPECT_EQ(g_FateWar.m_nGainPopup, 0) << "counts down to 0 and stops";
}

TEST_F(FateWarMessages, ThePlayerListCarriesKillCountsWhileTheWarRuns) {
    // Builds three entries of 156 bytes from offset 16, each with its player id first and its
    // kills 52 bytes in. The leading count of 3 includes the empty entry, whose 999 kills must not
    // turn up anywhere.
    auto List = [](int32_t firstKills) {
        Bytes b = Body(16 + 3 * 156);
        PutInt(b, 12, 3);
        PutInt(b, 16, 71);
        PutInt(b, 16 + 52, firstKills);
        PutInt(b, 16 + 156, -1);  // an empty entry
        PutInt(b, 16 + 156 + 52, 999);
        PutInt(b, 16 + 312, 73);
        PutInt(b, 16 + 312 + 52, 40);
        return b;
    };
    g_MyCharSelect.SetChannelIndex(15);
    g_FateWar.SetState(1);
    // Waits for the last entry of the list, so the earlier ones have been handled when the checks
    // run.
    Send(545, List(12), [] { return g_FateWar.GetKillCount(73) == 40; });
    EXPECT_EQ(g_FateWar.GetKillCount(71), 12);
    EXPECT_EQ(g_FateWar.m_KillTable[0].nId, 71);
    EXPECT_EQ(g_FateWar.m_KillTable[1].nId, 73) << "the empty entry takes no slot";
    // Outside state 1 the counts are not taken.
    g_FateWar.SetState(3);
    // If the list were taken, player 71 would go from 12 to 30. An ignored list gives nothing to
    // wait for, so the State call after it serves as the receipt.
    Send(545, List(30), [] { return true; });
    State(3);
    EXPECT_EQ(g_FateWar.GetKillCount(71), 12);
}

}  // namespace fatewarmessages
