// Every reply family through the loopback messenger server: real frames (flags 0 to 3), the
// client's receive path, the reply table, and the requests the replies answer with on the wire.
#include <cstring>
#include <string>
#include <vector>

#include "MessengerFixture.h"
#include "MessengerReplyFixture.h"
#include "support/ChatWindowHolder.h"
#include "game/MyInfoState.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerGuild.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "support/PeersOnMap.h"
#include "support/MessageBoxProbe.h"

namespace nettest {
namespace {

using fixture::LoopbackMessengerPeer;

// Sends reply records from a loopback server to the real messenger client and checks both the
// client's state and the requests that come back. Each test connects first, sends a record with a
// frame kind from 0 to 3, and pumps until the effect shows, because a reply is handled only some
// time after it was sent. Program-wide values carry over from step to step within a test, so the
// order of the replies matters, and several tests put back by hand what they changed.
class MessengerReplyLoopback : public MessengerTest {
protected:
    void SetUp() override {
        // The base is set up first and the scene on top of it; TearDown goes the other way, so the
        // scene ends while what the base set up still stands.
        MessengerTest::SetUp();
        m_scene = std::make_unique<ReplyScene>();
    }
    void TearDown() override {
        m_scene.reset();
        MessengerTest::TearDown();
    }
    std::vector<uint8_t> R(int opcode, size_t size) { return MessengerReplyTest::Record(opcode, size).bytes; }
    std::unique_ptr<ReplyScene> m_scene;
};

TEST_F(MessengerReplyLoopback, TheProfileCharacterStandsAfterItsReplyWithTheNameAskedFor) {
    LoopbackMessengerPeer peer;
    ASSERT_TRUE(ConnectTo(peer));
    ASSERT_TRUE(peer.WaitRequests(1, 5000));
    g_nTheme = 3;  // records go out on a map only
    g_MessengerServer.SendProfileRequest(u"Brisk");
    ASSERT_TRUE(PumpUntil([&] { return !peer.RequestsOf(3010).empty(); }));
    const auto asked = peer.RequestsOf(3010).back().record;
    // Two bytes of opcode and a name field of 20.
    ASSERT_EQ(asked.size(), 22u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(asked.data() + 2)), "Brisk");

    // No profile came yet: 3933 has no character to name.
    g_MessengerServer.SendReq3933(1);
    g_MessengerServer.SendProfileRequest(u"Later");
    // The second 3010 serves as the marker: it was sent after the 3933 on the same connection, so
    // once it has arrived, a 3933 that had gone out would be here too. Without this wait, the
    // check for none would prove nothing.
    ASSERT_TRUE(PumpUntil([&] { return peer.RequestsOf(3010).size() == 2; }));
    EXPECT_TRUE(peer.RequestsOf(3933).empty());

    // The reply answers the last name asked for.
    ASSERT_TRUE(peer.SendRecord(MessengerReplyTest::Record(3011, 2244).bytes, 1));
    ASSERT_TRUE(PumpUntil([] { return g_CommunityValues.bProfileCharacter; }));
    g_MessengerServer.SendReq3933(2);
    ASSERT_TRUE(PumpUntil([&] { return !peer.RequestsOf(3933).empty(); }));
    // The 26 bytes are the opcode 3933 with its low byte first (0x0F5D), the name field from 2 to
    // 21, and the argument 2 as an int at 22. The name has to be Later, the last one asked for,
    // and not Brisk.
    std::vector<uint8_t> expected(26, 0);
    expected[0] = 0x5D;
    expected[1] = 0x0F;
    std::memcpy(expected.data() + 2, "Later", 5);
    expected[22] = 2;
    EXPECT_EQ(peer.RequestsOf(3933).back().record, expected);
    g_nTheme = 0;
}

TEST_F(MessengerReplyLoopback, AnAcceptedWarDeclarationHoldsTheFishingRodAndTheGatheringTool) {
    LoopbackMessengerPeer peer;
    ASSERT_TRUE(ConnectTo(peer));
    ASSERT_TRUE(peer.WaitRequests(1, 5000));
    // On a fishing stage, after the stage reset: no war yet.
    g_nTheme = 3, g_nStage = 75;
    g_MyInfoState.m_nGuildWarState = 0;
    g_GuildWarValues.bDeclarePending = 1;
    ASSERT_TRUE(peer.SendRecord(MessengerReplyTest::Record(3401, 28).U32(4, 0).Text(8, "Owls").bytes, 2));
    ASSERT_TRUE(PumpUntil([] { return g_MyInfoState.m_nGuildWarState == 1; }));
    jObject_MyPlayer me;
    // Emptied so that the newest line can only come from the tool used next.
    g_SystemMsg = CSystemMsg();
    g_MyStage.UseFishingRod(me);
    EXPECT_EQ(NewestSystemLine(), T(1061013));
    g_MyStage.UseGatheringTool(me);
    EXPECT_EQ(NewestSystemLine(), T(1061014));
    // Both guards must still be 0: the war has to refuse the tool before its use begins, not
    // after.
    EXPECT_EQ(g_MyStage.m_nFishGuard, 0);
    EXPECT_EQ(g_MyStage.m_nGatherGuard, 0);
    g_SystemMsg = CSystemMsg();
    g_MyInfoState.m_nGuildWarState = 0;
    // The theme, the stage and the war state outlive the test, so they go back to 0 for the next
    // one.
    g_nTheme = g_nStage = 0;
}

TEST_F(MessengerReplyLoopback, EveryReplyFamilyArrivesInEveryFrameKind) {
    LoopbackMessengerPeer peer;
    ASSERT_TRUE(ConnectTo(peer));
    ASSERT_TRUE(peer.WaitRequests(1, 5000));
    fixture::ChatWindowHolder chat;

    // Notices (flags 0: plain).
    ASSERT_TRUE(peer.SendRecord(MessengerReplyTest::Record(3101, 8).U32(4, 99).bytes, 0));
    ASSERT_TRUE(PumpUntil([] { return fixture::MessageBoxShown(); }));
    EXPECT_EQ(fixture::MessageBoxText(), T(1051120));

    // The guild directory (flags 1: compressed), then a status (flags 2) whose 3630 goes out.
    auto dir = MessengerReplyTest::Record(3107, 8 + 52 * 2).U32(4, 2);
    dir.U32(8, 7).Text(12, "Lions").Text(32, "Ada").U32(60, 9).Text(64, "Owls").Text(84, "Bo");
    ASSERT_TRUE(peer.SendRecord(dir.bytes, 1));
    ASSERT_TRUE(PumpUntil([] { return g_GuildValues.bDirectoryReceived; }));
    EXPECT_EQ(g_MessengerServer.Community().FindGuildName(9), u"Owls");
    EXPECT_EQ(g_MessengerServer.Community().FindGuildIdByName(u"Lions"), 7);

    // Counted beforehand, so that the wait below ends on a new 3630 and not on one that went out
    // earlier.
    const size_t before = peer.RequestsOf(3630).size();
    ASSERT_TRUE(peer.SendRecord(MessengerReplyTest::Record(3322, 24).U32(4, 7).U32(8, 10).U32(16, 3).bytes, 2));
    ASSERT_TRUE(PumpUntil([&] { return peer.RequestsOf(3630).size() > before; }));
    EXPECT_EQ(g_GuildValues.nGuildId, 7);
    EXPECT_TRUE(g_MessengerServer.HasGuildStatus());
    const auto status = peer.RequestsOf(3630).back();
    ASSERT_EQ(status.record.size(), 8u);
    EXPECT_EQ(status.record[4], 0);

    // Friends and a whisper (flags 3: compressed, then enciphered).
    auto friends = MessengerReplyTest::Record(3601, 1808).U32(4, 1);
    friends.Text(8, "Ann").U32(28, 12).U32(32, 0xFFFFFFFFu).U8(36, 1);
    ASSERT_TRUE(peer.SendRecord(friends.bytes, 3));
    ASSERT_TRUE(PumpUntil([] { return !ListRows(71300, 71312).empty(); }));
    EXPECT_EQ(ListRows(71300, 71312)[0][1], u"Ann");
    // The whisper has the sender in a 20-byte field from 2 and the text after it from 22; the chat
    // shows both in one line.
    ASSERT_TRUE(peer.SendRecord(MessengerReplyTest::Record(3632, 222).Text(2, "Ann").Text(22, "psst").bytes, 3));
    ASSERT_TRUE(PumpUntil([&] { return !chat.Lines().empty(); }));
    EXPECT_EQ(chat.Lines()[0].text, u"Ann : psst");

    // A letter box and a room that answers with the room login.
    auto letters = MessengerReplyTest::Record(3901, 21524).U8(2, 0);
    // Sender and title are marker words instead of plain text. The list must show the table text
    // for the first, and for the second the formatted text with the number 12345 taken from
    // between the commas.
    letters.Text(3, "!@GuildLetter@!").Text(23, "!@Academy2@!,12345,");
    ASSERT_TRUE(peer.SendRecord(letters.bytes, 2));
    ASSERT_TRUE(PumpUntil([] { return !ListRows(71300, 71349).empty(); }));
    EXPECT_EQ(ListRows(71300, 71349)[0][1], T(1051171));
    EXPECT_EQ(ListRows(71300, 71349)[0][2], u"academy 12345");

    // A friend's log-out asks for the list again on the wire.
    ASSERT_TRUE(peer.SendRecord(MessengerReplyTest::Record(3610, 24).Text(2, "Ann").bytes, 0));
    ASSERT_TRUE(PumpUntil([&] { return !peer.RequestsOf(3600).empty(); }));
    EXPECT_EQ(NewestSystemLine(), u"Ann is off");

    // A room invitation during the castle war is declined at once, with the inviter's name: the
    // castle's state 2 of reply 3502 on channel index 5 is the war running.
    g_MyCharSelect.SetChannelIndex(5);
    ASSERT_TRUE(peer.SendRecord(MessengerReplyTest::Record(3502, 16).U32(4, 77).U32(8, 2).U16(12, 11).U16(14, 12).bytes, 0));
    // The war state has to be in place before the invitation is sent, since it alone makes the
    // client decline without asking the player.
    ASSERT_TRUE(PumpUntil([] { return g_nCastleWarState == 2; }));
    ASSERT_TRUE(peer.SendRecord(MessengerReplyTest::Record(3206, 22).Text(2, "Bo").bytes, 1));
    ASSERT_TRUE(PumpUntil([&] { return !peer.RequestsOf(3207).empty(); }));
    const auto decline = peer.RequestsOf(3207).back().record;
    // The answer 1 stands at 4 and the inviter's name in the 20 bytes from 8, which makes 28.
    ASSERT_EQ(decline.size(), 28u);
    EXPECT_EQ(decline[4], 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(decline.data() + 8)), "Bo");
    g_nCastleWarState = 0;
    g_CastleValues = CastleValues{};
    g_MyCharSelect.SetChannelIndex(0);
    g_pChatWindow = nullptr;
}

TEST_F(MessengerReplyLoopback, GuildCreationAsksForTheGuildOnTheWire) {
    LoopbackMessengerPeer peer;
    ASSERT_TRUE(ConnectTo(peer));
    ASSERT_TRUE(peer.SendRecord(MessengerReplyTest::Record(3101, 8).U32(4, 0).bytes, 2));
    // 3102 is the later of the two requests, so once it is here, the list taken below holds 3106
    // as well.
    ASSERT_TRUE(PumpUntil([&] { return !peer.RequestsOf(3102).empty(); }));
    const auto all = peer.Requests();
    int directory = -1, members = -1;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].Opcode() == 3106) directory = static_cast<int>(i);
        if (all[i].Opcode() == 3102) members = static_cast<int>(i);
    }
    // Needed before the comparison: a directory request that never came would leave -1, which is
    // smaller than any index and would pass as the right order.
    ASSERT_GE(directory, 0);
    EXPECT_LT(directory, members);
    EXPECT_EQ(all[static_cast<size_t>(members)].record.size(), 2u);
}

TEST_F(MessengerReplyLoopback, TheGuildRepliesOnTheWireReachTheLocalPlayer) {
    fixture::PeersOnMap world(12, {});
    world.Enter(12);
    LoopbackMessengerPeer peer;
    ASSERT_TRUE(ConnectTo(peer));
    ASSERT_TRUE(peer.SendRecord(MessengerReplyTest::Record(3322, 24).U32(4, 7).U32(8, 10).U32(16, 3).bytes, 3));
    // Each wait looks at the very field its reply changes, so the next record is sent only after
    // the last one was applied. The final reply then has real values to clear, 7 and 41, and not
    // the -1 of a fresh player.
    ASSERT_TRUE(PumpUntil([&] { return world.me.m_nGuildId == 7; }));
    EXPECT_EQ(world.me.m_nGuildState, 3);
    ASSERT_TRUE(peer.SendRecord(MessengerReplyTest::Record(3113, 332).U32(4, 41).bytes, 1));
    ASSERT_TRUE(PumpUntil([&] { return world.me.m_nGuildRecord == 41; }));
    ASSERT_TRUE(peer.SendRecord(MessengerReplyTest::Record(3143, 8).U32(4, 0).bytes, 0));
    ASSERT_TRUE(PumpUntil([&] { return world.me.m_nGuildId == -1; }));
    EXPECT_EQ(world.me.m_nGuildState, -1);
    EXPECT_EQ(world.me.m_nGuildRecord, -1);
    g_GuildValues = GuildValues();
}

// The guild window's first page reads its messenger record from the guild record that came
// on the wire: the name at 48 and the five entries from 92; leaving the guild empties it.
TEST_F(MessengerReplyLoopback, TheGuildRecordOnTheWireIsTheGuildWindowsMessengerRecord) {
    LoopbackMessengerPeer peer;
    ASSERT_TRUE(ConnectTo(peer));
    auto r = MessengerReplyTest::Record(3113, 332).U32(4, 41).Text(48, "Alda");
    // Only entry 3 is filled, at 92 + 48 * 3 = 236, with its item id at 256 and its time at 260. A
    // wrong entry size would put the values into another entry or split them.
    r.Text(92 + 48 * 3, "thanks").U32(92 + 48 * 3 + 20, 8849005).U32(92 + 48 * 3 + 24, 1700000000);
    ASSERT_TRUE(peer.SendRecord(r.bytes, 1));
    ASSERT_TRUE(PumpUntil([] { return std::string(GuildMessengerRecord().szName) == "Alda"; }));
    // A copy, so the checks below all see the same state of the record.
    const MessengerEntryRecord kept = GuildMessengerRecord();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(kept.aEntries[i].nItemId, i == 3 ? 8849005 : 0) << "entry " << i;
    EXPECT_EQ(std::string(kept.aEntries[3].szText), "thanks");
    EXPECT_EQ(kept.aEntries[3].nTime, 1700000000);
    ASSERT_TRUE(peer.SendRecord(MessengerReplyTest::Record(3143, 8).U32(4, 0).bytes, 0));
    ASSERT_TRUE(PumpUntil([] { return GuildMessengerRecord().szName[0] == 0; }));
    // The name alone was waited for; the entries have to be emptied together with it.
    EXPECT_EQ(GuildMessengerRecord().aEntries[3].nItemId, 0);
    g_GuildValues = GuildValues();
}

TEST_F(MessengerReplyLoopback, RepliesWhileDisconnectedChangeNothing) {
    // Bytes 4 to 7 hold guild id 5, so a record that was applied would show as 5 in place of the
    // starting -1.
    const uint8_t status[24] = {0x1A, 0x0D, 0, 0, 5, 0, 0, 0};
    g_MessengerServer.HandlePacket(3322, status, sizeof status);
    EXPECT_EQ(g_GuildValues.nGuildId, -1);
    // A null record with a length of 24: it must be turned away before a byte is read.
    g_MessengerServer.HandlePacket(3322, nullptr, 24);
    EXPECT_EQ(g_GuildValues.nGuildId, -1);
}

}  // namespace
}  // namespace nettest
