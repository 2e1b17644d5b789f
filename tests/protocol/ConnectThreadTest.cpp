/*
 * Drives the client's connection loop against loopback servers, mostly one pass at a time. A test
 * sets the global scene and phase, which pick the work of the pass, along with the addresses; it
 * then runs CConnectThread::Step and checks the new scene and phase, the bytes the peer received
 * and the box shown. Passes that may post a box run on a worker while the main thread pumps,
 * because boxes are queued by the worker and shown by the main thread. Tests of clocks and retry
 * times switch to a virtual clock and turn it off again at their end.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "ConnectionFixture.h"
#include "scenes/CommandLine.h"
#include "core/FramePacing.h"
#include "core/SceneState.h"
#include "scenes/CMyChapter.h"
#include "protocol/CChannelServer.h"
#include "protocol/CCharSelServer.h"
#include "protocol/CConnectThread.h"
#include "protocol/LoginState.h"
#include "protocol/NetNotice.h"
#include "net/CFieldServer.h"
#include "protocol/CMessengerServer.h"
#include "net/PacketRecords.h"
#include "platform/MessageBox.h"
#include "protocol/GameClock.h"
#include "scenes/Scenes.h"
#include "stage/MyStage.h"
#include "objects/WorldObjects.h"
#include "platform/Clock.h"
#include "support/LoopbackPeers.h"
#include "support/MessengerPeer.h"
#include "support/ProtocolPeers.h"

namespace {

using Bytes = std::vector<uint8_t>;
using nettest::ConnectionTest;

// Keeps two kinds of box apart: SystemBoxes() lists what the platform dialog recorded, while
// BoxText() and BoxKind() read the game's own message box. The records are cleared before each
// test, so the lists compared hold this test's boxes alone.
class ConnectThreadTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        plat::dialog::ClearRecords();
        g_FieldServer.ResetForTest();
    }
    void TearDown() override {
        // The field server is a global; closing it here keeps a connection from outliving the
        // test's loopback peer.
        g_FieldServer.Close();
        ConnectionTest::TearDown();
    }
    // One pass of the loop on a worker, as the thread runs it; the main thread pumps meanwhile
    // so that the boxes the pass posts are shown.
    void StepOnWorker() {
        RunOnWorker([this] { m_thread.Step(); });
    }
    std::vector<std::u16string> SystemBoxes() const {
        std::vector<std::u16string> texts;
        for (const auto& r : plat::dialog::Records()) texts.push_back(r.text);
        return texts;
    }
    CConnectThread m_thread;
};

// Start and Stop return 1 when they change the state and 0 when there was nothing to do, such as a
// second Start or a Stop before any Start.
TEST_F(ConnectThreadTest, StartAndStopAnswerOnce) {
    EXPECT_EQ(m_thread.Stop(), 0);
    EXPECT_EQ(m_thread.Start(), 1);
    EXPECT_EQ(m_thread.Start(), 0);
    EXPECT_TRUE(m_thread.IsActive());
    // The loop runs: the login scene's phase 1 becomes 3.
    g_nScene = 1;
    g_nScenePhase = 1;
    EXPECT_TRUE(PumpUntil([] { return g_nScenePhase.load() == 3; }));
    EXPECT_EQ(m_thread.Stop(), 1);
    EXPECT_EQ(m_thread.Stop(), 0);
    EXPECT_FALSE(m_thread.IsActive());
}

TEST_F(ConnectThreadTest, DeletingARunningThreadWaitsForItsLoop) {
    auto* t = new CConnectThread;
    ASSERT_EQ(t->Start(), 1);
    g_nScene = 6;  // nothing to do: the loop only sleeps
    // Gives the loop time to get going, so that the delete meets a running thread and not one
    // still starting.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    delete t;  // a loop still running would use the freed object (the sanitizer sees it)
    SUCCEED();
}

// The port stored at first, the ports expected in the order tried, and the port left stored after
// giving up.
struct PortCase {
    const char* start;
    std::vector<const char*> tried;
    const char* after;
};

// A login makes four attempts: the stored port, then the channel ports from 16101 up, leaving out
// the one already tried. From 16103 that uses up the list, so the stored port ends empty. From
// 8000 the fourth attempt is 16103, and 16104 stays stored as the next in line.
TEST_F(ConnectThreadTest, ChannelLoginTriesTheFourChannelPortsThenGivesUp) {
    // Grade 1 names the address in each failure box, which shows the ports in order.
    const PortCase cases[] = {
        {"16103", {"16103", "16101", "16102", "16104"}, ""},
        {"8000", {"8000", "16101", "16102", "16103"}, "16104"},
    };
    for (const PortCase& c : cases) {
        plat::dialog::ClearRecords();
        ResetBox();
        g_nAccountGrade = 1;
        g_szChannelServerIp = "127.0.0.1";
        g_szChannelServerPort = c.start;
        g_nScene = 2;
        g_nScenePhase = 1;
        StepOnWorker();
        std::vector<std::u16string> expected;
        for (const char* p : c.tried) {
            std::u16string t = u"ChannelServerConnectFail 127.0.0.1:";
            for (const char* q = p; *q; ++q) t.push_back(static_cast<char16_t>(*q));
            expected.push_back(t);
        }
        EXPECT_EQ(SystemBoxes(), expected) << c.start;
        EXPECT_EQ(g_szChannelServerPort, c.after) << c.start;
        // The phase moves on to 2 even though no port answered; the failure shows in the game box
        // alone.
        EXPECT_EQ(g_nScenePhase.load(), 2) << c.start;
        EXPECT_EQ(BoxText(), u"T1150066") << c.start;
        EXPECT_EQ(BoxKind(), 31103) << c.start;
        // Every posted box has been shown, so none can turn up in the next case.
        EXPECT_EQ(PendingNetNotices(), 0);
    }
}

// Round 0 has no earlier login to repeat and sends the defaults, which are all bits set: 65535 in
// the 16-bit field and 4294967295 in the 32-bit one, with an empty ticket. Round 1 must send the
// stored key, mask and digest.
TEST_F(ConnectThreadTest, ChannelLoginRepeatsTheLastLoginRequest) {
    fixture::LoopbackChannelPeer peer;
    peer.SetReplies('0', {});
    g_szChannelServerIp = "127.0.0.1";
    g_szChannelServerPort = peer.PortText();
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            // After the login scene's request: its key, mask and ticket.
            g_ChannelServer.Disconnect();
            g_nLastLoginKey = 4242;
            g_nLastLoginMask = 0x1234;
            g_strLastLoginDigest = "0123456789abcdef0123456789abcdef";
        }
        // Set to values the pass has to change; otherwise the checks for 0 and false below could
        // pass without any work done.
        g_fFrameAccum = 5.0f;
        g_bInCharacterStage = true;
        g_nScene = 2;
        g_nScenePhase = 1;
        StepOnWorker();
        EXPECT_EQ(g_nScenePhase.load(), 2);
        // The peer keeps its requests over both rounds, so round 1 waits for the second one and
        // back() is the newest.
        ASSERT_TRUE(peer.WaitRequests(static_cast<size_t>(round) + 1, 3000));
        const auto req = peer.Requests().back();
        CPacketLogin login;
        ASSERT_TRUE(login.ReadFrom(req.body.data(), static_cast<int>(req.body.size())));
        EXPECT_EQ(login.m_strAccount, "tester");
        EXPECT_EQ(login.m_wServiceCode, 190);
        if (round == 0) {
            EXPECT_EQ(login.m_wValueA, 65535);
            EXPECT_EQ(login.m_dwValueC, 4294967295u);
            EXPECT_EQ(login.m_strTicket, "");
        } else {
            EXPECT_EQ(login.m_wValueA, 4242);
            EXPECT_EQ(login.m_dwValueC, 0x1234u);
            EXPECT_EQ(login.m_strTicket, "0123456789abcdef0123456789abcdef");
        }
        EXPECT_GE(g_nLoginNumber, 1000);
        EXPECT_LE(g_nLoginNumber, 9999);
        EXPECT_EQ(g_fFrameAccum, 0.0f);
        EXPECT_EQ(g_fFramePeriod, PacingFramePeriod(FrameOption()));
        EXPECT_FALSE(g_bInCharacterStage);
    }
    EXPECT_TRUE(SystemBoxes().empty());
}

TEST_F(ConnectThreadTest, CharacterSelectSendsTheLoginStringAndMovesThePhase) {
    fixture::LoopbackCharSelPeer peer;
    peer.SetReplies(8, {});
    std::snprintf(g_szCharSelIP, sizeof g_szCharSelIP, "%s", "127.0.0.1");
    std::snprintf(g_szCharSelPort, sizeof g_szCharSelPort, "%s", peer.PortText().c_str());
    g_szCommandLine = "INETOFF 4321 tester PACKED 0123 0 0 noname 1";
    g_nScene = 3;
    g_nScenePhase = 1;
    StepOnWorker();
    EXPECT_EQ(g_nScenePhase.load(), 2);
    ASSERT_TRUE(peer.WaitRequests(1, 3000));
    // 268 bytes are the 12-byte header and a 256-byte text field. The buffer starts as zeros and
    // the whole packet is compared, so the bytes after the string must be zero as well.
    Bytes expected(268, 0);
    ASSERT_TRUE(InitRecord(8, expected.data(), expected.size()));
    std::memcpy(expected.data() + 12, g_szCommandLine.data(), g_szCommandLine.size());
    EXPECT_EQ(peer.Requests()[0].packet, expected);
    EXPECT_TRUE(g_CharSelServer.IsConnected());
}

TEST_F(ConnectThreadTest, CharacterSelectFailuresShowTheirBoxes) {
    // A refused portal string closes the connection and returns to the server list; nothing is sent.
    {
        fixture::LoopbackCharSelPeer peer;
        std::snprintf(g_szCharSelIP, sizeof g_szCharSelIP, "%s", "127.0.0.1");
        std::snprintf(g_szCharSelPort, sizeof g_szCharSelPort, "%s", peer.PortText().c_str());
        g_bLoginDialogFallback = 1;
        g_szCommandLine = "DOS a b c";
        g_nScene = 3;
        g_nScenePhase = 1;
        StepOnWorker();
        EXPECT_EQ(BoxText(), u"T1150063");
        EXPECT_EQ(BoxKind(), 31103);
        EXPECT_EQ(g_nScene.load(), 2);
        EXPECT_EQ(g_nScenePhase.load(), 0);
        EXPECT_FALSE(g_CharSelServer.IsConnected());
        EXPECT_FALSE(g_CharSelServer.IsConnecting());
        // Gives a wrongly sent request time to arrive; checking at once would prove little.
        PumpFor(100);
        EXPECT_TRUE(peer.Requests().empty());
    }
    // No server: 1150068 and back to the server list.
    ResetBox();
    // The peer above is gone with its block but its port is still stored, so this connect finds
    // nobody listening.
    g_bLoginDialogFallback = 0;
    g_nScene = 3;
    g_nScenePhase = 1;
    StepOnWorker();
    EXPECT_EQ(BoxText(), u"T1150068");
    EXPECT_EQ(BoxKind(), 31102);
    EXPECT_EQ(g_nScene.load(), 2);
    EXPECT_EQ(g_nScenePhase.load(), 0);
    EXPECT_FALSE(g_CharSelServer.IsConnecting());
}

// Scene 3 at phase 1 would normally connect, as in the tests above. With the automatic login on
// and its step at 2 the pass must leave scene, phase and connection alone.
TEST_F(ConnectThreadTest, AChannelMoveWaitsForTheConfirmedServerChoice) {
    g_bAutoRelogin = true;
    g_nScene = 3;
    g_nScenePhase = 1;
    g_nReloginStep = 2;
    StepOnWorker();
    EXPECT_EQ(g_nScene.load(), 3) << "before the server choice is confirmed nothing runs";
    EXPECT_EQ(g_nScenePhase.load(), 1);
    EXPECT_FALSE(g_CharSelServer.IsConnected());
    // The checks above are EXPECTs, so these resets are reached even when one of them fails.
    g_bAutoRelogin = false;
    g_nReloginStep = 0;
}

TEST_F(ConnectThreadTest, TheStageConnectsTheFieldServerAndRunsItsClocks) {
    fixture::LoopbackTcpServer field;
    g_MyCharSelect.SetChannelIndex(0);
    g_MyCharSelect.SetChannelAddress("127.0.0.1");
    g_MyCharSelect.SetChannelPort(field.Port());
    g_nScene = 5;
    g_nScenePhase = 1;
    StepOnWorker();
    EXPECT_EQ(g_nScenePhase.load(), 2);
    EXPECT_TRUE(field.WaitClient(2000));

    // Both event boards' clocks run on this thread: 300 ms pass between two passes.
    plat::clock::UseVirtualClock(true, 500000);
    for (CEventBoard* b : {&g_MyStage.m_EventBoardA, &g_MyStage.m_EventBoardB}) {
        b->m_bActive = 1;
        b->m_nClockRemaining = 10000;
        b->m_dwClockTick = plat::clock::Ms();
    }
    // The game clock runs there too: a minute and a half later it counts one minute.
    g_GameClock.nMinute = 10;
    // The first pass sees 89,700 + 100 = 89,800 ms and counts one minute. The last tick moves on
    // by exactly 60,000 and not to the present, so after the second pass 30,000 ms are left over,
    // too few for another minute.
    g_GameClock.dwLastTick = plat::clock::Ms() - 89700;
    g_nScenePhase = 4;
    plat::clock::AdvanceVirtual(100);
    m_thread.Step();
    plat::clock::AdvanceVirtual(200);
    m_thread.Step();
    EXPECT_EQ(g_GameClock.nMinute.load(), 11);
    EXPECT_EQ(g_GameClock.dwLastTick.load(), plat::clock::Ms() - 30000);
    g_GameClock.nMinute = 0;
    g_GameClock.dwLastTick = 0;
    // 10,000 less the 100 ms and the 200 ms of the two passes.
    EXPECT_EQ(g_MyStage.m_EventBoardA.m_nClockRemaining.load(), 9700);
    EXPECT_EQ(g_MyStage.m_EventBoardB.m_nClockRemaining.load(), 9700);
    g_MyStage.m_EventBoardA.Release();
    g_MyStage.m_EventBoardB.Release();
    plat::clock::UseVirtualClock(false);

    // A field server that is not there: 1150070, back to character select phase 1.
    g_FieldServer.Close();
    // The open connection is closed first, then the port is pointed at one where no server is
    // expected, so the pass has to connect anew and fail.
    g_MyCharSelect.SetChannelPort(1);
    g_nScenePhase = 1;
    StepOnWorker();
    EXPECT_EQ(BoxText(), u"T1150070");
    EXPECT_EQ(BoxKind(), 31102);
    EXPECT_EQ(g_nScene.load(), 3);
    EXPECT_EQ(g_nScenePhase.load(), 1);
}

// Follows the retry timer through exact times. The limit is strict: 60,000 ms after the last
// attempt is too early and 60,001 is enough. Besides the time, a pass needs the messenger enabled
// and a local player.
TEST_F(ConnectThreadTest, TheStageKeepsTheMessengerUpTryingAtMostOnceAMinute) {
    fixture::LoopbackTcpServer field;
    fixture::LoopbackMessengerPeer messenger;
    std::snprintf(g_szMessengerIP, sizeof g_szMessengerIP, "%s", "127.0.0.1");
    std::snprintf(g_szMessengerPort, sizeof g_szMessengerPort, "%s", messenger.PortText().c_str());
    jObject_MyPlayer player;
    g_pMyPlayer = &player;
    plat::clock::UseVirtualClock(true, 500000);
    g_MyCharSelect.SetChannelIndex(0);
    g_MyCharSelect.SetChannelAddress("127.0.0.1");
    g_MyCharSelect.SetChannelPort(field.Port());
    g_nScene = 5;
    g_nScenePhase = 1;
    StepOnWorker();
    ASSERT_EQ(g_nScenePhase.load(), 2);
    g_nScenePhase = 4;
    // The field connect put the timer 59 s back: one second later the messenger follows.
    m_thread.Step();
    EXPECT_FALSE(g_MessengerServer.IsConnected());
    // The timer stands at 441,000 after the connect at 500,000, so at 501,001 it is 60,001 ms old.
    plat::clock::AdvanceVirtual(1001);
    m_thread.Step();
    EXPECT_TRUE(g_MessengerServer.IsConnected());
    EXPECT_TRUE(messenger.WaitClients(1, 2000));
    // Down again: not before another 60,000 ms.
    g_MessengerServer.Disconnect();
    plat::clock::AdvanceVirtual(60000);
    m_thread.Step();
    EXPECT_FALSE(g_MessengerServer.IsConnected());
    plat::clock::AdvanceVirtual(1);
    // The time is up from here on and does not move again. The passes refused for the switch and
    // for the missing player must not restart the timer, or the last pass could not connect at
    // once.
    g_bMessengerEnabled = false;
    m_thread.Step();
    EXPECT_FALSE(g_MessengerServer.IsConnected());
    g_bMessengerEnabled = true;
    g_pMyPlayer = nullptr;
    m_thread.Step();
    EXPECT_FALSE(g_MessengerServer.IsConnected());
    g_pMyPlayer = &player;
    m_thread.Step();
    EXPECT_TRUE(g_MessengerServer.IsConnected());
    // The peer counts clients over the whole test, so 2 means a second, new connection.
    EXPECT_TRUE(messenger.WaitClients(2, 2000));
    g_MessengerServer.Disconnect();
    // The player is a local object, so the global must let go of it before the test returns.
    g_pMyPlayer = nullptr;
    plat::clock::UseVirtualClock(false);
}

TEST_F(ConnectThreadTest, BoxesOfTheWorkerWaitForTheMainThread) {
    std::thread t([] { PostGameMessageBox(u"from the worker", 31102); });
    // Joining first makes the result certain: the notice is queued, and the game box stays closed
    // (-1) until the main thread pumps.
    t.join();
    EXPECT_EQ(PendingNetNotices(), 1);
    EXPECT_EQ(BoxKind(), -1);
    PumpFor(20);
    EXPECT_EQ(PendingNetNotices(), 0);
    EXPECT_EQ(BoxText(), u"from the worker");
}

TEST(LauncherFileTest, CheckLauncherFileIsAlwaysTrue) { EXPECT_TRUE(CheckLauncherFile()); }

}  // namespace
