/*
 * Checks the item, job, inventory, price and equipment lookups against small sets of made-up data.
 * The lookups read process-wide state, such as the item manager, the player's slots, the held item
 * and the inventory window, so a test puts that state in place first and then compares results
 * with literal values. Tests that need item records call LoadItems, and the Inventory fixture
 * blanks slots, held item and flagged items before each of its tests. Loaded items and the held
 * item stay behind afterwards, so a test that depends on them has to set them itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <filesystem>
#include <string>

#include "core/ItemRef.h"
#include "media/misc/CSystemMsg.h"
#include "ui/GameLookups.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIInvenListBox.h"
#include "support/SampleInventory.h"
#include "support/EtbWriter.h"
#include "support/FixtureDir.h"
#include "support/ItemFileWriter.h"
#include "support/SampleStringTable.h"
#include "tables/StringTbl.h"

using fixture::MakeItem;

namespace {

// A lookup that finds nothing returns null, and building a u16string from null is undefined, so
// null becomes a text that can be compared and printed.
std::u16string Str(const char16_t* s) { return s ? std::u16string(s) : u"<null>"; }

// The item data the lookups ask, loaded into the client's item manager (replacing what was
// there).
void LoadItems() {
    fixture::ItemFileWriter w;
    auto weapon = MakeItem<ItemRec8010000>(8010001, u"Sword");
    weapon.level = 40;
    w.items.cat1.Append(weapon);
    auto e0 = MakeItem<ItemRec8010000>(8000001, u"Club");
    e0.level = 10;
    w.items.cat1.Append(e0);
    auto armour = MakeItem<ItemRec8110000>(8110001, u"Mail");
    armour.level = 30;
    w.items.cat3.Append(armour);
    w.items.cat20.Append(MakeItem<ItemRec9220011>(9220011, u"Egg"));
    auto gap = MakeItem<ItemRec7410000>(7410001, u"Charm");
    // ItemDefinitionValues relies on this value: an item of level 10 is expected to have a gap of
    // 10 - 3 = 7.
    gap.w2[5] = 3;
    w.items.cat24.Append(gap);
    w.items.cat11.Append(MakeItem<ItemRec8800000>(8800001, u"Potion"));
    const auto bytes = w.Plain();
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller runs on
    // with whatever data is loaded.
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));

    // Column 1 gets its own type because the row below puts text there under the letter B, while A
    // and Z take integers.
    auto cols = fixture::EtbLetterColumns(26, 0);
    cols[1].type = 2;
    fixture::EtbWriter pets(cols, 10);
    pets.AddNamedRow({{u"A", int32_t{9220010}}, {u"B", std::u16string(u"Pup")}, {u"Z", int32_t{1}}});
    // LoadPets takes a path instead of bytes, so the table goes through a file. The directory
    // object lives until the end of the function and so outlasts the load.
    fixture::FixtureDir dir("lookups");
    ASSERT_TRUE(g_ItemManager.LoadPets(dir.Write("Pet.etb", pets.Plain()).u16string().c_str()));
}

// Gives each test blank slots, an empty hand and an open inventory window. Tests change the
// globals directly, through Put for slots and Grid for tab settings.
class Inventory : public ::testing::Test {
protected:
    // PriceRate also calls this between its cases, so the slots are blanked explicitly rather than
    // left to a new fixture object.
    void SetUp() override {
        for (auto& page : g_MyInfoState.m_aInven)
            for (auto& slot : page) slot = _ITEM_INFO{};
        for (auto& slot : g_MyInfoState.m_aEquip) slot = _ITEM_INFO{};
        m_Window = std::make_unique<fixture::ScopedInventoryWindow>();
        g_HeldItem = ItemRef{};
        for (auto& f : g_FlaggedItems) f = FlaggedItem{};
    }
    void TearDown() override {
        m_Window.reset();
        // -1 matches no slot index, so a cell chosen by one test cannot reserve a slot in the
        // next.
        g_MyInfoState.m_nSummonedPetCell = -1;
    }
    // Page 0 is the equipment page.
    static void Put(int page, int slot, int32_t id, int16_t count = 1) {
        // Bag pages count from 1 but the array from 0, so page 4 is m_aInven[3]. The caller must
        // pass an existing page and slot. Only id and count are written; a flag or upgrade step
        // already in the slot stays.
        _ITEM_INFO& it = page == 0 ? g_MyInfoState.m_aEquip[slot] : g_MyInfoState.m_aInven[page - 1][slot];
        it.nItemID = id;
        it.sCount = count;
    }
    // Needs the window, so it must not be called after a test has reset m_Window, as SlotCounts
    // does near its end.
    CGUIInvenListBox& Grid() { return *m_Window->Grid(); }
    std::unique_ptr<fixture::ScopedInventoryWindow> m_Window;
};

}  // namespace

// The neighbours 9220010 and 9220011 come from different sources, the pet table and the item file,
// which pins the boundary between their ranges.
TEST(GameLookups, ItemNameByFirstMatchingRange) {
    LoadItems();
    EXPECT_EQ(Str(GetItemName(9220011)), u"Egg");   // the 9,220,011 lookup
    EXPECT_EQ(Str(GetItemName(9220010)), u"Pup");   // the 9,210,000 lookup
    EXPECT_EQ(Str(GetItemName(8010001)), u"Sword");
    EXPECT_EQ(Str(GetItemName(8110001)), u"Mail");
    EXPECT_EQ(Str(GetItemName(8800001)), u"Potion");
    EXPECT_EQ(Str(GetItemName(8010002)), u"<null>");  // in a range, not in the data
    EXPECT_EQ(Str(GetItemName(5000000)), u"<null>");  // in no range
    EXPECT_EQ(Str(GetItemName(0)), u"<null>");
    EXPECT_EQ(Str(GetItemName(-8010001)), u"<null>");
}

TEST(GameLookups, ItemNamesFollowReloadedData) {
    LoadItems();
    ASSERT_EQ(Str(GetItemName(8010001)), u"Sword");
    // Every round swaps the data twice, so a name or a miss remembered from an earlier load would
    // show up as a wrong answer.
    for (int round = 0; round < 3; ++round) {
        fixture::ItemFileWriter w;
        w.items.cat1.Append(MakeItem<ItemRec8010000>(8010002, u"Axe"));
        w.items.cat1.Append(MakeItem<ItemRec8010000>(8010002, u"Second axe"));
        const auto bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        EXPECT_EQ(Str(GetItemName(8010001)), u"<null>") << round;
        EXPECT_EQ(Str(GetItemName(8010002)), u"Axe") << round;  // the first record of an id
        LoadItems();
        EXPECT_EQ(Str(GetItemName(8010001)), u"Sword") << round;
        EXPECT_EQ(Str(GetItemName(8010002)), u"<null>") << round;
    }
}

TEST(GameLookups, ItemDefinitionValues) {
    LoadItems();
    _ITEM_INFO item;
    item.nItemID = 7410001;
    item.ItemLevel() = 10;
    EXPECT_EQ(GetItemLevelGap(&item), 7);
    EXPECT_EQ(GetItemLevelGap(nullptr), 0);
    item.nItemID = 7410002;
    EXPECT_EQ(GetItemLevelGap(&item), 0);
    // Preset so that the check after the refused call can tell an untouched output from one set to
    // zero.
    int32_t a = 11, b = 12;
    EXPECT_FALSE(GetItemKind45Values(8800001, a, b));  // kind 0
    EXPECT_EQ(a, 11);
    EXPECT_EQ(GetItemBonusValue(9510001, 0), 0);
}

TEST(GameLookups, EventItemIds) {
    struct Case {
        int32_t from, to;
    };
    const Case cases[] = {{4391011, 8991011}, {4391031, 8991011}, {4391041, 8991011}, {4391021, 8520021},
                          {4300003, 8991013}, {4391051, 8520051}, {4391061, 8520061}, {4391114, 8991014},
                          {4391911, 8991012}, {4391012, -5}};
    for (const Case& c : cases) {
        // The preset -5 shows whether the output was written: 4391012 has no conversion and must
        // still read -5.
        int32_t out = -5;
        ConvertEventItemId(c.from, out);
        EXPECT_EQ(out, c.to) << c.from;
    }
}

// Loads nothing itself, so it holds only while no earlier test in the same process has filled the
// map and place tables.
TEST(GameLookups, EmptyTablesLeaveOutputsAlone) {
    std::u16string out = u"kept";
    GetMapInfoName(1, out);
    EXPECT_EQ(out, u"kept");
    for (int kind : {1, 7, 16, 18, 22, 31, 27, 40}) {
        const PlacePoint p = FindPlacePoint(kind, 1);
        EXPECT_EQ(p.nKind, 0);
        EXPECT_EQ(p.nId, 0);
        EXPECT_EQ(FindPlacePointNear(kind, 5, 5).nX, 0);
    }
}

TEST(GameLookups, JobNameKey) {
    struct Case {
        int j1, j2, j3, j4;
        JobNameKey key;
    };
    // The last non-zero step decides the first part of the key: a first step alone gives 1, a
    // second 3, a third 5 and a fourth 6. So {3, 4, 6, 0} gives 5 and adding step 13 makes it 6. A
    // skipped second step, as in {3, 0, 5, 0}, does not stop the third from deciding.
    const Case cases[] = {
        {0, 0, 0, 0, {0, 0, 0}},    {3, 0, 0, 0, {1, 0, 3}},   {3, 4, 0, 0, {3, 2, 2}},
        {3, 1, 0, 0, {3, 1, 1}},    {3, 10, 0, 0, {3, 2, 5}},  {3, 17, 0, 0, {3, 1, 3}},
        {4, 18, 0, 0, {3, 2, 4}},   {7, 12, 0, 0, {3, 3, 7}},  {2, 16, 0, 0, {3, 2, 11}},
        {3, 4, 6, 0, {5, 2, 3}},    {3, 4, 6, 13, {6, 3, 8}},  {-1, 2, 0, 0, {3, 2, 1}},
        {3, 0, 5, 0, {5, 1, 3}},
    };
    for (const Case& c : cases) {
        const JobNameKey k = GetJobNameKey(c.j1, c.j2, c.j3, c.j4);
        EXPECT_EQ(k.first, c.key.first) << c.j1 << c.j2 << c.j3 << c.j4;
        EXPECT_EQ(k.second, c.key.second) << c.j1 << c.j2 << c.j3 << c.j4;
        EXPECT_EQ(k.third, c.key.third) << c.j1 << c.j2 << c.j3 << c.j4;
    }
    EXPECT_TRUE(IsUpperJobLine(8, 0, 0, 0));
    EXPECT_FALSE(IsUpperJobLine(8, 4, 0, 0));  // a later step decides
    EXPECT_TRUE(IsUpperJobLine(1, 4, 15, 0));
    EXPECT_FALSE(IsUpperJobLine(5, 0, 0, 0));
}

TEST_F(Inventory, SlotCounts) {
    // The index is the page less one, and each extra row adds 6 slots to the basic 24: page 1 has
    // 24 + 2 * 6 = 36 and page 3 has 24 + 8 * 6 = 72, the most a page can have.
    Grid().m_anTabExtraRows[0] = 2;
    Grid().m_anTabExtraRows[2] = 8;
    Grid().m_anTabExtraRows[3] = 9;    // one too many: clamped to the page
    Grid().m_anTabExtraRows[4] = 255;  // the low byte is -1: no extra rows
    struct Case {
        int page, count;
    };
    const Case cases[] = {{1, 36}, {2, 24}, {3, 72}, {4, 72}, {5, 24}, {9, 24}, {0, 18}, {10, 18}, {-1, 18}};
    for (const Case& c : cases) EXPECT_EQ(GetInvenSlotCount(c.page), c.count) << c.page;
    m_Window.reset();
    // The extra rows are known only through the window, so without it page 3 falls from 72 back to
    // 24.
    EXPECT_EQ(GetInvenSlotCount(3), 24);
}

TEST_F(Inventory, EmptySlotSearch) {
    // 99 is no page number, yet it answers 1 and not the -1 that pages 0 and 6 give.
    EXPECT_EQ(FindEmptyInvenSlot(99), 1);
    EXPECT_EQ(FindEmptyInvenSlot(6), -1);
    EXPECT_EQ(FindEmptyInvenSlot(0), -1);
    EXPECT_EQ(FindEmptyInvenSlot(1), 0);
    Put(1, 0, 5);
    Put(1, 1, 5);
    EXPECT_EQ(FindEmptyInvenSlot(1), 2);
    for (int s = 0; s < 24; ++s) Put(2, s, 7);
    EXPECT_EQ(FindEmptyInvenSlot(2), -1);  // full within its usable slots
    Put(2, 30, 0);
    // Page 5 is empty here, so the reserved cell alone moves the answer: cell 0 pushes it to 1,
    // while cell 3 leaves slot 0 free.
    g_MyInfoState.m_nSummonedPetCell = 0;
    EXPECT_EQ(FindEmptyInvenSlot(5), 1);  // the reserved slot of page 5 is skipped
    g_MyInfoState.m_nSummonedPetCell = 3;
    EXPECT_EQ(FindEmptyInvenSlot(5), 0);
    g_MyInfoState.m_nSummonedPetCell = 0;
    EXPECT_EQ(FindEmptyInvenSlot(4), 0);  // only page 5 has one
}

TEST_F(Inventory, ItemPresenceAndCounts) {
    Put(4, 3, 1234, 5);
    Put(1, 23, 1234, 2);
    Put(1, 24, 1234, 100);  // beyond page 1's 24 usable slots
    Put(0, 2, 1234, 9);     // equipment is not counted
    EXPECT_TRUE(IsItemInInvenPage(4, 1234));
    EXPECT_FALSE(IsItemInInvenPage(3, 1234));
    EXPECT_FALSE(IsItemInInvenPage(0, 1234));
    // 5 on page 4 plus 2 in the last usable slot of page 1 make 7; the stacks of 100 and 9 stay
    // out.
    EXPECT_EQ(CountItemInInventory(1234), 7);
    EXPECT_EQ(CountItemInInventory(4321), 0);
    // The values sit on both sides of the edges of two accepted groups, one from 1 to 5 and one of
    // 12 and 13.
    for (int k : {1, 5, 12, 13}) EXPECT_TRUE(IsInventoryKind(k)) << k;
    for (int k : {0, 6, 11, 14}) EXPECT_FALSE(IsInventoryKind(k)) << k;
}

TEST_F(Inventory, SpecialItems) {
    EXPECT_FALSE(HasOtherSpecialItem());
    Put(2, 4, 8699005);
    Grid().m_nSelected = 4;
    EXPECT_FALSE(HasOtherSpecialItem());  // the handled slot itself does not count
    Grid().m_nSelected = -1;
    EXPECT_TRUE(HasOtherSpecialItem());
    // This is the slot filled through Put(2, 4, ...); a set flag takes its item out of the search.
    g_MyInfoState.m_aInven[1][4].byFlag = 1;
    EXPECT_FALSE(HasOtherSpecialItem());
    Put(0, 18, 8699999);
    EXPECT_TRUE(HasOtherSpecialItem());
    Put(0, 18, 0);
    // Flagged items are searched too, and a second value of 1 excludes an entry just as byFlag
    // does for a slot.
    g_FlaggedItems[79] = {8699001, 1};
    EXPECT_FALSE(HasOtherSpecialItem());
    g_FlaggedItems[79] = {8699001, 0};
    EXPECT_TRUE(HasOtherSpecialItem());
}

TEST_F(Inventory, PriceRate) {
    struct Case {
        std::vector<int32_t> markers;
        int rate;
    };
    // Rates are percentages of the full price, 100 with no marker. 8999009 alone takes off 10, and
    // together with 8980120 it takes off 25.
    const Case cases[] = {
        {{}, 100},
        {{8999009, 8980120}, 75},
        {{8999009}, 90},
        {{8999009, 8999011}, 70},
        {{8980122}, 95},
        {{8980122, 8980121}, 85},
        {{8980122, 8999010}, 80},
        {{8980157, 8980143}, 70},
    };
    for (const Case& c : cases) {
        // Without this the markers of the previous case would stay on page 4 and lower the next
        // rate.
        SetUp();
        for (size_t i = 0; i < c.markers.size(); ++i) Put(4, static_cast<int>(i) + 2, c.markers[i]);
        EXPECT_EQ(GetPriceRate(), c.rate) << c.markers.size();
    }
    SetUp();
    Put(3, 0, 8999009);  // only page 4 holds markers
    EXPECT_EQ(GetPriceRate(), 100);
}

TEST_F(Inventory, EquipmentRules) {
    LoadItems();
    struct Case {
        int32_t id;
        int heldDigit;
        int cls;
        bool upgradable;
    };
    const Case cases[] = {
        {8000001, 0, 2, true},     // E0
        {8010001, 0, 1, true},     // E1, weapon rule
        {8010605, 0, -1, false},   // exception
        {8081005, 0, -1, false},   // exception of the last base
        {8091005, 0, 1, true},     // 8,090,000 is no base
        {17951005, 0, -1, false},  // listed exception
        {8031006, 0, -1, false},   // restricted id
        {8010001, 6, -1, false},   // restricted by the held digit
        {8010001, 8, -1, false},
        {8010001, 7, 1, true},
        {17940001, 0, -1, true},   // E9: class -1, but the weapon rule holds
        {8110001, 0, 1, true},     // E2, armour rule
        {8111006, 0, -1, false},
        {8110001, 9, -1, false},
        {8110001, 5, 1, true},
        {8090015, 0, -1, false},   // never
        {7410001, 0, -1, false},
        {0, 0, -1, false},
        {9000000, 0, -1, false},   // other
    };
    for (const Case& c : cases) {
        // The last decimal digit of the held id is what restricts: digit 6 means holding 1006,
        // which blocks 8010001, while 1007 does not. Digit 0 stands for an empty hand.
        g_HeldItem.nItemID = c.heldDigit ? 1000 + c.heldDigit : 0;
        EXPECT_EQ(GetEquipClass(c.id), c.cls) << c.id << " held " << c.heldDigit;
        EXPECT_EQ(IsStoneTarget(c.id), c.upgradable) << c.id << " held " << c.heldDigit;
    }
    g_HeldItem.nItemID = 0;
    EXPECT_EQ(GetEquipLevel(8010001), 40);
    EXPECT_EQ(GetEquipLevel(8110001), 30);
    // No record with this id was loaded, so its level is 0.
    EXPECT_EQ(GetEquipLevel(17940001), 0);
    EXPECT_TRUE(IsStoneTargetGrade(8010001));
    EXPECT_TRUE(IsStoneTargetGrade(8110001));
    // 8000001 is a stone target in the table above but fails here, so neither check can replace
    // the other.
    EXPECT_FALSE(IsStoneTargetGrade(8000001));
}

TEST_F(Inventory, UpgradeCost) {
    LoadItems();
    Put(1, 3, 8010001);
    // Page 1, slot 3, the sword just placed. Step 2 gives the factor 3 in the fee, one more than
    // the step.
    g_MyInfoState.m_aInven[0][3].UpgradeStep() = 2;
    // trunc(40 * 10 * 1.05 * 3 * 1.1) * 10 in double.
    const int64_t expected = static_cast<int64_t>(40.0 * 10.0 * 1.05 * 3.0 * 1.1) * 10;
    EXPECT_EQ(GetStoneFee(8010001, 1, 3), expected);
    // 40 * 10 * 1.05 = 420, times 3 is 1260, times 1.1 is 1386, and the last factor of 10 comes
    // after truncation. The literal also guards the order of the double operations, since a result
    // just under 1386 would cost 13850.
    EXPECT_EQ(expected, 13860);
    EXPECT_EQ(GetStoneFee(8010001, 6, 3), 0);   // not an inventory kind
    EXPECT_EQ(GetStoneFee(8010001, 1, 4), 0);   // another slot
    EXPECT_EQ(GetStoneFee(8010001, 1, -1), 0);
    EXPECT_EQ(GetStoneFee(8010001, 1, 72), 0);
    // Placed on page 1 but asked for as kind 12, which therefore reads the same page. The step is
    // 0, so its factor is 1: 10 * 20 * 1.05 * 1.1 = 231 and the fee is 2310.
    Put(1, 5, 8000001);
    // E0 is class 2: d = 20.
    EXPECT_EQ(GetStoneFee(8000001, 12, 5), static_cast<int64_t>(10.0 * 20.0 * 1.05 * 1.0 * 1.1) * 10);
}

TEST_F(Inventory, HeldItemUse) {
    fixture::SampleStringTable strings;
    ASSERT_TRUE(strings.Loaded());
    // New lines enter at the end of the array, so the last index holds the newest notice.
    auto lastNotice = [] { return std::u16string(g_SystemMsg.m_aszText[CSystemMsg::kLines - 1]); };
    // A marker line: if it is still the newest after a call, that call added no notice.
    g_SystemMsg.AddMsg(u"-", 0, 0, 0, 0);
    EXPECT_TRUE(CanUseHeldItem(8010001));
    EXPECT_EQ(lastNotice(), u"-");
    struct Case {
        ItemRef held;
        bool usable;
        int notice;  // the text id of the refusal line; 0: no line
    };
    const Case cases[] = {
        {{8010001, 7, 2}, false, 1016045},  // held from another window
        {{8010001, 11, 2}, false, 1016045},
        {{8010001, 5, 2}, true, 0},
        {{8990079, 1, 2}, false, 1074145},
        {{8210011, 12, 2}, false, 1074145},
        {{8990080, 1, 2}, true, 0},
    };
    // If both refusals had the same text, the loop could not tell which reason was given.
    ASSERT_NE(std::u16string(GetStringText(1016045)), GetStringText(1074145));
    for (const Case& c : cases) {
        g_SystemMsg.AddMsg(u"-", 0, 0, 0, 0);
        g_HeldItem = c.held;
        EXPECT_EQ(CanUseHeldItem(8010001), c.usable) << c.held.nItemID << " " << int(c.held.nPage);
        EXPECT_EQ(lastNotice(), c.notice ? GetStringText(c.notice) : u"-") << c.held.nItemID << " " << int(c.held.nPage);
    }
    g_HeldItem = {8010001, 6, 0};
    CanUseHeldItem(8010001);
    // The marker lines were added with zeros for colour and life, so these values can only come
    // from the refusal just added.
    EXPECT_EQ(g_SystemMsg.m_anRed[CSystemMsg::kLines - 1], 255);
    EXPECT_EQ(g_SystemMsg.m_anGreen[CSystemMsg::kLines - 1], 100);
    EXPECT_EQ(g_SystemMsg.m_anBlue[CSystemMsg::kLines - 1], 100);
    EXPECT_EQ(g_SystemMsg.m_anLife[CSystemMsg::kLines - 1], 1000);
}
