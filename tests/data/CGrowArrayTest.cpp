#include "data/CGrowArray.h"

#include <gtest/gtest.h>

#include <string>

namespace {
struct GrowArrayItem {
    int value = -1;
    std::string text = "unset";
};

// An array of count items (values from base) appended one by one after growing it to capacity.
CGrowArray<GrowArrayItem> GrowArrayOf(int capacity, int count, int base) {
    CGrowArray<GrowArrayItem> a;
    if (capacity) a.Grow(capacity);
    for (int i = 0; i < count; ++i) a.Append({base + i, "kept"});
    return a;
}
}  // namespace

// Reserving for n appends and then appending leaves the array as the appends alone do: the
// same capacity, the same items in order, and default items in the room after them. Arrays
// empty, full, with room left, and reservations of none, fewer than the room, exactly a
// doubling step, and many.
TEST(GrowArray, ReservingForAppendsEndsAsTheAppendsAlone) {
    struct Case {
        int capacity, count, appends;
    } const cases[] = {{0, 0, 0},  {0, 0, 1},  {0, 0, 2},   {0, 0, 3},   {0, 0, 4},  {0, 0, 6000}, {0, 0, 1023},
                       {0, 0, 1024}, {3, 3, 1}, {3, 3, 4}, {3, 3, 5},   {10, 2, 5},  {10, 2, 8},  {10, 2, 9},
                       {10, 10, 1}, {5, 0, 12}, {7, 7, -3}, {1, 1, 100}, {64, 63, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.capacity << "/" << c.count << " + " << c.appends);
        auto alone = GrowArrayOf(c.capacity, c.count, 0);
        auto reserved = GrowArrayOf(c.capacity, c.count, 0);
        reserved.ReserveForAppends(c.appends);
        EXPECT_GE(reserved.GetCapacity(), c.count);
        for (int i = 0; i < c.appends; ++i) {
            alone.Append({1000 + i, "new"});
            reserved.Append({1000 + i, "new"});
        }
        ASSERT_EQ(reserved.GetCount(), alone.GetCount());
        ASSERT_EQ(reserved.GetCapacity(), alone.GetCapacity());
        for (int i = 0; i < alone.GetCapacity(); ++i) {
            EXPECT_EQ(reserved.begin()[i].value, alone.begin()[i].value) << i;
            EXPECT_EQ(reserved.begin()[i].text, alone.begin()[i].text) << i;
        }
    }
}

// Slots appended to be filled where they lie end the array as appending the same items does:
// the same capacity, count and items, and default items in the room after them; none for a
// count of none or below.
TEST(GrowArray, SlotsFilledWhereTheyLieEndAsTheAppends) {
    struct Case {
        int capacity, count, appends;
    } const cases[] = {{0, 0, 1},  {0, 0, 2},   {0, 0, 3},  {0, 0, 4},    {0, 0, 6000}, {0, 0, 1024}, {3, 3, 1},
                       {3, 3, 5},  {10, 2, 8},  {10, 2, 9}, {10, 10, 1},  {5, 0, 12},   {1, 1, 100},  {64, 63, 2},
                       {0, 0, 0},  {7, 7, -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.capacity << "/" << c.count << " + " << c.appends);
        auto alone = GrowArrayOf(c.capacity, c.count, 0);
        auto slots = GrowArrayOf(c.capacity, c.count, 0);
        GrowArrayItem* first = slots.AppendSlots(c.appends);
        EXPECT_EQ(first == nullptr, c.appends <= 0);
        for (int i = 0; i < c.appends; ++i) {
            alone.Append({1000 + i, "new"});
            EXPECT_EQ(first[i].value, -1) << i;
            first[i] = {1000 + i, "new"};
        }
        ASSERT_EQ(slots.GetCount(), alone.GetCount());
        ASSERT_EQ(slots.GetCapacity(), alone.GetCapacity());
        for (int i = 0; i < alone.GetCapacity(); ++i) {
            EXPECT_EQ(slots.begin()[i].value, alone.begin()[i].value) << i;
            EXPECT_EQ(slots.begin()[i].text, alone.begin()[i].text) << i;
        }
    }
}
