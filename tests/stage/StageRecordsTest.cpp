// The stage's request and message records come out of their initialisers byte for byte: the
// header words, the sequence preset and every field default, pads left at zero.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "net/PacketRecords.h"
#include "net/PacketSeq.h"

namespace {

// Sets the global packet sequence for one scope. The initialiser list saves the old value before
// the constructor body overwrites it, and the destructor restores it even when an ASSERT leaves
// the test early.
struct SeqGuard {
    explicit SeqGuard(uint32_t v) : saved(g_PacketSeq) { g_PacketSeq = v; }
    ~SeqGuard() { g_PacketSeq = saved; }
    uint32_t saved;
};

// Reads low byte first, so the bytes 05 01 give 0x0105.
uint16_t U16(const uint8_t* p, size_t at) { return static_cast<uint16_t>(p[at] | (p[at + 1] << 8)); }
int32_t I32(const uint8_t* p, size_t at) {
    uint32_t v;
    // Copying the bytes avoids a misaligned read through a cast pointer.
    std::memcpy(&v, p + at, 4);
    return static_cast<int32_t>(v);
}

// A record initialised over dirty memory.
std::vector<uint8_t> Initialised(uint16_t id) {
    // The 0xCD fill makes a byte that the initialiser leaves untouched show up as a wrong value,
    // where a zeroed buffer would hide it.
    std::vector<uint8_t> bytes(RecordSize(id), 0xCD);
    // EXPECT rather than ASSERT, since a gtest ASSERT can only be used in a function returning
    // void.
    EXPECT_TRUE(InitRecord(id, bytes.data(), bytes.size())) << id;
    return bytes;
}

}  // namespace

TEST(StageRecords, HeaderCarriesIdLengthCheckWordAndSequencePreset) {
    SeqGuard seq(0x11223344);
    struct Case {
        uint16_t id, length;
        // True where the record takes the current packet sequence at offset 8; the others must
        // hold 0 there even though the global is set.
        bool counter;
    };
    const Case cases[] = {
        {16, 72, true},    {76, 24, true},    {98, 16, true},    {163, 24, true},   {204, 20, false},
        {1012, 16, false}, {716, 28, false},  {724, 24, false},  {1024, 28, false}, {44, 60, true},
        {77, 40, true},    {367, 20, false},  {380, 20, false},  {391, 20, false},  {399, 20, false},
        {400, 20, false},  {402, 20, false},  {403, 20, false},  {404, 20, false},  {842, 20, false},
        {958, 20, false},  {959, 20, false},  {478, 24, false},  {701, 24, false},  {702, 24, false},
        {835, 24, false},  {481, 272, false}, {537, 28, false},  {588, 8132, false}, {411, 24, false},
    };
    for (const Case& c : cases) {
        // Stops here on a wrong length, before the header reads below rely on the buffer being
        // large enough.
        ASSERT_EQ(RecordSize(c.id), c.length) << c.id;
        const std::vector<uint8_t> r = Initialised(c.id);
        EXPECT_EQ(U16(r.data(), 0), 0x0105) << c.id;
        EXPECT_EQ(U16(r.data(), 2), c.id);
        EXPECT_EQ(U16(r.data(), 4), c.length) << c.id;
        // The check word is the sum of magic, id and length cut to 16 bits. For record 16 that is
        // 261 + 16 + 72 = 349, or 0x015D.
        EXPECT_EQ(U16(r.data(), 6), static_cast<uint16_t>(0x0105 + c.id + c.length)) << c.id;
        EXPECT_EQ(static_cast<uint32_t>(I32(r.data(), 8)), c.counter ? 0x11223344u : 0u) << c.id;
    }
}

TEST(StageRecords, FieldDefaultsSitAtTheirOffsets) {
    // (id, offset, width, value): every listed default; the rest of each record must be zero.
    struct Field {
        uint16_t id;
        uint16_t at;
        uint8_t width;
        int32_t value;
    };
    const Field fields[] = {
        {76, 12, 4, -1},   {77, 12, 4, -1},   {77, 16, 4, -1},   {77, 26, 2, 0xFFFF}, {77, 28, 1, 255},
        {367, 12, 2, 0xFFFF}, {399, 12, 4, -1}, {400, 12, 4, -1}, {402, 12, 4, -1},  {403, 12, 4, -1},
        {404, 12, 4, -1},  {842, 12, 4, -1},  {958, 12, 4, -1},  {959, 12, 4, -1},   {478, 12, 4, -1},
        {701, 12, 4, -1},  {702, 12, 4, -1},  {702, 20, 1, 1},   {835, 12, 4, -1},   {724, 16, 1, 255},
        {481, 12, 2, 0xFFFF}, {481, 14, 2, 0xFFFF}, {411, 18, 2, 0xFFFF},
        {44, 28, 4, -1},   {44, 36, 1, 1},    {44, 40, 4, -1},
    };
    // Only ids listed here are compared, so a new row in fields needs its id here too. An id
    // without a row, such as 16, must be all zero after the header.
    const uint16_t ids[] = {16,  76,  98,  163, 1012, 716, 724, 1024, 44,  77,  367, 380, 391, 399, 400,
                            402, 403, 404, 842, 958,  959, 478, 701,  702, 835, 481, 537, 411};
    for (uint16_t id : ids) {
        std::vector<uint8_t> want(RecordSize(id), 0);
        for (const Field& f : fields) {
            if (f.id != id) continue;
            // Spreads the value low byte first over its width: -1 over four bytes gives FF FF FF
            // FF, and 1 over one byte at offset 20 of record 702 sets just that byte.
            for (int b = 0; b < f.width; ++b) want[f.at + b] = static_cast<uint8_t>(f.value >> (8 * b));
        }
        const std::vector<uint8_t> got = Initialised(id);
        // Starts at 12 because the header has its own test and its sequence field may depend on
        // the global.
        for (size_t i = 12; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "record " << id << " byte " << i;
    }
}

// The entries fill the tail of the record exactly: 5892 + 70 * 32 = 8132.
TEST(StageRecords, Message588OpensWithItsHeaderAndHoldsSeventyDefaultEntries) {
    const std::vector<uint8_t> r = Initialised(588);
    ASSERT_EQ(r.size(), 8132u);
    // Low byte first, this is magic 0x0105, id 588, length 8132, check word 0x2315 (261 + 588 +
    // 8132 = 8981) and a zero sequence. No SeqGuard is needed, as this record does not take the
    // packet sequence.
    const uint8_t head[] = {0x05, 0x01, 0x4C, 0x02, 0xC4, 0x1F, 0x15, 0x23, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(r.data(), head, sizeof head), 0);
    // The three entry blocks and the six int arrays are zero.
    for (size_t i = 12; i < 5892; ++i) ASSERT_EQ(r[i], 0) << i;
    for (int e = 0; e < 70; ++e) {
        // Entries are 32 bytes apart, so the last one, e = 69, starts at 8100. The defaults that
        // are not zero are the 1 at +4 and the -1 at +16.
        const size_t at = 5892 + 32 * e;
        EXPECT_EQ(U16(r.data(), at), 0) << e;
        EXPECT_EQ(I32(r.data(), at + 4), 1) << e;
        EXPECT_EQ(I32(r.data(), at + 8), 0) << e;
        EXPECT_EQ(I32(r.data(), at + 12), 0) << e;
        EXPECT_EQ(I32(r.data(), at + 16), -1) << e;
        EXPECT_EQ(I32(r.data(), at + 20), 0) << e;
        EXPECT_EQ(I32(r.data(), at + 24), 0) << e;
        EXPECT_EQ(U16(r.data(), at + 28), 0) << e;
    }
}
