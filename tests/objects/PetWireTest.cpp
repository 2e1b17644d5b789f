// What the local pet sends, as a loopback peer on its map, the server's UDP address and a
// loopback field server receive it: the message records byte for byte, the broadcast before
// the server copy, one change a frame in order, the damage report and the mode request.
#include <cstring>

#include "ui/GameDialogs.h"
#include "net/PacketSeq.h"
#include "objects/MyPlayerPeers.h"
#include "objects/PetFixture.h"
#include "support/FieldPeer.h"

using fixture::Datagram;
using mpfix::IdOf;
using petfix::kMe;

namespace {

class PetWire : public petfix::PetWorldOn<mpfix::MyPlayerOnPeers> {
protected:
    PetWire() {
        Attached();
        pet->m_cMoveClass = 0;  // the send steps alone
        Quiet();
        PeerGot();
        ServerGot();
    }
    ~PetWire() override { g_PacketSeq = 0; }
    // Nothing left to send.
    void Quiet() {
        pet->m_cSentDirection = pet->GetDirection();
        pet->m_fSentHSpeed = pet->m_fSpeed;
        pet->m_cSentMoveMode = pet->m_cMoveMode;
        pet->m_fSentMoveSpeedMax = pet->m_fMoveSpeedMax;
    }
    // Each peer message reaches the peer with the builder's sequence and the server with the
    // own index in its place, the bodies the same.
    Datagram One(uint16_t id, size_t size) {
        const auto peer = PeerGot();
        const auto server = ServerGot();
        EXPECT_EQ(peer.size(), 1u) << id;
        EXPECT_EQ(server.size(), 1u) << id;
        if (peer.size() != 1 || server.size() != 1) return {};
        EXPECT_EQ(IdOf(peer[0]), id);
        EXPECT_EQ(peer[0].size(), size);
        EXPECT_EQ(At<uint32_t>(peer[0], 8), g_PacketSeq);
        EXPECT_EQ(At<int32_t>(server[0], 8), kMe);
        EXPECT_EQ(server[0].size(), size);
        if (server[0].size() == size && size > 12) {
            EXPECT_EQ(std::memcmp(server[0].data() + 12, peer[0].data() + 12, size - 12), 0);
        }
        EXPECT_EQ(At<int32_t>(peer[0], 12), kMe);  // the owner's index
        return peer[0];
    }
};

}  // namespace

TEST_F(PetWire, APetMoveCarriesTheMoveModeAndTheDirection) {
    g_PacketSeq = 0x1234;
    pet->SetPos(420.5, 300.5);  // positions keep a tenth of a pixel
    pet->SetDirection(-1);
    pet->m_cMoveMode = 2;
    pet->m_fMoveSpeedMax = 9.0f;
    pet->m_fSpeed = 3.0f;
    pet->m_cBehaviour = 1;
    pet->SendGroundState();
    const Datagram m = One(267, 36);
    ASSERT_EQ(m.size(), 36u);
    const uint8_t head[] = {0x05, 0x01, 0x0B, 0x01, 0x24, 0x00, 0x34, 0x02};
    EXPECT_EQ(std::memcmp(m.data(), head, sizeof head), 0);
    EXPECT_EQ(At<float>(m, 16), 420.5f);
    EXPECT_EQ(At<float>(m, 20), 300.5f);
    EXPECT_EQ(At<float>(m, 24), 9.0f);  // the move's speed outside the carried form
    EXPECT_EQ(m[28], 2);
    EXPECT_EQ(m[29], 0xFF);
    EXPECT_EQ(m[30], 0);
    EXPECT_EQ(m[31], 0);
    EXPECT_EQ(m[32], 1);
    for (size_t i = 33; i < 36; ++i) EXPECT_EQ(m[i], 0) << i;
    EXPECT_EQ(pet->m_cSentDirection, -1);
    EXPECT_EQ(pet->m_fSentHSpeed, 3.0f);
    EXPECT_EQ(pet->m_cSentMoveMode, 2);
    // Nothing changed: nothing goes out.
    pet->SendGroundState();
    EXPECT_TRUE(PeerGot().empty());
}

TEST_F(PetWire, OneChangeAFrameInTheOrderMoveJumpAttackDamageWarpDeath) {
    pet->SetDirection(-1);
    pet->m_nJumpKind = 1;
    pet->m_nReturnAction.Set(6);
    pet->m_cTargetKind = 2;
    pet->m_nTargetId = 17;
    pet->m_nDamage.Set(5);
    pet->m_cWarpState = 1;
    pet->m_nDeathState.Set(2);
    const uint16_t order[] = {267, 272, 273, 275, 279, 277};
    const size_t sizes[] = {36, 44, 44, 24, 28, 20};
    for (size_t i = 0; i < 6; ++i) {
        pet->SendGroundState();
        const Datagram d = One(order[i], sizes[i]);
        if (order[i] == 273) {
            EXPECT_EQ(d[16], 0);
            EXPECT_EQ(d[17], 6);
            EXPECT_EQ(At<int16_t>(d, 18), -1);  // a monster target
            EXPECT_EQ(At<int16_t>(d, 20), 17);
            EXPECT_EQ(At<int32_t>(d, 28), 10);
            for (size_t o : {33, 34, 36, 38, 40}) EXPECT_EQ(d[o], 1) << o;
            for (size_t o : {32, 35, 37, 39, 41, 42, 43}) EXPECT_EQ(d[o], 0) << o;
        }
        if (order[i] == 275) {
            EXPECT_EQ(At<int32_t>(d, 16), 5);
        } else if (order[i] == 279) {
            EXPECT_EQ(d[24], 1);
        } else if (order[i] == 277) {
            EXPECT_EQ(d[16], 2);
        }
    }
    pet->SendGroundState();
    EXPECT_TRUE(PeerGot().empty());
    EXPECT_EQ(pet->m_nLastAction, pet->GetAction());
}

TEST_F(PetWire, AJumpCarriesItsKindSpeedsAndLanding) {
    pet->SetPos(200, 250);
    pet->m_nJumpKind = 1;
    pet->m_fSpeed = 2.5f;
    pet->SetSpeed(-5.6f);
    pet->m_fJumpLandX = 260.0f;
    pet->m_cBehaviour = 3;
    pet->SendGroundState();
    const Datagram j = One(272, 44);
    ASSERT_EQ(j.size(), 44u);
    EXPECT_EQ(j[16], 1);
    EXPECT_EQ(j[17], 1);
    EXPECT_EQ(At<float>(j, 20), 200.0f);
    EXPECT_EQ(At<float>(j, 24), 250.0f);
    EXPECT_EQ(At<float>(j, 28), 2.5f);
    EXPECT_EQ(At<float>(j, 32), -5.6f);
    EXPECT_EQ(At<float>(j, 36), 260.0f);
    EXPECT_EQ(j[40], 0);
    EXPECT_EQ(j[41], 3);
    // Back on the ground the kind returns to 0 and nothing is sent for it.
    pet->m_nJumpKind = 0;
    pet->SendGroundState();
    EXPECT_TRUE(PeerGot().empty());
    EXPECT_EQ(pet->m_nSentJumpKind, 0);
}

TEST_F(PetWire, DamageThatKillsSendsTheHitRequestButNoPetDamageThenPetDead) {
    pet->m_nHP.Set(20);
    pet->m_nStatN.Set(33);
    pet->m_nDamage.Set(30);
    pet->m_bHitFlag = 1;
    pet->m_nHitSource = 8;
    pet->SendGroundState();
    EXPECT_EQ(pet->m_nHP.Get(), 0);
    EXPECT_EQ(pet->m_nDeathState.Get(), 1);
    EXPECT_TRUE(PeerGot().empty());
    EXPECT_TRUE(ServerGot().empty());
    ASSERT_EQ(Sent(260).size(), 1u);
    const auto r = Sent(260)[0];
    ASSERT_EQ(r.size(), 24u);
    EXPECT_EQ(At<uint16_t>(r, 2), 260);
    EXPECT_EQ(At<uint16_t>(r, 6), 0x0221);
    EXPECT_EQ(At<int32_t>(r, 12), 30);  // the upper half is 0
    EXPECT_EQ(At<int32_t>(r, 16), 33);
    EXPECT_EQ(At<int32_t>(r, 20), -1);
    EXPECT_EQ(pet->m_nHitSource, -1);
    EXPECT_EQ(pet->m_bHitFlag, 0);
    EXPECT_EQ(pet->m_nSentDamage.Get(), 30);
    pet->SendGroundState();
    const Datagram d = One(277, 20);
    ASSERT_EQ(d.size(), 20u);
    EXPECT_EQ(d[16], 1);
}

TEST_F(PetWire, AHugeDamageIsReportedByItsLowSixteenBits) {
    pet->m_nHP.Set(200000);
    pet->m_nDamage.Set(70000);
    pet->m_bHitFlag = 1;
    pet->SendGroundState();
    EXPECT_EQ(pet->m_nHP.Get(), 130000);
    const Datagram d = One(275, 24);
    ASSERT_EQ(d.size(), 24u);
    EXPECT_EQ(At<int32_t>(d, 16), 4464);
    EXPECT_EQ(d[23], 1);
    ASSERT_EQ(Sent(260).size(), 1u);
    EXPECT_EQ(At<int32_t>(Sent(260)[0], 12), 4464);
    // Low bits above 32767 go out as the signed 16-bit value.
    pet->m_nDamage.Set(40000);
    pet->SendGroundState();
    EXPECT_EQ(pet->m_nHP.Get(), 90000);
    EXPECT_EQ(At<int32_t>(One(275, 24), 16), -25536);
    EXPECT_EQ(At<uint16_t>(Sent(260)[1], 12), 40000);
    EXPECT_EQ(At<uint16_t>(Sent(260)[1], 14), 0);
    // A miss (-1) takes no hit points and reports 0.
    pet->m_nDamage.Set(-1);
    pet->SendGroundState();
    EXPECT_EQ(pet->m_nHP.Get(), 90000);
    EXPECT_EQ(At<int32_t>(One(275, 24), 16), 0);
}

TEST_F(PetWire, AnAttackThatEndedBeforeTheSendStepSendsNothing) {
    pet->m_nReturnAction.Set(7);
    pet->m_nReturnAction.Set(0);
    pet->SendGroundState();
    EXPECT_TRUE(PeerGot().empty());
    EXPECT_TRUE(ServerGot().empty());
}

TEST_F(PetWire, ASlidingOrAirborneGroundPetSendsNoMoveButMarksItSent) {
    pet->m_bSliding = 1;
    pet->SetDirection(-1);
    pet->SendGroundState();
    EXPECT_TRUE(PeerGot().empty());
    EXPECT_EQ(pet->m_cSentDirection, -1);
    pet->m_bSliding = 0;
    pet->m_bInAir = 1;
    pet->m_cMoveMode = 1;
    pet->SendGroundState();
    EXPECT_TRUE(PeerGot().empty());
    EXPECT_EQ(pet->m_cSentMoveMode, 1);
    pet->m_bInAir = 0;
    pet->SendGroundState();
    EXPECT_TRUE(PeerGot().empty());  // not repeated after landing
}

TEST_F(PetWire, TheCarriedGroundPetSendsItsSpeedAndJumpsInTheCarriedForm) {
    pet->m_bCarry.Set(true);
    p->m_bRiding = true;
    pet->m_fSpeed = 6.0f;
    pet->m_nJumpKind = 2;
    pet->m_nDamage.Set(3);  // not sent while carried
    pet->SendGroundState();
    const auto peer = PeerGot();
    ASSERT_EQ(peer.size(), 2u);
    EXPECT_EQ(IdOf(peer[0]), 267);
    EXPECT_EQ(At<float>(peer[0], 24), 6.0f);
    EXPECT_EQ(peer[0][31], 1);
    EXPECT_EQ(IdOf(peer[1]), 272);
    EXPECT_EQ(peer[1][40], 1);
    EXPECT_EQ(ServerGot().size(), 2u);
    EXPECT_TRUE(Sent(260).empty());
    // The toggle with the pet's own ride flag leaves the carried form.
    p->m_bRideToggle = 1;
    pet->m_bRide.Set(true);
    pet->SendGroundState();
    EXPECT_EQ(Sent(260).size(), 1u);
    p->m_bRiding = false;
    p->m_bRideToggle = 0;
}

TEST_F(PetWire, AFlyingPetSendsItsGoalAndOffsets) {
    pet->SetPos(100, 200);
    pet->m_cGoalKind = 1;
    pet->m_nGoalId = kMe;
    pet->m_fMoveSpeedMax = 9.0f;
    pet->m_cMoveMode = 2;
    pet->m_fGoalOffsetX = 50.0f;
    pet->m_fGoalOffsetY = -70.0f;
    pet->m_cBehaviour = 2;
    pet->SendFlyingState();
    const Datagram b = One(269, 52);
    ASSERT_EQ(b.size(), 52u);
    EXPECT_EQ(At<uint16_t>(b, 6), 0x0246);
    EXPECT_EQ(b[16], 1);
    EXPECT_EQ(At<int32_t>(b, 20), kMe);
    EXPECT_EQ(At<float>(b, 24), 100.0f);
    EXPECT_EQ(At<float>(b, 28), 200.0f);
    EXPECT_EQ(At<float>(b, 32), 9.0f);
    EXPECT_EQ(b[36], 2);
    EXPECT_EQ(b[37], 1);
    EXPECT_EQ(At<float>(b, 40), 50.0f);
    EXPECT_EQ(At<float>(b, 44), -70.0f);
    EXPECT_EQ(b[48], 0);
    EXPECT_EQ(b[49], 2);
    // Heading for an item sends again with nothing else changed.
    pet->m_bToItem = 1;
    pet->SendFlyingState();
    One(269, 52);
    EXPECT_EQ(pet->m_bToItem, 0);
    // Carried: the speeds and the direction only, goal fields 0.
    pet->m_bCarry.Set(true);
    pet->m_fSpeed = 4.0f;
    pet->m_fRideVSpeed = -2.0f;
    pet->SendFlyingState();
    const Datagram c = One(269, 52);
    ASSERT_EQ(c.size(), 52u);
    EXPECT_EQ(c[16], 0);
    EXPECT_EQ(At<int32_t>(c, 20), 0);
    EXPECT_EQ(At<float>(c, 32), 0.0f);
    EXPECT_EQ(c[36], 0);
    EXPECT_EQ(At<float>(c, 40), 4.0f);
    EXPECT_EQ(At<float>(c, 44), -2.0f);
    EXPECT_EQ(c[48], 1);
}

TEST_F(PetWire, AModeChangeToTwoSendsTheModeRequestAndAPetDamageOfZero) {
    // The pet window's option box, ticked.
    ASSERT_TRUE(g_Dialog18500.AddCheckBox(18512, 0, 0, nullptr, 0, true, true));
    pet->SetMode(2);
    for (int i = 0; i < 40; ++i) pet->Process(RECT{0, 0, 800, 600});
    EXPECT_EQ(pet->m_cMode.Get(), 2);
    ASSERT_EQ(Sent(265).size(), 1u);
    const auto r = Sent(265)[0];
    ASSERT_EQ(r.size(), 28u);
    EXPECT_EQ(At<uint16_t>(r, 6), 0x022A);
    EXPECT_EQ(r[12], 1);
    EXPECT_EQ(At<int32_t>(r, 16), kMe);
    EXPECT_EQ(At<int32_t>(r, 20), 2);
    EXPECT_EQ(At<int32_t>(r, 24), 0);
    const Datagram d = One(275, 24);
    ASSERT_EQ(d.size(), 24u);
    EXPECT_EQ(At<int32_t>(d, 16), 0);
    EXPECT_EQ(d[23], 1);
    g_Dialog18500.RemoveAllControls();
}

// The field requests over a real field connection: framed, packed, enciphered and unwrapped to
// the bytes the pet built.
class PetFieldWire : public petfix::PetWorld {
protected:
    void SetUp() override {
        ASSERT_EQ(g_FieldServer.Connect(fixture::LoopbackFieldPeer::Ip(), field.PortText().c_str()), 1);
        ASSERT_TRUE(field.WaitClients(1, 2000));
        fixture::StartFieldCounter();  // as a connection start leaves it
    }
    void TearDown() override { g_FieldServer.Close(); }
    fixture::LoopbackFieldPeer field;
};

TEST_F(PetFieldWire, TheHitAndModeRequestsReachTheFieldServer) {
    Attached();
    pet->m_cMoveClass = 0;
    // No move left to send, so the damage is the send step's one change.
    pet->m_cSentDirection = pet->GetDirection();
    pet->m_fSentHSpeed = pet->m_fSpeed;
    pet->m_cSentMoveMode = pet->m_cMoveMode;
    pet->m_fSentMoveSpeedMax = pet->m_fMoveSpeedMax;
    pet->m_nHP.Set(50);
    pet->m_nStatN.Set(4);
    pet->m_nDamage.Set(12);
    pet->SendGroundState();
    pet->SetMode(1);
    for (int i = 0; i < 40; ++i) pet->Process(RECT{0, 0, 800, 600});
    ASSERT_TRUE(field.WaitRequests(2, 3000));
    const auto got = field.Requests();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].packet, Sent(260)[0]);
    EXPECT_EQ(got[1].packet, Sent(265)[0]);
    EXPECT_EQ(At<int32_t>(got[0].packet, 12), 12);
    EXPECT_EQ(At<int32_t>(got[1].packet, 20), 1);
    EXPECT_FALSE(field.StreamBroken());
}
