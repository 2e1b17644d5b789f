// An own effect's hit on a server monster travels to the field server as packet 69: the
// loopback field server unwraps the wrapper (cipher, check word, LZF) and finds the record.
#include "EffectStageFixture.h"
#include "net/PacketSeq.h"
#include "support/FieldPeer.h"

using efffix::EffectStage;
using efffix::kMe;

TEST_F(EffectStage, Packet69ReachesTheFieldServerWrapped) {
    fixture::LoopbackFieldPeer peer;
    ASSERT_EQ(g_FieldServer.Connect(fixture::LoopbackFieldPeer::Ip(), peer.PortText().c_str()), 1);
    ASSERT_TRUE(peer.WaitClients(1, 2000));
    fixture::StartFieldCounter();  // as a connection start leaves it
    fixture::SetLearnedSkills({{10101, 1}});
    g_MyInfoState.SetSkillUseCount(10101, 99);
    jObject_Monster* m = Monster(3, 21, 520, 500);
    m->m_wSpawnNo = 7;
    jObject_Effect* e = Spawn(999, 500, 500);
    e->m_byHitCount = 1;
    e->m_nAttack = 1234;
    e->m_nSkillId = 10101;
    stage->ProcessEffect(e);
    ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u);
    ASSERT_TRUE(peer.WaitRequests(1, 3000));
    const auto requests = peer.Requests();
    g_FieldServer.Disconnect();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(peer.StreamBroken());
    EXPECT_TRUE(requests[0].wrapped);
    // Every byte as the client built it.
    EXPECT_EQ(requests[0].packet, g_FieldServer.m_Sent[0]);
    const std::vector<uint8_t>& p = requests[0].packet;
    ASSERT_EQ(p.size(), 52u);
    EXPECT_EQ(p[2], 69);
    EXPECT_EQ(p[12], kMe);
    EXPECT_EQ(p[14], 21);
    EXPECT_EQ(p[16], 7);
    EXPECT_EQ(p[20] | (p[21] << 8), 1234);
    EXPECT_EQ(p[36], 99);
}
