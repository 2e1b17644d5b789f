#include "data/CGrowArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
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

namespace {
// Plain records with padding after their small fields: one whose default is all zero bytes and
// one whose default is not.
struct GrowArrayZeroRecord {
    uint8_t flag = 0;
    int32_t id = 0;
    char16_t name[7] = {};
    uint16_t tail[3] = {};
};
struct GrowArraySetRecord {
    uint8_t flag = 3;
    int32_t id = -1;
    char16_t name[7] = {u'n'};
    double value = 0.5;
};

// Every slot that joins a grown array, by AppendSlots, Append or Resize, is byte for byte an
// element of new T[n](); growing again keeps the elements and their bytes. The room past the
// count is no element and is not looked at.
template <class T>
void ExpectGrownSlotsAreValueInitialised() {
    for (const int capacity : {1, 2, 3, 7, 64, 100, 5000}) {
        SCOPED_TRACE(capacity);
        std::unique_ptr<T[]> want(new T[static_cast<size_t>(capacity)]());
        CGrowArray<T> a;
        a.Grow(capacity);
        ASSERT_EQ(a.GetCapacity(), capacity);
        ASSERT_EQ(a.GetCount(), 0);
        T* slots = a.AppendSlots(capacity);
        ASSERT_NE(slots, nullptr);
        for (int i = 0; i < capacity; ++i) ASSERT_EQ(std::memcmp(&slots[i], &want[i], sizeof(T)), 0) << "slot " << i;
        slots[capacity - 1].id = 42;
        a.Grow(2 * capacity + 1);
        ASSERT_EQ(a.GetCount(), capacity);
        EXPECT_EQ(a.begin()[capacity - 1].id, 42);
        for (int i = 0; i + 1 < capacity; ++i)
            ASSERT_EQ(std::memcmp(&a.begin()[i], &want[0], sizeof(T)), 0) << "kept slot " << i;
        // The room the growth made joins as new elements, whichever way it joins.
        a.Append(T());
        a.Resize(capacity + 3);
        ASSERT_NE(a.AppendSlots(capacity > 3 ? capacity - 3 : 1), nullptr);
        for (int i = capacity; i < a.GetCount(); ++i)
            ASSERT_EQ(std::memcmp(&a.begin()[i], &want[0], sizeof(T)), 0) << "joined slot " << i;
        // Slots handed out unwritten, whatever bytes they hold, and made T() a run at a time are
        // the same elements, and the array grows as AppendSlots grows it.
        CGrowArray<T> runs, whole;
        EXPECT_EQ(runs.AppendUnwrittenSlots(0), nullptr);
        T* raw = runs.AppendUnwrittenSlots(capacity);
        ASSERT_NE(raw, nullptr);
        ASSERT_NE(whole.AppendSlots(capacity), nullptr);
        EXPECT_EQ(runs.GetCount(), whole.GetCount());
        EXPECT_EQ(runs.GetCapacity(), whole.GetCapacity());
        std::memset(static_cast<void*>(raw), 0xA5, sizeof(T) * static_cast<size_t>(capacity));
        for (int i = 0; i < capacity; i += 3)
            CGrowArray<T>::MakeValue(raw + i, static_cast<size_t>(std::min(3, capacity - i)));
        for (int i = 0; i < capacity; ++i) ASSERT_EQ(std::memcmp(&raw[i], &want[i], sizeof(T)), 0) << "run slot " << i;
        // A copy holds the same bytes.
        const CGrowArray<T> copy = a;
        ASSERT_EQ(copy.GetCount(), a.GetCount());
        EXPECT_EQ(std::memcmp(copy.begin(), a.begin(), sizeof(T) * static_cast<size_t>(a.GetCount())), 0);
    }
}
}  // namespace

// Arrays of plain records, whose storage is cleared in one pass where their default is zero
// bytes, hold the elements a new[] array value-initialises.
TEST(GrowArray, GrownSlotsAreTheValueInitialisedElements) {
    ExpectGrownSlotsAreValueInitialised<GrowArrayZeroRecord>();
    ExpectGrownSlotsAreValueInitialised<GrowArraySetRecord>();
    CGrowArray<int32_t> ints;
    ints.Resize(1000);
    for (const int32_t v : ints) EXPECT_EQ(v, 0);
}
