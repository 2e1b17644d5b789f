/*
 * Checks the packet record table and the records built from it, byte by byte. Some tests walk the
 * table rows for unique ids, matching sizes and layouts that fit; others call Init and read fields
 * back by offset, or copy a packet over a record with Read. Init takes the sequence word from the
 * global g_PacketSeq, so a test sets that counter first and puts it back afterwards. Offsets count
 * from the start of the record, whose first 12 bytes are the header.
 */
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Returns a copy of the record's kSize bytes, so the image stays as it was when the record changes
// later.
template <typename R>
Bytes Image(R& r) {
    return Bytes(r.Data(), r.Data() + R::kSize);
}

// Sets the counter for one test and writes 1 back at the end of the scope, also after a failed
// ASSERT. It has to be a named variable: a temporary would end at once and reset the counter
// before Init runs.
struct SeqGuard {
    explicit SeqGuard(uint32_t v) { g_PacketSeq = v; }
    ~SeqGuard() { g_PacketSeq = 1; }
};

}  // namespace

TEST(PacketRecords, EveryRowHasOneIdAValidSizeAndALayoutInsideIt) {
    size_t count = 0;
    const RecordRow* rows = RecordRows(&count);
    ASSERT_GT(count, 800u);
    std::set<uint16_t> ids;
    size_t named = 0;
    for (size_t i = 0; i < count; ++i) {
        const RecordRow& r = rows[i];
        // insert gives false in second for an id already in the set, so the failure names the
        // repeated id.
        EXPECT_TRUE(ids.insert(r.wId).second) << "id " << r.wId << " twice";
        EXPECT_GE(r.wId, 1);
        EXPECT_LE(r.wId, 10000);
        const char* error = nullptr;
        EXPECT_TRUE(CheckRecordLayout(r.szLayout, r.dwSize, &error)) << r.wId << ": " << (error ? error : "");
        EXPECT_EQ(RecordSize(r.wId), r.dwSize);
        named += r.szName ? 1 : 0;
    }
    // The count of named rows is fixed, so adding or removing a named row means changing 719 too.
    EXPECT_EQ(named, 719u);
    EXPECT_EQ(RecordSize(1), 0u);
    EXPECT_EQ(FindRecordRow(9999), nullptr);
}

TEST(PacketRecords, TheLayoutCheckRefusesFieldsOutsideTheRecord) {
    struct Case {
        const char* layout;
        uint32_t size;
        bool ok;
    };
    // A group reads as offset, count, element size and the fields of one element: 16:2x4[0:d] ends
    // at 16 + 2 * 4 = 24 and fails with 23. 16:2x4[2:d] fails because its 4-byte field would end
    // at 6 in a 4-byte element. 8:d starts inside the header.
    const Case cases[] = {
        {"12:d", 16, true},          {"12:d", 15, false},        {"12:2b=-1", 14, true},
        {"12:3b", 14, false},        {"16:2x4[0:d]", 24, true},  {"16:2x4[0:d]", 23, false},
        {"16:2x4[2:d]", 24, false},  {"8:d", 16, false},         {"12:q", 16, false},
        {"12:2x4[0:d", 20, false},   {"", 12, true},             {"12:d", 11, false},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckRecordLayout(c.layout, c.size, nullptr), c.ok) << c.layout << " " << c.size;
}

TEST(PacketRecords, ItemUseInitialisesToItsSixteenBytes) {
    SeqGuard seq(0xA1B2C3D4u);
    PKT_ITEM_USE r;
    r.Init();
    // Words are stored low byte first: id 111, size 16, check word 0x0105 + 111 + 16 = 0x0184,
    // then the counter, whose four different bytes show its order.
    const Bytes expected = {0x05, 0x01, 0x6F, 0x00, 0x10, 0x00, 0x84, 0x01, 0xD4, 0xC3, 0xB2, 0xA1, 0xFF, 0xFF, 0x00, 0x00};
    EXPECT_EQ(Image(r), expected);
}

TEST(PacketRecords, CheckWordsAndSequenceKinds) {
    SeqGuard seq(1);
    PKT_SC_2060 sc;
    sc.Init();
    EXPECT_EQ(sc.Get<uint16_t>(6), 0x0929);
    EXPECT_EQ(sc.Get<uint16_t>(4), 24);
    PKT_ITEM_USE use;
    use.Init();
    EXPECT_EQ(use.Get<uint16_t>(6), 0x0184);
    EXPECT_EQ(use.Get<uint32_t>(8), 1u);  // kind c copies the counter
    g_PacketSeq = 77;
    PKT_ALIVE_REQ alive;
    alive.Init();
    EXPECT_EQ(alive.Get<uint32_t>(8), 0u);  // kind 0 at any time
    EXPECT_EQ(alive.Get<uint16_t>(254), 0xFFFF);
    PKT_SC_324 h324;
    h324.Init();
    PKT_SC_666 h666;
    h666.Init();
    PKT_SC_790 h790;
    h790.Init();
    // 0x0111 is 0x0105 plus 12, the size of a record that is a header alone.
    EXPECT_EQ(h324.Get<uint16_t>(6), 0x0111 + 324);
    EXPECT_EQ(h666.Get<uint16_t>(6), 0x0111 + 666);
    EXPECT_EQ(h790.Get<uint16_t>(6), 0x0111 + 790);
    static_assert(sizeof(PKT_SC_324) == 12 && sizeof(PKT_SC_666) == 12 && sizeof(PKT_SC_790) == 12);
    // The records kept by size only get the same header.
    Bytes b(268);
    ASSERT_TRUE(InitRecord(8, b.data(), b.size()));
    EXPECT_EQ(ReadGameHeader(b.data()).wCheck, static_cast<uint16_t>(0x0105 + 8 + 268));
    EXPECT_FALSE(InitRecord(8, b.data(), 267));  // the size is checked
    EXPECT_FALSE(InitRecord(3, b.data(), 268));  // no record of that id
}

TEST(PacketRecords, BodyDefaultsFollowTheTable) {
    SeqGuard seq(1);
    PKT_ITEM_MOVE move;
    move.Init();
    for (int i = 12; i < 16; ++i) EXPECT_EQ(move.Get<uint8_t>(i), 0xFF) << i;
    EXPECT_EQ(move.Get<uint32_t>(16), 0u);
    PKT_SC_80 sc80;
    sc80.Init();
    EXPECT_EQ(sc80.Get<uint32_t>(188), 1000u);
    EXPECT_EQ(sc80.Get<int32_t>(212), -1);
    for (int i = 54; i < 61; ++i) EXPECT_EQ(sc80.Get<uint8_t>(i), 0xFF);
    EXPECT_EQ(sc80.Get<uint8_t>(61), 0);
    PKT_TORCHLIGHT_END torch;
    torch.Init();
    EXPECT_EQ(torch.Get<uint16_t>(12), 255);
    PKT_SC_100 sc100;
    sc100.Init();
    // Unaligned small groups: 25 elements of 10 bytes from 137, their first field 0.
    EXPECT_EQ(sc100.Get<int32_t>(1532), -1);
    // The -1 run has 144 fields of 4 bytes; its first and last are read, then the field behind it,
    // which is 0.
    EXPECT_EQ(sc100.Get<int32_t>(15676), -1);
    EXPECT_EQ(sc100.Get<int32_t>(15676 + 143 * 4), -1);
    EXPECT_EQ(sc100.Get<int32_t>(15676 + 144 * 4), 0);
    PKT_SC_288 sc288;
    sc288.Init();
    EXPECT_EQ(sc288.Get<int32_t>(12 + 4), 1);
    EXPECT_EQ(sc288.Get<int32_t>(12 + 1199 * 32 + 12), -1);
    EXPECT_EQ(sc288.Get<int32_t>(12 + 1199 * 32 + 16), 0);
}

TEST(PacketRecords, PlayerListInitialisesEveryElementBeforeTheCopy) {
    SeqGuard seq(1);
    PKT_PLAYER_LIST list;
    list.Init();
    for (int e = 0; e < 200; ++e) {
        // The last element starts at 16 + 199 * 268 = 53348 and ends at 53616, the size of the
        // packet below.
        const size_t base = 16 + static_cast<size_t>(e) * 268;
        ASSERT_EQ(list.Get<int32_t>(base), -1) << e;
        ASSERT_EQ(list.Get<int32_t>(base + 36), 1) << e;
        ASSERT_EQ(list.Get<uint8_t>(base + 47), 1) << e;
        ASSERT_EQ(list.Get<uint8_t>(base + 55), 1) << e;
        ASSERT_EQ(list.Get<uint16_t>(base + 256), 0xFFFF) << e;
        ASSERT_EQ(list.Get<uint8_t>(base + 265), 0) << e;
    }
    Bytes packet(53616);
    // Bytes at the same offset in neighbouring elements differ by 268 * 31 mod 256 = 116, so an
    // element copied to the wrong place would show. The packet does not start with a valid header,
    // and Read takes it all the same.
    for (size_t i = 0; i < packet.size(); ++i) packet[i] = static_cast<uint8_t>(i * 31 + 7);
    ASSERT_TRUE(list.Read(packet.data(), packet.size()));
    EXPECT_EQ(Image(list), packet);  // every byte from the packet
}

TEST(PacketRecords, AShortPacketFillsTheRestOfTheRecordWithZero) {
    SeqGuard seq(1);
    PKT_SYSTEM_MESSAGE msg;
    Bytes packet(76);
    for (size_t i = 0; i < packet.size(); ++i) packet[i] = static_cast<uint8_t>(i + 1);
    ASSERT_TRUE(msg.Read(packet.data(), packet.size()));
    EXPECT_EQ(Image(msg), packet);
    PKT_SC_80 sc80;
    // Just 40 of the 76 bytes are offered, so offset 39 is the last one filled from the packet and
    // holds 39 + 1.
    ASSERT_TRUE(sc80.Read(packet.data(), 40));
    EXPECT_EQ(sc80.Get<uint8_t>(39), 40);
    EXPECT_EQ(sc80.Get<uint32_t>(188), 0u);  // past the packet: zero, not the default
    Bytes longer(300, 0x42);
    ASSERT_TRUE(msg.Read(longer.data(), longer.size()));
    EXPECT_EQ(Image(msg), Bytes(76, 0x42));
    Bytes rec(76);
    EXPECT_FALSE(ReadRecord(17, packet.data(), packet.size(), rec.data(), 75));
}

TEST(PacketRecords, EffectRequestsStartWithTheirInitialValues) {
    const uint32_t savedSeq = g_PacketSeq;
    g_PacketSeq = 0x01020304;
    PKT_MONSTER_HIT hit;
    // The 0xAB filling makes a checked field that Init skips show up, as no expected value below
    // contains that byte.
    std::memset(hit.Data(), 0xAB, PKT_MONSTER_HIT::kSize);
    hit.Init();
    const std::vector<uint8_t> header = {0x05, 0x01, 0x45, 0x00, 0x34, 0x00, 0x7E, 0x01, 0x04, 0x03, 0x02, 0x01};
    EXPECT_EQ(std::vector<uint8_t>(hit.Data(), hit.Data() + 12), header);
    EXPECT_EQ(hit.Get<int16_t>(12), -1);
    EXPECT_EQ(hit.Get<int16_t>(14), 0);
    EXPECT_EQ(hit.Get<int32_t>(20), 0);
    EXPECT_EQ(hit.Get<int32_t>(28), 0);
    EXPECT_EQ(hit.Get<int32_t>(36), -1);
    EXPECT_EQ(hit.Get<int16_t>(48), 0);
    EXPECT_EQ(hit.Get<uint8_t>(50), 0);

    PKT_OBJECT_PLACE place;
    place.Init();
    EXPECT_EQ(place.Get<uint16_t>(2), 322);
    EXPECT_EQ(place.Get<uint16_t>(4), 24);
    EXPECT_EQ(place.Get<uint16_t>(6), 607);
    EXPECT_EQ(place.Get<uint32_t>(8), 0u);  // this one carries no sequence word
    for (size_t off : {12u, 16u, 20u}) EXPECT_EQ(place.Get<int32_t>(off), -1) << off;

    PKT_SKILL_CONDITION cond;
    cond.Init();
    EXPECT_EQ(cond.Get<uint16_t>(2), 337);
    EXPECT_EQ(cond.Get<uint16_t>(6), 618);
    EXPECT_EQ(cond.Get<uint32_t>(8), 0x01020304u);
    EXPECT_EQ(cond.Get<int32_t>(12), -1);
    EXPECT_EQ(cond.Get<int32_t>(16), 0);
    g_PacketSeq = savedSeq;
}
