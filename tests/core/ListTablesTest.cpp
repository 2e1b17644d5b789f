/*
 * Reads the global list tables as raw bytes at fixed offsets, so that a moved field fails as
 * surely as a changed start value. Nothing here fills the tables, so they must hold their start
 * values before the first test runs.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "core/ListTables.h"

namespace {

uint8_t Byte(const void* record, size_t offset) { return static_cast<const uint8_t*>(record)[offset]; }
// Copies the two bytes out, so the offset needs no alignment; the value is in the machine's own
// byte order.
uint16_t U16(const void* record, size_t offset) {
    uint16_t v;
    std::memcpy(&v, static_cast<const uint8_t*>(record) + offset, 2);
    return v;
}
// Every byte of [from, to) is zero.
bool Zero(const void* record, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
        if (Byte(record, i)) return false;
    return true;
}

TEST(ListTables, EntriesStartAsListed) {
    for (int i : {0, 1, 3999}) {
        const QuestListEntry& q = g_QuestListDialog.entries[i];
        const uint8_t* b = reinterpret_cast<const uint8_t*>(&q);
        EXPECT_EQ(U16(b, 0), 0);
        EXPECT_EQ(b[3], 0);
        EXPECT_EQ(b[4], 255);
        EXPECT_EQ(b[5], 255);
        EXPECT_EQ(b[9], 1);
        EXPECT_EQ(U16(b, 10), 0);
        EXPECT_EQ(U16(b, 12), 0xFFFF);
        EXPECT_EQ(U16(b, 14), 0xFFFF);
        EXPECT_EQ(U16(b, 16), 0xFFFF);
        // The text of 64 bytes ends at 82; the next block checked starts at 146, and the bytes
        // between are not looked at.
        EXPECT_TRUE(Zero(b, 18, 18 + 64));
        EXPECT_TRUE(Zero(b, 146, 146 + 512));

        const uint8_t* t = reinterpret_cast<const uint8_t*>(&g_TextEntryTable.entries[i]);
        EXPECT_EQ(U16(t, 0), 0);
        EXPECT_EQ(t[3], 0);
        for (size_t o : {4, 5, 7, 8}) EXPECT_EQ(t[o], 255) << o;
        EXPECT_EQ(t[9], 1);
        EXPECT_EQ(U16(t, 10), 0);
        for (size_t o : {12, 14, 16, 18}) EXPECT_EQ(U16(t, o), 0xFFFF) << o;
        EXPECT_TRUE(Zero(t, 20, 84));
        // Five blocks 1024 bytes apart, from 148 to 148 + 4 x 1024 = 4244; the first 512 bytes of
        // each must be zero.
        for (size_t o : {148, 1172, 2196, 3220, 4244}) EXPECT_TRUE(Zero(t, o, o + 512)) << o;
    }
    EXPECT_EQ(g_TextEntryTable.nCount, 0);
    EXPECT_EQ(g_ThreeSlotTable.nCount, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g_ThreeSlotTable.awA[i], 0xFFFF);
        EXPECT_EQ(g_ThreeSlotTable.awB[i], 0xFFFF);
        EXPECT_EQ(g_ThreeSlotTable.awC[i], 0);
        EXPECT_EQ(g_ThreeSlotTable.awD[i], 0);
    }
    std::printf("list tables filled before main in %lld us\n", static_cast<long long>(ListTableFillMicros()));
}

}  // namespace
