// What an item id's class decides in the inventory grid: tab, equipment slot, exchange pairs and
// the counted classes of storage moves.
#include <gtest/gtest.h>

#include "ui/InvenItemClasses.h"

namespace {

// Each id is looked up for both drop sources because the answers can differ: 7410005 has tab 1
// from the equipment and none from the storage, while 6800000 has none from the equipment and tab
// 2 from the storage. A tab of 0 means that the class has no place, which is also the answer for
// the ids 0 and -1.
TEST(InvenItemClasses, TheTabOfAClassDependsOnWhereTheDropComesFrom) {
    struct Case {
        int32_t id;
        int equipment, storage;
    };
    // Most rows sit on the edge of a class. 8099998 still has tab 1 but 8099999 has none, so that
    // upper bound is exclusive, while 8910000 already belongs to tab 4 and that lower bound is
    // inclusive.
    const Case cases[] = {
        {8009999, 1, 1},   {8099999, 0, 0},   {8099998, 1, 1},   {7410005, 1, 0},   {6800000, 0, 2},
        {6999999, 0, 0},   {7530999, 2, 2},   {8909998, 3, 3},   {8909999, 0, 0},   {1100000, 3, 3},
        {8910000, 4, 4},   {9009999, 4, 4},   {9010000, 0, 0},   {9299999, 5, 5},   {7810000, 0, 5},
        {18110000, 1, 1},  {17959999, 1, 1},  {7929999, 1, 1},   {0, 0, 0},         {-1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetItemClassTab(c.id, InvenDropSource::Equipment), c.equipment) << c.id;
        EXPECT_EQ(GetItemClassTab(c.id, InvenDropSource::Storage), c.storage) << c.id;
    }
}

// In these cases a place fills either the page or the slot: 9220011 gives page 88 with slot 0, and
// 7920000 gives slot 21 with page 0. Both stay 0 for an id without a place, such as 7919999, one
// below the first id of slot 21.
TEST(InvenItemClasses, TheEquipmentSlotIsTheFirstMatchingRow) {
    struct Case {
        int32_t id;
        int page, slot;
    };
    const Case cases[] = {
        {7920000, 0, 21}, {7919999, 0, 0},   {7250000, 0, 22}, {8009999, 0, 24}, {8099999, 0, 0},
        {8100001, 0, 16}, {8610000, 0, 6},   {9010000, 0, 6},  {7530001, 15, 0}, {7530999, 0, 0},
        {9220011, 88, 0}, {9231011, 0, 15},  {9230000, 0, 10}, {9299999, 0, 0},  {7410000, 0, 20},
        {8000001, 0, 17}, {9510000, 0, 11},  {0, 0, 0},
    };
    for (const Case& c : cases) {
        const ItemClassEquipPlace p = GetItemClassEquipPlace(c.id);
        EXPECT_EQ(p.nPage, c.page) << c.id;
        EXPECT_EQ(p.nSlot, c.slot) << c.id;
    }
}

// The held slot has to be the partner of the slot that the cell's item equips into, not that slot
// itself. The tab counts as well: 8010001 accepts held slot 0 on tab 1 and refuses it on tab 2.
TEST(InvenItemClasses, AnEquippedItemExchangesOnlyWithItsPair) {
    struct Case {
        int tab;
        int32_t cell;
        int heldSlot;
        bool allowed;
    };
    const Case cases[] = {
        {1, 7920000, 21, false},  // equips into 21, pairs with 0
        {1, 7920000, 0, true},
        {2, 7250000, 21, true},   // equips into 22, pairs with 21
        {2, 7250000, 22, false},
        {1, 0, 13, true},         // an empty cell always accepts
        {1, 8010001, 0, true},    {1, 8010001, 1, false},  {2, 8010001, 0, false},
        {1, 8110000, 1, true},    {2, 8699001, 18, true},  {2, 9900000, 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsExchangePair(c.tab, c.cell, c.heldSlot), c.allowed) << c.tab << " " << c.cell << " " << c.heldSlot;
}

// Both ends are left out, so 8410000 is not counted and 8410001 is. Being counted and being
// refused are separate answers: 8990080 is counted with refusal 0, while its neighbour 8990081 is
// counted with refusal 1074248.
TEST(InvenItemClasses, CountedClassesLieStrictlyBetweenTheirBounds) {
    struct Case {
        int32_t id;
        bool counted;
        int refusal;
    };
    const Case cases[] = {
        {8410001, true, 0},        {8410000, false, 0},       {8509999, false, 0},  {7300002, true, 0},
        {7300001, false, 0},       {7399998, true, 0},        {7399999, false, 0},  {9610002, true, 0},
        {7830031, true, 1016011},  {8890130, true, 1016011},  {8890103, true, 1016043}, {8990081, true, 1074248},
        {8990080, true, 0},        {8864002, true, 1074434},  {8010001, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsCountedClass(c.id), c.counted) << c.id;
        EXPECT_EQ(GetCountedClassRefusal(c.id), c.refusal) << c.id;
    }
}

}  // namespace
