// The field connection's own messages end to end: a loopback field server speaks first with
// the connection start (message 20), the client answers with its login (request 24) through
// the real sockets, notifications, framing, message table and handler; the status report and
// the message table's rules on their own.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/AccountGrade.h"
#include "support/MyInfoStateReset.h"
#include "core/AccountId.h"
#include "core/Edition.h"
#include "core/LaunchArgs.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/SceneIndex.h"
#include "core/SceneState.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/CPacketCipher.h"
#include "net/CUdpClient.h"
#include "net/GameHeader.h"
#include "net/MyTcp.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/MessageBox.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "protocol/FieldHandlers.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/LoginState.h"
#include "protocol/ProtocolNetHooks.h"
#include "protocol/WarpAnswer.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "support/ConnectionTexts.h"
#include "support/FieldPeer.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MessageBoxProbe.h"
#include "support/PumpMessages.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr char kTicket[] = "0123456789abcdef0123456789abcdef";

template <typename T>
T At(const Bytes& b, size_t off) {
    T v{};
    std::memcpy(&v, b.data() + off, sizeof v);
    return v;
}

class FieldLogin : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        std::fill(std::begin(g_szAccountId), std::end(g_szAccountId), u'\0');
        std::u16string account = u"tester";
        std::copy(account.begin(), account.end(), g_szAccountId);
        g_strTicketDigest = kTicket;
        g_bPortalMode = 0;
    }
    void TearDown() override {
        FieldSessionTest::TearDown();
        g_strTicketDigest.clear();
    }
};

TEST_F(FieldLogin, TheConnectionStartIsAnsweredWithTheLoginByteForByte) {
    Start();
    ASSERT_TRUE(peer.WaitRequests(1, 3000));
    EXPECT_EQ(g_nMyPlayerIndex, 7);
    EXPECT_STREQ(g_szMyPublicIP, "10.0.0.5");
    EXPECT_EQ(g_PacketSeqStep, 7u);
    EXPECT_EQ(g_PacketSeq, 1234574u);  // one complete send
    EXPECT_EQ(g_FieldCipher.KeyA()[0], welcome.keyA[0]);
    EXPECT_EQ(g_FieldCipher.KeyA()[1], welcome.keyA[1]);
    EXPECT_TRUE(g_UdpClient.IsOpen());
    EXPECT_TRUE(g_FieldServer.IsInGame());
    EXPECT_EQ(g_bLoginPending.load(), 1);

    const auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(peer.StreamBroken());
    EXPECT_FALSE(peer.SequenceBroken());
    EXPECT_TRUE(requests[0].wrapped);
    Bytes expected(432, 0);
    WriteGameHeader(expected.data(), kGameMagic, 24, 432, 1234567);
    std::memcpy(&expected[12], "tester", 6);
    expected[288] = 255;
    std::memcpy(&expected[289], g_LocalIPBytes, 4);
    std::memcpy(&expected[303], kTicket, 32);
    EXPECT_EQ(requests[0].packet, expected);
}

TEST_F(FieldLogin, AVersionMismatchShowsItsNoticeAndSendsNothing) {
    welcome.version = 813;
    Start();
    EXPECT_TRUE(fixture::MessageBoxShows(31103));
    EXPECT_EQ(fixture::MessageBoxText(), u"Blocked until 813");
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_FALSE(g_FieldServer.IsInGame());
}

TEST_F(FieldLogin, AServerIndexOutsideTheTableOpensUdpAndSendsNothing) {
    for (int index : {12, 13, -1}) {
        g_FieldServer.Disconnect();
        g_UdpClient.Close();
        g_MyCharSelect.m_nServerIndex = index;
        Start();
        EXPECT_TRUE(g_UdpClient.IsOpen()) << index;
        EXPECT_TRUE(g_FieldServer.m_Sent.empty()) << index;
        EXPECT_FALSE(g_FieldServer.IsInGame()) << index;
    }
}

TEST_F(FieldLogin, TheLoginKeepsNoCopyOfTheAccountOrTicket) {
    Start();
    ASSERT_TRUE(peer.WaitRequests(1, 3000));
    for (const auto& r : g_FieldServer.m_Sent) EXPECT_NE(At<uint16_t>(r, 2), 24);
}

// --- the message table ---

class FieldTable : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_texts.Loaded());
        fixture::ResetMessageBox();
        g_nAccountGrade = 0;
        g_nMyPlayerIndex = -5;
        g_nClientVersion = 3;
        // No guild war: a fresh state starts in war state 2, which opens player combat.
        g_MyInfoState.m_nGuildWarState = 0;
    }
    void TearDown() override {
        g_nAccountGrade = 0;
        g_nClientVersion = -1;
        g_PacketSeq = 1;
        g_PacketSeqStep = 0;
        g_FieldCipher = CPacketCipher{};
    }
    fixture::ConnectionStringTable m_texts;
};

TEST_F(FieldTable, UnknownIdsAreShownToStaffOfGrades1And2Only) {
    struct Case {
        int id, grade;
        bool shown;
    };
    const Case cases[] = {{2101, 1, true}, {16, 2, true}, {21, 1, true}, {2101, 0, false}, {2101, 3, false}};
    for (const Case& c : cases) {
        fixture::ResetMessageBox();
        g_nAccountGrade = c.grade;
        const Bytes p = fixture::GamePacket(static_cast<uint16_t>(c.id), Bytes(4, 0));
        HandleFieldPacket(c.id, p.data(), static_cast<int>(p.size()));
        EXPECT_EQ(fixture::MessageBoxShows(31102), c.shown) << c.id << " " << c.grade;
        const std::string digits = std::to_string(c.id);
        if (c.shown) {
            EXPECT_EQ(fixture::MessageBoxText(), u"Unknown Packet. PID = " + std::u16string(digits.begin(), digits.end()));
        }
    }
}

TEST_F(FieldTable, IgnoredIdsAndId464DoNothing) {
    g_nAccountGrade = 1;
    for (int id : {22, 131, 1901, 464}) {
        ASSERT_NE(FindFieldRow(id), nullptr) << id;
        const Bytes p = fixture::GamePacket(static_cast<uint16_t>(id), Bytes(8, 0));
        HandleFieldPacket(id, p.data(), static_cast<int>(p.size()));
        EXPECT_FALSE(fixture::MessageBoxShown()) << id;
    }
    EXPECT_EQ(FindFieldRow(464)->kind, FieldRowKind::Silent);
    EXPECT_EQ(FindFieldRow(22)->kind, FieldRowKind::Ignored);
    size_t n = 0;
    FieldRows(&n);
    // Message 20, the 29 ignored ids, 464, the 11 of the local player state, its 2 small features,
    // the 4 player records, the 4 quest messages, the 43 of the player's values, timed items,
    // equipment, map spots and the level-up event, the processing window's result, the 6 item
    // pages, the guild war's enemy names, the 16 the stage applies itself, the 8 of entering
    // the world (28, 30, 68, 19, 31, 32, 37, 72), the 9 of ground items and monsters (79, 74,
    // 78, 75, 77, 66, 63, 67, 56), the 4 the stage's feature panels take (792, 793, 867, 765),
    // the 31 answers to requests (632-1827), the 17 list-window messages (720-1043), the 5 pet
    // messages (258, 259, 261, 262, 264) and the 8 of the learned skills (115, 117, 578, 610, 695,
    // 696, 728, 910), the quick-slot layout (169), the 12 skill-state
    // messages (367, 380, 381, 383, 391, 399-404, 478), the level-up, stance and transformation
    // (93, 97, 99), the line switch (609), the 49 UDP-type messages the server relays, the
    // 13 server texts and short notices (2000, 2100, 966, 758, 745, 764, 939, 984, 1837, 2010,
    // 2020, 2040, 2060), the 7 party messages (155-158, 160-162), the 8 of the stage's widgets
    // (217, 372, 374, 375, 453, 455, 456, 592), the gamble wheel's two (510, 512), the 3 of the
    // server's texts (17, 18, 23), the 10 player-state notices, the shout and the character view
    // (119, 120, 132, 201, 251, 256, 283, 303, 316, 358), the 21 short results, values and
    // dialogs (362, 364, 368, 377, 393, 408, 413, 414, 416, 418, 448, 451, 462, 472, 500, 518, 567,
    // 586, 590, 602, 604) and the 2 stage notices (481, 541); the 5 item-processing answers
    // (410, 466, 492, 569, 571), the 11 item results (135, 170, 171, 225, 306, 308, 310, 313,
    // 318, 330, 355) and the 7 player-state values (639, 624, 694, 731, 738, 782, 909).
    // The 12 of trade and duel (146-152, 154, 164-167), the warp reply (134), the 6 of the
    // personal shop (206-214), the 24 of the cash shop (230-299) and the 8 of stalls and
    // consignment shops (394, 395, 426-434).
    // Five-in-a-row's 2 (396, 397), the 11 of the carried object's game, the event results, the
    // team match and the clock (320-324, 326, 328, 333, 351, 352, 360), the map event (505), the
    // 36 of the feature panels (365-606), the 45 of the event and war windows (771-1845) and the
    // 28 of the seasonal events and mini-games (649-1026).
    // The 4 of item properties (487, 489, 501, 502), the 3 of souls (613, 616, 618) and the
    // taehwa link values (1849).
    // The 6 of the stage's appliers (691, 595, 650, 547, 736, 930), the 12 of a player's visible
    // states and the stage's timed state (701, 702, 779, 842, 959, 958, 835, 1044, 911, 1851, 717,
    // 718), 405, 446, 457, 607, the grouped item list (588), the quests' kill progress (704) and
    // the ignored 944 and 946.
    // A picked item's group and an instantly picked item (726, 725) and the event window's
    // day-count reward, list and value pages (941, 957, 852), the title list (928), a player's
    // balloon (544), the second-pool pet's growth stage (436), the item and refining windows'
    // results (961, 964), the return to the character select (790) and the bought look (951).
    EXPECT_EQ(n, 357u + 12u + 1u + 6u + 24u + 8u + 122u + 8u + 26u + 12u);
}

TEST_F(FieldTable, AConnectionStartShorterThanItsFieldsIsDroppedWithItsCount) {
    fixture::FieldWelcome w;
    w.version = 3;
    Bytes p = fixture::FieldWelcomePacket(w);
    const int before = FieldDecodeRefusals();
    HandleFieldPacket(20, p.data(), 39);
    EXPECT_EQ(FieldDecodeRefusals(), before + 1);
    EXPECT_EQ(g_nMyPlayerIndex, -5);
    // Longer than its record: the record is read and the rest ignored.
    p.resize(60, 0xEE);
    HandleFieldPacket(20, p.data(), static_cast<int>(p.size()));
    EXPECT_EQ(g_nMyPlayerIndex, 7);
    EXPECT_EQ(g_PacketSeq, 1234567u);
}

TEST_F(FieldTable, ATailBelowTheRecordReadsZero) {
    const FieldMessageRow* row = FindFieldRow(20);
    ASSERT_NE(row, nullptr);
    FieldMessageRow loose = *row;
    loose.minLength = 24;
    Bytes p = fixture::FieldWelcomePacket(fixture::FieldWelcome{});
    uint8_t out[40];
    std::memset(out, 0xAB, sizeof out);
    ASSERT_TRUE(DecodeFieldRecord(loose, p.data(), 28, out));
    EXPECT_EQ(std::memcmp(out, p.data(), 28), 0);
    for (int i = 28; i < 40; ++i) EXPECT_EQ(out[i], 0) << i;
}

TEST_F(FieldTable, RangedFieldsAndCountsAreCheckedAgainstTheirRowAndTheBytes) {
    static constexpr FieldRange kRange[] = {{12, 2, 0, 11}};
    FieldMessageRow row{3000, FieldRowKind::Handled, 12, 64, kRange, 1, 16, 20, 8, 5, nullptr};
    struct Case {
        int16_t index;
        int32_t count;
        int received;
        bool accepted;
    };
    const Case cases[] = {
        {0, 0, 20, true},  {11, 5, 60, true}, {12, 0, 20, false}, {-1, 0, 20, false},
        {0, 6, 64, false}, {0, 2, 35, false}, {0, 2, 36, true},   {0, -1, 20, false},
    };
    for (const Case& c : cases) {
        Bytes p(64, 0);
        std::memcpy(&p[12], &c.index, 2);
        std::memcpy(&p[16], &c.count, 4);
        uint8_t out[64];
        EXPECT_EQ(DecodeFieldRecord(row, p.data(), c.received, out), c.accepted)
            << c.index << " " << c.count << " " << c.received;
    }
}

TEST_F(FieldTable, OnTheArenaMapsRelayedMessagesReachThePeerDispatcher) {
    auto me = std::make_unique<jObject_MyPlayer>();
    struct Case {
        int id, theme, stage;
        bool overTcp, pvpRelay, player;
        int relayedBytes;
    };
    // The peer dispatcher counts each frame it is handed by its length (20 bytes here). Where
    // both relays hold (the team arena, theme 10 stages 21-26, allows player combat), the frame
    // is handed twice.
    const Case cases[] = {
        {22, 15, 21, true, false, true, 20},  {22, 10, 26, true, false, true, 20}, {2101, 15, 24, true, false, true, 20},
        {22, 10, 27, true, false, true, 0},   {22, 15, 20, true, false, true, 0},  {22, 14, 21, true, false, true, 0},
        {22, 15, 21, false, false, true, 0},  {22, 15, 21, true, false, false, 0}, {464, 15, 21, true, false, true, 0},
        {22, 10, 21, true, true, true, 40},   {22, 10, 27, true, true, true, 20},  {22, 10, 63, false, true, true, 20},
        {22, 14, 21, false, true, true, 0},   {22, 10, 21, true, true, false, 0},  {464, 10, 21, true, true, true, 0},
    };
    for (const Case& c : cases) {
        g_nTheme = c.theme;
        g_nStage = c.stage;
        g_bUdpOverTcp = c.overTcp;
        g_bPvpRelay = c.pvpRelay;
        g_pMyPlayer = c.player ? me.get() : nullptr;
        const int before = g_UdpClient.m_nRecvFromUser;
        const Bytes p = fixture::GamePacket(static_cast<uint16_t>(c.id), Bytes(8, 0));
        HandleFieldPacket(c.id, p.data(), static_cast<int>(p.size()));
        EXPECT_EQ(g_UdpClient.m_nRecvFromUser - before, c.relayedBytes)
            << c.id << " " << c.theme << "/" << c.stage << " " << c.overTcp << c.pvpRelay << c.player;
    }
    g_bUdpOverTcp = false;
    g_bPvpRelay = false;
    g_pMyPlayer = nullptr;
    g_nTheme = g_nStage = 0;
}

// --- the status report ---

class StatusReport : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_texts.Loaded());
        fixture::ResetMessageBox();
        g_FieldServer.ResetForTest();
        fixture::ResetMyInfoState();
        g_nTheme = 1;
        g_nAccountGrade = 0;
        g_MyStage.m_byStageCostMode = 0;
        g_MyInfoState.m_bLoaded = true;
        g_MyInfoState.m_nHP = 1;
        g_nClientVersion = 812;
        g_pMyPlayer = me.get();
    }
    void TearDown() override {
        g_FieldServer.ResetForTest();
        fixture::ResetMyInfoState();
        g_nTheme = 0;
        g_MyStage.m_abTheme77Entry[0] = g_MyStage.m_abTheme77Entry[1] = 0;
        g_nClientVersion = -1;
        g_pMyPlayer = nullptr;
        // The warp reply of the theme-77 case stores its target and starts the fade-out.
        g_nFieldTheme = g_nFieldStage = g_nFieldX = g_nFieldY = 0;
        g_nLoadFade = 0;
        g_nScenePhase = 0;
    }
    static Bytes Report() {
        g_FieldServer.m_Sent.clear();
        SendStatusReport();
        return g_FieldServer.m_Sent.empty() ? Bytes{} : g_FieldServer.m_Sent.back();
    }
    fixture::ConnectionStringTable m_texts;
    // The local player whose status values A and B the report reads.
    std::unique_ptr<jObject_MyPlayer> me = std::make_unique<jObject_MyPlayer>();
};

TEST_F(StatusReport, TheRecordCarriesTheStateVersionAndGrade) {
    g_nAccountGrade = 2;
    me->m_nStatusValueA = 5;
    const Bytes r = Report();
    ASSERT_EQ(r.size(), 256u);
    EXPECT_EQ(At<uint16_t>(r, 2), 21);
    EXPECT_EQ(At<uint16_t>(r, 4), 256);
    EXPECT_EQ(At<uint32_t>(r, 8), 0u);
    EXPECT_EQ(At<int32_t>(r, 12), 1);
    EXPECT_EQ(At<int32_t>(r, 16), 812);
    EXPECT_EQ(At<int16_t>(r, 254), 2);
}

TEST_F(StatusReport, TheStateFollowsFlagsAAndB) {
    struct Case {
        int statusA;
        uint8_t statusB;
        int equip12;
        uint8_t costMode;
        int32_t state;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0}, {5, 0, 0, 0, 1}, {0, 1, 0, 0, 2}, {5, 1, 0, 0, 3}, {0, 0, 9411001, 0, 2}, {5, 0, 0, 2, 3},
    };
    for (const Case& c : cases) {
        me->m_nStatusValueA = c.statusA;
        me->m_byStatusValueB = c.statusB;
        g_MyInfoState.m_aEquip[12].nItemID = c.equip12;
        g_MyStage.m_byStageCostMode = c.costMode;
        const Bytes r = Report();
        ASSERT_EQ(r.size(), 256u);
        EXPECT_EQ(At<int32_t>(r, 12), c.state) << c.statusA << " " << int(c.statusB) << " " << c.equip12;
        EXPECT_EQ(At<int32_t>(r, 248), c.costMode);
    }
    g_MyStage.m_byStageCostMode = 0;
}

TEST_F(StatusReport, OnTheme77OnlyTheBytesTheWarpReplyStoredCount) {
    me->m_nStatusValueA = 5;
    // The warp reply into theme 77 with the countdown banner in mode 2 stores flag B alone.
    g_MyStage.m_byCountdownBannerMode = 2;
    Bytes body(12, 0);
    const int32_t accepted = 1;
    const int16_t theme = 77, stage = 1;
    std::memcpy(body.data(), &accepted, sizeof accepted);
    std::memcpy(body.data() + 4, &theme, sizeof theme);
    std::memcpy(body.data() + 6, &stage, sizeof stage);
    const Bytes reply = fixture::GamePacket(134, body);
    HandleFieldPacket(134, reply.data(), static_cast<int>(reply.size()));
    g_MyStage.m_byCountdownBannerMode = 0;
    g_nTheme = 77;
    EXPECT_EQ(At<int32_t>(Report(), 12), 2);
    g_nTheme = 1;
    EXPECT_EQ(At<int32_t>(Report(), 12), 1) << "elsewhere the player's own status counts";
}

TEST_F(StatusReport, TheInventoryCheckOfPage4ClearsFlagAWhileAnUnflaggedItemIsThere) {
    me->m_nStatusValueA = 5;
    // No item of the range on page 4: the state stays 1 also with the check armed.
    for (int i = 0; i < 12000; ++i) g_FieldServer.Upkeep();
    ASSERT_TRUE(g_FieldServer.IsInventoryCheckArmed());
    EXPECT_EQ(At<int32_t>(Report(), 12), 1);
    EXPECT_FALSE(g_FieldServer.IsInventoryCheckArmed());
    // A flagged item and then an unflagged one: the scan ends at the unflagged one, result 1.
    g_MyInfoState.m_aInven[3][3].nItemID = 8950500;
    g_MyInfoState.m_aInven[3][3].byFlag = 1;
    for (int i = 0; i < 12000; ++i) g_FieldServer.Upkeep();
    EXPECT_EQ(At<int32_t>(Report(), 12), 0);
    g_MyInfoState.m_aInven[3][9].nItemID = 8950599;
    for (int i = 0; i < 12000; ++i) g_FieldServer.Upkeep();
    EXPECT_EQ(At<int32_t>(Report(), 12), 1);
}

TEST_F(StatusReport, AtZeroHitPointsEverySecondReportRepeatsTheDeathReport) {
    // The server's HP message leaves the local player without hit points.
    PKT_MY_HP_SP hp;
    hp.Init();
    hp.Set<int32_t>(12, 0);
    g_MyInfoState.OnHpMp(hp);
    ASSERT_EQ(g_MyInfoState.m_nHP, 0);
    g_nAccountGrade = 1;
    std::vector<int> ids;
    for (int i = 0; i < 4; ++i) {
        g_FieldServer.m_Sent.clear();
        SendStatusReport();
        for (const auto& r : g_FieldServer.m_Sent) ids.push_back(At<uint16_t>(r, 2));
    }
    EXPECT_EQ(ids, (std::vector<int>{21, 71, 21, 21, 71, 21}));
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    g_pMyPlayer = nullptr;
}

}  // namespace
