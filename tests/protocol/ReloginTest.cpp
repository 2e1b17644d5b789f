// The stage's two relogin steps of a channel move against the loopback channel and
// character-select servers: the server choice once, then the character-select login the
// connect thread hands to the main thread, and the way back into the stage.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "ConnectionFixture.h"
#include "core/AccountId.h"
#include "core/ChannelState.h"
#include "core/SceneIndex.h"
#include "core/SceneState.h"
#include "net/PacketRecords.h"
#include "platform/Clock.h"
#include "protocol/CChannelServer.h"
#include "protocol/CCharSelServer.h"
#include "protocol/CConnectThread.h"
#include "protocol/LoginState.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "support/ProtocolPeers.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Server code, channel number and relogin flags are globals that the stage, the connect thread and
// these tests share, so they are set before a test and put back after it. The client's connections
// are closed before the base fixture is torn down.
class Relogin : public nettest::ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        g_nSelectedServerCode = 0;
        g_nChannelNumber = 0;
        g_bReloginServerSent = false;
    }
    void TearDown() override {
        g_CharSelServer.Disconnect();
        g_ChannelServer.Close();
        g_bAutoRelogin = false;
        g_nReloginStep = 0;
        g_bReloginServerSent = false;
        g_nSelectedServerCode = 0;
        g_nChannelNumber = 0;
        ConnectionTest::TearDown();
    }
    // One pass of the connect thread on a worker while the main thread pumps.
    void StepOnWorker() {
        RunOnWorker([this] { m_thread.Step(); });
    }
    // The connect step takes its address from these globals as text, so this must come before the
    // step or the direct call that connects.
    void PointAt(const fixture::LoopbackCharSelPeer& peer) {
        std::snprintf(g_szCharSelIP, sizeof g_szCharSelIP, "%s", "127.0.0.1");
        std::snprintf(g_szCharSelPort, sizeof g_szCharSelPort, "%s", peer.PortText().c_str());
    }
    // Steps the queued character-select login out as the scene driver does.
    bool SendQueuedLogin() {
        // The condition itself does the work: each pass offers the current time to the queue, and
        // the login goes out once its wait is over. An empty queue therefore means that it was
        // sent.
        return PumpUntil([] {
            g_CharSelServer.SendDueEnterReq(plat::clock::Ms());
            return !g_CharSelServer.HasQueuedEnterReq();
        });
    }
    CConnectThread m_thread;
};

TEST_F(Relogin, TheServerChoiceGoesOutFramedWithTheChannelSignExtended) {
    // The body is the character '4', then server and channel as 16-bit values, low byte first.
    // Server 200 gives 200, 0 because its code is unsigned, while channel -1 keeps its sign and
    // gives 0xFF, 0xFF.
    struct Case {
        uint8_t server;
        int channel;
        Bytes body;
    } cases[] = {{3, 2, {'4', 3, 0, 2, 0}}, {200, 1, {'4', 200, 0, 1, 0}}, {1, -1, {'4', 1, 0, 0xFF, 0xFF}}};
    fixture::LoopbackChannelPeer peer;
    ASSERT_TRUE(ConnectChannel(peer.PortText()));
    size_t n = 0;
    for (const Case& c : cases) {
        // Sending sets this flag, so it is cleared to let the next case send again.
        g_bReloginServerSent = false;
        g_nSelectedServerCode = c.server;
        g_nChannelNumber = c.channel;
        g_MyStage.SendReloginServerSelect();
        EXPECT_TRUE(g_bReloginServerSent.load());
        // The peer counts requests over the whole test, so n grows by one per case and the newest
        // request is the last in the list.
        ASSERT_TRUE(peer.WaitRequests(++n, 3000));
        const auto sent = peer.RequestsOf('4');
        ASSERT_EQ(sent.size(), n);
        EXPECT_EQ(sent.back().body, c.body) << int(c.server) << "/" << c.channel;
    }
}

TEST_F(Relogin, TheCharacterSelectLoginBringsThePlayerBackIntoTheStage) {
    fixture::LoopbackCharSelPeer peer;
    peer.SetReplies(8, {});
    fixture::LoopbackChannelPeer channel;
    // Connected first, so that the check for a closed channel connection at the end has something
    // to prove.
    ASSERT_TRUE(ConnectChannel(channel.PortText()));
    PointAt(peer);
    g_nChannelNumber = 3;
    g_bAutoRelogin = true;
    // Step 3 in scene 3, phase 1, is the state in which a single pass of the connect thread does
    // the character-select login.
    g_nReloginStep = 3;
    g_nScene = 3;
    g_nScenePhase = 1;
    StepOnWorker();
    // The login leaves when its wait is over, from the main thread's steps.
    ASSERT_TRUE(SendQueuedLogin());
    ASSERT_TRUE(peer.WaitRequests(1, 5000));
    // The record is 268 bytes: a 12-byte header filled in by InitRecord, the account name from
    // offset 12, and zeros to the end.
    Bytes expected(268, 0);
    ASSERT_TRUE(InitRecord(8, expected.data(), expected.size()));
    std::memcpy(expected.data() + 12, "tester", 6);
    ASSERT_EQ(peer.Requests().size(), 1u);
    EXPECT_EQ(peer.Requests()[0].packet, expected);
    EXPECT_EQ(g_nScene.load(), 5);
    EXPECT_EQ(g_nScenePhase.load(), 0);
    // Channel numbers count from 1 and the index from 0, so channel 3 becomes index 2.
    EXPECT_EQ(g_MyCharSelect.GetChannelIndex(), 2);
    EXPECT_FALSE(g_ChannelServer.IsConnected()) << "the channel connection is closed first";
    EXPECT_FALSE(g_CharSelServer.IsConnected()) << "the stage is entered again without it";
    EXPECT_EQ(BoxKind(), -1);
}

TEST_F(Relogin, AFullLengthAccountGoesOutTerminated) {
    fixture::LoopbackCharSelPeer peer;
    peer.SetReplies(8, {});
    PointAt(peer);
    // Fills each place for a character and puts the terminator behind the last one, the longest
    // account the buffer is used for. Each 16-bit unit goes out as a single byte.
    for (size_t i = 0; i < kAccountIdChars; ++i) g_szAccountId[i] = static_cast<char16_t>(u'a' + i % 26);
    g_szAccountId[kAccountIdChars] = 0;
    g_bAutoRelogin = true;
    g_MyStage.ReloginCharSelect();
    ASSERT_TRUE(SendQueuedLogin());
    ASSERT_TRUE(peer.WaitRequests(1, 5000));
    const Bytes packet = peer.Requests()[0].packet;
    // Asserted before the loops, which would otherwise read past the end of a shorter packet.
    ASSERT_EQ(packet.size(), 268u);
    for (size_t i = 0; i < kAccountIdChars; ++i) EXPECT_EQ(packet[12 + i], 'a' + i % 26);
    // The first of these zeros ends the name; the others show that nothing else gets into the rest
    // of the record.
    for (size_t i = 12 + kAccountIdChars; i < packet.size(); ++i) ASSERT_EQ(packet[i], 0) << i;
}

TEST_F(Relogin, AFailedConnectShowsItsBoxAndReturnsToTheServerList) {
    std::snprintf(g_szCharSelIP, sizeof g_szCharSelIP, "%s", "127.0.0.1");
    // The test counts on nothing listening on port 1 of the loopback address, so the connect
    // fails. From the same starting state as a successful login, the scene then becomes 2 instead
    // of 5.
    std::snprintf(g_szCharSelPort, sizeof g_szCharSelPort, "%s", "1");
    g_bAutoRelogin = true;
    g_nReloginStep = 3;
    g_nScene = 3;
    g_nScenePhase = 1;
    StepOnWorker();
    EXPECT_EQ(BoxText(), u"T1150068");
    EXPECT_EQ(g_nScene.load(), 2);
    EXPECT_EQ(g_nScenePhase.load(), 0);
}

}  // namespace
