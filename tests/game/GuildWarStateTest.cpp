// The guild war: the enemy names of field message 304 from the loopback field server, and the
// state changes the messenger reports, with what each leaves in the player state and sends.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/TextUtil.h"
#include "features/CGuildWarBoard.h"
#include "game/MyInfoState.h"
#include "media/misc/CSystemMsg.h"
#include "protocol/CMessengerServer.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/GuildWarNames.h"
#include "support/MyInfoStateReset.h"
#include "support/PlayerRecordWriter.h"
#include "support/PumpMessages.h"
#include "support/ScopedTextTables.h"

namespace {

using fixture::WarNames;
using fixture::WarNamesBody;

// Runs each test against the loopback field session with the player state, system messages and war
// board reset, and with two guilds in the messenger's directory: 7, the player's own, and 9, the
// enemy. A test sends message 304 through DeliverNames or calls SetGuildWarState directly, then
// reads the globals. These outlive a test, so TearDown resets them again.
class GuildWarState : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_SystemMsg = CSystemMsg();
        g_GuildWarBoard.Reset();
        // Kept so that TearDown can put the global back. The 7 set next matches the first
        // directory entry, which is how the own guild's name comes out as "Owls".
        savedGuild = g_GuildValues.nGuildId;
        g_GuildValues.nGuildId = 7;
        MessengerCommunityData& d = g_MessengerServer.Community();
        d.Clear();
        AddGuild(0, 7, "Owls");
        // 29 characters, longer than the 19 the player state keeps, so the tests can see the cut.
        AddGuild(1, 9, "Lions of the Northern Marches");
        Start();
    }
    void TearDown() override {
        g_MessengerServer.Community().Clear();
        g_GuildValues.nGuildId = savedGuild;
        g_GuildWarBoard.Reset();
        g_SystemMsg = CSystemMsg();
        fixture::ResetMyInfoState();
        FieldSessionTest::TearDown();
    }
    static void AddGuild(int at, int id, const char* name) {
        GuildDirEntry& e = g_MessengerServer.Community().m_GuildDirectory[at];
        e.nId = id;
        std::memset(e.szName, 0, sizeof e.szName);
        std::strncpy(e.szName, name, sizeof e.szName);
    }
    // Returns once the client has handled the names, even when it refused them, because the marker
    // travels behind them on the same connection. A failed ASSERT here leaves this helper, not the
    // calling test.
    void DeliverNames(const WarNames& w) {
        // Counts 1, 2, 3 and so on, so the money left by an earlier marker cannot end the wait too
        // soon.
        const int before = ++delivered;
        ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(304, WarNamesBody(w)), true));
        // A marker message behind it shows that 304 has been handled.
        ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(107, fixture::RecordBodyWriter(20).Put<int32_t>(12, before).Bytes()), true));
        ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return g_MyInfoState.m_i64Money == before; }, 3000));
    }
    int32_t savedGuild = -1;
    int delivered = 0;
    fixture::ScopedTextTables texts{{{1061003, "War with %s"}}, {}};
};

// A row gives the flag, the counts of lists A and B, and then both lists. The message can carry
// more names than its count, as in the "Eve" row, and the count decides.
TEST_F(GuildWarState, EnemyNamesCountOnlyWithTheFlagWithinTheCountsAndByCase) {
    struct Case {
        const char* what;
        WarNames names;
        const char16_t* asked;
        bool enemy;
    };
    const Case cases[] = {
        {"listed in A", {1, 2, 0, {"Abc", "Dee"}, {}}, u"Dee", true},
        {"listed in B", {1, 0, 1, {}, {"Rook"}}, u"Rook", true},
        {"flag 0", {0, 2, 0, {"Abc", "Dee"}, {}}, u"Abc", false},
        {"third entry beyond count 2", {1, 2, 0, {"Abc", "Dee", "Eve"}, {}}, u"Eve", false},
        {"other case", {1, 1, 0, {"Abc"}, {}}, u"abc", false},
        {"a longer name", {1, 1, 0, {"Abc"}, {}}, u"Abcd", false},
        {"a name of all 20 bytes", {1, 1, 0, {"ABCDEFGHIJKLMNOPQRST"}, {}}, u"ABCDEFGHIJKLMNOPQRST", true},
        {"empty name", {1, 1, 0, {"Abc"}, {}}, u"", false},
    };
    for (const Case& c : cases) {
        DeliverNames(c.names);
        EXPECT_EQ(g_MyInfoState.IsGuildWarEnemy(c.asked), c.enemy) << c.what;
    }
    // The last row left flag 1 and one listed name in place, so this false comes from the null
    // name and not from an inactive war.
    EXPECT_FALSE(g_MyInfoState.IsGuildWarEnemy(nullptr));
}

TEST_F(GuildWarState, AListCountOutsideItsSixtyNamesIsRefusedWhole) {
    DeliverNames({1, 1, 0, {"Abc"}, {}});
    // The counter is read after the good message, so that just the two bad ones are measured.
    const int refusals = FieldDecodeRefusals();
    DeliverNames({1, 61, 0, {"Zed"}, {}});
    DeliverNames({1, 0, -1, {}, {"Zed"}});
    EXPECT_EQ(FieldDecodeRefusals(), refusals + 2);
    EXPECT_TRUE(g_MyInfoState.IsGuildWarEnemy(u"Abc")) << "the last good lists stay";
    EXPECT_FALSE(g_MyInfoState.IsGuildWarEnemy(u"Zed"));
    // The last of sixty names in list B.
    WarNames full{1, 0, 60, {}, std::vector<std::string>(60, "x")};
    // Index 59 is the last entry that count 60 reaches. The other names are all "x", so a match
    // proves the search gets that far.
    full.b[59] = "Last";
    DeliverNames(full);
    EXPECT_TRUE(g_MyInfoState.IsGuildWarEnemy(u"Last"));
}

// The calls build on one another, so their order matters: each expectation includes what the
// earlier kinds left in the state and in the banner queue.
TEST_F(GuildWarState, StateChangesFollowTheirKinds) {
    MyInfoState& s = g_MyInfoState;
    ASSERT_EQ(s.m_nGuildWarState, 2) << "a new state starts at 2";
    s.SetGuildWarState(5, 100, 9);
    EXPECT_EQ(s.m_nGuildWarState, 2);
    EXPECT_EQ(s.m_nGuildWarTime, 0) << "kind 5 changes nothing";

    s.SetGuildWarState(3, -40, 9);
    EXPECT_EQ(s.m_nGuildWarState, 3);
    EXPECT_EQ(s.m_nGuildWarTime, 0) << "a negative time is stored as 0";
    EXPECT_EQ(s.m_nEnemyGuildId, 9);
    EXPECT_EQ(std::u16string(s.m_szOwnGuildName), u"Owls");
    EXPECT_EQ(std::u16string(s.m_szEnemyGuildName), u"Lions of the Northe") << "cut to 19 characters";
    ASSERT_EQ(g_GuildWarBoard.BannerCount(), 1u);
    EXPECT_EQ(g_GuildWarBoard.FrontBanner()->nKind, 1) << "a war end banner";

    s.SetGuildWarState(1, 4800, 9);
    EXPECT_EQ(s.m_nGuildWarState, 1);
    s.SetGuildWarState(2, 36000, 9);
    EXPECT_EQ(s.m_nGuildWarState, 1) << "kind 2 keeps the state";
    EXPECT_EQ(s.m_nGuildWarTime, 36000);
    EXPECT_EQ(std::u16string(g_GuildWarBoard.m_szFirst), u"Owls");
    // One banner was queued before kinds 1 and 2, so the two calls together add just one.
    ASSERT_EQ(g_GuildWarBoard.BannerCount(), 2u);
    EXPECT_EQ(g_GuildWarBoard.m_Banners[1]->nKind, 0) << "a war start banner behind the end";
    EXPECT_EQ(std::u16string(g_GuildWarBoard.m_Banners[1]->szSecond), u"Lions of the Northe");

    s.SetGuildWarState(2, 10, 12345);
    EXPECT_EQ(std::u16string(s.m_szEnemyGuildName), u"") << "an unknown guild gives an empty name";

    // Fills both lists first, so that there is something for kind 4 to empty.
    DeliverNames({1, 1, 1, {"Abc"}, {"Rook"}});
    ASSERT_TRUE(s.IsGuildWarEnemy(u"Rook"));
    s.SetGuildWarState(4, 50, 9);
    EXPECT_EQ(s.m_nGuildWarState, 0) << "kind 4 is kind 0";
    EXPECT_EQ(s.m_nGuildWarTime, 50);
    // Guild 9 is in the directory, so the empty name comes from the kind and not from a failed
    // lookup.
    EXPECT_EQ(std::u16string(s.m_szEnemyGuildName), u"");
    EXPECT_EQ(std::u16string(s.m_szOwnGuildName), u"Owls");
    EXPECT_FALSE(s.IsGuildWarEnemy(u"Rook"));
    // Skips the 12-byte header. The other 2412 bytes are two lists of 60 names of 20 bytes, 2400
    // in all, and 12 bytes for the flag and the counts, which must be zero too.
    const std::vector<uint8_t> zeros(2424 - 12, 0);
    EXPECT_EQ(std::vector<uint8_t>(s.m_Pkt304.Data() + 12, s.m_Pkt304.Data() + 2424), zeros) << "lists emptied";
}

TEST_F(GuildWarState, TheDeclaredWarLeavesThePartyAndShowsItsNotice) {
    // Requests may already be recorded from the session's start, so the wait is for one more than
    // this.
    const size_t before = peer.Requests().size();
    g_MyInfoState.m_abyOpenFlag[0] = 1;
    g_MyInfoState.SetGuildWarState(1, 4800, 9);
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return peer.Requests().size() > before; }, 3000));
    // The frame header alone: magic, id, length and the check word of the three.
    std::vector<uint8_t> expected(8, 0);
    // The check word is the plain sum of the other three: 261 + 159 + 12 = 432. Just these 8 bytes
    // are compared; the last 4 of the 12 are left open.
    const uint16_t head[4] = {0x0105, 159, 12, 0x0105 + 159 + 12};
    std::memcpy(expected.data(), head, 8);
    const std::vector<uint8_t> sent = peer.Requests().back().packet;
    ASSERT_EQ(sent.size(), 12u);
    EXPECT_EQ(std::vector<uint8_t>(sent.begin(), sent.begin() + 8), expected);
    EXPECT_EQ(g_MyInfoState.m_abyOpenFlag[0], 0);
    ASSERT_GT(g_SystemMsg.m_nCount, 0);
    const int last = g_SystemMsg.m_nCount - 1;
    // The notice uses the cut name from the player state, not the full one from the directory.
    EXPECT_EQ(std::u16string(g_SystemMsg.m_aszText[last]), u"War with Lions of the Northe");
    EXPECT_EQ(g_SystemMsg.m_anRed[last], 102);
    EXPECT_EQ(g_SystemMsg.m_anGreen[last], 112);
    EXPECT_EQ(g_SystemMsg.m_anBlue[last], 255);
}

}  // namespace
