/*
 * Drives g_MessengerServer over loopback sockets and checks its link from connect to close: keys,
 * login, send gate, frame sizes and counters, damaged frames, blocked and failed sends. A typical
 * test connects to a LoopbackMessengerPeer, waits for the two requests that follow reply 3000, and
 * then acts, so its own requests start at index 2. Results that depend on socket events are
 * awaited by pumping messages, then read from the monitor lines or the peer's request list. The
 * two tests on a plain LoopbackTcpServer call OnStartReply themselves to open the gate. The server
 * object and the frame counter are program-wide and outlive one connection.
 */
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "MessengerFixture.h"
#include "features/CGuildWarBoard.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "game/MyInfoState.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerStates.h"
#include "net/CPacketCipher.h"
#include "platform/Net.h"
#include "scenes/Scenes.h"
#include "protocol/OptionData.h"
#include "support/LoopbackPeers.h"
#include "support/OptionFileWriter.h"
#include "support/ScopedCwd.h"
#include "ui/CommonUI.h"

namespace nettest {
namespace {

using Bytes = std::vector<uint8_t>;
using fixture::LoopbackMessengerPeer;

// Reads little-endian, so the bytes 04 03 02 01 give 0x01020304. Nothing checks the range: the
// caller must know that at + 3 lies inside b.
uint32_t U32(const Bytes& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t U16(const Bytes& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

// Builds a record with the opcode in its first two bytes, low byte first, and fill in the rest; n
// must be at least 2. Record(3101, 300, 0x41) is 1D 0C followed by 298 bytes of 0x41.
Bytes Record(uint16_t opcode, size_t n, uint8_t fill = 0) {
    Bytes r(n, fill);
    r[0] = static_cast<uint8_t>(opcode);
    r[1] = static_cast<uint8_t>(opcode >> 8);
    return r;
}

// Widens char by char without decoding, which is right only for ASCII text such as the log lines
// compared here.
std::u16string Wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// The messenger option comes from line 7 of the options file the start-up reads, and shows in
// check box 17005 of the options dialog.
class MessengerConnection : public MessengerTest {
protected:
    // The option dialog and its texts are globals, so what ReadOptions put there has to go before
    // the next test.
    void TearDown() override {
        g_OptionDialog.RemoveAllControls();
        for (auto& t : g_awszOptionText) t[0] = 0;
        MessengerTest::TearDown();
    }
    // Must run before ConnectTo, because the option is sent right after the login. Callers pass
    // boxTicked as the opposite of the option, so that a box that was never updated fails the
    // test.
    void ReadOptions(const char* messengerOption, bool boxTicked) {
        std::vector<std::string> lines = fixture::DefaultOptionLines();
        lines[6] = messengerOption;
        ASSERT_TRUE(fixture::WriteOptionFile("data/OptinData.tbl", lines));
        LoadOptionData();
        ASSERT_TRUE(g_OptionDialog.AddCheckBox(17005, 0, 0, nullptr, 0, false, boxTicked));
    }
    static bool BoxTicked() { return g_OptionDialog.GetCheckBox(17005)->GetChecked(); }
    fixture::ScopedCwd cwd{"vdmessengeroption"};
};

TEST_F(MessengerConnection, ReplyStartKeysTheCipherThenLogsInAndSendsTheOption) {
    g_MyInfoState.dwMyCharNumber = 0x01020304u;
    std::filesystem::create_directories("data");
    ReadOptions("1", false);
    g_MyCharSelect.SetChannelIndex(0);
    LoopbackMessengerPeer peer;
    const auto script = peer.GetScript();
    EXPECT_FALSE(g_MessengerServer.CanSend());
    ASSERT_TRUE(ConnectTo(peer));
    ASSERT_TRUE(peer.WaitRequests(2, 5000));
    // The start reply supplies key pair A, while pair B keeps its start-up values.
    EXPECT_EQ(g_MessengerCipher.KeyA()[0], script.key1);
    EXPECT_EQ(g_MessengerCipher.KeyA()[1], script.key2);
    EXPECT_EQ(g_MessengerCipher.KeyB()[0], g_StartupKeyB[0]);
    EXPECT_EQ(g_MessengerCipher.KeyB()[1], g_StartupKeyB[1]);

    const auto reqs = peer.Requests();
    ASSERT_EQ(reqs.size(), 2u);
    for (const auto& r : reqs) {
        EXPECT_TRUE(r.checksumOk);
        EXPECT_TRUE(r.crcOk);
        EXPECT_EQ(r.flags, 2);
    }
    // 3002: character number at 4, channel index (0-based) at 8, account id at 10.
    const Bytes& login = reqs[0].record;
    ASSERT_EQ(login.size(), 268u);
    EXPECT_EQ(U16(login, 0), 3002);
    EXPECT_EQ(U32(login, 4), 0x01020304u);
    EXPECT_EQ(U16(login, 8), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(login.data() + 10)), "tester");
    // Option 1: the box is ticked and 3608 says "on" (byte 2 = 0).
    EXPECT_EQ(reqs[1].record, (Bytes{0x18, 0x0E, 0, 0}));
    EXPECT_TRUE(BoxTicked());
    // The cast keeps the comparison right when the 16-bit counter wraps: 65535 is followed by 0.
    EXPECT_EQ(reqs[1].counter, static_cast<uint16_t>(reqs[0].counter + 1));
    // The key words are never written out, in any form.
    for (uint32_t k : {script.key1, script.key2}) {
        char hex[16], dec[16];
        std::snprintf(hex, sizeof hex, "%x", k);
        std::snprintf(dec, sizeof dec, "%u", k);
        EXPECT_FALSE(AnyLineContains(Wide(hex)));
        EXPECT_FALSE(AnyLineContains(Wide(dec)));
    }
}

TEST_F(MessengerConnection, TheOptionOffUnticksTheBoxAndSaysOff) {
    std::filesystem::create_directories("data");
    ReadOptions("0", true);
    LoopbackMessengerPeer peer;
    ASSERT_TRUE(ConnectTo(peer));
    ASSERT_TRUE(peer.WaitRequests(2, 5000));
    // Byte 2 is the option inverted: option "0" sends 1 here, and option "1" sends 0 in the test
    // above.
    EXPECT_EQ(peer.Requests()[1].record, (Bytes{0x18, 0x0E, 1, 0}));
    EXPECT_FALSE(BoxTicked());
}

// Two gates stand before a send, each with its own line: without a link m_bActive refuses, and
// with a link but no start reply m_bSend does. The opcode at the end of the line belongs to the
// refused record.
TEST_F(MessengerConnection, RequestsBeforeTheStartOrWithoutALinkAreRefusedWithTheirLine) {
    MSG_REQ_3100 rec;
    rec.Init();
    EXPECT_FALSE(g_MessengerServer.SendPacket(rec.Data(), rec.kSize));
    EXPECT_EQ(CountLines(u"Send Fail to Msg(m_bActive)  - 3100"), 1);
    LoopbackMessengerPeer peer;
    auto s = peer.GetScript();
    s.sendStart = false;
    peer.SetScript(s);
    ASSERT_TRUE(ConnectTo(peer, false));
    EXPECT_FALSE(g_MessengerServer.SendPacket(rec.Data(), rec.kSize));
    EXPECT_EQ(CountLines(u"Send Fail to Msg(m_bSend)  - 3100"), 1);
    // Gives a wrongly sent frame time to reach the peer before the list is checked for being
    // empty.
    PumpFor(50);
    EXPECT_TRUE(peer.Requests().empty());
}

TEST_F(MessengerConnection, RecordSizesOutsideOneTo65520AreRefusedSilently) {
    LoopbackMessengerPeer peer;
    ASSERT_TRUE(ConnectTo(peer));
    ASSERT_TRUE(peer.WaitRequests(2, 5000));
    const size_t linesBefore = m_monitor.ListLines().size();
    const uint16_t counter = g_MsgSendCounter;
    // One byte more than the limit, so that the refused length 65521 still describes memory the
    // test owns.
    Bytes big = Record(3999, 65521, 0x5A);
    EXPECT_FALSE(g_MessengerServer.SendPacket(big.data(), 0));
    EXPECT_FALSE(g_MessengerServer.SendPacket(big.data(), 65521));
    EXPECT_EQ(m_monitor.ListLines().size(), linesBefore);
    // A refused record must not use up a number, or the peer would see a gap in the counters.
    EXPECT_EQ(g_MsgSendCounter, counter);
    // The largest record makes a 65,536-byte frame and arrives whole.
    EXPECT_TRUE(g_MessengerServer.SendPacket(big.data(), 65520));
    ASSERT_TRUE(peer.WaitRequests(3, 5000));
    const auto r = peer.Requests().back();
    EXPECT_TRUE(r.checksumOk && r.crcOk);
    EXPECT_EQ(r.record, Bytes(big.begin(), big.begin() + 65520));
    // A sealed frame adds 16 bytes to its record, and the length field leaves out 8 bytes of the
    // frame: 65520 + 16 = 65536, and 65536 - 8 = 65528. The final 2 is the flag byte.
    EXPECT_EQ(CountLines(u"  [" + Wide(std::to_string(g_MsgSendCounter)) + u"]Send to Msg - 3999(65536->65528, 2)"), 1);
}

TEST_F(MessengerConnection, TheFrameCounterContinuesAcrossReconnections) {
    LoopbackMessengerPeer peer;
    ASSERT_TRUE(ConnectTo(peer));
    ASSERT_TRUE(peer.WaitRequests(2, 5000));
    const uint16_t last = peer.Requests().back().counter;
    EXPECT_EQ(last, g_MsgSendCounter);
    g_MessengerServer.Disconnect();
    ASSERT_TRUE(ConnectTo(peer));
    // The peer's list runs on over both connections: two requests from each make four, and index 2
    // is the first one on the new link.
    ASSERT_TRUE(peer.WaitRequests(4, 5000));
    EXPECT_EQ(peer.Requests()[2].counter, static_cast<uint16_t>(last + 1));
    EXPECT_TRUE(peer.Requests()[2].crcOk);  // the new connection's keys on both sides
}

TEST_F(MessengerConnection, RepliesInEveryFlagFormReachTheHandler) {
    LoopbackMessengerPeer peer;
    ASSERT_TRUE(ConnectTo(peer));
    ASSERT_TRUE(peer.WaitRequests(2, 5000));
    // A compressible record, so that flag 1 really shrinks it.
    const Bytes rec = Record(3101, 300, 0x41);
    for (uint8_t flags : {0, 1, 2, 3}) {
        ASSERT_TRUE(peer.SendRecord(rec, flags));
    }
    // Five lines are the start reply 3000 plus one for each of the four forms.
    ASSERT_TRUE(PumpUntil([&] { return CountStarting(u"->[") >= 5; }));
    for (uint8_t flags : {0, 1, 2, 3}) {
        const Bytes f = fixture::MessengerFrame(rec, flags, 0, nullptr);
        // The frame is rebuilt here without a cipher, so for flag 2 it lacks the 4-byte check word
        // that the received one had, and the 4 is added back. The 300-byte record gives 304 in
        // form 0 and 308 in form 2.
        const int L = flags & 2 ? static_cast<int>(f.size()) - 8 + 4 : static_cast<int>(f.size()) - 8;
        const std::u16string line = u"]Recv to Msg - 3101(" + Wide(std::to_string(L)) + u"->300, " +
                                    Wide(std::to_string(flags)) + u")";
        EXPECT_TRUE(AnyLineContains(line)) << int(flags);
    }
    EXPECT_EQ(CountStarting(u"##Recv"), 0);
    EXPECT_EQ(CountStarting(u" >> Msg CheckSum"), 0);
}

TEST_F(MessengerConnection, ABadChecksumIsLoggedAndTheFrameHandledABadCheckWordDropsOnlyItsFrame) {
    LoopbackMessengerPeer peer;
    ASSERT_TRUE(ConnectTo(peer));
    ASSERT_TRUE(peer.WaitRequests(2, 5000));
    Bytes plain = fixture::MessengerFrame(Record(3105, 10), 0, 77, nullptr);
    const uint8_t good = plain[plain.size() - 3];
    // The checksum is the third byte from the end. Flipping its top bit as well as its lowest
    // makes the two logged values differ in sign, which shows that they are printed as signed
    // bytes.
    plain[plain.size() - 3] ^= 0x81;
    // The test seals these frames itself, so it needs a cipher with the same two key pairs as the
    // client's.
    CPacketCipher peerCipher;
    peerCipher.SetKeyB(g_StartupKeyB[0], g_StartupKeyB[1]);
    peerCipher.SetKeyA(peer.GetScript().key1, peer.GetScript().key2);
    Bytes sealed = fixture::MessengerFrame(Record(3107, 12), 2, 78, &peerCipher);
    sealed[12] ^= 0xFF;  // a cipher byte: the check word no longer matches
    // Fix the frame checksum, so that only the check word is wrong.
    uint8_t sum = 0x56;
    // The sum covers byte 6 up to the byte before the checksum. The sealed 12-byte record makes a
    // 28-byte frame, so bytes 6 to 24 are summed and the result goes to byte 25.
    for (size_t i = 6; i + 3 < sealed.size(); ++i) sum ^= sealed[i];
    sealed[sealed.size() - 3] = sum;
    const Bytes after = fixture::MessengerFrame(Record(3109, 8), 2, 79, &peerCipher);
    // All three frames go out as one stream. Once the line for 3109 shows, the two before it have
    // been dealt with, so the checks below need no further wait.
    Bytes stream = plain;
    stream.insert(stream.end(), sealed.begin(), sealed.end());
    stream.insert(stream.end(), after.begin(), after.end());
    ASSERT_TRUE(peer.SendRaw(stream));
    ASSERT_TRUE(PumpUntil([&] { return AnyLineContains(u"Recv to Msg - 3109("); }));
    const int L = static_cast<int>(plain.size()) - 8;
    char expected[80];
    std::snprintf(expected, sizeof expected, " >> Msg CheckSum Error - %d != %d (%4d)", int(int8_t(good)),
                  int(int8_t(good ^ 0x81)), L);
    EXPECT_EQ(CountLines(Wide(expected)), 1);
    EXPECT_TRUE(AnyLineContains(u"->[77]Recv to Msg - 3105("));
    EXPECT_EQ(CountLines(u"##Recv to Msg - Decryption Error"), 1);
    EXPECT_FALSE(AnyLineContains(u"Recv to Msg - 3107("));
}

TEST_F(MessengerConnection, ShortFramesAndMessagesAreDroppedAndTheClientGoesOn) {
    LoopbackMessengerPeer peer;
    ASSERT_TRUE(ConnectTo(peer));
    ASSERT_TRUE(peer.WaitRequests(2, 5000));
    // L of 4 with flag 2: no room for a check word; a 1-byte message; LZF that does not unpack.
    Bytes stream = fixture::MessengerFrame({}, 2, 1, nullptr);
    const Bytes one = fixture::MessengerFrame({0x07}, 0, 2, nullptr);
    Bytes broken = fixture::MessengerFrame({0xE0, 0xFF}, 0, 3, nullptr);
    // Byte 8 holds the flags. Setting it after framing marks the two bytes as packed although
    // nothing packed them, which sends them to the unpacker.
    broken[8] = 1;
    const Bytes last = fixture::MessengerFrame(Record(3111, 6), 0, 4, nullptr);
    for (const Bytes* b : {&one, static_cast<const Bytes*>(&broken), &last}) stream.insert(stream.end(), b->begin(), b->end());
    ASSERT_TRUE(peer.SendRaw(stream));
    ASSERT_TRUE(PumpUntil([&] { return AnyLineContains(u"Recv to Msg - 3111("); }));
    EXPECT_EQ(CountStarting(u"->["), 2);  // reply 3000 and the last one
    EXPECT_TRUE(g_MessengerServer.IsConnected());
}

TEST_F(MessengerConnection, TheServerClosingEndsTheLinkAndTellsAWarringPlayer) {
    LoopbackMessengerPeer peer;
    ASSERT_TRUE(ConnectTo(peer));
    g_MessengerServer.m_nWarState = 2;
    g_MessengerServer.m_bWarActionSent = 1;
    g_nTeamBattleState = 2;
    peer.CloseClient();
    // The close arrives as a window message, so the link's state changes only once the test pumps.
    ASSERT_TRUE(PumpUntil([&] { return m_probe.Closes() == 1; }));
    EXPECT_FALSE(g_MessengerServer.IsConnected());
    EXPECT_EQ(g_MessengerServer.m_nWarState, 0);
    EXPECT_EQ(g_MessengerServer.m_bWarActionSent, 0);
    EXPECT_EQ(g_nTeamBattleState, 0) << "no team battle outlives the link";
    EXPECT_EQ(CountLines(u"Disconnect to Messenger by Server"), 1);
    EXPECT_EQ(g_GuildWarBoard.m_nFadeOut, CGuildWarBoard::kFadeSteps) << "the war board fades out";
    // The send gate stays until the next Connect resets it.
    EXPECT_TRUE(g_MessengerServer.CanSend());
    // Passing false skips the pump, so reply 3000 has not been handled yet and the gate is seen as
    // Connect left it.
    ASSERT_TRUE(ConnectTo(peer, false));
    EXPECT_FALSE(g_MessengerServer.CanSend());
}

TEST_F(MessengerConnection, AConnectToNothingFails) {
    plat::net::Sock s = plat::net::Tcp();
    // Binding to port 0 lets the system pick a free port, whose number is kept after the socket
    // closes.
    ASSERT_TRUE(plat::net::BindLoopback(s, 0));
    const uint16_t port = plat::net::LocalPort(s);
    plat::net::Close(s);  // nobody listens there now
    // The four dialogs that show messenger data are hidden.
    std::vector<std::unique_ptr<CGUIDialog>> shown;
    for (int id : {14714, 71151, 71164, 71173}) {
        shown.push_back(std::make_unique<CGUIDialog>(id));
        shown.back()->SetVisible(true);
        g_GUIManager.m_Dialogs.Add(shown.back().get());
    }
    EXPECT_FALSE(g_MessengerServer.Connect("127.0.0.1", std::to_string(port).c_str()));
    EXPECT_FALSE(g_MessengerServer.IsConnected());
    EXPECT_EQ(g_MessengerServer.GetServerCode(), 6);
    for (const auto& d : shown) EXPECT_FALSE(d->IsVisible()) << d->m_nID;
    // The manager holds plain pointers to dialogs that shown owns, so they must leave its list
    // before shown is destroyed. Going from the end keeps a removal from shifting entries not yet
    // visited.
    for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i)
        for (const auto& d : shown)
            if (g_GUIManager.m_Dialogs[i] == d.get()) g_GUIManager.m_Dialogs.Remove(i);
}

// Sends to a server that reads nothing until the socket would block: the rest waits for
// FD_WRITE (no busy loop) and arrives in order once the server reads again.
TEST_F(MessengerConnection, WhatWouldBlockWaitsForWritableAndArrivesInOrder) {
    fixture::LoopbackTcpServer server;
    ASSERT_TRUE(g_MessengerServer.Connect("127.0.0.1", server.PortText().c_str()));
    ASSERT_TRUE(server.WaitClient(2000));
    server.PauseReading(true);
    // This server sends no reply 3000, so the test hands the record over directly. That keys the
    // cipher, opens the gate and sends 3002 and 3608 at once.
    g_MessengerServer.OnStartReply(fixture::MessengerStartRecord(1, 2).data(), 16);
    Bytes big = Record(3902, 60000, 0x61);
    size_t sentBytes = 0;
    int frames = 0;
    // Stops at the first frame that leaves bytes waiting. The cap of 400 frames, about 24 MB, ends
    // the loop if the socket never blocks. Nothing is pumped here, so the waiting bytes stay
    // queued.
    for (; frames < 400 && g_MessengerServer.PendingSendBytes() == 0; ++frames) {
        ASSERT_TRUE(g_MessengerServer.SendPacket(big.data(), static_cast<int>(big.size())));
        sentBytes += big.size() + 16;
    }
    ASSERT_GT(g_MessengerServer.PendingSendBytes(), 0);
    EXPECT_EQ(CountLines(u"send SOCKET_ERROR WSAEWOULDBLOCK"), 1);
    // Two more behind the waiting bytes.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(g_MessengerServer.SendPacket(big.data(), static_cast<int>(big.size())));
        sentBytes += big.size() + 16;
    }
    server.PauseReading(false);
    ASSERT_TRUE(PumpUntil([] { return g_MessengerServer.PendingSendBytes() == 0; }, 10000));
    const size_t startBytes = 268 + 16 + 4 + 16;  // 3002 and 3608
    // Nothing pending means only that the socket took the bytes; the server may still be reading
    // them.
    ASSERT_TRUE(server.WaitReceived(startBytes + sentBytes, 10000));
    const Bytes got = server.Received();
    ASSERT_EQ(got.size(), startBytes + sentBytes);
    // Counters follow each other frame by frame.
    size_t at = 0;
    uint16_t prev = 0;
    for (int i = 0; at < got.size(); ++i) {
        ASSERT_EQ(got[at], 0xAA);
        const uint32_t L = U32(got, at + 2);
        const uint16_t c = U16(got, at + 6);
        if (i > 0) { EXPECT_EQ(c, static_cast<uint16_t>(prev + 1)); }
        prev = c;
        // The length field leaves out 8 bytes of the frame, so a 60000-byte record with its length
        // of 60008 moves on by 60016. A lost or misplaced byte makes the next 0xAA check fail.
        at += L + 8;
    }
    EXPECT_EQ(at, got.size());
}

TEST_F(MessengerConnection, AHardSendErrorClosesAndReportsFalse) {
    fixture::LoopbackTcpServer server;
    ASSERT_TRUE(g_MessengerServer.Connect("127.0.0.1", server.PortText().c_str()));
    ASSERT_TRUE(server.WaitClient(2000));
    g_MessengerServer.OnStartReply(fixture::MessengerStartRecord(1, 2).data(), 16);
    server.ResetClient();
    // Lets the reset arrive. No messages are pumped in this test, so the failing send has to find
    // the broken link by itself.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const Bytes rec = Record(3100, 22);
    bool refused = false;
    // A send may still succeed before the error shows, so it is repeated, for at least 60 seconds
    // (12000 times 5 ms) before giving up.
    for (int i = 0; i < 12000 && !refused; ++i) {
        refused = !g_MessengerServer.SendPacket(rec.data(), 22);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(refused);
    EXPECT_FALSE(g_MessengerServer.IsConnected());
    EXPECT_EQ(CountStarting(u"send SOCKET_ERROR : "), 1);
}

}  // namespace
}  // namespace nettest
