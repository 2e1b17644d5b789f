// The local Seance's orders as loopback peers receive them: the PlayerSkill datagram of order
// kinds 1 and 2 broadcast to the map and then sent to the server's UDP address, once per order;
// other order kinds and other players' Seances send nothing.
#include <gtest/gtest.h>

#include <cstring>

#include "features/CSeanceAlbum.h"
#include "net/PacketSeq.h"
#include "objects/MyPlayerPeers.h"
#include "objects/SeanceFixture.h"

using fixture::Datagram;
using mpfix::kMe;

namespace {

// Checks what the local Seance's orders put on the wire by reading the bytes that loopback peers
// and the server receive. Ordered summons a Seance and fills its order fields, FollowOwner or
// Process sends it, and PeerGot and ServerGot collect the datagrams. The Seance notes the handled
// order number in m_nSentOrder, which keeps it from going out twice. The item cards and the
// album's slot 1 are shared state, so the destructor puts them back.
class SeanceWire : public mpfix::MyPlayerOnPeers, public seancefix::SeanceKit {
protected:
    SeanceWire() : SeanceKit(seancefix::kPlainAttack, seancefix::kPlainAttack2) {
        Start(*p);
        g_SeanceAlbum.m_aSlots[1].nStep = 7;
    }
    ~SeanceWire() override {
        g_SeanceAlbum.m_aSlots[1].nStep = 0;
        seancefix::LoadCards({});
    }
    // The local Seance with an order of that kind and number.
    jObject_Seance* Ordered(uint8_t kind, int order) {
        jObject_Seance* s = Summoned(p.get());
        if (!s) return nullptr;
        s->SetPos(450.26, 255.04);
        s->m_nSkillID = 91005;
        s->m_cOrderKind = kind;
        s->m_nOrder.Set(order);
        s->m_cTargetKind = 2;
        const int16_t targets[] = {3, 4, -1, -1, -1, 9};
        std::memcpy(s->m_asTarget, targets, sizeof targets);
        s->m_sSkillEffect = 8012;
        s->m_sSkillEffect2 = 8050;
        s->m_nEffectValue.Set(1234);
        s->m_cReach = 3;
        s->m_cSkillAttr = 5;
        s->m_fSkillValue = 2.5f;
        s->m_cSkillLevel = 11;
        s->m_cAttackType = 0xFE;  // sent sign-extended
        s->m_nSkillParam = 92004;
        // The entries count up from 20, so a shifted or reordered list would be noticed.
        for (int i = 0; i < jObject_Seance::kHitList; ++i) s->m_abHitList[i] = static_cast<uint8_t>(20 + i);
        return s;
    }
};

// The expected head is little-endian: 0x31 is message id 49, 0x5C is the size 92, and 0x41 is the
// sequence number set here.
TEST_F(SeanceWire, AnOrderOfKindOneGoesToThePeersThenToTheServer) {
    g_PacketSeq = 0x41;
    jObject_Seance* s = Ordered(1, 0x105);
    ASSERT_NE(s, nullptr);
    s->FollowOwner();
    const auto got = PeerGot();
    ASSERT_EQ(Ids(got), std::vector<uint16_t>({49}));
    const Datagram& d = got[0];
    ASSERT_EQ(d.size(), 92u);
    const uint8_t head[] = {0x05, 0x01, 0x31, 0x00, 0x5C, 0x00, 0x92, 0x01, 0x41, 0x00, 0x00, 0x00};
    EXPECT_EQ(std::memcmp(d.data(), head, sizeof head), 0);
    EXPECT_EQ(At<int32_t>(d, 12), kMe);
    // FollowOwner placed it beside the owner at (500, 335).
    EXPECT_EQ(At<int16_t>(d, 16), 450);
    EXPECT_EQ(At<int16_t>(d, 18), 255);
    EXPECT_EQ(At<int32_t>(d, 20), 91005);
    EXPECT_EQ(At<uint8_t>(d, 24), 1);
    // The order 0x105 does not fit the one-byte field, so 0x05 travels while m_nSentOrder keeps
    // the full number.
    EXPECT_EQ(At<uint8_t>(d, 25), 0x05) << "the order's low byte";
    EXPECT_EQ(At<uint8_t>(d, 26), 2);
    const int16_t targets[] = {3, 4, -1, -1, -1, 9};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(At<int16_t>(d, 28 + 2 * i), targets[i]) << i;
    EXPECT_EQ(At<int16_t>(d, 40), 8012);
    EXPECT_EQ(At<int16_t>(d, 42), 8050);
    EXPECT_EQ(At<int32_t>(d, 44), 1234);
    EXPECT_EQ(At<uint8_t>(d, 48), 3);
    EXPECT_EQ(At<uint8_t>(d, 49), 5);
    EXPECT_EQ(At<float>(d, 52), 2.5f);
    EXPECT_EQ(At<uint8_t>(d, 56), 11);
    EXPECT_EQ(At<uint8_t>(d, 59), 1) << "a Seance order";
    EXPECT_EQ(At<int32_t>(d, 60), 7) << "the album's slot-1 step";
    // 0xFE read as a signed byte is -2, and widening it to 32 bits keeps that value.
    EXPECT_EQ(At<int32_t>(d, 64), -2);
    EXPECT_EQ(At<int32_t>(d, 68), 92004);
    // Order kind 1 keeps the record's defaults past 72.
    EXPECT_EQ(At<int32_t>(d, 72), -1);
    EXPECT_EQ(At<int32_t>(d, 76), -1);
    EXPECT_EQ(At<int16_t>(d, 80), -1);
    EXPECT_EQ(At<int32_t>(d, 88), -1);
    const auto server = ServerGot();
    ASSERT_EQ(Ids(server), std::vector<uint16_t>({49}));
    EXPECT_EQ(At<int32_t>(server[0], 8), kMe) << "the own index in the sequence place";
    // After the 12 bytes of head the remaining 80 of the 92 must equal the peers' copy.
    EXPECT_EQ(std::memcmp(server[0].data() + 12, d.data() + 12, 80), 0);
    EXPECT_EQ(s->m_nSentOrder.Get(), 0x105);
    // Each order goes out once.
    s->FollowOwner();
    EXPECT_TRUE(PeerGot().empty());
    EXPECT_TRUE(ServerGot().empty());
}

// This order goes out through Process, which shows that the full step sends as well. The effect
// value was set to 1234 yet travels as 0, and ten hit list entries, 20 to 29, fill bytes 72 to 81.
TEST_F(SeanceWire, AnOrderOfKindTwoCarriesTheHitListAndNoEffectValue) {
    jObject_Seance* s = Ordered(2, 3);
    ASSERT_NE(s, nullptr);
    s->Process(View());
    const auto got = PeerGot();
    ASSERT_EQ(Ids(got), std::vector<uint16_t>({49}));
    EXPECT_EQ(At<uint8_t>(got[0], 24), 2);
    EXPECT_EQ(At<int32_t>(got[0], 44), 0);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(At<uint8_t>(got[0], 72 + i), 20 + i) << i;
    EXPECT_EQ(At<uint8_t>(got[0], 59), 1);
    EXPECT_EQ(Ids(ServerGot()), std::vector<uint16_t>({49}));
}

// An unsent kind still has its number recorded as handled. Switching the kind to 1 afterwards
// therefore sends nothing, because order 8 no longer counts as new.
TEST_F(SeanceWire, OtherOrderKindsAreNeverSentNorSentLater) {
    for (uint8_t kind : {uint8_t(0), uint8_t(3), uint8_t(255)}) {
        jObject_Seance* s = Ordered(kind, 8);
        ASSERT_NE(s, nullptr);
        s->FollowOwner();
        EXPECT_EQ(s->m_nSentOrder.Get(), 8) << int(kind);
        s->m_cOrderKind = 1;
        s->FollowOwner();
        EXPECT_TRUE(PeerGot().empty()) << int(kind);
        EXPECT_TRUE(ServerGot().empty()) << int(kind);
    }
}

TEST_F(SeanceWire, OrderZeroSendsNothing) {
    jObject_Seance* s = Ordered(1, 0);
    ASSERT_NE(s, nullptr);
    // A last order of 4 makes 0 a change, so the silence comes from the zero itself and not from
    // an equal number.
    s->m_nSentOrder.Set(4);
    s->FollowOwner();
    EXPECT_EQ(s->m_nSentOrder.Get(), 0);
    EXPECT_TRUE(PeerGot().empty());
}

// Kind 1 and order 6 would go out from the local Seance. Here m_nSentOrder stays 0 over three
// steps, so the order is not even noted, while the following still works: 300 - 50 = 250.
TEST_F(SeanceWire, AnotherPlayersSeanceNeverSends) {
    jObject_Player* other = world->GetFreePlayer();
    ASSERT_NE(other, nullptr);
    other->m_bActive = true;
    other->m_nServerId = 12;
    other->m_bSeanceOut = 1;
    other->SetPos(300, 300);
    jObject_Seance* s = Summoned(other, seancefix::kKind, false);
    ASSERT_NE(s, nullptr);
    EXPECT_NE(s, world->m_Seances.Get(0));
    s->m_cOrderKind = 1;
    s->m_nOrder.Set(6);
    for (int i = 0; i < 3; ++i) s->Process(View());
    EXPECT_DOUBLE_EQ(s->GetX(), 250.0) << "it follows its own owner";
    EXPECT_TRUE(PeerGot().empty());
    EXPECT_TRUE(ServerGot().empty());
    EXPECT_EQ(s->m_nSentOrder.Get(), 0);
}

}  // namespace
