// What the UDP client reads of the field connection once the connections register their hooks:
// the connection's state, the party list slot by slot and the one-peer flag, as they stand.
#include <gtest/gtest.h>

#include <cstring>

#include "net/CUdpClient.h"
#include "net/CFieldServer.h"
#include "protocol/ProtocolNetHooks.h"
#include "protocol/UdpPartyPending.h"

namespace {

class ProtocolNetHooks : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = g_UdpField;
        RegisterProtocolNetHooks();
    }
    void TearDown() override {
        g_FieldServer.SetConnected(0);
        for (auto& m : g_PartyMembersPending) m = PartyMemberPending{};
        g_bFirstPeerOnlyPending = false;
        g_UdpField = m_saved;
    }
    UdpFieldHooks m_saved;
};

TEST_F(ProtocolNetHooks, TheFieldConnectionIsUpWhileItsSocketIs) {
    ASSERT_TRUE(g_UdpField.connected);
    g_FieldServer.SetConnected(0);
    EXPECT_FALSE(g_UdpField.connected());
    g_FieldServer.SetConnected(1);
    EXPECT_TRUE(g_UdpField.connected());
}

TEST_F(ProtocolNetHooks, ThePartyIsReadSlotBySlotUpToItsEightMembers) {
    ASSERT_TRUE(g_UdpField.partyMember);
    g_PartyMembersPending[0] = {41, "203.0.113.9", "10.0.0.4", 0x2823};
    g_PartyMembersPending[7].nIndex = 48;
    UdpPartyMember m;
    ASSERT_TRUE(g_UdpField.partyMember(0, &m));
    EXPECT_EQ(m.nIndex, 41);
    EXPECT_STREQ(m.szPublicIP, "203.0.113.9");
    EXPECT_STREQ(m.szLocalIP, "10.0.0.4");
    EXPECT_EQ(m.wPortNet, 0x2823);
    ASSERT_TRUE(g_UdpField.partyMember(1, &m));
    EXPECT_EQ(m.nIndex, -1);
    ASSERT_TRUE(g_UdpField.partyMember(7, &m));
    EXPECT_EQ(m.nIndex, 48);
    EXPECT_FALSE(g_UdpField.partyMember(8, &m));
    EXPECT_FALSE(g_UdpField.partyMember(-1, &m));
}

TEST_F(ProtocolNetHooks, TheOnePeerFlagIsTheFieldDispatchersOwn) {
    ASSERT_TRUE(g_UdpField.firstPeerOnly);
    EXPECT_FALSE(g_UdpField.firstPeerOnly());
    g_bFirstPeerOnlyPending = true;
    EXPECT_TRUE(g_UdpField.firstPeerOnly());
}

}  // namespace
