// The field connection against a loopback field server: real sockets, window notifications,
// the receive framing and its checks, and the send path with its wrapper, counter and refusals.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/SceneIndex.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/CPacketCipher.h"
#include "net/GameHeader.h"
#include "net/PacketSeq.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Net.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/PumpMessages.h"
#include "support/ScopedCwd.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Dispatched {
    int id;
    Bytes packet;
};
std::vector<Dispatched> g_seen;

// The copy takes exactly the received bytes, so comparing packets also checks the length the
// client reported.
void Record(int id, const uint8_t* packet, int received) { g_seen.push_back({id, Bytes(packet, packet + received)}); }

// Connects the client to a loopback peer and drives it by window messages: bytes from the peer
// raise kFieldSocketMessage, Proc hands it to OnSocketEvent, the client cuts the stream into
// frames and calls the dispatch hook, and Record stores them in g_seen. This goes on while a test
// pumps messages, as Deliver does. The peer is a member, so it exists before SetUp and outlives
// TearDown.
class FieldConnection : public ::testing::Test {
protected:
    void SetUp() override {
        plat::win::ResetForTest();
        plat::win::SetMainThread();
        plat::dialog::SetHeadless(true);
        plat::dialog::ClearRecords();
        // The class may still be registered from an earlier test, so it is registered only when
        // absent.
        if (!plat::win::ClassExists("FieldTest")) { ASSERT_TRUE(plat::win::RegisterClass("FieldTest", Proc, 0)); }
        ASSERT_NE(plat::win::CreateWindow("FieldTest", "field", plat::WS_CAPTION, 0, 0, 320, 240, 0, 1252), 0u);
        g_FieldServer.ResetForTest();
        // The old hooks are put back in TearDown; in between only dispatch is set, and the rest
        // keep the defaults of FieldServerHooks.
        m_savedHooks = g_FieldServerHooks;
        g_FieldServerHooks = FieldServerHooks{};
        g_FieldServerHooks.dispatch = Record;
        g_seen.clear();
        // With the counter at 1 SendPacket refuses even on an open connection, so the tests that
        // send set a value of their own.
        g_PacketSeq = 1;
        g_PacketSeqStep = 0;
        // Grade 1 and the developer flag together make the frame error lines appear, which several
        // tests look for.
        g_nAccountGrade = 1;
        g_bDevMsg.Set(true);
        g_SystemMsg = CSystemMsg{};
        ASSERT_EQ(g_FieldServer.Connect(fixture::LoopbackFieldPeer::Ip(), peer.Port()), 1);
        ASSERT_TRUE(peer.WaitClients(1, 2000));
    }
    void TearDown() override {
        // The connection is closed before the window state goes, as its notifications are handled
        // by that window.
        g_FieldServer.Disconnect();
        g_FieldServer.ResetForTest();
        g_FieldServerHooks = m_savedHooks;
        g_nAccountGrade = 0;
        g_bDevMsg.Set(false);
        g_PacketSeq = 1;
        g_PacketSeqStep = 0;
        plat::win::ResetForTest();
    }
    static intptr_t Proc(plat::win::Wnd w, uint32_t msg, uintptr_t wp, intptr_t lp) {
        if (msg == kFieldSocketMessage) {
            // The low word is the event and the high word the error code, as in a WSAAsyncSelect
            // message.
            g_FieldServer.OnSocketEvent(plat::win::LoWord(static_cast<uintptr_t>(lp)),
                                        plat::win::HiWord(static_cast<uintptr_t>(lp)));
            return 0;
        }
        return plat::win::DefProc(w, msg, wp, lp);
    }
    // Sends bytes and pumps until the client holds or handled all of them.
    void Deliver(const Bytes& bytes, size_t expectHandled) {
        // The received total runs on across deliveries, so the wait measures its growth from here.
        const int before = g_nTcpRecvTotal;
        ASSERT_TRUE(peer.SendRaw(bytes));
        // expectHandled is compared with the whole of g_seen, not with the new entries: a test
        // that delivers twice without clearing passes 2 and then 3.
        ASSERT_TRUE(fixture::PumpMessagesUntil(
            [&] { return g_nTcpRecvTotal - before >= static_cast<int>(bytes.size()) && g_seen.size() >= expectHandled; },
            3000));
    }
    static bool SystemLine(const std::u16string& text) {
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.GetText(i) && text == g_SystemMsg.GetText(i)) return true;
        return false;
    }
    static Bytes Cat(std::initializer_list<Bytes> parts) {
        Bytes all;
        for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    }
    static Bytes Body(size_t n, uint8_t fill) { return Bytes(n, fill); }

    fixture::LoopbackFieldPeer peer;
    FieldServerHooks m_savedHooks;
};

TEST_F(FieldConnection, CompleteFramesAreHandledInOrderAndAPartialOneWaits) {
    const Bytes a = fixture::GamePacket(30, Body(20, 1));
    const Bytes b = fixture::GamePacket(31, Body(4, 2));
    const Bytes c = fixture::GamePacket(32, Body(40, 3));
    // With the 12-byte header c has 52 bytes; 26 of them come in the first delivery and must be
    // held until the rest follows.
    const size_t half = c.size() / 2;
    Deliver(Cat({a, b, Bytes(c.begin(), c.begin() + static_cast<long>(half))}), 2);
    ASSERT_EQ(g_seen.size(), 2u);
    EXPECT_EQ(g_seen[0].id, 30);
    EXPECT_EQ(g_seen[0].packet, a);
    EXPECT_EQ(g_seen[1].id, 31);
    EXPECT_EQ(g_seen[1].packet, b);
    EXPECT_EQ(g_FieldServer.HeldBytes(), static_cast<int>(half));
    EXPECT_TRUE(SystemLine(u"GM_PACKET ERROR[39]"));
    Deliver(Bytes(c.begin() + static_cast<long>(half), c.end()), 3);
    ASSERT_EQ(g_seen.size(), 3u);
    EXPECT_EQ(g_seen[2].packet, c);
    EXPECT_EQ(g_FieldServer.HeldBytes(), 0);
}

TEST_F(FieldConnection, FrameChecksDropOneFrameOrEverythingHeld) {
    struct Case {
        const char* what;
        Bytes bad;
        bool nextHandled;
        const char16_t* line;
    };
    // A frame of id 0 or above 10,000 with a good, non-zero check word is skipped alone;
    // one with a bad check word takes the whole read with it.
    const Case cases[] = {
        {"id 0, good check", fixture::GamePacket(0, Body(8, 9)), true, u"GM_PACKET ERROR[36]"},
        {"id 10001, good check", fixture::GamePacket(10001, Body(8, 9)), true, u"GM_PACKET ERROR[36]"},
        {"id 0, bad check", fixture::BadCheckPacket(0, Body(8, 9), 3), false, u"GM_PACKET ERROR[36]"},
        {"bad check word", fixture::BadCheckPacket(40, Body(8, 9), 1), false, u"GM_PACKET ERROR[37]"},
    };
    for (const Case& k : cases) {
        g_seen.clear();
        g_SystemMsg = CSystemMsg{};
        const Bytes good = fixture::GamePacket(41, Body(6, 7));
        // The good frame comes right behind the bad one in the same delivery; whether it is
        // handled shows how much the client dropped.
        Deliver(Cat({k.bad, good}), k.nextHandled ? 1 : 0);
        EXPECT_EQ(g_seen.size(), k.nextHandled ? 1u : 0u) << k.what;
        if (k.nextHandled && !g_seen.empty()) { EXPECT_EQ(g_seen[0].packet, good) << k.what; }
        EXPECT_EQ(g_FieldServer.HeldBytes(), 0) << k.what;
        EXPECT_TRUE(SystemLine(k.line)) << k.what;
    }
}

TEST_F(FieldConnection, AFrameShorterThanItsHeaderIsDiscardedWithoutStalling) {
    Bytes tiny(12, 0);
    // The length field says 4, less than the header's own 12 bytes, so it cannot lead to the next
    // frame. The client has to drop what it holds, or it would meet the same bytes again on the
    // next read.
    WriteGameHeader(tiny.data(), kGameMagic, 50, 4, 0);
    Deliver(tiny, 0);
    EXPECT_TRUE(g_seen.empty());
    EXPECT_EQ(g_FieldServer.HeldBytes(), 0);
    const Bytes good = fixture::GamePacket(51, Body(4, 1));
    Deliver(good, 1);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].packet, good);
}

TEST_F(FieldConnection, AWrapperIsUnpackedAndHandledUnderItsInnerId) {
    // 3000 equal bytes compress well, so the frame on the wire is much shorter than the 12 + 3000
    // = 3012 bytes the client has to unpack.
    const Bytes inner = fixture::GamePacket(66, Body(3000, 0x41));
    const Bytes w = fixture::ServerWrapper(inner);
    const size_t half = w.size() / 2;
    Deliver(Bytes(w.begin(), w.begin() + static_cast<long>(half)), 0);
    EXPECT_TRUE(g_seen.empty());
    EXPECT_TRUE(SystemLine(u"GM_PACKET ERROR[38]"));
    Deliver(Bytes(w.begin() + static_cast<long>(half), w.end()), 1);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].id, 66);
    EXPECT_EQ(g_seen[0].packet, inner);
}

TEST_F(FieldConnection, BrokenWrappersAreDroppedAndTheNextFrameIsHandled) {
    const Bytes good = fixture::GamePacket(52, Body(4, 5));
    // Damaged LZF data; an inner packet of 8 bytes; an inner length field that disagrees.
    Bytes damaged = fixture::ServerWrapper(fixture::GamePacket(60, Body(100, 1)));
    // Byte 12 is the first after the wrapper's header, where the compressed data starts.
    damaged[12] = 0xFF;
    Bytes shortInner = fixture::ServerWrapper(Bytes(8, 3));
    Bytes lying = fixture::GamePacket(61, Body(30, 2));
    // Byte 4 is the low byte of the length field: the packet has 42 bytes and claims 200.
    lying[4] = 200;
    const Bytes cases[] = {damaged, shortInner, fixture::ServerWrapper(lying)};
    for (const Bytes& w : cases) {
        g_seen.clear();
        // Unlike a bad check word, a broken wrapper costs only its own frame.
        Deliver(Cat({w, good}), 1);
        ASSERT_EQ(g_seen.size(), 1u);
        EXPECT_EQ(g_seen[0].packet, good);
    }
}

TEST_F(FieldConnection, FrameErrorsAreShownToDevelopersOnly) {
    struct Case {
        int grade;
        bool dev;
        bool shown;
    };
    // Grades 1 and 3 see the line, 0 and 4 do not, and grade 1 loses it without the developer
    // flag: grade and flag must both allow it.
    const Case cases[] = {{1, true, true}, {3, true, true}, {0, true, false}, {4, true, false}, {1, false, false}};
    for (const Case& k : cases) {
        g_nAccountGrade = k.grade;
        g_bDevMsg.Set(k.dev);
        g_SystemMsg = CSystemMsg{};
        Deliver(fixture::BadCheckPacket(40, Body(8, 9), 1), 0);
        EXPECT_EQ(SystemLine(u"GM_PACKET ERROR[37]"), k.shown) << k.grade << " " << k.dev;
    }
}

TEST_F(FieldConnection, NothingIsSentBeforeTheConnectionStartOrAfterDisconnect) {
    Bytes r(20, 0);
    WriteGameHeader(r.data(), kGameMagic, 35, 20, 0);
    EXPECT_EQ(g_FieldServer.SendPacket(r.data(), 20), -1);
    g_PacketSeq = 50;
    g_FieldServer.Disconnect();
    EXPECT_EQ(g_PacketSeq, 1u);
    EXPECT_FALSE(g_FieldServer.IsInGame());
    // The counter is moved off 1 again so that this refusal comes from the closed connection and
    // not from the counter.
    g_PacketSeq = 50;
    EXPECT_EQ(g_FieldServer.SendPacket(r.data(), 20), -1);
    EXPECT_TRUE(peer.Requests().empty());
}

TEST_F(FieldConnection, SendRefusesBadArgumentsWithTheirCodes) {
    g_PacketSeq = 100;
    std::vector<uint8_t> big(16385, 0);
    WriteGameHeader(big.data(), kGameMagic, 16, 0, 0);
    // The sizes lie just past the limits: 11 is under the 12-byte header, and 16385 is over the
    // maximum of 16384. Null is refused even with a valid size.
    EXPECT_EQ(g_FieldServer.Send(big.data(), 11), -2);
    EXPECT_EQ(g_FieldServer.Send(nullptr, 20), -3);
    EXPECT_EQ(g_FieldServer.Send(big.data(), 16385), -4);
    // Game masters see the code in the box's caption.
    const auto boxes = plat::dialog::Records();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].caption, u"HeaderSize = -2");
    EXPECT_EQ(boxes[1].caption, u"data == NULL = -3");
    EXPECT_EQ(boxes[2].caption, u"bufferOverflow = -4");
    EXPECT_EQ(boxes[0].text, u"Error");
    // The largest request goes out.
    for (size_t i = 12; i < 16384; ++i) big[i] = static_cast<uint8_t>(i * 7);
    WriteGameHeader(big.data(), kGameMagic, 16, 16384, 100);
    EXPECT_GT(g_FieldServer.Send(big.data(), 16384), 0);
    ASSERT_TRUE(peer.WaitRequests(1, 3000));
    EXPECT_FALSE(peer.StreamBroken());
    EXPECT_EQ(peer.Requests()[0].packet, Bytes(big.begin(), big.begin() + 16384));
}

TEST_F(FieldConnection, AHeaderOnlyRequestLeavesAsItIsALongerOneWrapped) {
    g_PacketSeq = 1234567;
    // The step is the last digit of the start value here and in the next test: 1234567 gives 7, 10
    // gives 0.
    g_PacketSeqStep = 7;
    Bytes head(12);
    WriteGameHeader(head.data(), kGameMagic, 947, 12, 0);
    EXPECT_EQ(g_FieldServer.Send(head.data(), 12), 12);
    EXPECT_EQ(g_PacketSeq, 1234574u);
    Bytes thirteen(13, 0x5A);
    WriteGameHeader(thirteen.data(), kGameMagic, 35, 13, 0);
    const int sent = g_FieldServer.Send(thirteen.data(), 13);
    ASSERT_GT(sent, 12);
    EXPECT_EQ(g_PacketSeq, 1234581u);
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return peer.Received().size() >= 12u + sent; }, 3000));
    const Bytes wire = peer.Received();
    EXPECT_EQ(Bytes(wire.begin(), wire.begin() + 12), head);
    const GameHeader w = ReadGameHeader(wire.data() + 12);
    const uint16_t L = static_cast<uint16_t>(sent - 12);
    EXPECT_EQ(w.wMagic, 13);
    EXPECT_EQ(w.wId, 129);
    EXPECT_EQ(w.wLength, L);
    // The check word is the 16-bit sum of magic, id and length, and the sequence number is not
    // part of it. A payload of 30 bytes would give 13 + 129 + 30 = 172.
    EXPECT_EQ(w.wCheck, static_cast<uint16_t>(13 + 129 + L));
    // The wrapper carries the counter as it was before its own step: 1234574, while g_PacketSeq is
    // already 1234581.
    EXPECT_EQ(w.dwSeq, 1234574u);
    // The payload: LZF of the request and the CRC-32 of the compressed bytes, enciphered.
    Bytes plain(L);
    // The result is the length without the four-byte check word; -1 would mean that the key, the
    // length or the bytes do not match.
    ASSERT_EQ(g_FieldCipher.DecryptWithCrc(L, wire.data() + 24, plain.data()), L - 4);
    ASSERT_TRUE(peer.WaitRequests(2, 3000));
    EXPECT_EQ(peer.Requests()[1].packet, thirteen);
}

TEST_F(FieldConnection, AStepOfZeroNeverMovesTheCounter) {
    g_PacketSeq = 10;
    g_PacketSeqStep = 10 % 10;
    Bytes r(24, 1);
    WriteGameHeader(r.data(), kGameMagic, 29, 24, 10);
    // One header with sequence 10 serves all three requests because the counter stays where it is.
    for (int i = 0; i < 3; ++i) EXPECT_GT(g_FieldServer.Send(r.data(), 24), 0);
    EXPECT_EQ(g_PacketSeq, 10u);
    ASSERT_TRUE(peer.WaitRequests(3, 3000));
}

TEST_F(FieldConnection, Request70WaitsForAMapAndSendsHitKinds2And9As0) {
    g_PacketSeq = 5;
    Bytes r(32, 0);
    WriteGameHeader(r.data(), kGameMagic, 70, 32, 5);
    r[16] = 9;
    // With theme 0 the call returns false and sends nothing, which the count of one request at the
    // end confirms.
    g_nTheme = 0;
    EXPECT_FALSE(g_FieldServer.SendReq70(r.data()));
    g_nTheme = 3;
    EXPECT_TRUE(g_FieldServer.SendReq70(r.data()));
    g_nTheme = 0;
    ASSERT_TRUE(peer.WaitRequests(1, 3000));
    const Bytes got = peer.Requests()[0].packet;
    ASSERT_EQ(got.size(), 32u);
    EXPECT_EQ(got[16], 0);
    EXPECT_EQ(peer.Requests().size(), 1u);
}

TEST(FieldTrafficStats, FourLinesInTheirOrderAlsoWithoutTraffic) {
    fixture::ScopedCwd cwd("vdfieldstats");
    std::filesystem::create_directories("UserData");
    g_nTcpSendTotal = g_nTcpRecvTotal = g_nTcpSendMax = g_nTcpRecvMax = 0;
    CFieldServer::WriteTrafficStats();
    g_nTcpSendTotal = 1200;
    g_nTcpRecvTotal = 3400;
    g_nTcpSendMax = 56;
    g_nTcpRecvMax = 78;
    std::ifstream first("UserData/TcpPacketTransInfo.txt", std::ios::binary);
    std::stringstream a;
    a << first.rdbuf();
    EXPECT_EQ(a.str(),
              "TcpSend_TotalSize : 0\r\nTcpRecv_TotalSize : 0\r\nTcpSend_MaxSize : 0\r\nTcpRecv_MaxSize : 0\r\n");
    // The second call replaces the file instead of adding to it, so again exactly four lines are
    // read.
    CFieldServer::WriteTrafficStats();
    std::ifstream second("UserData/TcpPacketTransInfo.txt", std::ios::binary);
    std::stringstream b;
    b << second.rdbuf();
    EXPECT_EQ(b.str(), "TcpSend_TotalSize : 1200\r\nTcpRecv_TotalSize : 3400\r\nTcpSend_MaxSize : 56\r\n"
                       "TcpRecv_MaxSize : 78\r\n");
    g_nTcpSendTotal = g_nTcpRecvTotal = g_nTcpSendMax = g_nTcpRecvMax = 0;
}

TEST(FieldTrafficStats, TheReceivedTotalRunsRoundPastItsLargestValue) {
    g_FieldServer.ResetForTest();
    // Of the 20 bytes nine reach the maximum, the tenth wraps to INT32_MIN and ten more give
    // INT32_MIN + 10. Signed overflow is undefined in C++, so this result cannot rest on plain int
    // addition.
    g_nTcpRecvTotal = INT32_MAX - 9;
    const uint8_t bytes[20] = {};
    ASSERT_EQ(g_FieldServer.Feed(bytes, sizeof bytes), 20);
    EXPECT_EQ(g_nTcpRecvTotal, INT32_MIN + 10);
    g_FieldServer.ResetForTest();
    g_nTcpSendTotal = g_nTcpRecvTotal = g_nTcpSendMax = g_nTcpRecvMax = 0;
}

// Runs the periodic work on a virtual clock and without connecting: the tests move time with
// AdvanceVirtual, and the hooks count the reports and answer whether the stage is held.
class FieldUpkeep : public ::testing::Test {
protected:
    // Static so that the hook lambdas can reach them without a capture.
    static int s_reports;
    static bool s_held;
    void SetUp() override {
        plat::clock::UseVirtualClock(true);
        g_FieldServer.ResetForTest();
        m_saved = g_FieldServerHooks;
        g_FieldServerHooks = FieldServerHooks{};
        g_FieldServerHooks.sendStatusReport = [] { ++s_reports; };
        g_FieldServerHooks.stageHeld = [] { return s_held; };
        s_reports = 0;
        s_held = false;
        // Scene 5 is the stage in which reports are sent; the scene 3 used below lies outside it.
        g_nScene = 5;
    }
    void TearDown() override {
        g_FieldServerHooks = m_saved;
        g_FieldServer.ResetForTest();
        g_nScene = 0;
        plat::clock::UseVirtualClock(false);
        plat::dialog::ClearRecords();
    }
    FieldServerHooks m_saved;
};
int FieldUpkeep::s_reports = 0;
bool FieldUpkeep::s_held = false;

TEST_F(FieldUpkeep, TheStatusReportGoesEvery5000MsInTheStageWhileNotHeld) {
    FieldNetworkUpkeep();  // the first call only starts the clock
    plat::clock::AdvanceVirtual(4999);
    FieldNetworkUpkeep();
    EXPECT_EQ(s_reports, 0);
    plat::clock::AdvanceVirtual(1);
    FieldNetworkUpkeep();
    EXPECT_EQ(s_reports, 1);
    // Held or outside the stage: no report, and the interval starts again.
    s_held = true;
    // Counted from the first call, the report went at 5000. The calls at 10000 (held) and 15000
    // (scene 3) each restart the interval, so at 19000 only 4000 ms have passed, and the second
    // report goes at 20000.
    plat::clock::AdvanceVirtual(5000);
    FieldNetworkUpkeep();
    s_held = false;
    g_nScene = 3;
    plat::clock::AdvanceVirtual(5000);
    FieldNetworkUpkeep();
    g_nScene = 5;
    plat::clock::AdvanceVirtual(4000);
    FieldNetworkUpkeep();
    EXPECT_EQ(s_reports, 1);
    plat::clock::AdvanceVirtual(1000);
    FieldNetworkUpkeep();
    EXPECT_EQ(s_reports, 2);
}

TEST_F(FieldUpkeep, TheInventoryCheckIsArmedEvery12000Frames) {
    // The clock is not advanced here, so it is the calls that count, one per frame: the 12000th
    // arms the check.
    for (int i = 0; i < 11999; ++i) FieldNetworkUpkeep();
    EXPECT_FALSE(g_FieldServer.IsInventoryCheckArmed());
    FieldNetworkUpkeep();
    EXPECT_TRUE(g_FieldServer.IsInventoryCheckArmed());
}

TEST_F(FieldUpkeep, ALostConnectionOffersTheExitAfterMoreThan10000Ms) {
    plat::dialog::ClearRecords();
    g_FieldServer.SetConnectionLost(true);
    EXPECT_TRUE(g_FieldServer.IsConnectionLost());
    // The limit itself is not enough: at 10000 ms there is no box yet, and one millisecond later
    // CheckConnectionLost records one.
    plat::clock::AdvanceVirtual(10000);
    EXPECT_TRUE(g_FieldServer.IsConnectionLost());
    EXPECT_TRUE(plat::dialog::Records().empty());
    plat::clock::AdvanceVirtual(1);
    g_FieldServer.CheckConnectionLost();
    ASSERT_EQ(plat::dialog::Records().size(), 1u);
    EXPECT_EQ(plat::dialog::Records()[0].caption, u"Connect Error");
}

}  // namespace
