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
