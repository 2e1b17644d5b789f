// The request records of the dialog handlers on the wire: each initialised record reaches the
// loopback field, character-select or messenger server through the real framing, cipher and
// compression and is compared byte for byte with the image written out from its defaults.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "ConnectionFixture.h"
#include "MessengerFixture.h"
#include "core/MapNumbers.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "protocol/CCharSelServer.h"
#include "protocol/CMessengerServer.h"
#include "support/FieldSessionTest.h"
#include "support/RecordImage.h"

namespace {

using Bytes = std::vector<uint8_t>;
using fixture::RecordImage;

// The 0xCC fill makes a byte that InitRecord leaves unwritten differ from the expected image. The
// check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
Bytes Initialised(uint16_t id) {
    Bytes r(RecordSize(id), 0xCC);
    EXPECT_TRUE(InitRecord(id, r.data(), r.size())) << id;
    return r;
}

class DialogRequestField : public fixture::FieldSessionTest {};

TEST_F(DialogRequestField, TheRecordsReachTheFieldServerAsInitialised) {
    Start();
    struct Case {
        uint16_t id;
        bool counted;
        RecordImage body;  // header filled in below
    };
    RecordImage points(460);
    points.U32(16, 0xFFFFFFFFu).U8(456, 255);
    // Twelve none ids in a row, at offsets 24, 28 and so on up to 68.
    for (int i = 0; i < 12; ++i) points.U32(24 + 4 * static_cast<size_t>(i), 0xFFFFFFFFu);
    std::vector<Case> cases = {
        {393, false, points},
        {220, true, RecordImage(880).U8(12, 255).U8(13, 255)},
        {748, false, RecordImage(20).U32(12, 0xFFFFFFFFu).U32(16, 0xFFFFFFFFu)},
        {201, false, RecordImage(16)},
        {150, true, RecordImage(12)},
        {981, true, RecordImage(16).U16(12, 255)},
        {692, false, RecordImage(24).U8(12, 255)},
        {907, false, RecordImage(56).U8(48, 255).U8(49, 255)},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        Case& c = cases[i];
        SCOPED_TRACE(c.id);
        // Read before the record is built, so that a change to the counter made by building or
        // sending cannot slip into the expected image. Records that are not counted carry 0.
        const uint32_t seq = c.counted ? g_PacketSeq : 0;  // the counter as the record is built
        const Bytes record = Initialised(c.id);
        // The header is written here and not in the table because the sequence number is known
        // only when the case's turn comes; the length is taken from the image itself.
        c.body.GameHeader(c.id, static_cast<uint16_t>(c.body.bytes.size()), seq);
        // Comparing before the send tells a wrong default apart from damage on the way. After the
        // wait for i + 1 requests, the last one held is this case's, as each pass sends exactly
        // one.
        ASSERT_EQ(record, c.body.bytes);
        ASSERT_GT(g_FieldServer.Send(record.data(), static_cast<int>(record.size())), 0);
        ASSERT_TRUE(peer.WaitRequests(i + 1, 3000));
        EXPECT_EQ(peer.Requests().back().packet, c.body.bytes);
    }
    // All the cases share one connection, so checking once at the end covers the framing and the
    // sequence of the whole run.
    EXPECT_FALSE(peer.StreamBroken());
    EXPECT_FALSE(peer.SequenceBroken());
}

TEST_F(DialogRequestField, TheHeaderOnlyLeaveRequestReachesTheServerInTwelveBytes) {
    Start();
    uint8_t leave[12];
    ASSERT_TRUE(InitHeaderOnlyRecord(325, leave, sizeof leave));
    ASSERT_GT(g_FieldServer.Send(leave, sizeof leave), 0);
    ASSERT_TRUE(peer.WaitRequests(1, 3000));
    EXPECT_EQ(peer.Requests()[0].packet, RecordImage(12).GameHeader(325, 12, 0).bytes);
}

TEST_F(DialogRequestField, SelectRequest14CarriesOneUntilTheServerSetsTheCounterAndAfterADisconnect) {
    // Builds a fresh record on each call and reads the sequence number from bytes 8 to 11 of its
    // header, so each result reflects the counter at that moment.
    auto select = [] {
        const Bytes r = Initialised(14);
        uint32_t seq = 0;
        std::memcpy(&seq, r.data() + 8, 4);
        return seq;
    };
    EXPECT_EQ(select(), 1u);
    Start();
    EXPECT_EQ(select(), welcome.seqStart);
    g_FieldServer.Disconnect();
    EXPECT_EQ(select(), 1u);
}

class DialogRequestCharSel : public nettest::ConnectionTest {};

TEST_F(DialogRequestCharSel, Request14ReachesTheCharacterSelectServerWithItsDefaults) {
    fixture::LoopbackCharSelPeer peer;
    ASSERT_TRUE(ConnectCharSel(peer.PortText()));
    ASSERT_TRUE(peer.WaitClients(1, 2000));
    // Fixes the counter, so the sequence number in the expected header is 1 whatever ran before.
    g_PacketSeq = 1;
    const Bytes record = Initialised(14);
    ASSERT_GT(g_CharSelServer.SendReq14(record.data()), 0);
    ASSERT_TRUE(peer.WaitRequests(1, 3000));
    EXPECT_EQ(peer.Requests()[0].packet, RecordImage(20).GameHeader(14, 20, 1).U32(12, 0xFFFFFFFFu).bytes);
    // The peer is a local and is gone before TearDown runs, so the client side disconnects while
    // it is still there.
    g_CharSelServer.Disconnect();
}

class DialogRequestMessenger : public nettest::MessengerTest {
protected:
    // The theme is a global: it is set for these tests and put back to 0 in TearDown, so that
    // later tests do not inherit it.
    void SetUp() override {
        MessengerTest::SetUp();
        g_nTheme = 1;
    }
    void TearDown() override {
        g_nTheme = 0;
        MessengerTest::TearDown();
    }
};

TEST_F(DialogRequestMessenger, TheRecordsReachTheMessengerServerWithTheirDefaults) {
    fixture::LoopbackMessengerPeer peer;
    ASSERT_TRUE(ConnectTo(peer));
    MSG_REQ_3204 group;
    group.Init();
    g_MessengerServer.SendRecord(group.Data(), MSG_REQ_3204::kSize);
    MSG_REQ_3216 invite;
    g_MessengerServer.SendReq3216(invite.Init());
    MSG_REQ_3512 join;
    g_MessengerServer.SendReq3512(join.Init());
    MSG_REQ_3906 page;
    g_MessengerServer.SendReq3906(page.Init());
    MSG_REQ_3908 tab;
    g_MessengerServer.SendReq3908(tab.Init());
    MSG_REQ_3910 letter;
    g_MessengerServer.SendReq3910(letter.Init());
    MSG_REQ_3604 answer;
    g_MessengerServer.SendReq3604(answer.Init());
    // An image names just the opcode and the defaults that are not zero. The 65280 of 3910 is
    // 0xFF00, so in little-endian order byte 8 is 0 and byte 9 is 255.
    struct Case {
        uint16_t opcode;
        RecordImage image;
    } cases[] = {
        {3204, RecordImage(80).U16(0, 3204).U32(4, 0xFFFFFFFFu).U32(8, 4)},
        {3216, RecordImage(76).U16(0, 3216).U32(4, 4)},
        {3512, RecordImage(28).U16(0, 3512).U32(24, 0xFFFFFFFFu)},
        {3906, RecordImage(12).U16(0, 3906).U8(8, 255)},
        {3908, RecordImage(4).U16(0, 3908).U8(2, 255)},
        {3910, RecordImage(12).U16(0, 3910).U16(8, 65280)},
        {3604, RecordImage(28).U16(0, 3604)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opcode);
        // All seven requests were sent before the first wait, and looking them up by opcode makes
        // their order of arrival irrelevant. The count must be exactly one: two already there
        // would keep the condition false until the time runs out.
        ASSERT_TRUE(PumpUntil([&] { return peer.RequestsOf(c.opcode).size() == 1; }));
        const auto got = peer.RequestsOf(c.opcode)[0];
        EXPECT_TRUE(got.checksumOk);
        EXPECT_EQ(got.record, c.image.bytes);
    }
    EXPECT_FALSE(peer.StreamBroken());
}

// Every messenger record of its own size starts zeroed with its opcode; these few also carry
// their none ids, counts and page bytes.
TEST(DialogRequestMessengerDefaults, EachRecordInitialisesToItsOpcodeItsDefaultsAndZeros) {
    // The opcode is left out of these images because check writes it into each one, listed or not.
    const std::map<uint16_t, RecordImage> withDefaults = {
        {3120, RecordImage(8).U32(4, 0xFFFFFFFFu)}, {3204, RecordImage(80).U32(4, 0xFFFFFFFFu).U32(8, 4)},
        {3216, RecordImage(76).U32(4, 4)},          {3309, RecordImage(8).U32(4, 0xFFFFFFFFu)},
        {3512, RecordImage(28).U32(24, 0xFFFFFFFFu)}, {3800, RecordImage(80).U32(4, 0xFFFFFFFFu)},
        {3906, RecordImage(12).U8(8, 255)},         {3908, RecordImage(4).U8(2, 255)},
        {3910, RecordImage(12).U16(8, 65280)},
    };
    size_t seen = 0;
    // A record not in the map is expected to be zero apart from its opcode. A failed ASSERT leaves
    // only this lambda, so the remaining rows are still checked; a listed row that fails there is
    // not counted in seen either.
    auto check = [&](uint16_t opcode, const uint8_t* data, int size) {
        SCOPED_TRACE(opcode);
        auto it = withDefaults.find(opcode);
        RecordImage want = it != withDefaults.end() ? it->second : RecordImage(static_cast<size_t>(size));
        want.U16(0, opcode);
        ASSERT_EQ(want.bytes.size(), static_cast<size_t>(size));
        EXPECT_EQ(Bytes(data, data + size), want.bytes);
        seen += it != withDefaults.end();
    };
// Each row becomes a block with its own record, filled with 0xEE first so that a byte Init does
// not write is noticed. Init has to clear the whole record, not just set its defaults.
#define VD_MSG_ROW(id, size)                                                  \
    {                                                                         \
        static MSG_REQ_##id rec;                                              \
        std::memset(static_cast<void*>(&rec), 0xEE, sizeof rec);              \
        rec.Init();                                                           \
        check(id, reinterpret_cast<const uint8_t*>(&rec), static_cast<int>(size)); \
    }
#define VD_MSG_SENDER VD_MSG_ROW
#define VD_MSG_RECORD VD_MSG_ROW
#define VD_MSG_OWN VD_MSG_ROW
// Rows of these two kinds expand to nothing and are not checked. The names still need a
// definition, or such rows would be left in the function body as unknown calls.
#define VD_MSG_TYPED(id, size)
#define VD_MSG_BARE(id, size)
#include "protocol/MessengerRequestTable.inc"
#undef VD_MSG_SENDER
#undef VD_MSG_TYPED
#undef VD_MSG_RECORD
#undef VD_MSG_BARE
#undef VD_MSG_OWN
#undef VD_MSG_ROW
    // Each listed opcode adds one when its row comes by, so nine are expected; an entry that no
    // row matches would otherwise go unchecked without a sign.
    EXPECT_EQ(seen, withDefaults.size()) << "every record with defaults is in the table";
}

}  // namespace
