// The request and state records of the local player state: every byte of each initialised
// record, written out from the record layouts (header, check word, sequence word, the
// nothing-selected values and the zeros between them).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "net/PacketRecords.h"
#include "net/PacketSeq.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A run of fields of one width from an offset, all of one value.
struct Fill {
    uint32_t offset;
    int width;  // 1, 2 or 4 bytes
    int count;
    int32_t value;
};

struct Layout {
    uint16_t id;
    uint32_t size;
    bool seq;
    std::vector<Fill> fills;  // what is not 0
};

const std::vector<Layout>& Layouts() {
    static const std::vector<Layout> layouts = {
        {23, 240, true, {}},
        {130, 16, true, {{12, 1, 4, 255}}},
        {161, 32, true, {{12, 4, 1, -1}}},
        {283, 64, false, {}},
        {301, 16, false, {{12, 1, 2, 255}}},
        {370, 24, false, {{16, 4, 2, -1}}},
        {420, 24, false, {{12, 4, 2, -1}}},
        {465, 20, true, {{12, 1, 5, 255}}},
        {504, 20, false, {{14, 2, 2, -1}}},
        {568, 16, false, {{12, 1, 2, 255}}},
        {570, 20, true, {{12, 1, 6, 255}}},
        {584, 20, false, {{12, 4, 1, -1}, {16, 4, 1, -1}}},
        {589, 16, false, {{12, 1, 3, 255}}},
        {596, 24, false, {{12, 4, 3, -1}}},
        {621, 20, false, {{16, 4, 1, -1}}},
        {622, 32, false, {{20, 4, 2, -1}}},
        {623, 24, false, {{16, 4, 2, -1}}},
        {624, 56, false, {}},
        {625, 24, false, {{12, 1, 5, 255}, {20, 4, 1, -1}}},
        {628, 28, false, {{12, 4, 4, -1}}},
        {629, 36, false, {{12, 4, 5, -1}}},
        {630, 16, false, {{12, 1, 4, 255}}},
        {642, 16, false, {{12, 1, 1, 255}}},
        {680, 20, false, {{12, 4, 1, -1}, {16, 2, 2, -1}}},
        {682, 20, false, {{12, 4, 2, -1}}},
        {683, 20, false, {{12, 4, 2, -1}}},
        {686, 16, false, {{12, 1, 2, 255}}},
        {707, 9652, false, {{12, 4, 1, -1}}},
        {708, 16, false, {{12, 1, 1, 255}}},
        {729, 24, false, {{12, 4, 3, -1}}},
        {732, 28, false, {{12, 2, 3, -1}, {26, 2, 1, -1}}},
        {740, 16, false, {{12, 1, 3, 255}}},
        {760, 16, false, {{12, 1, 2, 255}}},
        {767, 16, false, {{12, 1, 2, 255}}},
        {809, 20, false, {{16, 1, 3, 255}}},
        {836, 20, false, {{16, 1, 1, 255}}},
        {905, 20, false, {{12, 1, 2, 255}}},
        {960, 20, false, {}},
        {962, 16, false, {}},
        {963, 44, false, {{16, 1, 2, 255}, {24, 1, 2, 255}, {32, 1, 2, 255}, {40, 1, 2, 255}}},
        {983, 16, false, {{12, 1, 1, 255}}},
        {304, 2424, false, {}},
        {720, 2604, false, {}},
    };
    return layouts;
}

Bytes Expected(const Layout& l, uint32_t seqWord) {
    Bytes b(l.size, 0);
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&b[at], &v, 2); };
    put16(0, 0x0105);
    put16(2, l.id);
    put16(4, static_cast<uint16_t>(l.size));
    put16(6, static_cast<uint16_t>(0x0105 + l.id + l.size));
    const uint32_t seq = l.seq ? seqWord : 0;
    std::memcpy(&b[8], &seq, 4);
    for (const Fill& f : l.fills)
        for (int i = 0; i < f.count; ++i) std::memcpy(&b[f.offset + static_cast<size_t>(i * f.width)], &f.value, static_cast<size_t>(f.width));
    return b;
}

struct SeqGuard {
    explicit SeqGuard(uint32_t v) { g_PacketSeq = v; }
    ~SeqGuard() { g_PacketSeq = 1; }
};

TEST(RequestRecords, EachInitialisesToItsLayoutWithTheCounterOnlyWhereMarked) {
    SeqGuard guard(0x0BADCAFEu);
    for (const Layout& l : Layouts()) {
        SCOPED_TRACE(l.id);
        const RecordRow* row = FindRecordRow(l.id);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row->szName, nullptr);
        ASSERT_EQ(row->dwSize, l.size);
        Bytes got(l.size, 0xCC);  // whatever the storage held before
        ASSERT_TRUE(InitRecord(l.id, got.data(), got.size()));
        EXPECT_EQ(got, Expected(l, 0x0BADCAFEu));
    }
}

TEST(RequestRecords, TheTypedRecordsCarryTheirHeaders) {
    SeqGuard guard(41);
    PKT_707 big;
    big.Init();
    EXPECT_EQ(big.Get<uint16_t>(6), 10620);  // 0x0105 + 707 + 9652
    EXPECT_EQ(big.Get<uint32_t>(8), 0u);
    EXPECT_EQ(big.Get<int32_t>(12), -1);
    PKT_130 r130;
    r130.Init();
    EXPECT_EQ(r130.Get<uint32_t>(8), 41u);
    EXPECT_EQ(r130.Get<uint32_t>(12), 0xFFFFFFFFu);
    // The counter is read when the record is initialised, not later.
    g_PacketSeq = 42;
    EXPECT_EQ(r130.Get<uint32_t>(8), 41u);
    PKT_465 r465;
    r465.Init();
    EXPECT_EQ(r465.Get<uint32_t>(8), 42u);
}

TEST(RequestRecords, ClearBodyOfTheWarRecordKeepsTheHeader) {
    PKT_304 war;
    war.Init();
    const Bytes header(war.Data(), war.Data() + 12);
    war.Set<int32_t>(12, 1);
    war.Set<int32_t>(20, 7);
    std::memset(war.Data() + 24, 'a', 1200);
    std::memset(war.Data() + 1224, 'b', 1200);
    war.ClearBody();
    EXPECT_EQ(Bytes(war.Data(), war.Data() + 12), header);
    EXPECT_EQ(Bytes(war.Data() + 12, war.Data() + PKT_304::kSize), Bytes(PKT_304::kSize - 12, 0));
}

}  // namespace
