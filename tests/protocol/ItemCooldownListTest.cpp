// The item cooldown list answers from the cooldown file read at start-up, for consumables the
// item data knows.
#include "protocol/ItemCooldownList.h"

#include <gtest/gtest.h>

#include "data/CItemManager.h"
#include "support/ItemFileWriter.h"
#include "support/ScopedItemCooldowns.h"

namespace {

// The fixture puts four item records into the global item manager, and each test adds cooldown
// rows through a scoped object. A query gives a non-zero time or group when the id has both a
// record and a row, and 0 otherwise. Because the manager outlives a test, TearDown loads an item
// file with no records in place of these.
class ItemCooldownList : public testing::Test {
protected:
    void SetUp() override {
        fixture::ItemFileWriter w;
        for (int32_t id : {8800000, 8800010, 8800011, 8909999})
            w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(id));
        const auto bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    }
    void TearDown() override {
        const auto empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
    }
};

TEST_F(ItemCooldownList, AnItemOfTheDataWithARowHasItsFirstRowsTimeAndGroup) {
    // Id 8800012 lies within the consumables but SetUp gives it no record, so its row must stay
    // unused, while 8799999 and 8910000 are one below 8800000 and one above 8909999.
    const fixture::ScopedItemCooldowns cooldowns({{8800000, 15, 1},
                                                  {8800010, 30, 2},
                                                  {8800010, 90, 5},
                                                  {8909999, 60, 10},
                                                  {8800012, 45, 3},
                                                  {8799999, 45, 3},
                                                  {8910000, 45, 3}});
    struct Case {
        int32_t id;
        int time, group;
    } cases[] = {
        {8800000, 15, 1},  {8800010, 30, 2},  // the first of two rows wins
        {8909999, 60, 10}, {8800011, 0, 0},   // an item without a row
        {8800012, 0, 0},                      // a row without an item record
        {8799999, 0, 0},   {8910000, 0, 0},   // outside the consumables
        {-1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetItemCooldownTime(c.id), c.time) << c.id;
        EXPECT_EQ(GetItemCooldownGroup(c.id), c.group) << c.id;
    }
}

TEST_F(ItemCooldownList, WithoutTheFileNoItemHasACooldown) {
    {
        // Reading 30 inside the block proves that record and row both work, so the 0 after it
        // comes from the rows going out of scope.
        const fixture::ScopedItemCooldowns cooldowns({{8800010, 30, 2}});
        EXPECT_EQ(GetItemCooldownTime(8800010), 30);
    }
    EXPECT_EQ(GetItemCooldownTime(8800010), 0);
    EXPECT_EQ(GetItemCooldownGroup(8800010), 0);
}

}  // namespace
