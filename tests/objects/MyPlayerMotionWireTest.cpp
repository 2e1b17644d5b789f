// The messages of the local player's motion as the peers and the servers receive them: the
// movement message to the server alone, the skill sync to the peers and then the server, and
// the fall-out warp request through a real field connection.
#include <gtest/gtest.h>

#include <cstring>

#include "game/MyInfoState.h"
#include "game/MyPlayerSkillUse.h"
#include "media/CParticleManager.h"
#include "net/PacketSeq.h"
#include "objects/MyPlayerPeers.h"
#include "platform/Crt.h"
#include "protocol/FieldSenders.h"
#include "support/FieldPeer.h"

using fixture::Datagram;
using mpfix::IdOf;
using mpfix::kMe;
using mpfix::MyPlayerWorld;

namespace {

// Copies the bytes out with memcpy, so offset o needs no alignment. A read that would run past the
// end gives a zero value instead of touching foreign memory, which means a field expected to be 0
// proves something only after the datagram's size has been asserted.
template <typename T>
T At(const Datagram& r, size_t o) {
    T v{};
    if (o + sizeof v <= r.size()) std::memcpy(&v, r.data() + o, sizeof v);
    return v;
}

class MyPlayerMotionWire : public mpfix::MyPlayerOnPeers {
protected:
    // Runs before the base fixture is torn down. A test body may have pointed g_pParticleManager
    // at a manager on its own stack, so the old pointer has to come back before anything else uses
    // it.
    ~MyPlayerMotionWire() override {
        g_bSkillSyncPending = 0;
        g_pParticleManager = m_pSavedParticles;
        g_PacketSeq = 0;
    }
    // The initializer reads the global while the fixture is being constructed, ahead of the test
    // body, so it holds the manager that was there before the swap.
    CParticleManager* m_pSavedParticles = g_pParticleManager;
};

}  // namespace

TEST_F(MyPlayerMotionWire, TheMoveMessageGoesToTheServerAloneWhileTheFieldConnectionIsUp) {
    g_MyInfoState.m_Combat.nNamePlateKind = 6;
    p->SetPos(500.04, mpfix::kStandY);
    p->SetDirection(-1);
    p->m_fSpeed = 4.5f;
    EXPECT_TRUE(p->SendMoveSync());
    const auto server = ServerGot();
    ASSERT_EQ(server.size(), 1u);
    const Datagram& m = server[0];
    ASSERT_EQ(m.size(), 48u);
    // Multi-byte fields are little-endian: 27 00 is 0x0027 = 39, the id the tests below read
    // through IdOf, and 30 00 is 0x30 = 48, the size just asserted.
    const uint8_t head[] = {0x05, 0x01, 0x27, 0x00, 0x30, 0x00, 0x5C, 0x01};
    EXPECT_EQ(std::memcmp(m.data(), head, sizeof head), 0);
    EXPECT_EQ(At<int32_t>(m, 8), kMe);
    EXPECT_EQ(At<int32_t>(m, 12), 4321);
    // The position was set to 500.04, and the exact compare with 500.0f shows that the fraction
    // does not go out.
    EXPECT_EQ(At<float>(m, 16), 500.0f);
    EXPECT_EQ(At<float>(m, 20), static_cast<float>(mpfix::kStandY));
    EXPECT_EQ(At<float>(m, 24), 4.5f);
    EXPECT_EQ(At<int8_t>(m, 28), -1);
    EXPECT_EQ(m[29], 0xFF);
    // Two bytes OR to 0 only when both are 0, so one check covers the pair.
    EXPECT_EQ(m[30] | m[31], 0);
    EXPECT_EQ(At<int32_t>(m, 32), -1);
    EXPECT_EQ(At<int16_t>(m, 36), -1);
    EXPECT_EQ(m[38] | m[39], 0);
    EXPECT_EQ(At<int32_t>(m, 40), 6);
    for (size_t i = 44; i < 48; ++i) EXPECT_EQ(m[i], 0) << i;
    EXPECT_TRUE(PeerGot().empty());
    // Without the field connection nothing goes out.
    g_FieldServer.SetConnected(0);
    p->SendMoveSync();
    EXPECT_TRUE(ServerGot().empty());
    EXPECT_TRUE(PeerGot().empty());
}

TEST_F(MyPlayerMotionWire, ResumingAWalkAfterASkillTellsTheServer) {
    p->ChangeAction(13);
    p->m_fSpeed = 3.0f;
    // With a speed still set, the end of the skill goes to action 1 and sends id 39 by itself; the
    // test never calls SendMoveSync.
    p->ResumeAfterSkill();
    EXPECT_EQ(p->GetAction(), 1);
    const auto server = ServerGot();
    ASSERT_EQ(server.size(), 1u);
    EXPECT_EQ(IdOf(server[0]), 39);
    EXPECT_EQ(At<float>(server[0], 24), 3.0f);
}

TEST_F(MyPlayerMotionWire, TheRestingPoseSendsThePendingSkillSyncToThePeerThenTheServer) {
    CParticleManager world;
    world.Start();
    g_pParticleManager = &world;
    // A seed whose first roll is 0: the step that may send.
    int seed = 1;
    for (;; ++seed) {
        // Srand makes the roll repeatable. Setting the same seed again just before ChannelStep
        // gives that step the same first roll; a draw from the generator in between would shift
        // it.
        plat::Srand(seed);
        if (plat::Rand() % 4 == 0) break;
    }
    g_PacketSeq = 0x51;
    p->ChangeAction(19);
    p->SetFrameDelay(1);
    p->m_nSkillID = 3;
    p->m_chSkillLevel = 4;
    p->m_nAttackDamage = 321;
    p->m_fSkillValue = 2.5f;
    // The reach goes out widened without sign; the target count stays out of the record.
    p->m_byRangeStep = 200;
    p->m_chSkillTargetCount = 5;
    p->m_cSyncDirByte = -3;
    g_bSkillSyncPending = 1;
    plat::Srand(seed);
    p->ChannelStep();
    EXPECT_EQ(g_bSkillSyncPending, 0);
    // The value is cleared by the step, yet the datagram below carries 2.5, so the message has to
    // be built before the clearing.
    EXPECT_EQ(p->m_fSkillValue, 0.0f);
    const auto peer = PeerGot();
    ASSERT_EQ(peer.size(), 1u);
    const Datagram& s = peer[0];
    ASSERT_EQ(s.size(), 72u);
    EXPECT_EQ(IdOf(s), 46);
    EXPECT_EQ(At<uint32_t>(s, 8), 0x51u);  // the builder's sequence
    EXPECT_EQ(At<int32_t>(s, 12), 4321);
    EXPECT_EQ(At<int16_t>(s, 16), 500);
    EXPECT_EQ(At<int16_t>(s, 20), 0);  // no target
    EXPECT_EQ(At<int16_t>(s, 22), 0);
    EXPECT_EQ(At<int32_t>(s, 28), 321);
    EXPECT_EQ(At<int16_t>(s, 32), -3);
    // A signed byte would have turned 200 into -56 here, while the direction byte above does keep
    // its sign and arrives as -3.
    EXPECT_EQ(At<int16_t>(s, 34), 200);
    EXPECT_EQ(At<int32_t>(s, 36), 3);
    EXPECT_EQ(At<float>(s, 40), 2.5f);
    EXPECT_EQ(At<int8_t>(s, 44), 4);
    EXPECT_EQ(At<int16_t>(s, 48), -1);
    EXPECT_EQ(At<int32_t>(s, 68), -1);
    const auto server = ServerGot();
    ASSERT_EQ(server.size(), 1u);
    EXPECT_EQ(At<int32_t>(server[0], 8), kMe);
    // The two messages differ at offset 8, where the server finds the player's id and the peer the
    // sequence. From 12 on they agree for 60 bytes, which is the rest of the peer's 72.
    EXPECT_EQ(std::memcmp(server[0].data() + 12, s.data() + 12, 60), 0);
    // The Musa form never sends from here.
    g_bSkillSyncPending = 1;
    p->m_bMusaForm = 1;
    p->m_nSkillID = 103;
    p->SetFrameDelay(1);
    plat::Srand(seed);
    p->ChannelStep();
    // The seed again gives the roll that may send, so the flag still being set shows that the step
    // left the request pending instead of consuming it.
    EXPECT_EQ(g_bSkillSyncPending, 1);
    EXPECT_TRUE(PeerGot().empty());
    p->m_bMusaForm = 0;
}

// The warp request over a real field connection: framed, packed, enciphered and unwrapped to
// the bytes the client built.
class MyPlayerWarpOnTheWire : public MyPlayerWorld {
protected:
    void SetUp() override {
        ASSERT_EQ(g_FieldServer.Connect(fixture::LoopbackFieldPeer::Ip(), field.PortText().c_str()), 1);
        // The client's connect can return before the peer has accepted, so the test waits until
        // the peer counts one client.
        ASSERT_TRUE(field.WaitClients(1, 2000));
    }
    void TearDown() override {
        g_FieldServer.Close();
        g_WarpTheme = g_WarpStage = g_WarpX = g_WarpY = 0;
    }
    // As a member of the fixture it outlives TearDown, so the client side closes first.
    fixture::LoopbackFieldPeer field;
};

TEST_F(MyPlayerWarpOnTheWire, TheFallOutWarpReachesTheFieldServer) {
    g_nTheme = 31;
    g_nStage = 5;
    g_PacketSeq = 9;
    ASSERT_TRUE(p->RequestFallOutWarp());
    ASSERT_EQ(Sent(133).size(), 1u);
    ASSERT_TRUE(field.WaitRequests(1, 3000));
    const auto got = field.Requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].wrapped);
    // Sent(133) holds the request as the client built it; equality with the unwrapped bytes shows
    // that framing and cipher lose nothing.
    EXPECT_EQ(got[0].packet, Sent(133)[0]);
    const std::vector<uint8_t>& r = got[0].packet;
    ASSERT_EQ(r.size(), 28u);
    int16_t v[4];
    std::memcpy(v, r.data() + 12, sizeof v);
    // The target depends on the current map: from theme 31, stage 5 the request names theme 31,
    // stage 3 and the point (6214, 1032).
    EXPECT_EQ(v[0], 31);
    EXPECT_EQ(v[1], 3);
    EXPECT_EQ(v[2], 6214);
    EXPECT_EQ(v[3], 1032);
    int32_t tail[2];
    std::memcpy(tail, r.data() + 20, sizeof tail);
    EXPECT_EQ(tail[0], 0);
    EXPECT_EQ(tail[1], 1);
    EXPECT_FALSE(field.StreamBroken());
    g_PacketSeq = 0;
}
