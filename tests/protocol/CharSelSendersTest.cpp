// The character-select connection's fixed-size senders against a loopback listener: each
// record goes out whole, a null record sends nothing, and nothing goes out once closed.
#include <cstdint>
#include <vector>

#include "net/PacketRecords.h"
#include "protocol/CCharSelServer.h"
#include "support/LoopbackPeers.h"
#include "support/NetLoopback.h"

namespace {

using Bytes = std::vector<uint8_t>;

class MyTcpTest : public nettest::NetLoopbackTest {
protected:
    fixture::LoopbackTcpServer m_server;
};

}  // namespace

TEST_F(MyTcpTest, CharacterSelectSendersCarryTheirFixedSizes) {
    CCharSelServer c;
    ASSERT_EQ(c.Connect(m_server.Ip(), m_server.PortText().c_str()), 1);
    ASSERT_TRUE(m_server.WaitClient(2000));
    struct Case {
        int (CCharSelServer::*send)(const void*);
        uint16_t id;
        uint32_t size;
    };
    const Case cases[] = {
        {&CCharSelServer::SendEnterReq, 8, 268}, {&CCharSelServer::SendReq10, 10, 56},
        {&CCharSelServer::SendReq11, 11, 20},    {&CCharSelServer::SendReq12, 12, 32},
        {&CCharSelServer::SendReq14, 14, 20},    {&CCharSelServer::SendReq1030, 1030, 16},
    };
    Bytes expected;
    for (const Case& k : cases) {
        ASSERT_EQ(RecordSize(k.id), k.size);
        Bytes rec(k.size);
        ASSERT_TRUE(InitRecord(k.id, rec.data(), rec.size()));
        rec.back() = 0x5C;
        EXPECT_EQ((c.*k.send)(rec.data()), static_cast<int>(k.size)) << k.id;
        EXPECT_EQ((c.*k.send)(nullptr), 0) << k.id;
        expected.insert(expected.end(), rec.begin(), rec.end());
    }
    ASSERT_TRUE(m_server.WaitReceived(expected.size(), 3000));
    EXPECT_EQ(m_server.Received(), expected);
    c.Close();
    Bytes rec(16);
    EXPECT_EQ(c.SendReq1030(rec.data()), -1);
}
