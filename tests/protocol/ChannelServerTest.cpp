#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ConnectionFixture.h"
#include "scenes/CommandLine.h"
#include "core/FramePacing.h"
#include "core/SceneState.h"
#include "scenes/CMyChapter.h"
#include "core/CMD5.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "protocol/CChannelServer.h"
#include "net/CPacket.h"
#include "protocol/LoginState.h"
#include "scenes/MyCharSelect.h"
#include "support/ProtocolPeers.h"
#include "ui/PackText.h"

namespace {

using Bytes = std::vector<uint8_t>;
using fixture::ChannelFrame;
using fixture::LoopbackChannelPeer;
using nettest::ConnectionTest;

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// ----- the ring and the frame cutter, without a socket -----------------------------------------

TEST(CircularBufferTest, KeepsOrderAcrossTheWrapAndWhileDoubling) {
    CCircularBuffer ring(16);
    Bytes a(10), b(15);
    for (size_t i = 0; i < a.size(); ++i) a[i] = static_cast<uint8_t>(i);
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(100 + i);
    ring.PutData(a.data(), 10);
    EXPECT_TRUE(ring.Skip(8));       // read position 8, write position 10
    ring.PutData(b.data(), 10);      // 12 used: the write wraps to 4, no growth
    EXPECT_EQ(ring.GetSize(), 16);
    EXPECT_EQ(ring.GetUsed(), 12);
    ring.PutData(b.data() + 10, 5);  // 5 >= 16 - 12: doubles with the data wrapped
    EXPECT_EQ(ring.GetSize(), 32);
    EXPECT_EQ(ring.GetUsed(), 17);
    Bytes out(17);
    EXPECT_EQ(ring.Peek(out.data(), 40), 17);  // never more than is used
    EXPECT_EQ(out, Cat({Bytes{8, 9}, b}));
    EXPECT_FALSE(ring.Skip(100));  // at most the used count
    EXPECT_EQ(ring.GetUsed(), 0);
}

TEST(CircularBufferTest, ACountOfZeroOrLessWritesNothing) {
    CCircularBuffer ring(8);
    uint8_t x = 1;
    ring.PutData(&x, 0);
    ring.PutData(&x, -3);
    EXPECT_EQ(ring.GetUsed(), 0);
}

TEST(CircularBufferTest, TheFullRingHoldsSizeLessOneAndDoublesAtIt) {
    CCircularBuffer ring(CChannelServer::kRingSize);
    Bytes big(8191, 7);
    ring.PutData(big.data(), 8190);
    EXPECT_EQ(ring.GetSize(), 8192);
    ring.PutData(big.data(), 1);  // 8191 used: full, still 8192
    EXPECT_EQ(ring.GetUsed(), 8191);
    EXPECT_EQ(ring.GetSize(), 8192);
    ring.PutData(big.data(), 1);  // one more needs the room: doubled
    EXPECT_EQ(ring.GetUsed(), 8192);
    EXPECT_EQ(ring.GetSize(), 16384);
}

struct CutCase {
    const char* name;
    Bytes stream;
    std::vector<Bytes> bodies;  // what comes out, in order
    int usedAfter;              // bytes left in the ring
};

TEST(ChannelFrameTest, CutsFramesAndRefusesBadOnes) {
    const Bytes one{'<', 1, 2}, two{'5', 9};
    Bytes len8192{0xAA, 0x55, 0x00, 0x20};
    Bytes negative{0xAA, 0x55, 0x00, 0x80, 1, 2};
    Bytes badEnd = ChannelFrame(one);
    badEnd[badEnd.size() - 1] = 0x00;
    const CutCase cases[] = {
        {"two frames of one read, in order", Cat({ChannelFrame(one), ChannelFrame(two)}), {one, two}, 0},
        {"garbage before a frame is dropped", Cat({Bytes{1, 2, 0xAA, 3}, ChannelFrame(two)}), {two}, 0},
        {"an empty body is a frame", ChannelFrame({}), {Bytes{}}, 0},
        {"length 8192 drops 3 bytes", Cat({len8192, ChannelFrame(two)}), {}, 1 + static_cast<int>(ChannelFrame(two).size())},
        {"a negative length drops 3 bytes", negative, {}, 3},
        {"a bad end mark drops 3 bytes", badEnd, {}, static_cast<int>(badEnd.size()) - 3},
        {"a part of a frame waits", Bytes{0xAA, 0x55, 5, 0, 'x'}, {}, 5},
        {"a start mark alone waits", Bytes{0xAA, 0x55}, {}, 2},
        {"only garbage keeps its last two bytes", Bytes(5000, 0x11), {}, 2},
    };
    for (const CutCase& c : cases) {
        CChannelServer conn;
        conn.Ring().PutData(c.stream.data(), static_cast<int>(c.stream.size()));
        std::vector<Bytes> got;
        std::unique_ptr<uint8_t[]> body;
        int n = -1;
        while (conn.ExtractFrame(body, n)) {
            got.emplace_back(body.get(), body.get() + n);
            EXPECT_EQ(body[static_cast<size_t>(n)], 0) << c.name;  // terminated
        }
        EXPECT_EQ(got, c.bodies) << c.name;
        EXPECT_EQ(conn.Ring().GetUsed(), c.usedAfter) << c.name;
    }
}

TEST(ChannelFrameTest, ARefusedFrameEndsTheCutAndTheRestWaits) {
    CChannelServer conn;
    const Bytes two{'5', 9};
    const Bytes stream = Cat({Bytes{0xAA, 0x55, 0xFF, 0x7F}, ChannelFrame(two)});
    conn.Ring().PutData(stream.data(), static_cast<int>(stream.size()));
    std::unique_ptr<uint8_t[]> body;
    int n = 0;
    EXPECT_FALSE(conn.ExtractFrame(body, n));
    EXPECT_TRUE(conn.ExtractFrame(body, n));  // the next read's cut finds the frame behind
    EXPECT_EQ(Bytes(body.get(), body.get() + n), two);
}

TEST(ChannelFrameTest, FramingWritesTheMarksAndLength) {
    const Bytes body{'2'};
    EXPECT_EQ(FrameChannelMessage(body.data(), 1), (Bytes{0xAA, 0x55, 1, 0, '2', 0x55, 0xAA}));
    Bytes big(8192, 0);
    EXPECT_TRUE(FrameChannelMessage(big.data(), 8192).empty());
    EXPECT_EQ(FrameChannelMessage(big.data(), 8191).size(), 8197u);
}

// ----- the connection against the loopback channel server --------------------------------------

class ChannelServerTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        ASSERT_TRUE(ConnectChannel(m_peer.PortText()));
        ASSERT_TRUE(m_peer.WaitClients(1, 2000));
    }
    // Sends one reply and pumps until pred holds.
    bool Reply(const Bytes& body, const std::function<bool()>& pred, int ms = 3000) {
        if (!m_peer.SendBody(body)) return false;
        return PumpUntil(pred, ms);
    }
    // Sends one reply followed by a marker the test can wait on (an agent list naming "end").
    void ReplyAndSettle(const Bytes& body) {
        g_szCharSelIP[0] = 0;
        ASSERT_TRUE(m_peer.SendRaw(Cat({ChannelFrame(body), ChannelFrame(fixture::AgentListBody("end", "", "", ""))})));
        ASSERT_TRUE(PumpUntil([] { return std::string(g_szCharSelIP) == "end"; }));
    }
    LoopbackChannelPeer m_peer;
};

TEST_F(ChannelServerTest, RequestsAreFramedByteForByte) {
    ASSERT_GT(g_ChannelServer.RequestServerList(), 0);
    ASSERT_GT(g_ChannelServer.RequestAgentServerList(3), 0);
    ASSERT_TRUE(m_peer.WaitRequests(2, 2000));
    const Bytes expected{0xAA, 0x55, 1, 0, '2', 0x55, 0xAA, 0xAA, 0x55, 5, 0, ';', 3, 0, 0, 0, 0x55, 0xAA};
    EXPECT_TRUE(PumpUntil([&] { return m_peer.Received().size() >= expected.size(); }));
    EXPECT_EQ(m_peer.Received(), expected);
}

TEST_F(ChannelServerTest, TwoFramesOfOneReadAreHandledInOrder) {
    // The agent list names the char-select server; the server reply that follows reads it back.
    const Bytes stream = Cat({ChannelFrame(fixture::AgentListBody("10.0.0.1", "7000", "10.0.0.2", "7001")),
                              ChannelFrame(fixture::ServerAckBody(0, "10.0.0.3", 9000, 9001))});
    g_MyCharSelect.SetChannelIndex(2);  // the game server is stored in the chosen channel's entry
    g_nScene = 3;
    ASSERT_TRUE(m_peer.SendRaw(stream));
    ASSERT_TRUE(PumpUntil([] { return g_nScenePhase.load() == 6; }));
    EXPECT_STREQ(g_szCharSelIP, "10.0.0.1");
    EXPECT_STREQ(g_szCharSelPort, "7000");
    EXPECT_STREQ(g_szMessengerIP, "10.0.0.2");
    EXPECT_STREQ(g_szMessengerPort, "7001");
    EXPECT_EQ(g_nScene.load(), 2);
    EXPECT_STREQ(g_MyCharSelect.GetChannelAddress(), "10.0.0.3");
    EXPECT_EQ(g_MyCharSelect.GetChannelPort(), 9000u);
    EXPECT_EQ(g_MyCharSelect.GetChannelPort2(), 9001u);
    EXPECT_STREQ(g_MyCharSelect.Channel(0, 2)->szAddress, "10.0.0.3");
}

TEST_F(ChannelServerTest, AgentTextsAreCutToTheirBuffers) {
    ASSERT_TRUE(Reply(fixture::AgentListBody(std::string(300, 'i'), std::string(40, '9'), std::string(19, 'a'),
                                             std::string(20, 'b')),
                      [] { return g_szMessengerIP[0] != 0; }));
    EXPECT_EQ(std::string(g_szCharSelIP), std::string(19, 'i'));
    EXPECT_EQ(std::string(g_szCharSelPort), std::string(19, '9'));
    EXPECT_EQ(std::string(g_szMessengerIP), std::string(19, 'a'));
    EXPECT_EQ(std::string(g_szMessengerPort), std::string(19, 'b'));
}

struct LoginCase {
    int result;
    std::u16string text;
    int kind;
};

TEST_F(ChannelServerTest, RefusedLoginsShowTheirTextAndKind) {
    const LoginCase cases[] = {
        {7, u"T1150027", 37641},  {8, u"T1150008", 37641},  {9, u"T1150049", 37641},  {10, u"T1043035", 37641},
        {11, u"T1150057", 37641}, {12, u"T1043057", 37641}, {21, u"T1150118", 37641}, {22, u"T1150119", 31102},
        {23, u"Blocked until -1001", 37641},                {30, u"T1150117", 37641}, {31, u"T1150030", 31102},
        {33, u"Please go to official site to approve the transfer agreement of your personal data to Pellion Inc.", 38068},
        {37, u"Country not Allowed.", 37641},               {38, u"VPN not Allowed.", 37641},
        {39, u"T10000103", 31103}, {41, u"T10000105", 31103}, {43, u"T10000107", 31103},
        {44, u"Login failed (44)", 37641},                  {50, u"Login failed (50)", 37641},
        {1, u"Login failed (1)", 37641},
    };
    for (const LoginCase& c : cases) {
        ResetBox();
        ReplyAndSettle(fixture::LoginAckBody(static_cast<uint8_t>(c.result), 0, 0, 0, 1234));
        EXPECT_EQ(BoxText(), c.text) << c.result;
        EXPECT_EQ(BoxKind(), c.kind) << c.result;
    }
    EXPECT_EQ(g_nReloginStep.load(), 0);  // only an accepted login moves the step
}

TEST_F(ChannelServerTest, CountedFailuresAllowTwoRetriesThenStay37641) {
    const int results[] = {2, 6, 14, 3, 5};
    const int kinds[] = {31102, 31102, 37641, 37641, 37641};
    for (int i = 0; i < 5; ++i) {
        ResetBox();
        g_bLoginPending = 1;
        ReplyAndSettle(fixture::LoginAckBody(static_cast<uint8_t>(results[i]), 0, 0, 0, 1));
        EXPECT_EQ(BoxText(), u"T1150118") << i;
        EXPECT_EQ(BoxKind(), kinds[i]) << i;
        // Below three failures the login request may be sent again.
        EXPECT_EQ(g_bLoginPending.load(), kinds[i] == 31102 ? 0 : 1) << i;
    }
    EXPECT_EQ(g_nLoginFailCount, 5);
}

TEST_F(ChannelServerTest, PortalModeCShowsResult3AsFinalWithoutCounting) {
    g_bPortalModeC = 1;
    ReplyAndSettle(fixture::LoginAckBody(3, 0, 0, 0, 1));
    EXPECT_EQ(BoxKind(), 37641);
    EXPECT_EQ(g_nLoginFailCount, 0);
}

TEST_F(ChannelServerTest, AnAcceptedLoginRewritesTheLoginStringAndForgetsThePassword) {
    const std::u16string password = u"s3cret";
    std::copy(password.begin(), password.end(), g_szLaunchKey);
    g_nScene = 1;
    g_nScenePhase = 2;
    g_nAccountGrade = 0;
    ReplyAndSettle(fixture::LoginAckBody(0, 4, 2, 1, 4321));
    EXPECT_EQ(g_nScenePhase.load(), 6);  // the login scene moves on; no list request from here
    EXPECT_EQ(g_nLoginNumber, 4321);
    EXPECT_EQ(g_nAccountType, 4);
    EXPECT_EQ(g_nAccountTypeCopy, 4);
    EXPECT_EQ(g_nAccountGrade, 2);
    EXPECT_EQ(g_SecondPasswordState.Get(), 1);
    EXPECT_EQ(g_rcAccountMark.right - g_rcAccountMark.left, 30);
    EXPECT_EQ(g_rcAccountMark.bottom - g_rcAccountMark.top, 30);
    EXPECT_EQ(g_nReloginStep.load(), 2);
    // The digest is of the first n bytes of the UTF-16 text, n its length in characters.
    char hex[33];
    CMD5 md5;
    md5.HexDigest(u"s3cret", 6, hex);
    const std::string expected = "INETOFF 4321 tester " + std::string(PackText("tester", 4321)) + " " + hex + " 0 0 noname 1";
    EXPECT_EQ(g_szCommandLine, expected);
    for (char16_t c : g_szLaunchKey) ASSERT_EQ(c, 0);
    // A second accepted login, outside the login scene, reuses the digest and asks for the list.
    g_nScene = 2;
    ReplyAndSettle(fixture::LoginAckBody(0, 0, 0, 0, 1111));
    EXPECT_EQ(g_szCommandLine, "INETOFF 1111 tester " + std::string(PackText("tester", 1111)) + " " + hex + " 0 0 noname 1");
    ASSERT_TRUE(PumpUntil([&] { return !m_peer.RequestsOf('2').empty(); }));
    EXPECT_EQ(m_peer.RequestsOf('2').size(), 1u);
}

TEST_F(ChannelServerTest, ReplyTextsAreReadOnlyInTheirLoginModes) {
    // INET carries no texts: a reply without them still applies.
    g_szCommandLine = "INET 1 2 3";
    g_nScene = 1;
    ReplyAndSettle(fixture::LoginAckBody(0, 0, 0, 0, 77, {}));
    EXPECT_EQ(g_nLoginNumber, 77);
    EXPECT_STREQ(g_szLoginReplyText1, "");

    // INETOFF reads them; text 3 only at the first login of the process; texts are cut to 255.
    g_szCommandLine = "INETOFF 1 2 3";
    ReplyAndSettle(fixture::LoginAckBody(5, 0, 0, 0, 1, {std::string(300, 'a'), "two", "three", "four"}));
    EXPECT_EQ(std::string(g_szLoginReplyText1), std::string(255, 'a'));
    EXPECT_STREQ(g_szLoginReplyText2, "two");
    EXPECT_STREQ(g_szLoginReplyText3, "three");
    EXPECT_STREQ(g_szLoginReplyText4, "four");
    EXPECT_TRUE(g_ChannelServer.FirstLoginDone());
    g_szCommandLine = "DOS 1 2 3";
    ReplyAndSettle(fixture::LoginAckBody(5, 0, 0, 0, 1, {"1", "2", "again", "4"}));
    EXPECT_STREQ(g_szLoginReplyText3, "three");
    EXPECT_STREQ(g_szLoginReplyText2, "2");
}

TEST_F(ChannelServerTest, AShortReplyIsDroppedAndTheConnectionGoesOn) {
    g_szCommandLine = "INETOFF 1 2 3";
    const uint8_t before = g_nAccountType;
    ReplyAndSettle(Bytes{'1', 0, 9, 9});                  // ends inside its fields
    ReplyAndSettle(fixture::LoginAckBody(0, 9, 0, 0, 5, {}));  // no texts although INETOFF reads them
    EXPECT_EQ(g_nAccountType, before);
    EXPECT_EQ(g_nReloginStep.load(), 0);
    ReplyAndSettle(Bytes{'5'});
    ReplyAndSettle(Bytes{'z', 1, 2, 3});  // an unknown type is ignored
    EXPECT_TRUE(g_ChannelServer.IsConnected());
    EXPECT_EQ(BoxKind(), -1);
}

TEST_F(ChannelServerTest, TheServerListFillsTheServerTable) {
    std::vector<fixture::PeerWorld> worlds(2);
    worlds[0].code = 3;
    worlds[0].channels = {fixture::PeerChannel{}, fixture::PeerChannel{}};
    worlds[0].channels[1].code = 7;
    worlds[1].code = 5;
    worlds[1].channels = {fixture::PeerChannel{}};
    ReplyAndSettle(fixture::ServerListBody(worlds));
    EXPECT_EQ(g_MyCharSelect.m_nServerCount, 2);
    EXPECT_EQ(g_MyCharSelect.Channel(0, 0)->byServerCode, 3);
    EXPECT_EQ(g_MyCharSelect.Channel(0, 1)->byChannelCode, 7);
    EXPECT_EQ(g_MyCharSelect.Channel(1, 0)->byServerCode, 5);
    EXPECT_EQ(g_MyCharSelect.Channel(1, 1)->byServerCode, 0);
    EXPECT_EQ(g_ChannelServer.ServerMap().Size(), 2u);
    // A list that does not parse empties the map.
    ReplyAndSettle(Bytes{'3', 1, 2});
    EXPECT_EQ(g_ChannelServer.ServerMap().Size(), 0u);
}

struct ServerAckCase {
    int result;
    int scene, phase;
    bool connected;
    std::u16string text;
    int kind;
    int step;
};

TEST_F(ChannelServerTest, ServerRepliesMoveTheScenesOrCloseTheConnection) {
    const ServerAckCase cases[] = {
        {0, 2, 6, true, u"", -1, 3},
        {28, 5, 4, true, u"T1150047", 31102, 3},
        {4, 5, 4, false, u"T1150052", 31103, 3},
        {9, 5, 4, false, u"Disconnected[209]", 31103, 3},
        {23, 2, 3, true, u"", -1, 0},  // only scene, phase and the channel-move flag
    };
    for (const ServerAckCase& c : cases) {
        if (!g_ChannelServer.IsConnected()) {
            const int clients = m_peer.ClientCount();
            ASSERT_TRUE(ConnectChannel(m_peer.PortText()));
            ASSERT_TRUE(m_peer.WaitClients(clients + 1, 2000));
        }
        ResetBox();
        g_nScene = 5;
        g_nScenePhase = 4;
        g_nReloginStep = 0;
        g_bAutoRelogin = true;
        g_bStageFlag = 1;
        g_bSelectServerPending = 1;
        ASSERT_TRUE(m_peer.SendBody(fixture::ServerAckBody(static_cast<uint8_t>(c.result), "1.2.3.4", 1, 2)));
        ASSERT_TRUE(PumpUntil([&] { return g_nReloginStep.load() == 3 || !g_bAutoRelogin.load(); })) << c.result;
        EXPECT_EQ(g_nScene.load(), c.scene) << c.result;
        EXPECT_EQ(g_nScenePhase.load(), c.phase) << c.result;
        EXPECT_EQ(g_ChannelServer.IsConnected() != 0, c.connected) << c.result;
        EXPECT_EQ(BoxText(), c.text) << c.result;
        EXPECT_EQ(BoxKind(), c.kind) << c.result;
        EXPECT_EQ(g_nReloginStep.load(), c.step) << c.result;
        EXPECT_EQ(g_bStageFlag, c.result == 23 ? 1 : 0) << c.result;
        EXPECT_EQ(g_bSelectServerPending, c.result == 0 ? 0 : 1) << c.result;
        EXPECT_EQ(g_bAutoRelogin.load(), c.result != 23) << c.result;
    }
}

struct SubCase {
    uint32_t kind, result;
    std::u16string text;
};

TEST_F(ChannelServerTest, SecondPasswordRepliesShowTheirTexts) {
    const SubCase cases[] = {
        {0, 2, u"T100301"}, {0, 0, u"T100303"}, {0, 7, u"T100304"}, {5, 0, u"T100304"}, {1, 3, u""}, {0, 1, u"T100302"},
    };
    for (const SubCase& c : cases) {
        ResetBox();
        ReplyAndSettle(fixture::SubPasswordAckBody(c.kind, c.result));
        EXPECT_EQ(BoxText(), c.text) << c.kind << "/" << c.result;
        EXPECT_EQ(BoxKind(), c.text.empty() ? -1 : 31102);
    }
    EXPECT_EQ(g_SecondPasswordState.Get(), 1);
}

TEST_F(ChannelServerTest, TheSixthWrongSecondPasswordLocksTheBox) {
    CGUIDialog& sub = g_MyCharSelect.m_SubDialog;
    CGUIStatic* text = nullptr;
    ASSERT_TRUE(sub.AddStatic(18667, 5, 5, nullptr, 0, false, &text));
    for (int i = 0; i < 5; ++i) {
        ResetBox();
        ReplyAndSettle(fixture::SubPasswordAckBody(1, 0));
        EXPECT_EQ(BoxText(), u"T100305") << i;
        EXPECT_FALSE(g_MyCharSelect.m_bSecondPasswordLocked);
    }
    ResetBox();
    ReplyAndSettle(fixture::SubPasswordAckBody(1, 0));
    EXPECT_EQ(BoxKind(), -1);
    EXPECT_TRUE(g_MyCharSelect.m_bSecondPasswordLocked);
    EXPECT_TRUE(sub.IsVisible());
    EXPECT_EQ(text->GetX(), 40);
    EXPECT_EQ(text->GetY(), 110);
    EXPECT_EQ(std::u16string(text->GetText()), u"T100312");
    EXPECT_EQ(g_ChannelServer.SecondPasswordFailures(), 0);
    // A right answer then closes the server screen.
    ReplyAndSettle(fixture::SubPasswordAckBody(1, 1));
    EXPECT_TRUE(g_bSecondPasswordOk.Get());
    EXPECT_TRUE(g_MyCharSelect.m_bServerScreenClosing);
    sub.RemoveAllControls();
}

TEST_F(ChannelServerTest, TheLauncherReplyRewritesTheLoginStringAndLogsIn) {
    m_peer.SetReplies('0', {});
    g_szChannelServerIp = "127.0.0.1";
    g_szChannelServerPort = m_peer.PortText();
    g_nScene = 1;
    g_fFrameAccum = 3.0f;
    g_bInCharacterStage = true;
    g_SecondPasswordState.Set(1);
    g_bSecondPasswordOk.Set(true);
    ASSERT_TRUE(m_peer.SendBody(fixture::LauncherAuthBody(0, "TICKET", "KEY2", "ignored")));
    ASSERT_TRUE(PumpUntil([&] { return !m_peer.Requests().empty(); }));
    EXPECT_EQ(g_nScene.load(), 2);
    EXPECT_EQ(g_nScenePhase.load(), 2);
    EXPECT_EQ(g_MyCharSelect.m_bInitialised, 1);
    EXPECT_EQ(g_fFrameAccum, 0.0f);
    EXPECT_FALSE(g_bInCharacterStage);
    EXPECT_EQ(g_szCommandLine, "DOS KEY2 tester " + std::string(PackText("TESTER", 0)) + " TICKET 0 0 tester 1 1234567 127.0.0.1 " +
                                   m_peer.PortText());
    const auto logins = m_peer.RequestsOf('0');
    ASSERT_EQ(logins.size(), 1u);
    CPacketLogin login;
    ASSERT_TRUE(login.ReadFrom(logins[0].body.data(), static_cast<int>(logins[0].body.size())));
    EXPECT_EQ(login.m_strAccount, "tester");
    EXPECT_EQ(login.m_strTicket, "TICKET");
    EXPECT_EQ(login.m_wServiceCode, 190);
    EXPECT_EQ(login.m_bySecondPassword, 1);
}

TEST_F(ChannelServerTest, LauncherRefusalsShowTheirBoxes) {
    m_peer.SetReplies('0', {});
    ReplyAndSettle(fixture::LauncherAuthBody(-100, "", "", ""));
    EXPECT_EQ(BoxText(), u"T1150064");
    EXPECT_EQ(BoxKind(), 37641);
    EXPECT_TRUE(m_peer.RequestsOf('0').empty());

    // -8 falls back to the login dialog first, then logs in as the other results do.
    ResetBox();
    ReplyAndSettle(fixture::LauncherAuthBody(-8, "T1", "T2", "T3"));
    EXPECT_EQ(BoxText(), u"Log in with your account");
    EXPECT_EQ(g_bLoginDialogFallback, 1);
    EXPECT_EQ(g_nScene.load(), 2);
    EXPECT_EQ(g_nScenePhase.load(), 2);
    ASSERT_TRUE(PumpUntil([&] { return !m_peer.Requests().empty(); }));
    CPacketLogin login;
    const auto logins = m_peer.RequestsOf('0');
    ASSERT_EQ(logins.size(), 1u);
    ASSERT_TRUE(login.ReadFrom(logins[0].body.data(), static_cast<int>(logins[0].body.size())));
    EXPECT_EQ(login.m_bySecondPassword, 0);

    // A text that would add tokens to the login string is refused whole.
    const std::string before = g_szCommandLine;
    ReplyAndSettle(fixture::LauncherAuthBody(0, "A B", "K", ""));
    EXPECT_EQ(g_szCommandLine, before);
}

TEST_F(ChannelServerTest, AConnectedServerRefusesASecondConnect) {
    EXPECT_EQ(g_ChannelServer.Connect("127.0.0.1", m_peer.PortText().c_str()), 0);
    EXPECT_EQ(g_ChannelServer.GetServerCode(), 2);
    EXPECT_EQ(g_ChannelServer.IpText(), "127.0.0.1");
    EXPECT_EQ(g_ChannelServer.Disconnect(), 1);
    EXPECT_FALSE(g_ChannelServer.IsConnected());
}

}  // namespace
