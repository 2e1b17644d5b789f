#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ConnectionFixture.h"
#include "scenes/CMyChapter.h"
#include "features/CTaehwaLinkBuff.h"
#include "protocol/CCharSelServer.h"
#include "protocol/LoginState.h"
#include "net/PacketRecords.h"
#include "platform/MessageBox.h"
#include "scenes/MyCharSelect.h"
#include "support/GameFraming.h"
#include "support/ProtocolPeers.h"

namespace {

using Bytes = std::vector<uint8_t>;
using fixture::LoopbackCharSelPeer;
using nettest::ConnectionTest;

Bytes Record(uint16_t id, size_t size, uint8_t fill) {
    Bytes r(size, 0);
    EXPECT_TRUE(InitRecord(id, r.data(), r.size())) << id;
    for (size_t i = 12; i < size; ++i) r[i] = static_cast<uint8_t>(fill + i);
    return r;
}

class CharSelServerTest : public ConnectionTest {
protected:
    CTaehwaLinkBuff m_links;
    void SetUp() override {
        ConnectionTest::SetUp();
        ASSERT_TRUE(ConnectCharSel(m_peer.PortText()));
        ASSERT_TRUE(m_peer.WaitClients(1, 2000));
        m_links.SetPercent(0, 5.0f);
        g_pTaehwaLinkBuff = &m_links;
    }
    void TearDown() override {
        g_pTaehwaLinkBuff = nullptr;
        ConnectionTest::TearDown();
    }
    // Has the peer send packets in server wrappers, in one write, and pumps while they arrive.
    void Deliver(const std::vector<Bytes>& packets) {
        Bytes stream;
        for (const Bytes& p : packets) {
            const Bytes w = fixture::ServerWrapper(p);
            stream.insert(stream.end(), w.begin(), w.end());
        }
        ASSERT_TRUE(m_peer.SendRaw(stream));
        PumpFor(150);
    }
    LoopbackCharSelPeer m_peer;
};

TEST_F(CharSelServerTest, ConnectIsRefusedWhileConnectedAndBindsTheSocket) {
    EXPECT_EQ(g_CharSelServer.Connect("127.0.0.1", m_peer.PortText().c_str()), 0);
    EXPECT_EQ(g_CharSelServer.GetServerCode(), 3);
    EXPECT_TRUE(g_CharSelServer.IsConnecting());
    // The binding reports the peer's bytes as read notifications: a reply arrives.
    m_peer.SendPacket(fixture::ByteResultPacket(13, 16, 1));
    ASSERT_TRUE(PumpUntil([] { return g_MyCharSelect.m_bNameChecked; }));
    EXPECT_EQ(g_CharSelServer.Disconnect(), 1);
    EXPECT_FALSE(g_CharSelServer.IsConnecting());
    EXPECT_FALSE(g_CharSelServer.IsConnected());
}

TEST_F(CharSelServerTest, AQueuedEnterRequestLeavesOnlyOnceItsWaitHasPassed) {
    const Bytes record = Record(8, 268, 0);
    // The wait is 1 to 500 ms: nothing leaves at the moment of queueing, all by 500 ms later.
    struct Case {
        uint32_t queuedAt;
    } cases[] = {{1000}, {0xFFFFFF00u}};  // the second across the clock's wrap
    size_t sent = 0;
    for (const Case& c : cases) {
        ASSERT_EQ(g_CharSelServer.QueueEnterReq(record.data(), c.queuedAt), 1);
        EXPECT_EQ(g_CharSelServer.SendDueEnterReq(c.queuedAt), 0) << c.queuedAt;
        EXPECT_TRUE(g_CharSelServer.HasQueuedEnterReq());
        EXPECT_EQ(g_CharSelServer.SendDueEnterReq(c.queuedAt + 500), 268) << c.queuedAt;
        EXPECT_FALSE(g_CharSelServer.HasQueuedEnterReq());
        EXPECT_EQ(g_CharSelServer.SendDueEnterReq(c.queuedAt + 1000), 0) << "it leaves once";
        ASSERT_TRUE(m_peer.WaitRequests(++sent, 3000));
        EXPECT_EQ(m_peer.Requests().back().packet, record);
    }
    EXPECT_EQ(g_CharSelServer.QueueEnterReq(nullptr, 0), 0);
    // A closed connection drops what it had queued.
    ASSERT_EQ(g_CharSelServer.QueueEnterReq(record.data(), 0), 1);
    g_CharSelServer.Disconnect();
    EXPECT_FALSE(g_CharSelServer.HasQueuedEnterReq());
}

TEST_F(CharSelServerTest, AFailedConnectAllowsTheNextAttempt) {
    g_CharSelServer.Disconnect();
    plat::dialog::ClearRecords();
    // A port nobody listens on: the peer's own, once it is gone.
    std::string deadPort;
    {
        LoopbackCharSelPeer gone;
        deadPort = gone.PortText();
    }
    EXPECT_EQ(g_CharSelServer.Connect("127.0.0.1", deadPort.c_str()), 0);
    const auto boxes = plat::dialog::Records();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, u"CharSelServerConnectFail");
    EXPECT_EQ(boxes.back().caption, u"connectFail");
    EXPECT_FALSE(g_CharSelServer.IsConnecting());
    // The port text goes through a number: " 0042" would be 42.
    const std::string spaced = " " + m_peer.PortText();
    EXPECT_EQ(g_CharSelServer.Connect("127.0.0.1", spaced.c_str()), 1);
    EXPECT_TRUE(m_peer.WaitClients(2, 2000));
}

TEST_F(CharSelServerTest, RequestsReachThePeerByteForByte) {
    m_peer.SetReplies(8, {});
    m_peer.SetReplies(10, {});
    m_peer.SetReplies(11, {});
    m_peer.SetReplies(12, {});
    m_peer.SetReplies(14, {});
    m_peer.SetReplies(1030, {});
    const Bytes r8 = Record(8, 268, 1), r10 = Record(10, 56, 2), r11 = Record(11, 20, 3), r12 = Record(12, 32, 4),
                r14 = Record(14, 20, 5), r1030 = Record(1030, 16, 6);
    EXPECT_EQ(g_CharSelServer.SendEnterReq(r8.data()), 268);
    EXPECT_EQ(g_CharSelServer.SendReq10(r10.data()), 56);
    EXPECT_EQ(g_CharSelServer.SendReq11(r11.data()), 20);
    EXPECT_EQ(g_CharSelServer.SendReq12(r12.data()), 32);
    EXPECT_EQ(g_CharSelServer.SendReq14(r14.data()), 20);
    EXPECT_EQ(g_CharSelServer.SendReq1030(r1030.data()), 16);
    ASSERT_TRUE(m_peer.WaitRequests(6, 3000));
    const auto got = m_peer.Requests();
    const Bytes* want[] = {&r8, &r10, &r11, &r12, &r14, &r1030};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(got[i].packet, *want[i]) << i;
    EXPECT_FALSE(m_peer.StreamBroken());
}

TEST_F(CharSelServerTest, TheCharacterListOpensTheCharacterScreen) {
    fixture::LoopbackCharSelPeer::Script s;
    s.characters = {{"Alder", 1, 12}, {"Brisk", 2, 7}};
    m_peer.SetScript(s);
    g_nScene = 3;
    g_nScenePhase = 2;
    EXPECT_EQ(g_CharSelServer.SendEnterReq(Record(8, 268, 0).data()), 268);
    ASSERT_TRUE(PumpUntil([] { return g_nScenePhase.load() == 3; }));
    EXPECT_EQ(g_nScene.load(), 3);
    EXPECT_EQ(std::u16string(g_awszCharNames[0]), u"Alder");
    EXPECT_EQ(std::u16string(g_awszCharNames[1]), u"Brisk");
    EXPECT_EQ(std::u16string(g_awszCharNames[2]), u"");
    EXPECT_EQ(g_MyCharSelect.CharCount(), 2);
    EXPECT_STREQ(reinterpret_cast<const char*>(g_MyCharSelect.CharEntry(1)), "Brisk");
    EXPECT_TRUE(g_MyCharSelect.m_bChannelScreenClosing);
    EXPECT_TRUE(g_MyCharSelect.m_bCharListReceived);
    // The list that starts the game sums its link slots again: no grade, no bonus.
    EXPECT_EQ(m_links.GetPercent(0), 0.0f);
}

struct ListCase {
    int32_t count;
    std::u16string text;
    int kind;
    int scene, phase;
    bool connected;
};

TEST_F(CharSelServerTest, CharacterListCountsOutsideTheRangeReturnToTheServerList) {
    const ListCase cases[] = {
        {0, u"", -1, 3, 3, true},          {12, u"", -1, 3, 3, true},
        {-10, u"T1150064", 31103, 4, 1, true},
        {13, u"T1150068", 31102, 2, 0, false}, {-1, u"T1150075", 31102, 2, 0, false},
        {-2, u"T1150053", 31102, 2, 0, false}, {-3, u"T1150068", 31102, 2, 0, false},
    };
    for (const ListCase& c : cases) {
        if (!g_CharSelServer.IsConnected()) {
            const int clients = m_peer.ClientCount();
            ASSERT_TRUE(ConnectCharSel(m_peer.PortText()));
            ASSERT_TRUE(m_peer.WaitClients(clients + 1, 2000));
        }
        ResetBox();
        g_MyCharSelect.m_bCharListReceived = 0;
        m_links.SetPercent(0, 5.0f);
        g_nScene = 4;
        g_nScenePhase = 1;
        Deliver({fixture::CharacterListPacket(c.count, {{"Alder", 1, 1}})});
        EXPECT_EQ(BoxText(), c.text) << c.count;
        EXPECT_EQ(BoxKind(), c.kind) << c.count;
        EXPECT_EQ(g_nScene.load(), c.scene) << c.count;
        EXPECT_EQ(g_nScenePhase.load(), c.phase) << c.count;
        EXPECT_EQ(g_CharSelServer.IsConnected() != 0, c.connected) << c.count;
        EXPECT_TRUE(g_MyCharSelect.m_bCharListReceived) << c.count;
        EXPECT_EQ(m_links.GetPercent(0), c.scene == 3 ? 0.0f : 5.0f) << c.count;
    }
}

struct ByteCase {
    int value;
    int grade;
    std::u16string text;
};

TEST_F(CharSelServerTest, CreationResultsShowTheirTextsAndEndThePending) {
    const ByteCase cases[] = {
        {1, 0, u""},           {10, 0, u""},          {-4, 0, u"T1150100"}, {-3, 0, u"T100213"},
        {-2, 0, u"T1022022"},  {-1, 0, u"T1022041"},  {0, 0, u"T1022041"},  {11, 0, u""},
        {11, 1, u"stCreateMyCharAck_ERROR[11]"},       {-100, 2, u"stCreateMyCharAck_ERROR[-100]"},
    };
    for (const ByteCase& c : cases) {
        ResetBox();
        g_nAccountGrade = c.grade;
        g_nScenePhase = 2;
        g_MyCharSelect.m_bCreateDone = 0;
        g_MyCharSelect.m_bCreatePending = 1;
        g_MyCharSelect.m_nPreviewPlayer = 5;
        g_MyCharSelect.m_nSelectedSlot = -1;
        Deliver({fixture::ByteResultPacket(11, 20, static_cast<uint8_t>(static_cast<int8_t>(c.value)))});
        const bool ok = c.value >= 1 && c.value <= 10;
        EXPECT_EQ(g_nScenePhase.load(), 4) << c.value;
        EXPECT_EQ(BoxText(), c.text) << c.value;
        EXPECT_EQ(BoxKind(), c.text.empty() ? -1 : 31102) << c.value;
        EXPECT_EQ(g_MyCharSelect.m_bCreateDone != 0, ok) << c.value;
        EXPECT_EQ(g_MyCharSelect.m_bCreatePending, 0) << c.value;
        EXPECT_EQ(g_MyCharSelect.m_nSelectedSlot, 5) << c.value;
    }
}

TEST_F(CharSelServerTest, NameChecksSetTheCheckedFlag) {
    const ByteCase cases[] = {{1, 0, u"T1022043"}, {0, 0, u"T1022041"}, {2, 0, u"T1022042"}, {7, 0, u""}};
    for (const ByteCase& c : cases) {
        ResetBox();
        g_MyCharSelect.m_bNameChecked = 1;
        Deliver({fixture::ByteResultPacket(13, 16, static_cast<uint8_t>(c.value))});
        EXPECT_EQ(BoxText(), c.text) << c.value;
        EXPECT_EQ(g_MyCharSelect.m_bNameChecked != 0, c.value == 1 || c.value == 7) << c.value;
    }
}

TEST_F(CharSelServerTest, DeletionResultsRemoveTheSlotOrShowTheirText) {
    struct DeleteCase {
        int value, grade;
        int removed, page;  // -1: none
        std::u16string text;
    };
    const DeleteCase cases[] = {
        {12, 0, 11, 4, u""}, {1, 0, 0, 1, u""},  {4, 0, 3, 2, u""},   {9, 0, 8, 3, u""},
        {0, 0, -1, -1, u"T1022046"},  {255, 0, -1, -1, u"T1022068"}, {254, 0, -1, -1, u"T1051053"},
        {253, 0, -1, -1, u"T1075010"}, {13, 0, -1, -1, u""},         {13, 1, -1, -1, u"stDeleteMyCharAck_ERROR[13]"},
    };
    for (const DeleteCase& c : cases) {
        ResetBox();
        g_nAccountGrade = c.grade;
        const int32_t full = 12;
        std::memcpy(g_MyCharSelect.m_CharList + 12, &full, 4);
        for (int i = 0; i < 12; ++i) {
            g_MyCharSelect.CharEntry(i)[charentry::kOpened] = 1;
            g_MyCharSelect.CharEntry(i)[charentry::kLevel] = 5;
        }
        g_MyCharSelect.m_nSelectedSlot = 2;
        Deliver({fixture::ByteResultPacket(15, 24, static_cast<uint8_t>(c.value))});
        EXPECT_EQ(BoxText(), c.text) << c.value;
        if (c.removed >= 0) {
            EXPECT_EQ(g_MyCharSelect.CharEntry(c.removed)[charentry::kLevel], 0) << c.value;
            EXPECT_EQ(g_MyCharSelect.CharEntry(c.removed)[charentry::kOpened], 1) << c.value;
            EXPECT_EQ(g_MyCharSelect.CharCount(), 11) << c.value;
            EXPECT_EQ(g_MyCharSelect.m_nCharPage, c.page) << c.value;
            EXPECT_EQ(g_MyCharSelect.m_nSelectedSlot, -1) << c.value;
        } else {
            EXPECT_EQ(g_MyCharSelect.CharCount(), 12) << c.value;
            EXPECT_EQ(g_MyCharSelect.m_nSelectedSlot, 2) << c.value;
        }
    }
}

TEST_F(CharSelServerTest, RepliesToTheRequestsComeFromThePeersTables) {
    // 1030 -> 1031 (a page), 12 -> 13 (name check), 14 -> 15 (deletion), both answered in turn.
    fixture::LoopbackCharSelPeer::Script s;
    s.characters = {{"Cedar", 3, 30}};
    s.nameCheck = 1;
    s.deleteResult = 3;
    m_peer.SetScript(s);
    g_CharSelServer.SendReq1030(Record(1030, 16, 0).data());
    g_CharSelServer.SendReq12(Record(12, 32, 0).data());
    g_CharSelServer.SendReq14(Record(14, 20, 0).data());
    ASSERT_TRUE(PumpUntil([] { return g_MyCharSelect.CharEntry(2)[charentry::kOpened] == 1; }));
    EXPECT_STREQ(reinterpret_cast<const char*>(g_MyCharSelect.CharEntry(0)), "Cedar");
    EXPECT_TRUE(g_MyCharSelect.m_bNameChecked);
    EXPECT_EQ(g_MyCharSelect.CharEntry(2)[charentry::kLevel], 0);
    // 10 and 11 are both answered with a creation result.
    g_nScenePhase = 0;
    g_CharSelServer.SendReq11(Record(11, 20, 0).data());
    ASSERT_TRUE(PumpUntil([] { return g_nScenePhase.load() == 4; }));
}

TEST_F(CharSelServerTest, TwoRepliesOfOneReadAndShortRecords) {
    g_nScene = 3;
    g_nScenePhase = 2;
    // A character list cut short is refused; the name check behind it is still handled.
    Bytes listBody = fixture::CharacterListPacket(1, {{"Alder", 1, 1}});
    const Bytes shortList = fixture::GamePacket(9, Bytes(listBody.begin() + 12, listBody.begin() + 100));
    g_MyCharSelect.m_bNameChecked = 0;
    Deliver({shortList, fixture::ByteResultPacket(13, 16, 1), fixture::ByteResultPacket(1032, 16, 9)});
    EXPECT_TRUE(g_MyCharSelect.m_bNameChecked);
    EXPECT_FALSE(g_MyCharSelect.m_bCharListReceived);
    EXPECT_EQ(g_nScenePhase.load(), 2);
    EXPECT_TRUE(g_CharSelServer.IsConnected());
}

TEST_F(CharSelServerTest, RepliesAreIgnoredWhenNotConnected) {
    const Bytes reply = fixture::ByteResultPacket(13, 16, 1);
    g_CharSelServer.Close();
    g_CharSelServer.RecvBuffer().Append(reply.data(), static_cast<int>(reply.size()));
    g_MyCharSelect.m_bNameChecked = 0;
    g_CharSelServer.ProcessPackets();
    EXPECT_FALSE(g_MyCharSelect.m_bNameChecked);
}

}  // namespace
