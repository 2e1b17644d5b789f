// Name plates, decoration items, the held-item minute counter and the equipment bonus totals.
#include <gtest/gtest.h>

#include <memory>

#include "data/StartupDataSets.h"
#include "game/MyInfoState.h"
#include "platform/Clock.h"
#include "ui/CostumePreview.h"

namespace {

// Checks how MyInfoState turns item ids, inventory slots and socket rows into plate numbers,
// feature flags, a minute counter and bonus totals. Both fixtures build a new state for each test,
// so counts and totals start from zero. The code under test also reads globals, namely the costume
// preview, the decoration mode, the clock and the socket table, and the fixtures put these back so
// that one test cannot change the result of the next.
class Plates : public ::testing::Test {
protected:
    void SetUp() override { s = std::make_unique<MyInfoState>(); }
    void TearDown() override {
        g_CostumePreview = CostumePreview{};
        MyInfoState::s_byDecorationMode = 0;
        if (plat::clock::IsVirtualClock()) plat::clock::UseVirtualClock(false);
    }
    // Pages count from 1 in the test names but from 0 in the array, so page 4 is index 3.
    _ITEM_INFO& Page4(int slot) { return s->m_aInven[3][slot]; }
    std::unique_ptr<MyInfoState> s;
};

// Two runs of ids share the low numbers: 8950537 - 8950500 = 37 and 8950572 - 8950540 = 32. The
// last three break the pattern, with 8950574 giving 40 and 8950575 giving 39, and an id without a
// plate gives 0.
TEST_F(Plates, PlateNumbersFollowTheTable) {
    struct Case {
        int32_t id, plate;
    } cases[] = {{8950501, 1},  {8950537, 37}, {8950538, 0},  {8950540, 0}, {8950541, 1}, {8950572, 32},
                 {8950573, 38}, {8950574, 40}, {8950575, 39}, {8950576, 0}, {8950500, 0}, {0, 0}, {-5, 0}};
    for (const Case& c : cases) EXPECT_EQ(MyInfoState::GetNamePlateOfItem(c.id), c.plate) << c.id;
}

// No decoration is -1 here, whereas no plate is 0.
TEST_F(Plates, DecorationNumbersFollowTheTable) {
    struct Case {
        int32_t id, number;
    } cases[] = {{8950101, 1}, {8950115, 15}, {8950116, -1}, {8950117, 5}, {9411001, 16}, {8950100, -1}, {-1, -1}};
    for (const Case& c : cases) EXPECT_EQ(MyInfoState::GetDecorationOfItem(c.id), c.number) << c.id;
}

TEST_F(Plates, TheOwnPlateIsTheFirstUsablePlateOfPage4) {
    Page4(10).nItemID = 8950574;
    Page4(20).nItemID = 8950501;
    EXPECT_EQ(s->GetNamePlateKind(), 40);
    Page4(10).byFlag = 1;  // not usable: the next plate decides
    EXPECT_EQ(s->GetNamePlateKind(), 1);
    Page4(20).byFlag = 1;
    EXPECT_EQ(s->GetNamePlateKind(), 0);
}

TEST_F(Plates, ThePreviewTakesTheSelectedItemWithoutTheTable) {
    Page4(0).nItemID = 8950501;
    g_CostumePreview.bOn = true;
    // The preview replaces the inventory completely: the plate in slot 0 would give 1, but it is
    // not used as a fallback.
    EXPECT_EQ(s->GetNamePlateKind(), 0) << "nothing selected";
    g_CostumePreview.aItems[1] = {7410001, 8950574};
    g_CostumePreview.anSingle[1] = 1;
    // The preview subtracts 8950500 from the id, giving 74, where the table gives 40 for the same
    // item.
    EXPECT_EQ(s->GetNamePlateKind(), 74);
    // A set selection counts only without a single one.
    g_CostumePreview.anSingle[1] = -1;
    g_CostumePreview.aSets[2].push_back({{7410001, 8950000, 8950507, 8950574, 0}});
    g_CostumePreview.anSet[2] = 0;
    // The set's plate is its third item: 8950507 - 8950500 = 7.
    EXPECT_EQ(s->GetNamePlateKind(), 7);
    // A selection past its list gives nothing rather than reading beyond it.
    g_CostumePreview.anSet[2] = 5;
    EXPECT_EQ(s->GetNamePlateKind(), 0);
}

TEST_F(Plates, FeatureItemsCountOnlyInUsableSlots) {
    EXPECT_FALSE(s->HasItem8950601());
    EXPECT_FALSE(s->HasDecorationItem());
    // The check accepts more than the id in its name: 8950608 counts too.
    Page4(71).nItemID = 8950608;
    Page4(70).nItemID = 8950199;
    EXPECT_TRUE(s->HasItem8950601());
    EXPECT_TRUE(s->HasDecorationItem());
    Page4(71).byFlag = Page4(70).byFlag = 1;
    EXPECT_FALSE(s->HasItem8950601());
    EXPECT_FALSE(s->HasDecorationItem());
    // Both items are unusable by now, so this byte alone must turn the answer to true; below, with
    // the byte cleared, the static mode does so alone.
    s->m_Pkt283.Set<uint8_t>(42, 1);
    EXPECT_TRUE(s->HasDecorationItem());
    s->m_Pkt283.Set<uint8_t>(42, 0);
    MyInfoState::s_byDecorationMode = 1;
    EXPECT_TRUE(s->HasDecorationItem());
}

TEST_F(Plates, TheHoldCountAddsTheHeldItemsOncePerMinute) {
    plat::clock::UseVirtualClock(true);
    Page4(3).nItemID = 8980097;
    Page4(9).nItemID = 8980097;
    Page4(9).byFlag = 1;  // counted whatever its flag
    s->UpdateHoldCount();
    EXPECT_EQ(s->m_nHoldCount, 0) << "off";
    s->m_bHoldCountOn = 1;
    // The first call after switching on only records the time. The addition is due 60000 ms later,
    // not at 59999, and adds 2 because two slots hold the item.
    s->UpdateHoldCount();  // the stamp
    plat::clock::AdvanceVirtual(59999);
    s->UpdateHoldCount();
    EXPECT_EQ(s->m_nHoldCount, 0);
    plat::clock::AdvanceVirtual(1);
    s->UpdateHoldCount();
    EXPECT_EQ(s->m_nHoldCount, 2);
    plat::clock::AdvanceVirtual(59999);
    s->UpdateHoldCount();
    EXPECT_EQ(s->m_nHoldCount, 2) << "the stamp moved to the last addition";
    plat::clock::AdvanceVirtual(1);
    s->UpdateHoldCount();
    EXPECT_EQ(s->m_nHoldCount, 4);
}

class Bonuses : public ::testing::Test {
protected:
    void SetUp() override {
        s = std::make_unique<MyInfoState>();
        g_SocketTable.Clear();
        // Stone 100: two rows for stat 2, one for stat 14 (none), one jewel row of each total.
        for (const SocketRow& r : {SocketRow{100, 3, 2}, SocketRow{100, 3, 2}, SocketRow{100, 3, 14},
                                   SocketRow{100, 3, 13}, SocketRow{100, 1, 9}, SocketRow{100, 2, 10},
                                   SocketRow{100, 4, 9}, SocketRow{101, 3, 1}})
            g_SocketTable.Append(r);
    }
    void TearDown() override { g_SocketTable.Clear(); }
    std::unique_ptr<MyInfoState> s;
};

TEST_F(Bonuses, EveryMatchingSocketRowAdds) {
    s->AddSocketStatBonus(100, 7);
    // Stat numbers start at 1 and the totals at index 0, so stat 2 lands in index 1 as 2 * 7 = 14
    // and stat 13 in index 12. Stat 14 lies past the 13 totals and must be dropped.
    EXPECT_EQ(s->m_anStatBonus[1], 14) << "two rows for stat 2";
    EXPECT_EQ(s->m_anStatBonus[12], 7);
    for (int n : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) EXPECT_EQ(s->m_anStatBonus[n], 0) << n;
    s->AddSocketJewelBonus(100, 5);
    EXPECT_EQ(s->m_nJewelBonusA, 5);
    EXPECT_EQ(s->m_nJewelBonusB, 5);
    // Stone 102 has no rows, so the totals must stay as they are.
    s->AddSocketJewelBonus(102, 5);
    s->AddSocketStatBonus(102, 5);
    EXPECT_EQ(s->m_nJewelBonusA, 5);
    EXPECT_EQ(s->m_anStatBonus[0], 0);
}

// 2147483000 + 1000 = 2147484000, less 4294967296 is -2147483296. Signed overflow is undefined in
// C++, so the sums cannot rely on plain int32_t addition.
TEST_F(Bonuses, TotalsOfLargeServerValuesWrapAt32Bits) {
    s->m_nJewelBonusA = 2147483000;
    s->AddSocketJewelBonus(100, 1000);
    EXPECT_EQ(s->m_nJewelBonusA, -2147483296);
    s->m_anStatBonus[1] = -2147483000;
    s->AddSocketStatBonus(100, -1000);  // two rows
    EXPECT_EQ(s->m_anStatBonus[1], 2147482296);
}

// The item id selects which byte counts, its weight and the total it feeds: 0xFF reads as -1 and
// gives -1 * 1000 for 7511051. The two 9s behind the fifth byte of 7511065 add nothing.
TEST_F(Bonuses, JewelOptionsWeighTheFirstFiveBytesAsSigned) {
    struct Case {
        int32_t item;
        std::vector<uint8_t> bytes;
        int32_t a, b;
    } cases[] = {
        {7511051, {1, 0, 0, 0, 0}, 1000, 0},      {7511051, {0xFF, 0, 0, 0, 0}, -1000, 0},
        {7511065, {0, 0, 0, 0, 1, 9, 9}, 200, 0}, {7511054, {0, 1, 0, 0, 0}, 0, 960},
        {7511066, {0, 0, 1, 0, 0}, 0, 720},       {7511052, {5, 5, 5, 5, 5}, 0, 0},
    };
    for (const Case& c : cases) {
        // The bonuses accumulate, so each case needs its own state.
        auto fresh = std::make_unique<MyInfoState>();
        uint8_t option[10] = {};
        for (size_t i = 0; i < c.bytes.size(); ++i) option[i] = c.bytes[i];
        fresh->AddJewelOptionBonus(c.item, option);
        EXPECT_EQ(fresh->m_nJewelBonusA, c.a) << c.item;
        EXPECT_EQ(fresh->m_nJewelBonusB, c.b) << c.item;
    }
}

TEST_F(Bonuses, StatKindsNameTheirBonus) {
    // Every total gets a different value, 101 at index 0 up to 113 at index 12, so a result shows
    // which one was read: kind 8 gives 107, index 6.
    for (int n = 0; n < 13; ++n) s->m_anStatBonus[n] = 100 + n + 1;
    struct Case {
        int32_t kind, value;
    } cases[] = {{1, 101}, {6, 106}, {8, 107},  {9, 108}, {11, 109}, {999, 110}, {18, 111},
                 {35, 112}, {28, 113}, {7, 0},  {10, 0},  {12, 0},   {0, 0},     {13, 0}};
    for (const Case& c : cases) EXPECT_EQ(s->GetStatBonus(c.kind), c.value) << c.kind;
}

}  // namespace
