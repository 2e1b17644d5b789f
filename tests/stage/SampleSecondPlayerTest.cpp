// The local servers' second sample player as the client meets it: entered in the peer table from
// its players'-list entry while the client's public address is the loopback one, it hears the
// client's broadcast at its own address, learns the port the client bound (it
// speaks to no port before), and its next sync reaches the client and moves it on the map.
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "core/PlayerIndex.h"
#include "net/CUdpClient.h"
#include "net/CUserData.h"
#include "net/PeerTable.h"
#include "net/UdpPeerMessages.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/PeerAppliers.h"
#include "stage/MyStage.h"
#include "protocol/UdpAppliers.h"
#include "support/PeersOnMap.h"
#include "support/SampleSecondPlayer.h"
#include "support/UdpPeers.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int kMe = 1, kTheme = 1, kStage = 1;
using fixture::SampleSecondPlayer;

class SampleSecond : public ::testing::Test {
protected:
    void SetUp() override {
        ForgetPeerSlots();
        world.Enter(kMe);
        saved = g_UdpGame;
        InstallUdpGame();
        ASSERT_TRUE(fixture::OpenUdpSession(kMe, kTheme, kStage, peers));
        // The local servers give the client the loopback address as its public one.
        std::snprintf(g_szMyPublicIP, sizeof g_szMyPublicIP, "127.0.0.1");
        other = world.project.GetPlayer(6);
        other->SetPos(700, 640);
    }
    void TearDown() override {
        g_szMyPublicIP[0] = '\0';
        fixture::CloseUdpSession();
        g_UdpGame = saved;
        world.Leave();
        ForgetPeerSlots();
    }
    // What message 30 does with the entry: the address texts and the port into the peer table.
    static void EnterPeer(const fixture::MapPlayer& p) {
        char pub[20], local[20];
        const uint8_t* a = p.address.publicIp;
        const uint8_t* b = p.address.localIp;
        std::snprintf(pub, sizeof pub, "%d.%d.%d.%d", a[0], a[1], a[2], a[3]);
        std::snprintf(local, sizeof local, "%d.%d.%d.%d", b[0], b[1], b[2], b[3]);
        ASSERT_TRUE(SetPeer(SampleSecondPlayer::kIndex, pub, local, u"Brisk", u"Brisk", p.address.portNet, kTheme,
                            kStage));
    }

    fixture::UdpPeerMap peers{0, 2, kTheme, kStage};
    fixture::PeersOnMap world{kMe, {SampleSecondPlayer::kIndex}, 6};
    jObject_Player* other = nullptr;
    UdpGameHooks saved;
};

}  // namespace

TEST_F(SampleSecond, ItIsReachedAtItsOwnAddressAndLearnsTheClientsPort) {
    SampleSecondPlayer second;
    // It says nothing while it knows no port of the client.
    for (int i = 0; i < 20; ++i) second.Step();
    EXPECT_EQ(second.Syncs(), 0);
    const fixture::MapPlayer entry = second.Entry(fixture::WornSet{});
    EXPECT_NE(std::memcmp(entry.address.publicIp, "\x7f\0\0\x01", 4), 0) << "not the client's own address";
    EnterPeer(entry);
    // Not a peer behind the client's router: it is sent to at its own port.
    EXPECT_EQ(ntohs(g_UserData[SampleSecondPlayer::kIndex].m_PeerAddr.port), ntohs(entry.address.portNet));

    const fixture::Datagram hello = fixture::UdpMessage(39, 48, kMe);
    g_UdpClient.Broadcast(hello.data(), static_cast<int>(hello.size()));
    // Ten steps make one sync; the first step takes in the client's datagram.
    ASSERT_TRUE(fixture::WaitReadable(second.Socket(), 3000));
    for (int i = 0; i < 10; ++i) second.Step();
    EXPECT_EQ(second.ClientPort(), g_nUdpPort);
    ASSERT_EQ(second.Syncs(), 1);
    ASSERT_TRUE(fixture::WaitReadable(g_UdpClient.Socket(), 3000));
    g_UdpClient.Receive();
    // The sync placed it one stride on along its walk.
    EXPECT_DOUBLE_EQ(other->GetX(), 724.0);
}

TEST_F(SampleSecond, ItWalksJumpsAndAttacksByItsDatagrams) {
    SampleSecondPlayer second;
    EnterPeer(second.Entry(fixture::WornSet{}));
    const fixture::Datagram hello = fixture::UdpMessage(39, 48, kMe);
    g_UdpClient.Broadcast(hello.data(), static_cast<int>(hello.size()));
    ASSERT_TRUE(fixture::WaitReadable(second.Socket(), 3000));
    std::vector<int> actions;
    for (int sync = 0; sync < 6; ++sync) {
        for (int i = 0; i < 10; ++i) second.Step();
        ASSERT_EQ(second.Syncs(), sync + 1);
        // The sync, the move, the chat line of the third, and on some steps a jump or an attack.
        const int expected = 2 + (sync == 2) + (sync % 4 == 3) + (sync % 6 == 5);
        for (int n = 0; n < expected; ++n) {
            ASSERT_TRUE(fixture::WaitReadable(g_UdpClient.Socket(), 3000)) << sync << " " << n;
            g_UdpClient.Receive();
            actions.push_back(other->jObject::GetAction());
        }
    }
    EXPECT_EQ(other->GetX(), 700.0 + 6 * 24.0) << "six strides on along its walk";
    EXPECT_NE(std::find(actions.begin(), actions.end(), 1), actions.end()) << "the walk";
    EXPECT_NE(std::find(actions.begin(), actions.end(), 3), actions.end()) << "the jump";
    EXPECT_EQ(actions.back(), 10) << "the attack of the sixth step";
    EXPECT_EQ(other->m_nMotionState, 1);
}

TEST_F(SampleSecond, ItKeepsTheEmotesTheClientBroadcastsAndNothingElse) {
    SampleSecondPlayer second;
    EnterPeer(second.Entry(fixture::WornSet{}));
    const fixture::Datagram hello = fixture::UdpMessage(39, 48, kMe);
    g_UdpClient.Broadcast(hello.data(), static_cast<int>(hello.size()));
    PKT_UDP_EMOTICON_CHAT emote;
    emote.Init();
    emote.Set<int32_t>(12, kMe);
    emote.Set<int32_t>(16, 6110002);
    g_UdpClient.SendEmoticonChat(&emote);
    ASSERT_TRUE(fixture::WaitReadable(second.Socket(), 3000));
    std::vector<std::pair<int32_t, int32_t>> got;
    for (int i = 0; i < 100 && got.empty(); ++i) {
        got = second.TakeEmotes();
        if (got.empty()) fixture::WaitReadable(second.Socket(), 30);
    }
    EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{kMe, 6110002}})) << "the movement is no emote";
    EXPECT_EQ(second.ClientPort(), g_nUdpPort);
    EXPECT_TRUE(second.TakeEmotes().empty()) << "each is given once";
}
