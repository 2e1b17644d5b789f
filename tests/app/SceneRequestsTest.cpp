// The requests the scene driver sends on the main thread once their wait is over, against a
// character-select server that waits for them as a real one does: the login sent again after a
// creation (the list comes only as its answer) and the login of a channel move, which keeps the
// message loop running while it waits and brings the player back into the stage once it is out.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "app/SceneDriver.h"
#include "core/AccountId.h"
#include "core/ChannelState.h"
#include "core/LaunchArgs.h"
#include "core/SceneIndex.h"
#include "core/SceneState.h"
#include "net/PacketRecords.h"
#include "protocol/CCharSelServer.h"
#include "protocol/LoginState.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "support/ProtocolPeers.h"
#include "support/PumpMessages.h"

namespace {

using Bytes = std::vector<uint8_t>;

class SceneRequests : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedLine = g_szCommandLine;
        FreshScene();
    }
    void TearDown() override {
        g_CharSelServer.Disconnect();
        g_CharSelServer = CCharSelServer{};
        FreshScene();
        g_szCommandLine = m_savedLine;
        g_bAutoRelogin = false;
        g_nChannelNumber = 0;
        g_MyCharSelect.SetChannelIndex(-1);
        g_nScene = 0;
        g_nScenePhase = 0;
        g_szCharSelIP[0] = g_szCharSelPort[0] = '\0';
        std::fill(std::begin(g_szAccountId), std::end(g_szAccountId), u'\0');
    }
    static void FreshScene() {
        g_MyCharSelect.~MyCharSelect();
        new (&g_MyCharSelect) MyCharSelect();
    }
    void PointAt(const fixture::LoopbackCharSelPeer& peer) {
        std::snprintf(g_szCharSelIP, sizeof g_szCharSelIP, "%s", "127.0.0.1");
        std::snprintf(g_szCharSelPort, sizeof g_szCharSelPort, "%s", peer.PortText().c_str());
    }
    // The game's steps while the scene waits in that phase: the driver's step, then the
    // connection's reading as its socket notification would; until done holds.
    static bool StepWhileWaiting(int phase, const std::function<bool()>& done) {
        return fixture::PumpMessagesUntil(
            [&] {
                if (g_nScenePhase.load() == phase) RunScenePhase();
                if (g_CharSelServer.IsConnected()) {
                    g_CharSelServer.Receive();
                    g_CharSelServer.ProcessPackets();
                }
                return done();
            },
            5000);
    }

    std::string m_savedLine;
};

TEST_F(SceneRequests, AClosedCreationSendsTheLoginAgainAndItsListOpensTheCharacterList) {
    fixture::LoopbackCharSelPeer peer;  // the list answers request 8 only
    fixture::LoopbackCharSelPeer::Script script;
    peer.SetScript(script);
    ASSERT_EQ(g_CharSelServer.Connect("127.0.0.1", peer.PortText().c_str()), 1);
    ASSERT_TRUE(peer.WaitClients(1, 2000));
    g_szCommandLine = "INETOFF 4321 tester scrambled 0123abcd 0 0 noname 1";
    g_nScene = kSceneCharSelect;
    g_nScenePhase = kPhaseRun;
    // The creation's closing fade at its end, without the go-back flag.
    g_MyCharSelect.m_bCreateScreenShown = true;
    g_MyCharSelect.m_bCreateScreenClosing = true;
    g_MyCharSelect.m_fPanelAlpha = 0.0f;
    ASSERT_TRUE(g_MyCharSelect.UpdateCreateScreen(nullptr));
    ASSERT_EQ(g_nScenePhase.load(), kPhaseWaitReply);

    ASSERT_TRUE(StepWhileWaiting(kPhaseWaitReply, [] { return g_MyCharSelect.m_bCharListReceived != 0; }))
        << peer.Requests().size() << " requests reached the server";
    const auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), 1u);
    Bytes expected(268, 0);
    ASSERT_TRUE(InitRecord(8, expected.data(), expected.size()));
    std::memcpy(expected.data() + 12, g_szCommandLine.data(), g_szCommandLine.size());
    Bytes sent = requests[0].packet;
    ASSERT_EQ(sent.size(), 268u);
    std::fill(sent.begin() + 8, sent.begin() + 12, uint8_t{0});  // the sequence word
    std::fill(expected.begin() + 8, expected.begin() + 12, uint8_t{0});
    EXPECT_EQ(sent, expected) << "the login string, zero-padded";
    EXPECT_EQ(g_MyCharSelect.CharCount(), static_cast<int>(script.characters.size()));
    EXPECT_EQ(g_nScene.load(), kSceneCharSelect);
    EXPECT_EQ(g_nScenePhase.load(), kPhaseFadeIn) << "the list moves the scene on";
}

TEST_F(SceneRequests, TheChannelMovesLoginWaitsWithoutHoldingTheLoopAndThenLeavesForTheStage) {
    fixture::LoopbackCharSelPeer peer;
    peer.SetReplies(8, {});
    PointAt(peer);
    std::memcpy(g_szAccountId, u"tester", sizeof u"tester");
    g_bAutoRelogin = true;
    g_nChannelNumber = 2;
    g_nScene = kSceneCharSelect;
    g_nScenePhase = kPhaseWaitData;
    g_MyStage.ReloginCharSelect();
    // Back at once: the login waits in the queue while the scene waits for it.
    EXPECT_TRUE(g_CharSelServer.HasQueuedEnterReq());
    EXPECT_TRUE(g_CharSelServer.IsConnected());
    EXPECT_EQ(g_nScene.load(), kSceneCharSelect);
    EXPECT_EQ(g_nScenePhase.load(), kPhaseWaitReply);

    ASSERT_TRUE(StepWhileWaiting(kPhaseWaitReply, [] { return !g_CharSelServer.HasQueuedEnterReq(); }));
    ASSERT_TRUE(peer.WaitRequests(1, 3000));
    ASSERT_EQ(peer.Requests().size(), 1u);
    EXPECT_EQ(peer.Requests()[0].id, 8);
    EXPECT_FALSE(g_CharSelServer.IsConnected()) << "closed once the login is out";
    EXPECT_EQ(g_nScene.load(), kSceneStage);
    EXPECT_EQ(g_nScenePhase.load(), kPhaseChange);
}

}  // namespace
