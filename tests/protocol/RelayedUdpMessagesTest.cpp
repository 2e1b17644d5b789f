// The UDP-type messages the field server relays, end to end: the loopback field server sends
// each as a field message (plain and in the server wrapper), the client hands it to the UDP
// client as the server's, and the stage applies it; without a local player it is dropped.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "game/MyPlayerValuesPending.h"
#include "net/CUdpClient.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/PeerAppliers.h"
#include "stage/MyStage.h"
#include "protocol/UdpAppliers.h"
#include "stage/UdpAppliersPending.h"
#include "support/EffectArt.h"
#include "support/FieldDelivery.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/UdpPeers.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr int kMe = 7, kOther = 20, kTheme = 2, kStage = 3;

// The body (after the 12-byte header) of a PlayerDead for that player with that value.
Bytes DeadBody(int32_t index, int8_t value) {
    Bytes b(8, 0);
    std::memcpy(b.data(), &index, 4);
    b[4] = static_cast<uint8_t>(value);
    return b;
}

class RelayedUdpMessages : public fixture::FieldSessionTest {
protected:
    RelayedUdpMessages() : peers(1, kOther, kTheme, kStage) {}
    void SetUp() override {
        FieldSessionTest::SetUp();
        Start();
        m_saved = g_UdpGame;
        InstallUdpGame();
        ASSERT_TRUE(fixture::OpenUdpSession(kMe, kTheme, kStage, peers));
        project = std::make_unique<jProject>();
        map.SetBounds(RECT{0, 0, 2000, 1000});
        project->m_pMap = &map;
        g_pProject = project.get();
        ForgetPeerSlots();
        g_nMyPlayerIndex = kMe;
        g_nTheme = kTheme;
        g_nStage = kStage;
        me.m_bActive = true;
        me.m_nServerId = kMe;
        me.SetPos(300.0, 400.0);
        g_pMyPlayer = &me;
        g_MyStage.m_pMyPlayer = &me;
        other = project->GetPlayer(3);
        other->m_bActive = true;
        other->m_nServerId = kOther;
        other->SetPos(600.0, 400.0);
        other->SetSprite(art.sprite.get());
        other->m_pMotion = art.motion.get();
        g_UdpAppliedPending.clear();
        g_MyInfoState.m_bLoaded = true;
    }
    void TearDown() override {
        fixture::CloseUdpSession();
        g_UdpGame = m_saved;
        g_UdpAppliedPending.clear();
        g_MyStage.m_pMyPlayer = nullptr;
        g_pMyPlayer = nullptr;
        g_nMyPlayerIndex = -1;
        g_nTheme = g_nStage = 0;
        g_MyInfoState.m_nHP = 0;
        g_MyPlayerState.nSP = 0;
        g_MyInfoState.m_bLoaded = false;
        g_MyInfoState.m_i64Money = 0;
        ForgetPeerSlots();
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        FieldSessionTest::TearDown();
    }

    fixture::UdpPeerMap peers;
    UdpGameHooks m_saved;
    jMap map;
    std::unique_ptr<jProject> project;
    fixture::EffectArt art = fixture::UniformEffectArt(std::vector<int>(21, 1), 1, 8);
    jObject_MyPlayer me;
    jObject_Player* other = nullptr;
};

}  // namespace

TEST_F(RelayedUdpMessages, EveryRelayedIdHasAHandledRow) {
    std::vector<int> ids = {39, 41, 42, 43, 44, 45, 46, 47, 49, 221, 703, 727, 744, 811};
    for (int id = 266; id <= 280; ++id) ids.push_back(id);
    for (int id = 384; id <= 390; ++id) ids.push_back(id);
    for (int id = 437; id <= 444; ++id) ids.push_back(id);
    for (int id = 559; id <= 563; ++id) ids.push_back(id);
    for (int id : ids) {
        const FieldMessageRow* row = FindFieldRow(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->kind, FieldRowKind::Handled) << id;
        EXPECT_EQ(row->minLength, 12) << id;
    }
    // Neighbours that are no relayed message keep their own rows or none.
    EXPECT_EQ(FindFieldRow(48), nullptr);
    EXPECT_EQ(FindFieldRow(281), nullptr);
}

TEST_F(RelayedUdpMessages, ARelayedDeathIsAppliedPlainAndWrapped) {
    for (bool wrapped : {false, true}) {
        SCOPED_TRACE(wrapped);
        other->m_bDead = 0;
        ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(47, DeadBody(kOther, 2))}, wrapped));
        EXPECT_EQ(other->m_bDead, 2);
        EXPECT_EQ(other->GetAction(), 20);
    }
}

TEST_F(RelayedUdpMessages, TheServersRelayMaySpeakForTheLocalPlayer) {
    g_MyInfoState.m_nHP = 500;
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(47, DeadBody(kMe, 1))}, false));
    EXPECT_EQ(me.m_bDead, 1);
    EXPECT_EQ(g_MyInfoState.m_nHP, 0);
}

TEST_F(RelayedUdpMessages, WithoutALocalPlayerARelayedMessageIsDropped) {
    g_pMyPlayer = nullptr;
    g_MyStage.m_pMyPlayer = nullptr;
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(47, DeadBody(kOther, 2))}, false));
    EXPECT_EQ(other->m_bDead, 0);
    EXPECT_EQ(other->GetAction(), 0);
}
