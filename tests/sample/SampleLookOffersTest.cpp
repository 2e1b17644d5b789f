// The looks the sample's item file offers in the elder's appearance window, as the window's own
// rule reads the records: exactly the elder's eyes, hair and skin, each at its price in coupons.
// The other look records (the tooltip samples of the bag) carry no mark of an offered look.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "data/CItemManager.h"
#include "data/ItemRecords.h"
#include "platform/FileSystem.h"
#include "support/SampleDataCache.h"
#include "support/SampleGrowth.h"
#include "support/ScopedCwd.h"
#include "ui/events/minigames/LookShop.h"

namespace {

TEST(SampleLookOffers, TheWindowOffersTheEldersLooksOnlyAtTheirPrices) {
    fixture::ScopedCwd folder{"samplelookoffers"};
    ASSERT_TRUE(fixture::CopySampleData(folder.Path()));
    plat::fs::InvalidateCache();
    CItemManager items;
    ASSERT_TRUE(items.LoadItemFile(u"./zKorea/table/item.itm"));
    const struct {
        int kind;  // as the window sends it: 1 eyes, 2 hair, 3 skin
        const CGrowArray<ItemRec9010000>& records;
    } kinds[] = {{1, items.Items().cat16}, {2, items.Items().cat17}, {3, items.Items().cat26}};
    for (const auto& k : kinds) {
        std::map<int32_t, int> offered, expected;
        for (const ItemRec9010000& r : k.records)
            if (IsChangeableLook(r)) offered[r.id] = LookPrice(r);
        for (const fixture::SampleOfferedLook& look : fixture::SampleOfferedLooks())
            if (look.kind == k.kind) expected[look.id] = look.price;
        EXPECT_FALSE(expected.empty()) << "kind " << k.kind;
        EXPECT_EQ(offered, expected) << "kind " << k.kind;
    }
    plat::fs::InvalidateCache();
}

}  // namespace
