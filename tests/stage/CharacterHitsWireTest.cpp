// The hits' messages off the real send paths: requests 337 and 322 reach the loopback field
// server byte for byte, and the condition message 727 of the WhisperOfMonster battle field
// reaches a peer on the map and the server's UDP address.
#include <vector>

#include "CharacterHitsFixture.h"
#include "features/minigame/CMiniGame.h"
#include "net/CUdpClient.h"
#include "net/PacketSeq.h"
#include "objects/jObject_Player.h"
#include "support/FieldPeer.h"
#include "support/UdpPeers.h"

using chfix::CharacterHits;
using chfix::kCaster;
using efffix::Le;

namespace {

class CharacterHitsWire : public CharacterHits {
protected:
    void SetUp() override {
        CharacterHits::SetUp();
        g_nTheme = 2, g_nStage = 1;
        savedSeq = g_PacketSeq;
        g_PacketSeq = 0x01020304;
    }
    void TearDown() override {
        g_PacketSeq = savedSeq;
        CharacterHits::TearDown();
    }
    uint32_t savedSeq = 0;
};

}  // namespace

TEST_F(CharacterHitsWire, Requests337And322ReachTheFieldServer) {
    fixture::LoopbackFieldPeer peer;
    ASSERT_EQ(g_FieldServer.Connect(fixture::LoopbackFieldPeer::Ip(), peer.PortText().c_str()), 1);
    ASSERT_TRUE(peer.WaitClients(1, 2000));

    // A monster's condition-7 hit that always rolls names the attacker and its skill.
    jObject_Effect* e = Attack(3300);
    e->m_byHitExtra = 7;
    e->m_nSkillId = 33205;
    Hit(e);
    e->m_bActive = false;
    // In the mini-game the pet goes to the placeholder player and its place is reported.
    g_MiniGame.m_nMode = 1, g_MiniGame.m_nPhase = 2;
    pet->Reset();
    UsePet(3);
    ShowPet(1234.9);
    jObject_Player rider;
    pet->m_pRider = &rider;
    jObject_Player* stand = project->GetPlayer(0);
    stand->m_bActive = true;
    stand->m_nServerId = 99999999;
    Hit(Attack(3100));

    ASSERT_TRUE(peer.WaitRequests(2, 3000));
    const auto requests = peer.Requests();
    g_FieldServer.Disconnect();
    pet->m_pRider = nullptr;
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_FALSE(peer.StreamBroken());
    EXPECT_TRUE(requests[0].wrapped);
    EXPECT_EQ(requests[0].packet,
              Le({{0x0105, 2}, {337, 2}, {20, 2}, {618, 2}, {0x01020304, 4}, {kCaster, 4}, {33205, 4}}));
    EXPECT_EQ(requests[1].packet,
              Le({{0x0105, 2}, {322, 2}, {24, 2}, {607, 2}, {0, 4}, {chfix::kMe, 4}, {1234, 4}, {500, 4}}));
}

TEST_F(CharacterHitsWire, Condition727GoesToThePeersAndTheServerOnTheBattleField) {
    constexpr int kId = 1234;
    g_nTheme = 103, g_nStage = 11;
    g_nMyPlayerIndex = kId;
    me.m_nServerId = kId;
    fixture::UdpPeerMap peers(1, 10, 103, 11);
    const UdpGameHooks savedHooks = g_UdpGame;
    g_UdpGame.myPlayer = [](int* state) {
        if (state) *state = 0;
        return true;
    };
    ASSERT_TRUE(fixture::OpenUdpSession(kId, 103, 11, peers));

    me.SetPos(990, 500);
    jObject_Effect* e = Spawn(1100, 1000, 500, kCaster);
    e->m_nAttack = 100;
    e->m_nSkillId = 10101;
    e->m_fHitExtraValue = 250.0f;  // the chance is 100
    e->m_byHitExtra = 5;
    HitLocalPlayerBySkill(*stage, *e);
    const auto atPeer = peers.Peer(0).All(200);
    const auto atServer = peers.Server().All(200);

    fixture::CloseUdpSession();
    g_UdpGame = savedHooks;

    EXPECT_EQ(me.m_nPendingDamage, -1);  // no damage on the battle field
    EXPECT_EQ(me.m_nPendingCondition, 37);  // the condition went out instead
    std::vector<uint8_t> body = Le({{kId, 4}, {5, 2}, {0, 2}, {200, 4}, {0, 4}, {0, 4}, {1, 1}, {0, 3}});
    auto want = [&](uint32_t seq) {
        std::vector<uint8_t> d = Le({{0x0105, 2}, {727, 2}, {36, 2}, {1024, 2}, {seq, 4}});
        d.insert(d.end(), body.begin(), body.end());
        return d;
    };
    ASSERT_EQ(atPeer.size(), 1u);
    EXPECT_EQ(atPeer[0], want(0x01020304));
    ASSERT_EQ(atServer.size(), 1u);
    EXPECT_EQ(atServer[0], want(kId));
}
