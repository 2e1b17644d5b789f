/*
 * Pins the byte layout of the packet records as their Init methods leave them. Each record is
 * initialised and then read back by raw offset instead of by member, so a moved or resized field
 * shows up. The header test covers the identity, length and check words of every listed record,
 * later tests cover the default bodies, and the last looks at the global request objects.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/RecordTemplates.h"

namespace {

uint32_t Word(const void* record, size_t offset) {
    // Copying the four bytes avoids an unaligned or wrongly typed read; the value comes out in the
    // machine's own byte order.
    uint32_t w;
    std::memcpy(&w, static_cast<const uint8_t*>(record) + offset, 4);
    return w;
}
int32_t Int(const void* record, size_t offset) { return static_cast<int32_t>(Word(record, offset)); }
uint8_t Byte(const void* record, size_t offset) { return static_cast<const uint8_t*>(record)[offset]; }

// Every byte of [from, to) is zero.
bool Zero(const void* record, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
        if (Byte(record, i)) return false;
    return true;
}

struct Template {
    const char* name;
    uint16_t id, length, check;
    std::vector<uint8_t> bytes;
};
template <class T>
Template Make(const char* name, uint16_t id, uint16_t length, uint16_t check) {
    // One static object per record type keeps records of up to 30820 bytes off the stack; the
    // returned vector holds its own copy.
    static T r;
    r.Init();
    const auto* p = reinterpret_cast<const uint8_t*>(&r);
    return {name, id, length, check, std::vector<uint8_t>(p, p + sizeof r)};
}

}  // namespace

TEST(RecordTemplates, HeaderWordsOfEveryTemplate) {
    const Template all[] = {
        Make<PKT_ITEM_MOVE>("108", 108, 20, 389),   Make<PKT_115>("115", 115, 708, 1084),
        Make<PKT_125>("125", 125, 20, 406),         Make<PKT_157>("157", 157, 500, 918),
        Make<PKT_239>("239", 239, 16, 516),         Make<PKT_244>("244", 244, 16, 521),
        Make<PKT_254>("254", 254, 16, 531),         Make<PKT_256>("256", 256, 30820, 31337),
        Make<PKT_352>("352", 352, 36, 649),         Make<PKT_414>("414", 414, 32, 707),
        Make<PKT_416>("416", 416, 256, 933),        Make<PKT_461>("461", 461, 16, 738),
        Make<PKT_567>("567", 567, 2236, 3064),      Make<PKT_974>("974", 974, 29460, 30695),
    };
    for (const Template& t : all) {
        ASSERT_EQ(t.bytes.size(), t.length) << t.name;
        EXPECT_EQ(Word(t.bytes.data(), 0), (uint32_t(t.id) << 16) | 0x0105u) << t.name;
        EXPECT_EQ(Word(t.bytes.data(), 4), (uint32_t(t.check) << 16) | t.length) << t.name;
        // The check word is the sum of 0x0105, the id and the length, cut to sixteen bits: for 108
        // it is 261 + 108 + 20 = 389.
        EXPECT_EQ(t.check, uint16_t(0x0105 + t.id + t.length)) << t.name;
    }
    // The same words spelled out as literals, independent of the formula above. The indexes rely
    // on the order of the list: 7 is record 256, 11 is 461 and 13 is 974.
    EXPECT_EQ(Word(all[7].bytes.data(), 0), 0x01000105u);
    EXPECT_EQ(Word(all[7].bytes.data(), 4), 0x7A697864u);
    EXPECT_EQ(Word(all[13].bytes.data(), 0), 0x03CE0105u);
    EXPECT_EQ(Word(all[13].bytes.data(), 4), 0x77E77314u);
    EXPECT_EQ(Word(all[11].bytes.data(), 4), 0x02E20010u);
}

TEST(RecordTemplates, EmptyBodies) {
    PKT_ITEM_MOVE move;
    move.Init();
    for (size_t i = 12; i < 16; ++i) EXPECT_EQ(Byte(&move, i), 255) << i;
    EXPECT_EQ(Int(&move, 16), 0);
    PKT_239 r239;
    PKT_461 r461;
    PKT_254 r254;
    EXPECT_EQ(Int(&r239.Init(), 12), -1);
    EXPECT_EQ(Int(&r461.Init(), 12), -1);
    EXPECT_EQ(Int(&r254.Init(), 12), -1);
    PKT_244 r244;
    r244.Init();
    EXPECT_EQ(Word(&r244, 12), 0xFFFFFFFFu);
    PKT_352 r352;
    r352.Init();
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Int(&r352, 12 + 4 * i), -1);
    PKT_414 r414;
    // Filling the record with 0xAB first proves that Init itself clears the bytes, and that they
    // were not zero by chance.
    std::memset(&r414, 0xAB, sizeof r414);
    r414.Init();
    EXPECT_TRUE(Zero(&r414, 8, 32));
    PKT_974 r974;
    std::memset(static_cast<void*>(&r974), 0xAB, sizeof r974);
    r974.Init();
    EXPECT_TRUE(Zero(&r974, 8, sizeof r974));
    PKT_256 r256;
    r256.Init();
    EXPECT_EQ(Word(&r256, 8), 0u);
}

TEST(RecordTemplates, MemberRecord) {
    PKT_157 r;
    r.Init();
    for (int m = 0; m < 6; ++m) {
        // Six slots of 80 bytes start after the 12-byte header, so they end at 12 + 480 = 492,
        // where the two closing integers begin. Within a slot the -1 takes bytes 0 to 3, zeros run
        // to 73, and 74 to 77 are 255.
        const size_t base = 12 + 80 * m;
        EXPECT_EQ(Int(&r, base), -1) << m;
        EXPECT_TRUE(Zero(&r, base + 4, base + 74)) << m;
        for (size_t i = 74; i < 78; ++i) EXPECT_EQ(Byte(&r, base + i), 255) << m;
    }
    EXPECT_EQ(Int(&r, 492), 0);
    EXPECT_EQ(Int(&r, 496), 0);
    EXPECT_EQ(g_Pkt157.pkt.header.sequence, 1u);  // copied from the request counter when built
    for (const MEMBER_DISPLAY& d : g_Pkt157.display) {
        EXPECT_EQ(d.nId, -1);
        EXPECT_EQ(d.n108, -1);
        EXPECT_EQ(d.n112, -1);
        EXPECT_EQ(d.szName[0], 0);
    }
}

TEST(RecordTemplates, ColumnsOf567) {
    PKT_567 r;
    r.Init();
    EXPECT_EQ(Byte(&r, 12), 1);
    EXPECT_EQ(Int(&r, 980), -1);
    EXPECT_EQ(Int(&r, 984), -1);
    // Two columns of 25 integers close the record: -1 from 2036 to 2135, then 0 from 2136 to 2235,
    // which makes the length 2236.
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(Int(&r, 2036 + 4 * i), -1) << i;
        EXPECT_EQ(Int(&r, 2136 + 4 * i), 0) << i;
    }
    EXPECT_TRUE(Zero(&r, 13, 980));
    EXPECT_TRUE(Zero(&r, 988, 2036));
}

// Reads the shared globals without calling Init, so it holds only while nothing run earlier in
// this process has sent or changed them.
TEST(RecordTemplates, GlobalRequestsBeforeAnySend) {
    EXPECT_EQ(g_ReqItemMove.Get<uint32_t>(8), 1u);
    EXPECT_EQ(g_Req125.header.sequence, 1u);
    EXPECT_EQ(g_Req239.header.sequence, 0u);
    EXPECT_EQ(Word(&g_Req461, 4), 0x02E20010u);
    EXPECT_EQ(g_Req461.nParam, -1);
    EXPECT_EQ(g_Req254.nParam, -1);
    EXPECT_EQ(g_Req244.sParamA, -1);
    for (size_t i = 12; i < 16; ++i) EXPECT_EQ(g_ReqItemMove.Get<uint8_t>(i), 255) << i;
    EXPECT_EQ(g_Pkt974.header.id, 974);
    // The last of the 25 integers in the column at 2036, at offset 2036 + 4 * 24 = 2132.
    EXPECT_EQ(g_Pkt567.an2036[24], -1);
}

