// What the UDP client reads of the field connection once the connections register their hooks:
// the connection's state, the party list slot by slot and the one-peer flag, as they stand.
#include <gtest/gtest.h>

#include <cstring>

#include "net/CUdpClient.h"
#include "net/CFieldServer.h"
#include "protocol/ProtocolNetHooks.h"
#include "protocol/FieldStates.h"
#include "protocol/PartyTable.h"

namespace {

// g_UdpField and the connection, party table and flag are process-wide. SetUp keeps the hooks that
// were there before registering, and TearDown puts them back after resetting what the hooks read.
class ProtocolNetHooks : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = g_UdpField;
        RegisterProtocolNetHooks();
    }
    void TearDown() override {
        g_FieldServer.SetConnected(0);
        g_PartyTable.Reset();
        PartyTable::SetInParty(false);
        g_bFirstPeerOnly = false;
        g_UdpField = m_saved;
    }
    UdpFieldHooks m_saved;
};

TEST_F(ProtocolNetHooks, TheFieldConnectionIsUpWhileItsSocketIs) {
    ASSERT_TRUE(g_UdpField.connected);
    // The same hook is called after each change of state, so it has to read the connection at call
    // time and not a value taken at registration.
    g_FieldServer.SetConnected(0);
    EXPECT_FALSE(g_UdpField.connected());
    g_FieldServer.SetConnected(1);
    EXPECT_TRUE(g_UdpField.connected());
}

TEST_F(ProtocolNetHooks, ThePartyIsReadSlotBySlotOverItsSixEntriesWhileInAParty) {
    ASSERT_TRUE(g_UdpField.partyMember);
    PartyEntry& first = g_PartyTable.m_aEntries[0];
    first.nIndex = 41;
    std::strcpy(first.szAddress1, "203.0.113.9");
    std::strcpy(first.szAddress2, "10.0.0.4");
    first.wPort = 0x2823;
    g_PartyTable.m_aEntries[5].nIndex = 48;
    UdpPartyMember m;
    EXPECT_FALSE(g_UdpField.partyMember(0, &m)) << "no party, no members";
    PartyTable::SetInParty(true);
    ASSERT_TRUE(g_UdpField.partyMember(0, &m));
    EXPECT_EQ(m.nIndex, 41);
    EXPECT_STREQ(m.szPublicIP, "203.0.113.9");
    EXPECT_STREQ(m.szLocalIP, "10.0.0.4");
    EXPECT_EQ(m.wPortNet, 0x2823);
    // An empty slot inside the table still answers true, with nIndex -1, so a caller has to check
    // the index as well. False means no party or a slot outside 0 to 5.
    ASSERT_TRUE(g_UdpField.partyMember(1, &m));
    EXPECT_EQ(m.nIndex, -1);
    ASSERT_TRUE(g_UdpField.partyMember(5, &m));
    EXPECT_EQ(m.nIndex, 48);
    EXPECT_FALSE(g_UdpField.partyMember(6, &m));
    EXPECT_FALSE(g_UdpField.partyMember(-1, &m));
}

TEST_F(ProtocolNetHooks, TheOnePeerFlagIsTheFieldDispatchersOwn) {
    ASSERT_TRUE(g_UdpField.firstPeerOnly);
    EXPECT_FALSE(g_UdpField.firstPeerOnly());
    // Set after registration, so a flag copied back then would still read false.
    g_bFirstPeerOnly = true;
    EXPECT_TRUE(g_UdpField.firstPeerOnly());
}

}  // namespace
