// The UDP-type messages the field server relays, end to end: the loopback field server sends
// each as a field message (plain and in the server wrapper), the client hands it to the UDP
// client as the server's, and the stage applies it; without a local player it is dropped.
#include "UdpFieldWorld.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "net/CUdpClient.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/PeerAppliers.h"
#include "stage/MyStage.h"
#include "protocol/UdpAppliers.h"
#include "support/EffectArt.h"
#include "support/FieldDelivery.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/UdpPeers.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

using Bytes = std::vector<uint8_t>;
using udpfield::kMe;
using udpfield::kOther;

// The body (after the 12-byte header) of a PlayerDead for that player with that value.
Bytes DeadBody(int32_t index, int8_t value) {
    Bytes b(8, 0);
    std::memcpy(b.data(), &index, 4);
    b[4] = static_cast<uint8_t>(value);
    return b;
}

class RelayedUdpMessages : public udpfield::UdpFieldWorld {
protected:
    void SetUp() override {
        UdpFieldWorld::SetUp();
        g_MyInfoState.m_bLoaded = true;
    }
    void TearDown() override {
        g_MyInfoState.m_nHP = 0;
        g_MyInfoState.m_Combat.nSP = 0;
        g_MyInfoState.m_bLoaded = false;
        g_MyInfoState.m_i64Money = 0;
        UdpFieldWorld::TearDown();
    }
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
    me.SetSprite(art.sprite.get());
    me.m_pMotion = art.motion.get();
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(47, DeadBody(kMe, 1))}, false));
    EXPECT_EQ(me.m_bDead, 1);
    EXPECT_EQ(g_MyInfoState.m_nHP, 0);
    // Laid down with no pose left: the next steps keep it lying instead of forcing the pose
    // action.
    EXPECT_EQ(me.GetAction(), 20);
    EXPECT_EQ(me.m_chPoseA, -1);
    EXPECT_EQ(me.m_chPoseB, -1);
    for (int i = 0; i < 3; ++i) me.Update();
    EXPECT_EQ(me.GetAction(), 20);
    me.SetSprite(nullptr);
    me.m_pMotion = nullptr;
}

// The field server's own word of the local player's death (72: the index, then the return
// theme, stage and point) empties the life and leaves one point of the second gauge at once.
TEST_F(RelayedUdpMessages, TheLocalDeathMessageEmptiesTheLifeAtOnce) {
    g_MyInfoState.m_nHP = 500;
    g_MyInfoState.m_Combat.nSP = 300;
    me.m_bDead = 0;
    Bytes body(12, 0);
    const int32_t index = kMe;
    const int16_t back[4] = {1, 1, 700, 640};
    std::memcpy(body.data(), &index, 4);
    std::memcpy(body.data() + 4, back, sizeof back);
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(72, body)}, false));
    EXPECT_EQ(me.m_bDead, 1);
    EXPECT_EQ(g_MyInfoState.m_nHP, 0);
    EXPECT_EQ(g_MyInfoState.m_Combat.nSP, 1);
}

TEST_F(RelayedUdpMessages, ADeadPeerStaysLyingWithNoPose) {
    other->m_chPoseA = 2;
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(47, DeadBody(kOther, 1))}, false));
    EXPECT_EQ(other->GetAction(), 20);
    EXPECT_EQ(other->m_chPoseA, -1);
    EXPECT_EQ(other->m_chPoseB, -1);
    for (int i = 0; i < 3; ++i) other->Update();
    EXPECT_EQ(other->GetAction(), 20);
}

TEST_F(RelayedUdpMessages, WithoutALocalPlayerARelayedMessageIsDropped) {
    g_pMyPlayer = nullptr;
    g_MyStage.m_pMyPlayer = nullptr;
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(47, DeadBody(kOther, 2))}, false));
    EXPECT_EQ(other->m_bDead, 0);
    EXPECT_EQ(other->GetAction(), 0);
}
