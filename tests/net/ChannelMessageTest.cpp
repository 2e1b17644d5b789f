/*
 * Fixes the wire form of the channel server messages: a type byte, then fields with the low byte
 * first and strings behind a 16-bit length. Requests are compared as whole byte strings. Replies
 * are built by the packet class itself or, for the server list, by ListWriter, and read back with
 * ReadFrom. ReadFrom refuses a wrong type byte or a body that ends too soon, and a refused list
 * holds no groups.
 */
#include "net/CPacket.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Copies the bytes out of the buffer that Serialize returns by reference, so the result does not
// depend on the lifetime of the packet.
Bytes Serialized(CPacket& p) {
    CPacketBuffer& b = p.Serialize();
    return Bytes(b.GetData(), b.GetData() + b.GetSize());
}

// The server side of the list: writes the fields in the reader's order.
struct ListWriter {
    CPacketBuffer b;
    // The group count is written as given, as is the channel count in Group; neither is compared
    // with what follows, which lets a test announce more than it sends.
    ListWriter(uint32_t groups) {
        b.WriteU8('3');
        for (int i = 0; i < 13; ++i) b.WriteU8(static_cast<uint8_t>(i));
        b.WriteU32(groups);
    }
    void Group(uint16_t code, uint32_t channels) {
        b.WriteU16(code);
        b.WriteU32(channels);
    }
    void Channel(uint16_t code, const std::string& ip, uint32_t port, uint8_t state) {
        b.WriteU16(0);
        b.WriteU16(code);
        b.WriteString(ip);
        b.WriteU32(port);
        b.WriteU32(10);
        b.WriteU32(100);
        b.WriteU32(1);
        b.WriteU32(2);
        b.WriteU8(state);
        // The second port is port + 1, so a reader that mixes up the two is caught: 200 goes with
        // 201.
        b.WriteU32(port + 1);
    }
    Bytes Bytes_() const { return Bytes(b.GetData(), b.GetData() + b.GetSize()); }
};

}  // namespace

TEST(ChannelMessages, RequestsSerialiseToTheirBytes) {
    CPacketServerListReq list;
    EXPECT_EQ(Serialized(list), Bytes({0x32}));
    CPacketAgentServerListReq agent;
    EXPECT_EQ(Serialized(agent), Bytes({0x3B, 0x63, 0x00, 0x00, 0x00}));
    CPacketSelectServer select;
    select.m_wServerCode = 0x0102;
    select.m_wChannelCode = 0x0304;
    // Each code is sent low byte first, the server before the channel: 0x0102 becomes 02 01.
    EXPECT_EQ(Serialized(select), Bytes({0x34, 0x02, 0x01, 0x04, 0x03}));
    CPacketOtpLogin fresh;
    EXPECT_EQ(Serialized(fresh), Bytes({0x3D, 0x00, 0x00})) << "a fresh code message has an empty code";
    CPacketOtpLogin otp;
    otp.m_strCode = "123";
    EXPECT_EQ(Serialized(otp), Bytes({0x3D, 0x03, 0x00, '1', '2', '3'}));
}

TEST(ChannelMessages, AnEmptyStringIsTwoZeroBytes) {
    CPacketBuffer b;
    b.WriteString("");
    ASSERT_EQ(b.GetSize(), 2);
    EXPECT_EQ(b.GetData()[0], 0);
    EXPECT_EQ(b.GetData()[1], 0);
}

TEST(ChannelMessages, LoginCarriesItsDefaults) {
    CPacketLogin login;
    login.m_strAccount = "ab";
    const Bytes got = Serialized(login);
    const Bytes expected = {
        0x30, 0x02, 0x00, 'a', 'b',  // account
        0x00, 0x00,                  // ticket
        0x00, 0x00,                  // value A
        0xBE, 0x00,                  // service code 190
        0, 0, 0, 0,                  // value C
        0, 0,                        // value D
        0,                           // second-password flag
        0, 0, 0, 0,                  // client version
        0, 0,                        // two bytes
        0, 0, 0, 0, 0, 0, 0, 0,      // 8 bytes
        0, 0,                        // string
        0,                           // byte
        0, 0, 0, 0, 0, 0,            // three strings
    };
    EXPECT_EQ(got, expected);
    CPacketLogin back;
    ASSERT_TRUE(back.ReadFrom(got.data(), static_cast<int>(got.size())));
    EXPECT_EQ(back.m_strAccount, "ab");
    EXPECT_EQ(back.m_wServiceCode, 190);
}

TEST(ChannelMessages, WritesStopBeforeTheCapacity) {
    CPacketBuffer b;
    std::vector<uint8_t> block(8191, 1);
    // A write is taken only if its end stays below 8192. One more byte would reach that, so it is
    // refused: the failure is remembered and the size does not move.
    b.WriteBytes(block.data(), 8191);  // position 8191: below the capacity
    EXPECT_FALSE(b.Failed());
    b.WriteU8(1);  // would reach 8192
    EXPECT_TRUE(b.Failed());
    EXPECT_EQ(b.GetSize(), 8191);
}

TEST(ChannelMessages, RepliesReadBackWhatTheServerWrote) {
    CPacketLoginAck ack;
    ack.m_byResult = 0;
    ack.m_byAccountGrade = 2;
    // 513 is 0x0201, two unlike bytes: swapped they would read as 258.
    ack.m_wLoginNumber = 513;
    ack.m_str1 = "one";
    ack.m_str4 = "four";
    const Bytes wire = Serialized(ack);
    CPacketLoginAck got;
    ASSERT_TRUE(got.ReadFrom(wire.data(), static_cast<int>(wire.size())));
    EXPECT_EQ(got.m_byAccountGrade, 2);
    EXPECT_EQ(got.m_wLoginNumber, 513);
    EXPECT_EQ(got.m_str1, "one");
    EXPECT_EQ(got.m_str4, "four");

    CPacketServerAck fail;
    fail.m_byResult = 3;
    const Bytes f = Serialized(fail);
    EXPECT_EQ(f, Bytes({0x35, 0x03}));  // no address after a failure
    CPacketServerAck gotFail;
    // The reader has to look at the result before it expects an address; otherwise these two bytes
    // would count as a cut message.
    EXPECT_TRUE(gotFail.ReadFrom(f.data(), static_cast<int>(f.size())));
}

TEST(ChannelMessages, AReadPastTheBodyDropsTheMessage) {
    CPacketAgentServerListAck ack;
    ack.m_strCharSelIP = "127.0.0.1";
    ack.m_strCharSelPort = "9000";
    const Bytes wire = Serialized(ack);
    // Each shorter, non-empty prefix of the message is tried, so the end falls inside and between
    // the fields.
    for (size_t cut = 1; cut < wire.size(); ++cut) {
        CPacketAgentServerListAck got;
        EXPECT_FALSE(got.ReadFrom(wire.data(), static_cast<int>(cut))) << cut;
    }
    CPacketAgentServerListAck got;
    EXPECT_TRUE(got.ReadFrom(wire.data(), static_cast<int>(wire.size())));
    EXPECT_EQ(got.m_strCharSelPort, "9000");
    // A message of another type is not this one.
    CPacketSubPasswordAck other;
    EXPECT_FALSE(other.ReadFrom(wire.data(), static_cast<int>(wire.size())));
}

TEST(ServerList, ACountOfZeroIsAnEmptyList) {
    ListWriter w(0);
    const Bytes wire = w.Bytes_();
    CPacketServerListAck list;
    ASSERT_TRUE(list.ReadFrom(wire.data(), static_cast<int>(wire.size())));
    EXPECT_EQ(list.m_Groups.Size(), 0u);
    // The thirteenth state byte being 12 shows that the whole block before the count was read in
    // place.
    EXPECT_EQ(list.m_abStates[12], 12);
}

TEST(ServerList, ARepeatedChannelOrWorldCodeKeepsTheFirst) {
    ListWriter w(3);
    w.Group(7, 3);
    w.Channel(1, "10.0.0.1", 100, 1);
    w.Channel(2, "10.0.0.2", 200, 2);
    // A dropped record must still be read in full, or the next group would be parsed from the
    // middle of it.
    w.Channel(1, "10.0.0.9", 900, 0);  // read and dropped
    w.Group(8, 1);
    w.Channel(5, "a-very-long-address-of-more-than-19", 500, 1);
    w.Group(7, 1);  // a second world server 7: dropped
    w.Channel(4, "10.0.0.4", 400, 1);
    const Bytes wire = w.Bytes_();
    CPacketServerListAck list;
    ASSERT_TRUE(list.ReadFrom(wire.data(), static_cast<int>(wire.size())));
    ASSERT_EQ(list.m_Groups.Size(), 2u);
    const _GROUP_INFO* g7 = list.m_Groups.Find(7);
    ASSERT_NE(g7, nullptr);
    ASSERT_EQ(g7->Channels.Size(), 2u);
    EXPECT_STREQ(g7->Channels.Find(1)->szAddress, "10.0.0.1");
    EXPECT_EQ(g7->Channels.Find(1)->dwPort, 100u);
    EXPECT_EQ(g7->Channels.Find(2)->byState, 2);
    EXPECT_EQ(g7->Channels.Find(2)->dwSecondPort, 201u);
    // The channel of the repeated group is dropped with it, not merged into the first group 7.
    EXPECT_EQ(g7->Channels.Find(4), nullptr);
    const _GROUP_INFO* g8 = list.m_Groups.Find(8);
    ASSERT_NE(g8, nullptr);
    EXPECT_STREQ(g8->Channels.Find(5)->szAddress, "a-very-long-address");  // cut to 19 bytes
    // The port is right only if the whole string was passed over, although just 19 bytes of it are
    // kept.
    EXPECT_EQ(g8->Channels.Find(5)->dwPort, 500u);
}

TEST(ServerList, ImpossibleCountsOrAShortListAreRefused) {
    {
        // The message ends right after this count, so not even one group can follow.
        ListWriter w(0xFFFFFFFFu);
        const Bytes wire = w.Bytes_();
        CPacketServerListAck list;
        EXPECT_FALSE(list.ReadFrom(wire.data(), static_cast<int>(wire.size())));
        EXPECT_EQ(list.m_Groups.Size(), 0u);
    }
    {
        ListWriter w(1);
        w.Group(1, 2);
        w.Channel(1, "x", 1, 1);  // the second channel is missing
        const Bytes wire = w.Bytes_();
        CPacketServerListAck list;
        EXPECT_FALSE(list.ReadFrom(wire.data(), static_cast<int>(wire.size())));
        // The first channel was complete, yet nothing of a refused list is kept.
        EXPECT_EQ(list.m_Groups.Size(), 0u);
    }
}
