/*
 * Tests the two tables of peers: g_UserData, indexed directly by player index, and
 * g_PlayerPeerTable, where a record takes a slot that FindPlayerPeer looks up. SetPeer and
 * SetPlayerPeer check the index and both address texts before they write, then choose the address
 * to send to. That choice depends on the globals for our own index, public address and UDP port,
 * so the fixture sets them before each test and clears them after it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/PlayerIndex.h"
#include "net/PeerTable.h"
#include "net/CUserData.h"
#include "net/CUdpClient.h"

namespace {

// Copies the four parts in written order, which is network order whatever the byte order of the
// host.
uint32_t Addr(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    const uint8_t bytes[4] = {a, b, c, d};
    uint32_t v;
    std::memcpy(&v, bytes, 4);
    return v;
}
// Swaps the two bytes, which gives network order on a little-endian host: 8003 is 0x1F43 and
// becomes 0x431F.
constexpr uint16_t Net16(uint16_t v) { return static_cast<uint16_t>((v >> 8) | (v << 8)); }

class PeerTable : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllPeers();
        ResetAllPlayerPeers();
        g_nPeerCount = 0;
        g_nMyPlayerIndex = 7;
        std::strcpy(g_szMyPublicIP, "203.0.113.9");
        g_nUdpPort = 8003;
    }
    void TearDown() override {
        ResetAllPeers();
        ResetAllPlayerPeers();
        g_nPeerCount = 0;
        g_nMyPlayerIndex = -1;
        std::memset(g_szMyPublicIP, 0, sizeof g_szMyPublicIP);
        g_nUdpPort = 8000;
    }
};

}  // namespace

TEST_F(PeerTable, AddressChoice) {
    struct Case {
        const char* what;
        int index;
        const char* pub;
        const char* priv;
        uint32_t addr;
        uint16_t port;
    };
    // A player with our public address is reached at his local address and on our own port, 8003,
    // so the 9100 passed in is dropped. Our own entry, index 7, shares that public address too but
    // keeps it with the port given, as does a player behind another router.
    const Case cases[] = {
        {"another player behind our router", 12, "203.0.113.9", "192.168.0.5", Addr(192, 168, 0, 5), Net16(8003)},
        {"our own entry", 7, "203.0.113.9", "192.168.0.2", Addr(203, 0, 113, 9), Net16(9100)},
        {"another router", 13, "198.51.100.4", "10.0.0.8", Addr(198, 51, 100, 4), Net16(9100)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SetPeer(c.index, c.pub, c.priv, u"Name", u"Name", Net16(9100), 3, 4)) << c.what;
        const CUserData& u = g_UserData[c.index];
        EXPECT_EQ(u.m_PeerAddr.family, 2) << c.what;
        EXPECT_EQ(u.m_PeerAddr.address, c.addr) << c.what;
        EXPECT_EQ(u.m_PeerAddr.port, c.port) << c.what;
        EXPECT_STREQ(u.m_szPublicIP, c.pub) << c.what;
        EXPECT_STREQ(u.m_szLocalIP, c.priv) << c.what;
        EXPECT_EQ(u.m_nUserId, c.index);
        EXPECT_NE(u.m_nInUse, 0);
        EXPECT_EQ(u.m_nTheme, 3);
        EXPECT_EQ(u.m_nStage, 4);
        EXPECT_EQ(u.m_bFlag, 1);
        EXPECT_EQ(u.m_nValue1, 0);
    }
    EXPECT_EQ(g_nPeerCount, 3);
}

TEST_F(PeerTable, CountsAnEntryOnce) {
    ASSERT_TRUE(SetPeer(40, "1.2.3.4", "5.6.7.8", u"A", u"A", 1, 1, 1));
    // Both fields are changed by hand so that the second SetPeer can be seen to write the entry
    // afresh while the count stays at 1.
    g_UserData[40].m_bFlag = 0;
    g_UserData[40].m_nValue1 = 9;
    ASSERT_TRUE(SetPeer(40, "1.2.3.4", "5.6.7.8", u"A", u"A", 1, 1, 1));
    EXPECT_EQ(g_nPeerCount, 1);
    EXPECT_EQ(g_UserData[40].m_bFlag, 1);
    EXPECT_EQ(g_UserData[40].m_nValue1, 0);
    ResetPeer(40);
    EXPECT_EQ(g_UserData[40].m_nUserId, -1);
    EXPECT_EQ(g_UserData[40].m_nInUse, 0);
    EXPECT_EQ(g_UserData[40].m_nTheme, -1);
    EXPECT_EQ(g_UserData[40].m_szPublicIP[0], 0);
    EXPECT_EQ(g_UserData[40].m_wszName[0], 0);
    EXPECT_EQ(g_nPeerCount, 0);
    ResetPeer(40);  // a free entry leaves the count
    EXPECT_EQ(g_nPeerCount, 0);
}

TEST_F(PeerTable, RefusedCallsChangeNothing) {
    struct Case {
        const char* what;
        int index;
        const char* pub;
        const char* priv;
    };
    // Valid indices end at 1999. Each row has one bad argument, and both setters must refuse it
    // before they touch an entry or the count.
    const Case cases[] = {
        {"index 2000", 2000, "1.2.3.4", "5.6.7.8"},
        {"negative index", -1, "1.2.3.4", "5.6.7.8"},
        {"null text", 5, nullptr, "5.6.7.8"},
        {"empty text", 5, "", "5.6.7.8"},
        {"not dotted", 5, "1.2.3", "5.6.7.8"},
        {"part above 255", 5, "1.2.3.256", "5.6.7.8"},
        {"trailing text", 5, "1.2.3.4x", "5.6.7.8"},
        {"four digits", 5, "1.2.3.0004", "5.6.7.8"},
        {"20 bytes", 5, "1.2.3.4", "001.002.003.004.0005"},
        {"name, not address", 5, "1.2.3.4", "localhost"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(SetPeer(c.index, c.pub, c.priv, u"N", u"N", 1, 1, 1)) << c.what;
        EXPECT_FALSE(SetPlayerPeer(c.index, c.pub, c.priv, u"N", u"N", 1, 1, 1)) << c.what;
    }
    EXPECT_EQ(g_nPeerCount, 0);
    for (const CUserData& u : g_UserData) ASSERT_EQ(u.m_nUserId, -1);
    for (const CUserData& u : g_PlayerPeerTable) ASSERT_EQ(u.m_nUserId, -1);
    ResetPeer(2000);
    ResetPeer(-1);
    uint32_t a;
    EXPECT_TRUE(ParseDottedIPv4("255.255.255.255", a));
    EXPECT_TRUE(ParseDottedIPv4("001.002.003.004", a));
    EXPECT_EQ(a, Addr(1, 2, 3, 4));
}

TEST_F(PeerTable, NamesAreCutToTheirFields) {
    const std::u16string longName(30, u'n');
    ASSERT_TRUE(SetPeer(3, "1.2.3.4", "5.6.7.8", longName.c_str(), u"short", 1, 1, 1));
    // 30 characters are cut to 19, and the string built from the field stops at its terminator.
    EXPECT_EQ(std::u16string(g_UserData[3].m_wszName), std::u16string(19, u'n'));
    EXPECT_EQ(std::u16string(g_UserData[3].m_wszName2), u"short");
    ASSERT_TRUE(SetPeer(4, "1.2.3.4", "5.6.7.8", nullptr, nullptr, 1, 1, 1));
    EXPECT_EQ(g_UserData[4].m_wszName[0], 0);
}

TEST_F(PeerTable, PlayerRecords) {
    // Free records hold -1 as their user id, so a search for -1 must not return the first free
    // slot.
    EXPECT_EQ(FindPlayerPeer(-1), -1);
    EXPECT_EQ(FindPlayerPeer(12), -1);
    ASSERT_TRUE(SetPlayerPeer(12, "203.0.113.9", "192.168.0.5", u"B", u"B", Net16(9000), 1, 2));
    EXPECT_EQ(FindPlayerPeer(12), 0);
    EXPECT_EQ(g_PlayerPeerTable[0].m_PeerAddr.port, Net16(8003));
    ASSERT_TRUE(SetPlayerPeer(1999, "1.2.3.4", "5.6.7.8", u"C", u"C", 1, 1, 2));
    EXPECT_EQ(FindPlayerPeer(1999), 1);
    // The index already has slot 0, so that slot is written again and the count stays at 2.
    ASSERT_TRUE(SetPlayerPeer(12, "1.2.3.4", "5.6.7.8", u"B", u"B", 1, 1, 2));  // the same record again
    EXPECT_EQ(FindPlayerPeer(12), 0);
    EXPECT_EQ(g_nPlayerPeerCount, 2);
    ResetPlayerPeer(12);
    EXPECT_EQ(FindPlayerPeer(12), -1);
    ResetAllPlayerPeers();
    // Fills every slot with indices from 100 up. Index 1500 below is new to the table only while
    // it has at most 1400 slots.
    for (int i = 0; i < kPlayerPeerTableSize; ++i) ASSERT_TRUE(SetPlayerPeer(100 + i, "1.2.3.4", "5.6.7.8", u"", u"", 1, 1, 1));
    EXPECT_FALSE(SetPlayerPeer(1500, "1.2.3.4", "5.6.7.8", u"", u"", 1, 1, 1));  // none free
    EXPECT_EQ(FindPlayerPeer(1500), -1);
    EXPECT_EQ(g_nPlayerPeerCount, kPlayerPeerTableSize);
}
