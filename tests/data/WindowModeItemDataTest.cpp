// What the interaction window's item tests read of the item records, on an item file our
// writer writes and the manager loads.
#include <gtest/gtest.h>

#include <optional>

#include "data/CItemManager.h"
#include "data/ItemServiceRecords.h"
#include "support/ItemFileWriter.h"

using fixture::ItemFileWriter;
using fixture::MakeItem;

namespace {

class WindowModeItemData : public ::testing::Test {
protected:
    // g_ItemManager is global and outlives the test, so an empty item file is loaded over the
    // records this test put there.
    void TearDown() override {
        ItemFileWriter empty;
        Load(empty);
    }
    // The record type is deduced from the target array, so one helper serves every category used
    // here. MakeItem supplies a record with the id, and the callback sets just the fields the test
    // depends on.
    template <class R, class F>
    static void Add(CGrowArray<R>& to, int32_t id, F&& set) {
        R r = MakeItem<R>(id);
        set(r);
        to.Append(r);
    }
    // A failed ASSERT_TRUE returns from this function only; the calling test still runs on to its
    // expectations.
    static void Load(ItemFileWriter& w) {
        const auto bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    }
};

TEST_F(WindowModeItemData, TheUseValueIsTheOptionValueItsSwitchEnables) {
    ItemFileWriter w;
    Add(w.items.cat2, 6800010, [](auto& r) { r.optionValue = 7, r.optionSwitch = 1; });
    // The switch is left as MakeItem made it, so the stored 9 must not come out: the lookup gives
    // -1.
    Add(w.items.cat2, 6800011, [](auto& r) { r.optionValue = 9; });
    Add(w.items.cat3, 8110020, [](auto& r) { r.optionValue = 3, r.optionSwitch = 2; });
    Load(w);
    struct Case {
        int32_t id, value;
    };
    // Switch values 1 and 2 both let the option value through. A result of -1 covers a switch that
    // is not set, an id without a record and a negative id alike.
    for (const Case c : {Case{6800010, 7}, Case{6800011, -1}, Case{8110020, 3}, Case{6800012, -1}, Case{-5, -1}})
        EXPECT_EQ(g_ItemManager.GetUseValue(c.id), c.value) << c.id;
}

TEST_F(WindowModeItemData, TheItemTypeIsTheIndexValueAndTheMarkTheClosingFlag) {
    ItemFileWriter w;
    Add(w.items.cat1, 8010030, [](auto& r) { r.indexValue = 13, r.closingFlag = 1; });
    Add(w.items.cat3, 8110030, [](auto& r) { r.indexValue = 4, r.closingFlag = 2; });
    Load(w);
    EXPECT_EQ(g_ItemManager.GetItemType(8010030), 13);
    EXPECT_EQ(g_ItemManager.GetItemType(8110030), 4);
    EXPECT_EQ(g_ItemManager.GetItemType(8010031), -1);
    EXPECT_TRUE(g_ItemManager.IsMarkedItem(8010030));
    // A closing flag of 2 does not mark the item, so a nonzero flag is not enough, unlike the
    // option switch above.
    EXPECT_FALSE(g_ItemManager.IsMarkedItem(8110030));
    EXPECT_FALSE(g_ItemManager.IsMarkedItem(8010031));
    // No record field names the recycle classes: nothing is of either.
    EXPECT_FALSE(g_ItemManager.IsRecycleKindA(8010030) || g_ItemManager.IsRecycleKindB(8010030));
}

TEST_F(WindowModeItemData, TheKindValuesOfTheInscriptionAndHairRecords) {
    ItemFileWriter w;
    Add(w.items.cat4, 9510040, [](auto& r) { r.groupKey = 10000; });
    Add(w.items.cat8, 8610040, [](auto& r) { r.groupKey = 20000; });
    Add(w.items.cat7, 8410040, [](auto& r) { r.groupKey = 30001; });
    // The expected 50000 comes from d6; the classValue of 1 is set beside it and is not the value
    // returned.
    Add(w.items.cat22, 7300040, [](auto& r) { r.classValue = 1, r.d6 = 50000; });
    Load(w);
    EXPECT_EQ(GetProductKindValue(9510040), std::optional<int32_t>(10000));
    EXPECT_EQ(GetProductKindValue(8610040), std::optional<int32_t>(20000));
    EXPECT_EQ(GetProductKindValue(8410040), std::optional<int32_t>(30001));
    // An id without a record gives an empty optional here, not the -1 that GetItemType returns.
    EXPECT_EQ(GetProductKindValue(9510041), std::nullopt);
    // Another test files this id under cat3; no record of it is added here.
    EXPECT_EQ(GetProductKindValue(8110020), std::nullopt);
    EXPECT_EQ(GetValue7300001(7300040), std::optional<int32_t>(50000));
    EXPECT_EQ(GetValue7300001(7300041), std::nullopt);
}

}  // namespace
