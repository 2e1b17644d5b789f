// The three request records of the effect code travel to the field server as they were built:
// the loopback field server unwraps each (cipher, check word, LZF) and finds every byte, pads
// included, as the initialiser and the filler left them.
#include <cstring>
#include <vector>

#include "EffectStageFixture.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "support/FieldPeer.h"

using efffix::EffectStage;
using efffix::Le;

TEST_F(EffectStage, RequestRecordsReachTheFieldServerByteForByte) {
    const uint32_t savedSeq = g_PacketSeq;
    g_PacketSeq = 0x0A0B0C0D;
    fixture::LoopbackFieldPeer peer;
    ASSERT_EQ(g_FieldServer.Connect(fixture::LoopbackFieldPeer::Ip(), peer.PortText().c_str()), 1);
    ASSERT_TRUE(peer.WaitClients(1, 2000));

    // Each record starts from dirty memory: nothing of it may reach the server.
    PKT_MONSTER_HIT hit;
    std::memset(hit.Data(), 0xCD, PKT_MONSTER_HIT::kSize);
    hit.Init();
    PKT_SKILL_CONDITION cond;
    std::memset(cond.Data(), 0xCD, PKT_SKILL_CONDITION::kSize);
    cond.Init();
    cond.Set<int32_t>(12, 31);
    cond.Set<int32_t>(16, 33205);
    PKT_OBJECT_PLACE place;
    std::memset(place.Data(), 0xCD, PKT_OBJECT_PLACE::kSize);
    place.Init();
    place.Set<int32_t>(12, efffix::kMe);
    place.Set<int32_t>(16, 640);
    g_FieldServer.SendReq69(hit);
    g_FieldServer.Send(cond.Data(), PKT_SKILL_CONDITION::kSize);
    g_FieldServer.Send(place.Data(), PKT_OBJECT_PLACE::kSize);
    ASSERT_TRUE(peer.WaitRequests(3, 3000));
    const auto requests = peer.Requests();
    g_FieldServer.Disconnect();
    g_PacketSeq = savedSeq;
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_FALSE(peer.StreamBroken());

    std::vector<uint8_t> wantHit = Le({{0x0105, 2}, {69, 2}, {52, 2}, {382, 2}, {0x0A0B0C0D, 4}, {-1, 2}});
    wantHit.resize(52, 0);
    for (int i = 36; i < 40; ++i) wantHit[i] = 0xFF;
    const std::vector<uint8_t> wantCond =
        Le({{0x0105, 2}, {337, 2}, {20, 2}, {618, 2}, {0x0A0B0C0D, 4}, {31, 4}, {33205, 4}});
    const std::vector<uint8_t> wantPlace =
        Le({{0x0105, 2}, {322, 2}, {24, 2}, {607, 2}, {0, 4}, {efffix::kMe, 4}, {640, 4}, {-1, 4}});
    const std::vector<uint8_t>* want[] = {&wantHit, &wantCond, &wantPlace};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(requests[i].wrapped) << i;
        EXPECT_EQ(requests[i].packet, *want[i]) << i;
    }
}
