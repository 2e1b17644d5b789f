/*
 * Exercises the reader's bounds rules: values come back as the writer laid them down, while a read
 * past the end yields zero or an empty string and sets a failure that lasts. ValueAt applies the
 * same bounds to a single read without a reader, answering 0 when the value does not fit.
 */
#include <gtest/gtest.h>

#include "platform/ByteReader.h"

using vd::ByteReader;
using vd::ByteWriter;

TEST(ByteReader, ReadsLittleEndianValuesWrittenByTheWriter) {
    ByteWriter w;
    w.U8(0xAB).U16(0x1234).I32(-5).U64(0x1122334455667788ull).F32(1.5f).U16String(u"hi");
    ByteReader r(w.Bytes());
    EXPECT_EQ(r.U8(), 0xAB);
    EXPECT_EQ(r.U16(), 0x1234);
    EXPECT_EQ(r.I32(), -5);
    EXPECT_EQ(r.U64(), 0x1122334455667788ull);
    EXPECT_FLOAT_EQ(r.F32(), 1.5f);
    EXPECT_EQ(r.ReadU16String(2), u"hi");
    EXPECT_TRUE(r.Ok());
    // Nothing is left after two characters, so the writer stores no terminator or length; the
    // reader must be told the count.
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(ByteReader, ReadPastEndFailsAndStaysFailed) {
    const uint8_t bytes[3] = {1, 2, 3};
    ByteReader r(bytes, sizeof bytes);
    EXPECT_EQ(r.U16(), 0x0201);
    EXPECT_EQ(r.U32(), 0u);  // only one byte left
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(r.U8(), 0u);  // a failed reader reads nothing more
    // Neither failed read moved the offset, though one byte was still there.
    EXPECT_EQ(r.Offset(), 2u);
}

TEST(ByteReader, ItemCountsAreCheckedWithoutOverflow) {
    std::vector<uint8_t> bytes(16);
    ByteReader r(bytes);
    EXPECT_TRUE(r.NeedItems(4, 4));
    EXPECT_FALSE(r.NeedItems(0x4000000000000001ull, 4));  // would wrap to 4 bytes if multiplied
    EXPECT_TRUE(r.Failed());
    ByteReader r2(bytes);
    // Nine UTF-16 units need 18 bytes, two more than there are.
    EXPECT_TRUE(r2.ReadU16String(9).empty());
    EXPECT_TRUE(r2.Failed());
}

TEST(ByteReader, AValueAtAnOffsetIsReadOnlyWhenItLiesWhollyInside) {
    const uint8_t bytes[6] = {1, 2, 3, 4, 5, 6};
    struct Case {
        int64_t size, offset;
        // An offset of 2 fits exactly, as 2 + 4 = 6; 3 + 4 = 7 does not.
        int32_t expected;
    } const cases[] = {
        {6, 0, 0x04030201}, {6, 2, 0x06050403},  // the last four bytes
        {6, 3, 0},                                // one byte past the end
        {6, -1, 0}, {-4, 0, 0}, {0, 0, 0},        // no room at all
    };
    for (const Case& c : cases) EXPECT_EQ(vd::ValueAt<int32_t>(bytes, c.size, c.offset), c.expected) << c.offset;
    EXPECT_EQ(vd::ValueAt<uint8_t>(bytes, 6, 5), 6);
    EXPECT_EQ(vd::ValueAt<int32_t>(nullptr, 6, 0), 0);
}
