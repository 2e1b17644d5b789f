// The request records the inventory's handlers fill: header, sequence kind and body defaults.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/PacketRecords.h"
#include "net/PacketSeq.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Sets the global packet sequence for one test and puts the old value back on destruction. That
// also happens when a failed ASSERT leaves the test early, so later tests do not inherit the
// number.
struct SeqGuard {
    explicit SeqGuard(uint32_t v) : saved(g_PacketSeq) { g_PacketSeq = v; }
    ~SeqGuard() { g_PacketSeq = saved; }
    uint32_t saved;
};

// The buffer is filled with 0xAA before the call, so a byte that InitRecord does not write shows
// up in the comparison instead of passing as a zero.
Bytes Init(uint16_t id) {
    Bytes b(RecordSize(id), 0xAA);
    EXPECT_TRUE(InitRecord(id, b.data(), b.size())) << id;
    return b;
}

// Builds the expected 12 header bytes, low byte first: 05 01, id, length, check and sequence. The
// check is 0x0105 + id + length cut to 16 bits; for id 108 and length 20 that is 0x0185, written
// 85 01.
Bytes Header(uint16_t id, uint16_t length, uint32_t seq) {
    const uint16_t check = static_cast<uint16_t>(0x0105 + id + length);
    return {0x05, 0x01, uint8_t(id), uint8_t(id >> 8), uint8_t(length), uint8_t(length >> 8), uint8_t(check),
            uint8_t(check >> 8), uint8_t(seq), uint8_t(seq >> 8), uint8_t(seq >> 16), uint8_t(seq >> 24)};
}

Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// These two records are spelled out as bytes instead of being built with Header, so a mistake in
// that helper cannot hide one in the records. The sequence 0x11223344 also shows the byte order,
// since it has to appear as 44 33 22 11.
TEST(InvenRequestRecords, TheMoveAndQuickSlotRecordsAreByteExact) {
    SeqGuard seq(0x11223344u);
    const Bytes move = {0x05, 0x01, 0x6C, 0x00, 0x14, 0x00, 0x85, 0x01, 0x44, 0x33, 0x22, 0x11,
                        0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(Init(108), move);
    Bytes quick = {0x05, 0x01, 0xA8, 0x00, 0x1C, 0x00, 0xC9, 0x01, 0x44, 0x33, 0x22, 0x11};
    quick.insert(quick.end(), 12, 0xFF);
    quick.insert(quick.end(), 4, 0x00);
    EXPECT_EQ(Init(168), quick);
}

// The length includes the 12 header bytes, so record 109 with length 16 has a body of 4. Records
// 422, 633 and 644 keep sequence 0 while the connection stands at 7.
TEST(InvenRequestRecords, EachRecordHasItsLengthSequenceAndBody) {
    SeqGuard seq(7);
    const uint8_t F = 0xFF;
    struct Case {
        uint16_t id, length;
        bool current;  // the sequence copied from the connection, else 0
        Bytes body;
    };
    const Case cases[] = {
        {109, 16, true, {F, F, 0, 0}},
        {111, 16, true, {F, F, 0, 0}},
        {112, 20, true, {0, 0, 0, 0, F, F, 0, 0}},
        {153, 20, true, {F, F, F, F, 0, 0, 0, 0}},
        {172, 24, true, {F, F, F, F, F, F, F, F, 0, 0, 0, 0}},
        {173, 24, true, {F, F, F, F, F, F, F, F, 0, 0, 0, 0}},
        {176, 20, true, {F, F, F, F, 0, 0, 0, 0}},
        {281, 16, true, {F, 0, 0, 0}},
        {422, 20, false, {F, F, F, F, F, F, 0, 0}},
        {633, 16, false, {F, 0, 0, 0}},
        {644, 16, false, {F, 0, 0, 0}},
        {727, 36, true, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The length is asserted first because Init sizes its buffer by it, and a wrong size would
        // make the byte comparison below hard to read.
        ASSERT_EQ(RecordSize(c.id), c.length) << c.id;
        EXPECT_EQ(Init(c.id), Cat(Header(c.id, c.length, c.current ? 7 : 0), c.body)) << c.id;
    }
}

}  // namespace
