// The request and state records of the local player state and of the dialog handlers: every
// byte of each initialised record, written out from the record layouts (header, check word,
// sequence word, the nothing-selected values and the zeros between them).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "net/PacketRecords.h"
#include "net/PacketSeq.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A run of fields of one width from an offset, all of one value.
struct Fill {
    // Counted from the start of the record, so 12 is the first byte after the header.
    uint32_t offset;
    int width;  // 1, 2 or 4 bytes
    int count;
    // Only the first width bytes are copied, low byte first. 0xFF00 with width 2 at offset 48
    // therefore leaves byte 48 at 0 and sets byte 49 to 255, and -16777216, which is 0xFF000000,
    // with width 4 at offset 32 sets byte 35 alone.
    int32_t value;
};

// One row of the expected table: a record's id, its whole size, whether it carries the counter,
// and its bytes that are not 0. Expected turns it into the full image.
struct Layout {
    uint16_t id;
    // Includes the 12 header bytes, so a size of 12 means a record without a body. It must not be
    // smaller, because Expected writes the whole header without looking at the size.
    uint32_t size;
    // True puts the counter in the word at offset 8; false means that word stays 0 whatever the
    // counter holds.
    bool seq;
    std::vector<Fill> fills;  // what is not 0
};

// Returns a reference to one table that is built on the first call and lives until the program
// ends, so the loop in the test copies nothing.
const std::vector<Layout>& Layouts() {
    // To add a row, give the size of the record's table row and list just the bytes that differ
    // from 0. Every fill has to end within the size, since it is written unchecked. Record 732,
    // for example, has 28 bytes: three 2-byte fields of -1 cover 12 to 17, one more covers 26 and
    // 27, and 18 to 25 stay 0.
    static const std::vector<Layout> layouts = {
        {23, 240, true, {}},
        {71, 12, true, {}},
        {267, 36, true, {{32, 1, 1, 255}}},
        {268, 36, true, {{32, 4, 1, -16777216}}},
        {269, 52, true, {{36, 2, 1, 0x100}, {48, 2, 1, 0xFF00}}},
        {270, 56, true, {{40, 2, 1, 0x100}, {52, 2, 1, 0xFF00}}},
        {703, 20, true, {}},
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
        // The requests of the dialog handlers.
        {14, 20, true, {{12, 4, 1, -1}}},
        {34, 24, true, {}},
        {35, 20, true, {}},
        {95, 16, true, {}},
        {116, 16, true, {{12, 1, 2, 255}}},
        {122, 16, true, {}},
        {146, 16, true, {{12, 4, 1, -1}}},
        {147, 20, true, {{16, 4, 1, -1}}},
        {148, 12, true, {}},
        {149, 12, true, {}},
        {150, 12, true, {}},
        {156, 16, true, {}},
        {160, 16, true, {{12, 4, 1, -1}}},
        {164, 16, false, {{12, 4, 1, -1}}},
        {165, 20, false, {{12, 4, 1, -1}}},
        {174, 20, true, {}},
        {175, 20, true, {}},
        {201, 16, false, {}},
        {205, 12, false, {}},
        {218, 16, false, {}},
        {220, 880, true, {{12, 1, 2, 255}}},
        {224, 12, false, {}},
        {248, 16, false, {{12, 2, 2, -1}}},
        {249, 20, false, {{12, 2, 3, -1}}},
        {302, 16, false, {{12, 4, 1, -1}}},
        {305, 12, false, {}},
        {307, 24, false, {{12, 4, 2, -1}}},
        {311, 20, false, {{12, 4, 2, -1}}},
        {312, 16, false, {{12, 4, 1, -1}}},
        {319, 16, false, {{12, 4, 1, -1}}},
        {325, 16, false, {{12, 4, 1, -1}}},  // its row; the dialog handlers send it header-only
        {329, 24, false, {{12, 4, 3, -1}}},
        {331, 12, false, {}},
        {332, 16, false, {{12, 1, 2, 255}}},
        {334, 16, false, {{12, 4, 1, -1}}},
        {336, 20, false, {{12, 4, 2, -1}}},
        {354, 32, false, {}},
        {356, 36, false, {{32, 4, 1, -1}}},
        {361, 16, false, {{12, 4, 1, -1}}},
        {363, 12, false, {}},
        {371, 20, false, {{12, 4, 2, -1}}},
        {373, 12, false, {}},
        {382, 16, false, {}},
        {392, 24, false, {{16, 4, 2, -1}}},
        {393, 460, false, {{16, 4, 1, -1}, {24, 4, 12, -1}, {456, 1, 1, 255}}},
        {395, 84, false, {{12, 4, 1, -1}, {20, 4, 3, -1}}},
        {412, 20, false, {{12, 4, 1, -1}}},
        {415, 12, false, {}},
        {417, 16, false, {}},
        {418, 16, false, {}},
        {425, 12, false, {}},
        {467, 28, false, {{12, 4, 2, -1}}},
        {471, 44, false, {}},
        {473, 16, false, {{12, 4, 1, -1}}},
        {479, 16, false, {{12, 2, 2, -1}}},
        {491, 24, false, {{12, 1, 1, 255}, {16, 4, 2, -1}}},
        {498, 16, false, {}},
        {499, 20, false, {{16, 2, 2, -1}}},
        {506, 12, false, {}},
        {509, 16, false, {}},
        {511, 52, false, {{12, 4, 1, -1}, {16, 2, 2, -1}}},
        {513, 32, false, {}},
        {517, 16, false, {}},
        {521, 12, false, {}},
        {528, 16, false, {}},
        {530, 12, false, {}},
        {538, 16, false, {{12, 4, 1, -1}}},
        {543, 44, false, {{42, 2, 1, -1}}},
        {546, 76, false, {}},
        {572, 20, true, {{12, 1, 2, 255}, {16, 4, 1, -1}}},
        {574, 20, false, {{12, 4, 2, -1}}},
        {581, 24, false, {}},
        {591, 16, false, {}},
        {603, 16, false, {{12, 4, 1, -1}}},
        {605, 16, false, {{12, 4, 1, -1}}},
        {612, 16, false, {{12, 1, 2, 255}}},
        {631, 32, false, {}},
        {635, 20, false, {{12, 1, 2, 255}}},
        {637, 48, false, {}},
        {640, 16, false, {{12, 1, 1, 255}}},
        {646, 16, false, {}},
        {648, 16, false, {{12, 4, 1, -1}}},
        {655, 20, false, {}},
        {658, 16, false, {}},
        {660, 16, false, {}},
        {661, 12, false, {}},
        {662, 16, false, {}},
        {664, 12, false, {}},
        {670, 16, false, {{12, 1, 1, 1}}},
        {672, 12, false, {}},
        {684, 20, false, {{12, 4, 2, -1}}},
        {689, 12, false, {}},
        {692, 24, false, {{12, 1, 1, 255}}},
        {697, 16, false, {{12, 1, 1, 255}}},
        {698, 16, false, {{12, 1, 1, 255}}},
        {722, 12, false, {}},
        {734, 24, false, {{12, 4, 3, -1}}},
        {742, 16, false, {{12, 4, 1, -1}}},
        {746, 24, false, {{16, 4, 1, -1}}},
        {748, 20, false, {{12, 4, 2, -1}}},
        {751, 24, false, {{12, 4, 2, -1}}},
        {755, 20, false, {{12, 4, 1, -1}}},
        {762, 16, false, {{12, 4, 1, -1}}},
        {766, 12, false, {}},
        {774, 12, false, {}},
        {780, 16, false, {{12, 1, 3, 255}}},
        {786, 12, false, {}},
        {795, 20, false, {{12, 4, 2, -1}}},
        {798, 12, false, {}},
        {800, 52, false, {{24, 4, 2, -1}}},
        {802, 76, false, {}},
        {804, 52, false, {}},
        {815, 16, false, {}},
        {817, 16, false, {{12, 1, 1, 255}}},
        {820, 16, false, {}},
        {823, 16, false, {}},
        {832, 16, false, {}},
        {839, 16, false, {}},
        {847, 12, true, {}},
        {851, 12, false, {}},
        {853, 12, false, {}},
        {863, 20, false, {}},
        {864, 16, false, {}},
        {866, 12, false, {}},
        {868, 12, false, {}},
        {869, 12, false, {}},
        {901, 80, false, {}},
        {902, 16, false, {}},
        {907, 56, false, {{48, 1, 2, 255}}},
        {908, 20, false, {{12, 4, 1, -1}}},
        {917, 24, false, {{12, 1, 2, 255}}},
        {921, 24, false, {}},
        {924, 16, false, {}},
        {925, 12, false, {}},
        {929, 16, false, {{12, 4, 1, -1}}},
        {943, 16, false, {}},
        {945, 20, false, {}},
        {950, 24, false, {}},
        {954, 12, false, {}},
        {956, 12, false, {}},
        {965, 24, false, {{12, 4, 2, -1}}},
        {969, 12, false, {}},
        {970, 12, false, {}},
        {972, 16, false, {}},
        {977, 12, true, {}},
        {978, 16, true, {{12, 1, 1, 255}}},
        {981, 16, true, {{12, 2, 1, 255}}},
        {1008, 20, false, {}},
        {1021, 16, false, {}},
        {1027, 16, false, {}},
        {1028, 24, false, {}},
        {1815, 16, false, {}},
        {1848, 16, true, {}},
        {1850, 16, false, {{12, 1, 2, 255}}},
        {2050, 12, false, {}},
    };
    return layouts;
}

// Builds the image a record should have from its row alone, without asking the record table, so an
// error in that table cannot hide in the expectation. The values are copied in host order, which
// matches the records' low-byte-first fields on a little-endian host.
Bytes Expected(const Layout& l, uint32_t seqWord) {
    Bytes b(l.size, 0);
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&b[at], &v, 2); };
    put16(0, 0x0105);
    put16(2, l.id);
    put16(4, static_cast<uint16_t>(l.size));
    // The check word is the sum of 0x0105, id and size, kept to 16 bits: record 23 with 240 bytes
    // gives 261 + 23 + 240 = 524. A wrong id or size therefore shows here as well as in its own
    // field.
    put16(6, static_cast<uint16_t>(0x0105 + l.id + l.size));
    const uint32_t seq = l.seq ? seqWord : 0;
    std::memcpy(&b[8], &seq, 4);
    // Field i of a fill goes to offset + i * width. For record 629, five fields of width 4 from 12
    // land at 12, 16, 20, 24 and 28, and bytes 32 to 35 stay 0.
    for (const Fill& f : l.fills)
        for (int i = 0; i < f.count; ++i) std::memcpy(&b[f.offset + static_cast<size_t>(i * f.width)], &f.value, static_cast<size_t>(f.width));
    return b;
}

// Holds the counter at a chosen value for one scope and leaves it at 1, the value the test of
// request 14 asserts before it starts.
struct SeqGuard {
    explicit SeqGuard(uint32_t v) { g_PacketSeq = v; }
    ~SeqGuard() { g_PacketSeq = 1; }
};

// Compares each listed record with its expected image as a whole, so stray bytes between fields
// fail too. The ASSERT lines leave the test at the first record with a missing row or another
// size; the rows after it are then not checked.
TEST(RequestRecords, EachInitialisesToItsLayoutWithTheCounterOnlyWhereMarked) {
    SeqGuard guard(0x0BADCAFEu);
    for (const Layout& l : Layouts()) {
        // Adds the record id to each failure message inside the loop, which would otherwise not
        // say which row failed.
        SCOPED_TRACE(l.id);
        const RecordRow* row = FindRecordRow(l.id);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row->szName, nullptr);
        ASSERT_EQ(row->dwSize, l.size);
        // The buffer starts as 0xCC and not 0, so a byte that InitRecord does not write differs
        // from the expected 0.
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
    // Zero although the counter is 41: the row of record 707 is marked as carrying none.
    EXPECT_EQ(big.Get<uint32_t>(8), 0u);
    EXPECT_EQ(big.Get<int32_t>(12), -1);
    PKT_130 r130;
    r130.Init();
    EXPECT_EQ(r130.Get<uint32_t>(8), 41u);
    // The four single bytes of 255 at 12 to 15, read as one word.
    EXPECT_EQ(r130.Get<uint32_t>(12), 0xFFFFFFFFu);
    // The counter is read when the record is initialised, not later.
    g_PacketSeq = 42;
    EXPECT_EQ(r130.Get<uint32_t>(8), 41u);
    PKT_465 r465;
    r465.Init();
    EXPECT_EQ(r465.Get<uint32_t>(8), 42u);
}

TEST(RequestRecords, Request14CopiesTheCounterWhenInitialisedAndSequenceZeroRecordsNever) {
    // The counter starts at 1; the wire test follows it through a connection start and a disconnect.
    ASSERT_EQ(g_PacketSeq, 1u);
    PKT_14 select;
    select.Init();
    EXPECT_EQ(select.Get<uint32_t>(8), 1u);
    EXPECT_EQ(select.Get<int32_t>(12), -1);
    EXPECT_EQ(select.Get<int32_t>(16), 0);
    // The guard comes after the first Init, so that Init saw the untouched counter. The second
    // Init on the same object must replace the old 1 with 0x2F.
    SeqGuard guard(0x2F);
    select.Init();
    EXPECT_EQ(select.Get<uint32_t>(8), 0x2Fu);
    PKT_164 plain;
    plain.Init();
    EXPECT_EQ(plain.Get<uint32_t>(8), 0u) << "a record of sequence 0 never carries the counter";
}

// A header-only record is the 12 header bytes of a record whose row may have a body. Its length
// and check word follow the 12 bytes sent: record 325 gives 261 + 325 + 12 = 598, where its full
// 16 bytes would give 602.
TEST(RequestRecords, TheHeaderOnlyFormKeepsTheRowsSequenceKindAndRefusesOtherSizes) {
    SeqGuard guard(77);
    struct Case {
        uint16_t id;
        // Used just as zero or not zero, to say whether the word at 8 carries the counter; the
        // value 77 itself is passed to Expected below.
        uint32_t seq;
    } cases[] = {{325, 0}, {150, 77}, {755, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Bytes got(12, 0xCC);
        ASSERT_TRUE(InitHeaderOnlyRecord(c.id, got.data(), got.size()));
        EXPECT_EQ(got, Expected({c.id, 12, c.seq != 0, {}}, 77));
    }
    EXPECT_EQ(RecordSize(325), 16u) << "the row keeps its body";
    // 16 bytes is the full size of record 325, yet the header-only form refuses it because it
    // wants 12. The next two calls have a fitting size and fail for the unknown id and the null
    // buffer.
    uint8_t big[16] = {};
    EXPECT_FALSE(InitHeaderOnlyRecord(325, big, sizeof big));
    EXPECT_FALSE(InitHeaderOnlyRecord(9999, big, 12));
    EXPECT_FALSE(InitHeaderOnlyRecord(325, nullptr, 12));
}

TEST(RequestRecords, ClearBodyOfTheWarRecordKeepsTheHeader) {
    PKT_304 war;
    war.Init();
    // The header is copied after Init and before the writes, so the later comparison shows what
    // ClearBody leaves alone.
    const Bytes header(war.Data(), war.Data() + 12);
    war.Set<int32_t>(12, 1);
    war.Set<int32_t>(20, 7);
    // The two runs of 1200 bytes fill the record to its end: 24 + 1200 = 1224 and 1224 + 1200 =
    // 2424. A ClearBody that stopped early would leave letters behind.
    std::memset(war.Data() + 24, 'a', 1200);
    std::memset(war.Data() + 1224, 'b', 1200);
    war.ClearBody();
    EXPECT_EQ(Bytes(war.Data(), war.Data() + 12), header);
    EXPECT_EQ(Bytes(war.Data() + 12, war.Data() + PKT_304::kSize), Bytes(PKT_304::kSize - 12, 0));
}

}  // namespace
