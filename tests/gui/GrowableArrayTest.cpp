// The growable pointer array of the dialogs and the manager.
#include <gtest/gtest.h>

#include "gui/CGrowableArray.h"

namespace {

// Checks how the pointer array grows, which indices it accepts and how it shifts its elements,
// through return codes, size and capacity. The elements are addresses into this one array and are
// only compared, so the ints behind them never matter.
int g_values[40];

TEST(GrowableArray, FirstAddGrowsToSixteenAndTheSeventeenthToThirtyTwo) {
    CGrowableArray<int*> a;
    EXPECT_EQ(a.GetCapacity(), 0);
    ASSERT_EQ(a.Add(&g_values[0]), kS_OK);
    EXPECT_EQ(a.GetCapacity(), 16);
    for (int i = 1; i < 16; ++i) a.Add(&g_values[i]);
    EXPECT_EQ(a.GetCapacity(), 16);
    // All 16 slots are taken, so this add grows the storage by its current capacity, and the loop
    // below checks that the earlier pointers came through in order.
    a.Add(&g_values[16]);
    EXPECT_EQ(a.GetCapacity(), 32);
    EXPECT_EQ(a.GetSize(), 17);
    for (int i = 0; i < 17; ++i) EXPECT_EQ(a[i], &g_values[i]);
}

TEST(GrowableArray, SetSizeGrowsByTheLargerOfTheAskAndTheStep) {
    CGrowableArray<int*> a;
    EXPECT_EQ(a.SetSize(40), kS_OK);
    EXPECT_EQ(a.GetCapacity(), 40);  // 40 beats 0 + 16
    EXPECT_EQ(a.SetSize(41), kS_OK);
    EXPECT_EQ(a.GetCapacity(), 80);  // 40 + 40 beats 41
    EXPECT_EQ(a.SetSize(-1), kE_INVALIDARG);
    // Size 0 gives the storage up, unlike Remove, which keeps the capacity.
    EXPECT_EQ(a.SetSize(0), kS_OK);
    EXPECT_EQ(a.GetCapacity(), 0);
    EXPECT_EQ(a.GetSize(), 0);
}

struct IndexCase {
    const char* name;
    int size;
    int index;
    int32_t insert, remove;
};

TEST(GrowableArray, InsertAndRemoveRefuseIndicesOutsideTheArray) {
    const IndexCase cases[] = {
        {"empty, 0", 0, 0, kS_OK, kE_INVALIDARG},
        {"negative", 3, -1, kE_INVALIDARG, kE_INVALIDARG},
        {"at size", 3, 3, kS_OK, kE_INVALIDARG},
        {"past size", 3, 4, kE_INVALIDARG, kE_INVALIDARG},
        {"last", 3, 2, kS_OK, kS_OK},
    };
    for (const IndexCase& c : cases) {
        // Insert and Remove work on separate arrays, so one cannot change the size the other's
        // index is judged against. Index 3 of 3 is a valid insert, as an append, but there is
        // nothing there to remove.
        CGrowableArray<int*> a, b;
        for (int i = 0; i < c.size; ++i) {
            a.Add(&g_values[i]);
            b.Add(&g_values[i]);
        }
        EXPECT_EQ(a.Insert(c.index, &g_values[30]), c.insert) << c.name;
        EXPECT_EQ(b.Remove(c.index), c.remove) << c.name;
        // A refused call must leave the size as it was.
        EXPECT_EQ(a.GetSize(), c.size + (c.insert == kS_OK ? 1 : 0)) << c.name;
        EXPECT_EQ(b.GetSize(), c.size - (c.remove == kS_OK ? 1 : 0)) << c.name;
    }
}

TEST(GrowableArray, InsertMovesTheTailUpAndRemoveKeepsTheCapacity) {
    CGrowableArray<int*> a;
    a.Add(&g_values[0]);
    a.Add(&g_values[2]);
    a.Insert(1, &g_values[1]);
    ASSERT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a[0], &g_values[0]);
    EXPECT_EQ(a[1], &g_values[1]);
    EXPECT_EQ(a[2], &g_values[2]);
    a.Remove(0);
    EXPECT_EQ(a[0], &g_values[1]);
    EXPECT_EQ(a[1], &g_values[2]);
    EXPECT_EQ(a.GetCapacity(), 16);
}

}  // namespace
