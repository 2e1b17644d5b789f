// The carried object's game, the event window's results, the team match and the server clock
// through the loopback field server: the mini-game's control, the holder of the carried object
// as it is picked up, dropped and taken, and the values each message stores.
#include "GroundFixture.h"

#include <cstring>
#include <string>

#include "core/PlayerIndex.h"
#include "features/CTeamMatch.h"
#include "features/minigame/CMiniGame.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "protocol/CarryGameMessages.h"
#include "protocol/GameClock.h"
#include "protocol/PartyTable.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedTextTables.h"
#include "tables/StringTbl.h"

// Named, not anonymous: the folder's tests compile in batches.
namespace carrygametest {

using groundfix::Bytes;
constexpr int32_t kMe = 7, kOther = 30, kThird = 31;

Bytes IntsBody(std::initializer_list<int32_t> values, size_t size) {
    Bytes b(size - 12, 0);
    size_t at = 0;
    for (int32_t v : values) {
        std::memcpy(b.data() + at, &v, 4);
        at += 4;
    }
    return b;
}

class CarryGameMessages : public groundfix::GroundSession {
protected:
    void SetUp() override {
        ASSERT_TRUE(texts.Loaded());
        GroundSession::SetUp();
        ASSERT_EQ(g_nMyPlayerIndex, kMe);
        me.m_bActive = true;
        me.SetPos(200.0, 300.0);
        g_pMyPlayer = &me;
        for (auto [slot, index] : {std::pair{3, kOther}, std::pair{4, kThird}, std::pair{6, kGroundHolderIndex}}) {
            jObject_Player* p = project().GetPlayer(slot);
            p->m_bActive = true;
            p->m_nServerId = index;
        }
        // The carried object: the first pet in use of the first pool.
        object = project().GetPet(2);
        object->m_bActive = true;
        object->m_pOwner = nullptr;
        ResetStates();
    }
    void TearDown() override {
        ResetStates();
        g_pMyPlayer = nullptr;
        GroundSession::TearDown();
    }
    static void ResetStates() {
        g_MiniGame = CMiniGame();
        g_TeamMatch.Reset();
        g_nEventJoinState = 0;
        g_GameClock.nMinute = 0, g_GameClock.nHour = 0, g_GameClock.nDay = 1, g_GameClock.nMonth = 0;
        g_GameClock.dwLastTick = 0;
        g_PartyTable.Reset();
        PartyTable::SetInParty(false);
        fixture::ResetMessageBox();
    }
    void Send(uint16_t id, std::initializer_list<int32_t> values, size_t size) {
        Deliver({Packet(id, IntsBody(values, size))});
    }
    bool HasLine(int id, int r, int g, int b, int life) {
        const std::u16string t = GetStringText(id);
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i] && t == g_SystemMsg.m_aszText[i] && g_SystemMsg.m_anRed[i] == r &&
                g_SystemMsg.m_anGreen[i] == g && g_SystemMsg.m_anBlue[i] == b && g_SystemMsg.m_anLife[i] == life)
                return true;
        return false;
    }

    fixture::ScopedTextTables texts{{{1030031, "Not now"},
                                     {1050023, "The leader may not"},
                                     {1030026, "The leader waits"},
                                     {1074242, "Joined"},
                                     {1074195, "Joined again"},
                                     {110021, "Left"},
                                     {1140153, "A prize"},
                                     {1074181, "Prize line"},
                                     {1140097, "No prize"}},
                                    {}};
    jObject_MyPlayer me;
    jObject_PET* object = nullptr;
};

TEST_F(CarryGameMessages, TheControlStartsCountsOrSetsTheRound) {
    struct Case {
        int32_t mode, value;
        int kind, phase, time, countdown;
    } const cases[] = {
        {1, 0, 1, 1, 7200, -1},        // a start: round 1, the standard time, no countdown yet
        {-1, 500, -1, -1, -1, -100},   // the countdown from 400
        {-1, 0, -1, -1, -1, 400},
        {7, 3, -1, 7, -1, -1},         // any other mode is the round
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.value);
        g_MiniGame = CMiniGame();
        g_nTheme = 1, g_nStage = 1;
        Send(320, {c.mode, c.value}, 20);
        EXPECT_EQ(g_MiniGame.m_nMode, c.kind);
        EXPECT_EQ(g_MiniGame.m_nPhase, c.phase);
        EXPECT_EQ(g_MiniGame.m_nTimeLimit, c.time);
        EXPECT_EQ(g_MiniGame.m_nCountdown, c.countdown);
        // The current map is taken to be the mini-game's first.
        EXPECT_EQ(g_nTheme, 100);
        EXPECT_EQ(g_nStage, 10);
    }
    // Both negative: the red line and nothing else.
    g_MiniGame = CMiniGame();
    g_nTheme = 1, g_nStage = 1;
    Send(320, {-1, -1}, 20);
    EXPECT_TRUE(HasLine(1030031, 255, 50, 50, 1600));
    EXPECT_EQ(g_nTheme, 1);
}

TEST_F(CarryGameMessages, ThePartyLeaderIsRefusedModesFiveAndSix) {
    PartyTable::SetInParty(true);
    g_PartyTable.m_aEntries[0].nIndex = kMe;
    Send(320, {5, 0}, 20);
    EXPECT_TRUE(HasLine(1050023, 250, 0, 0, 2000));
    EXPECT_EQ(g_MiniGame.m_nPhase, -1);
    Send(320, {6, 0}, 20);
    EXPECT_EQ(fixture::MessageBoxText(), u"The leader waits");
    EXPECT_EQ(g_MiniGame.m_nPhase, -1);
    // Another member leads: mode 5 is the round.
    g_PartyTable.m_aEntries[0].nIndex = kOther;
    Send(320, {5, 0}, 20);
    EXPECT_EQ(g_MiniGame.m_nPhase, 5);
}

TEST_F(CarryGameMessages, TheCarriedObjectChangesHolders) {
    jObject_Player* other = project().GetPlayer(3);
    jObject_Player* third = project().GetPlayer(4);
    jObject_Player* ground = project().GetPlayer(6);
    Send(321, {kMe}, 16);
    EXPECT_EQ(object->m_pOwner, &me);
    Send(321, {kOther}, 16);
    EXPECT_EQ(object->m_pOwner, other);
    Send(321, {999}, 16);  // nobody of that index: unchanged
    EXPECT_EQ(object->m_pOwner, other);

    object->m_fSpeed = 3.0f;
    Send(322, {kOther, 640, 320}, 24);
    EXPECT_EQ(object->m_pOwner, ground);
    EXPECT_DOUBLE_EQ(object->GetX(), 640.0);
    EXPECT_DOUBLE_EQ(object->GetY(), 320.0);
    EXPECT_FLOAT_EQ(object->m_fSpeed, 0.0f);

    struct Case {
        int32_t loser, gainer;
        jObject* before;
        jObject* after;
    } const cases[] = {
        {kMe, kMe, other, other},          // both the local player: nothing
        {kMe, kThird, &me, third},
        {kOther, kMe, other, &me},
        {kOther, kThird, other, third},
        {kOther, 999, other, other},       // a gainer not on the map: unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loser << " to " << c.gainer);
        object->m_pOwner = c.before;
        Send(323, {c.loser, c.gainer}, 20);
        EXPECT_EQ(object->m_pOwner, c.after);
    }
}

TEST_F(CarryGameMessages, TheRoundStateAndResultMessages) {
    g_MiniGame.m_nMode = 1, g_MiniGame.m_nPhase = 1;
    for (int k : {0, 2, 5}) g_MiniGame.m_aEntries[k].nId = 40 + k;
    Deliver({Packet(324, {})});
    EXPECT_EQ(g_MiniGame.m_nPhase, 3);
    // A member who left is removed; an index past the six entries or below 0 is dropped.
    Send(326, {5}, 16);
    EXPECT_EQ(g_MiniGame.m_aEntries[5].nId, -1);
    EXPECT_EQ(g_MiniGame.m_aEntries[5].nRank, -1);
    Send(326, {6}, 16);
    Send(326, {-2}, 16);
    EXPECT_EQ(g_MiniGame.m_nPhase, 3);
    EXPECT_EQ(g_MiniGame.m_aEntries[2].nId, 42);
    // The last member but one leaving ends the game.
    Send(326, {2}, 16);
    EXPECT_EQ(g_MiniGame.m_nMode, -1);
    EXPECT_EQ(g_MiniGame.m_nPhase, -1);
    EXPECT_EQ(g_MiniGame.m_aEntries[0].nId, -1);
    // Member 0 leaving resets everyone.
    g_MiniGame.m_nMode = 1, g_MiniGame.m_nPhase = 2;
    for (int k : {0, 1, 2}) g_MiniGame.m_aEntries[k].nId = 40 + k;
    Send(326, {0}, 16);
    EXPECT_EQ(g_MiniGame.m_nMode, -1);
    EXPECT_EQ(g_MiniGame.m_aEntries[1].nId, -1);
}

// While a round runs the local player's pet is looked for past the pool's first entry, as
// another player's is; before the start and after the reset it is the first entry's.
TEST_F(CarryGameMessages, ARoundLooksForTheLocalPlayersPetPastThePoolsFirstEntry) {
    me.m_nServerId = kMe;
    jObject_PET* first = project().GetPet(0);
    jObject_PET* later = project().GetPet(5);
    for (jObject_PET* p : {first, later}) {
        p->m_bActive = true;
        p->m_pOwner = &me;
    }
    EXPECT_EQ(project().FindPet(kMe, false), first);
    Send(320, {1, 0}, 20);
    EXPECT_EQ(project().FindPet(kMe, false), later) << "round 1 of the timed game";
    Send(326, {0}, 16);
    EXPECT_EQ(project().FindPet(kMe, false), first) << "the game reset";
    for (jObject_PET* p : {first, later}) {
        p->m_bActive = false;
        p->m_pOwner = nullptr;
    }
}

TEST_F(CarryGameMessages, TheEventResultsSetTheJoinStateWithTheirLinesAndNotices) {
    Send(333, {1}, 16);
    EXPECT_EQ(g_nEventJoinState, 1);
    EXPECT_TRUE(HasLine(1074242, 255, 255, 50, 1600));
    Send(333, {2}, 16);
    EXPECT_EQ(g_nEventJoinState, 2);
    EXPECT_TRUE(HasLine(1074195, 255, 255, 50, 1600));
    Send(333, {3}, 16);
    EXPECT_EQ(g_nEventJoinState, 0);
    EXPECT_EQ(fixture::MessageBoxText(), u"Left");
    fixture::ResetMessageBox();
    Send(333, {9}, 16);
    EXPECT_FALSE(fixture::MessageBoxShown());

    Send(360, {1}, 16);
    EXPECT_EQ(fixture::MessageBoxText(), u"A prize");
    EXPECT_TRUE(HasLine(1074181, 255, 255, 50, 1600));
    Send(360, {0}, 16);
    EXPECT_EQ(fixture::MessageBoxText(), u"No prize");
}

TEST_F(CarryGameMessages, TheTeamMatchStateAndTheServerClock) {
    Send(351, {1, 4}, 20);
    EXPECT_EQ(g_TeamMatch.m_nFaction, 1);
    EXPECT_EQ(g_TeamMatch.m_nPhase, 4);
    g_TeamMatch.m_nCountdownA = 50;
    g_TeamMatch.m_anScore[1] = 9;
    g_nTeamMatchMode = 2;
    // Phase 100 resets the match, yet the faction number that came with it is kept.
    Send(351, {2, 100}, 20);
    EXPECT_EQ(g_TeamMatch.m_nPhase, -1);
    EXPECT_EQ(g_TeamMatch.m_nFaction, 2);
    EXPECT_EQ(g_TeamMatch.m_nCountdownA, -1);
    EXPECT_EQ(g_TeamMatch.m_anScore[1], 0);
    EXPECT_EQ(g_nTeamMatchMode, 0);

    Send(352, {6, 14, 21, 45}, 36);
    EXPECT_EQ(g_GameClock.nMonth.load(), 6);
    EXPECT_EQ(g_GameClock.nDay.load(), 14);
    EXPECT_EQ(g_GameClock.nHour.load(), 21);
    EXPECT_EQ(g_GameClock.nMinute.load(), 45);
}

}  // namespace carrygametest
