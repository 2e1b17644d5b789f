// A page-4 message that changes the local player's name plate sends the movement datagram
// again: to the player's peers and, with the own index in its sequence word, to the server.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "net/CUdpClient.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/MessengerGuild.h"
#include "support/MyInfoStateReset.h"
#include "support/UdpPeers.h"

namespace {

constexpr int kMe = 9;

class NamePlateDatagram : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        savedIndex = g_nMyPlayerIndex, savedGuild = g_GuildValues.nGuildId;
        savedTheme = g_nTheme, savedStage = g_nStage;
        g_nMyPlayerIndex = kMe;
        g_nTheme = 2, g_nStage = 1;
        g_GuildValues.nGuildId = 41;
        me.m_nServerId = kMe;
        me.m_nNamePlateKind = 2;
        g_pMyPlayer = &me;
        // The UDP client sends to the map only while the game has a local player.
        savedHooks = g_UdpGame;
        g_UdpGame.myPlayer = [](int* state) {
            if (state) *state = 0;
            return true;
        };
        ASSERT_TRUE(fixture::OpenUdpSession(kMe, 2, 1, peers));
    }
    void TearDown() override {
        fixture::CloseUdpSession();
        g_UdpGame = savedHooks;
        g_pMyPlayer = nullptr;
        g_nMyPlayerIndex = savedIndex, g_GuildValues.nGuildId = savedGuild;
        g_nTheme = savedTheme, g_nStage = savedStage;
        fixture::ResetMyInfoState();
    }
    static PKT_SC_105 PageWith(int32_t plateItem) {
        PKT_SC_105 r;
        r.Init();
        r.Set<int32_t>(12 + 4 * 6, plateItem);
        return r;
    }
    fixture::UdpPeerMap peers{1, 10, 2, 1};
    jObject_MyPlayer me;
    UdpGameHooks savedHooks;
    int savedIndex = 0, savedGuild = 0, savedTheme = 0, savedStage = 0;
};

TEST_F(NamePlateDatagram, ANewPlateSendsTheMovementToThePeersAndTheServer) {
    g_MyInfoState.ApplyItemPage4(PageWith(8950505));  // plate 5
    const auto toPeer = peers.Peer(0).Next(3000);
    const auto toServer = peers.Server().Next(3000);
    ASSERT_TRUE(toPeer.has_value());
    ASSERT_TRUE(toServer.has_value());
    ASSERT_EQ(toPeer->size(), 48u);
    ASSERT_EQ(toServer->size(), 48u);
    const auto i32 = [](const std::vector<uint8_t>& d, size_t at) {
        int32_t v;
        std::memcpy(&v, d.data() + at, 4);
        return v;
    };
    const auto u16 = [](const std::vector<uint8_t>& d, size_t at) {
        uint16_t v;
        std::memcpy(&v, d.data() + at, 2);
        return v;
    };
    EXPECT_EQ(u16(*toPeer, 2), 39);
    EXPECT_EQ(i32(*toPeer, 12), kMe);
    EXPECT_EQ(i32(*toPeer, 32), 42) << "the guild id + 1";
    EXPECT_EQ(i32(*toPeer, 40), 5) << "the new plate";
    EXPECT_EQ(i32(*toServer, 8), kMe) << "the own index in place of the sequence word";
    // The rest is the same datagram.
    EXPECT_EQ(std::vector<uint8_t>(toPeer->begin() + 12, toPeer->end()),
              std::vector<uint8_t>(toServer->begin() + 12, toServer->end()));
}

TEST_F(NamePlateDatagram, TheSamePlateOrNoneSendsNothing) {
    me.m_nNamePlateKind = 5;
    g_MyInfoState.ApplyItemPage4(PageWith(8950505));
    me.m_nNamePlateKind = -1;
    g_MyInfoState.ApplyItemPage4(PageWith(8950507));
    // A change behind them: the first datagram the peer gets is that one.
    me.m_nNamePlateKind = 2;
    g_MyInfoState.ApplyItemPage4(PageWith(8950508));
    const auto first = peers.Peer(0).Next(3000);
    ASSERT_TRUE(first.has_value());
    int32_t plate;
    std::memcpy(&plate, first->data() + 40, 4);
    EXPECT_EQ(plate, 8);
}

}  // namespace
