// The lines of cash-shop packages: contents from the shop's package lists, counts, amounts,
// periods and the sex check of the title.
#include <gtest/gtest.h>

#include <memory>

#include "ToolTipFamilyFixture.h"
#include "features/CashShop.h"
#include "features/CashShopPackages.h"
#include "media/device/FormatFixed.h"
#include "stage/MyStage.h"
#include "ui/ToolTipPackage.h"

namespace {

using namespace familytest;

// Checks what a package tooltip lists, using a cash shop owned by the test that stands in for the
// stage's while a test runs. SetUp loads the item records, PutPackage fills a row of the shop's
// package lists, and LinesAt composes the tooltip for an item id and a slot, where the slot picks
// the row. The last test draws the box and counts its coloured pixels instead. The period text and
// the sex check are also called directly.
class PackageTips : public FamilyTipTest {
protected:
    void SetUp() override {
        FamilyTipTest::SetUp();
        UseTexts({}, {{100053, "%dD"}, {100052, "%dH"}, {100051, "%dM"}});
        m_shop = std::make_unique<CashShop>();
        m_pStageShop = g_MyStage.m_pCashShop;
        // The stage's pointer is saved just before this, since the tooltip reaches the package
        // lists through g_MyStage.
        g_MyStage.m_pCashShop = m_shop.get();
        for (int32_t id : {9610001, 9620005, 9660001}) {
            ItemRec8910000 r = fixture::MakeItem<ItemRec8910000>(id, u"Pack");
            fixture::SetText(r.description, u"Many");
            m_writer.items.cat14.Append(r);
        }
        m_writer.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8800010, u"Potion"));
        m_writer.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8890192, u"Coins"));
        ItemRec8010000 sword = fixture::MakeItem<ItemRec8010000>(8010001, u"Sword");
        // Limit 2 is the other sex for the test player and limit 1 the player's own, so only the
        // sword can turn a package title red.
        sword.sexLimit = 2;
        m_writer.items.cat1.Append(sword);
        ItemRec8010000 own = fixture::MakeItem<ItemRec8010000>(8010002, u"Axe");
        own.sexLimit = 1;
        m_writer.items.cat1.Append(own);
        m_writer.items.cat3.Append(fixture::MakeItem<ItemRec8110000>(8110001, u"Robe"));
        Load(m_writer);
    }
    void TearDown() override {
        // The stage gets its own shop back before the test's shop is destroyed, so the global
        // never points at a freed object.
        g_MyStage.m_pCashShop = m_pStageShop;
        m_shop.reset();
        FamilyTipTest::TearDown();
    }
    struct Entry {
        int32_t id, count, period, amount;
    };
    // Row `row` of the package list of sub-tab 1152 + block.
    void PutPackage(int block, int row, int count, std::initializer_list<Entry> entries) {
        const int subTab = 1152 + block;
        // Every row up to the wanted one gets an item id if it has none, and rows already filled
        // keep theirs. After row 2, a call for row 3 writes only row 3's id.
        for (int r = 0; r <= row; ++r)
            if (m_shop->m_Lists.List(subTab)[r].nItemID <= 0) m_shop->m_Lists.List(subTab)[r].nItemID = 9610001;
        _CASHSHOP_PACKAGE& p = m_shop->m_Lists.Packages(subTab)[row];
        // The count is given apart from the entries, so a case can put entries beyond it or claim
        // more than it fills.
        p.wCount = static_cast<uint16_t>(count);
        int i = 0;
        for (const Entry& e : entries) {
            p.aItem[i].nItemID = e.id;
            p.aItem[i].nCount = e.count;
            p.aItem[i].nPeriod = e.period;
            p.aItem[i].nAmount = e.amount;
            ++i;
        }
    }
    std::unique_ptr<CashShop> m_shop;
    CashShop* m_pStageShop = nullptr;  // the stage's own, put back after the test
};

TEST_F(PackageTips, ContentsCountsAndPeriods) {
    // The fifth entry is within the count but has id 0 and gives no line. 90061 seconds are 1 day,
    // 1 hour, 1 minute and 1 second, and the second is dropped. Coins show their amount of 3000 in
    // place of the count of 1.
    PutPackage(0, 2, 5,
               {{8010002, 1, 90061, 0}, {8800010, 1, 3600, 0}, {8110001, 5, 59, 0}, {8890192, 1, 0, 3000},
                {0, 9, 0, 0}});
    // The sword is the third entry with a count of 2, so it neither appears nor reddens the title.
    // A robe with count 1 shows no "x 1", while a potion always carries its count in these cases.
    PutPackage(1, 0, 2, {{8110001, 1, 0, 0}, {8800010, 2, 0, 0}, {8010001, 1, 0, 0}});
    PutPackage(0, 3, 9, {{8800010, 1, 0, 0}, {8800010, 2, 0, 0}, {8800010, 3, 0, 0}, {8800010, 4, 0, 0},
                         {8800010, 5, 0, 0}});
    // Id 9999999 has no record, so the name is empty and just "x 3" remains.
    PutPackage(0, 4, 1, {{9999999, 3, 0, 0}});
    struct Case {
        int32_t id;
        // Row 7 was never filled, -1 is no row, and 9660001 finds no contents even at the filled
        // row 2; all three fall back to title and description.
        int slot;
        uint32_t title;
        std::vector<std::string> lines;
    } cases[] = {
        {9610001, 2, kName,
         {"Pack", "Many", "Axe", "(1D1H1M)", "Potionx 1", "(1H)", "Robex 5", "()", "Coinsx 3000"}},
        // Entries past the count are not shown nor checked.
        {9620005, 0, kName, {"Pack", "Many", "Robe", "Potionx 2"}},
        {9610001, 3, kName, {"Pack", "Many", "Potionx 1", "Potionx 2", "Potionx 3", "Potionx 4", "Potionx 5"}},
        {9610001, 4, kName, {"Pack", "Many", "x 3"}},
        {9610001, 7, kName, {"Pack", "Many"}},
        {9610001, -1, kName, {"Pack", "Many"}},
        {9660001, 2, kName, {"Pack", "Many"}},
    };
    for (const Case& c : cases) {
        const std::vector<Line> lines = LinesAt(Item(c.id), 23, c.slot);
        EXPECT_EQ(JoinedLines(lines), c.lines) << c.id << " slot " << c.slot;
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0][0].colour, c.title);
        for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i][0].colour, kGreen);
    }
}

TEST_F(PackageTips, TheOtherSexsContentsRedTheTitle) {
    // Rows 0 and 1 hold the same entries and differ only in their count. The sword is second, so
    // it counts with 2 and is passed over with 1.
    PutPackage(0, 0, 2, {{8800010, 1, 0, 0}, {8010001, 1, 0, 0}});
    PutPackage(0, 1, 1, {{8800010, 1, 0, 0}, {8010001, 1, 0, 0}});
    PutPackage(0, 2, 1, {{8010002, 1, 0, 0}});
    struct Case {
        int slot;
        uint32_t title;
    } cases[] = {{0, kRed}, {1, kName}, {2, kName}};
    for (const Case& c : cases) {
        const std::vector<Line> lines = LinesAt(Item(9610001), 23, c.slot);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0][0].colour, c.title) << c.slot;
        // The shop's own check must agree with the title: -1 where it is red, 1 otherwise.
        EXPECT_EQ(CashShop::CheckPackageSex(m_shop->m_Lists.Packages(1152)[c.slot]), c.title == kRed ? -1 : 1);
    }
    // Row 0 still has contents in m_shop, so an empty result can only come from the missing
    // pointer. TearDown puts the stage's shop back.
    g_MyStage.m_pCashShop = nullptr;
    EXPECT_EQ(g_PackageLists.Entry(9610001, 0), nullptr) << "no shop, no contents";
    EXPECT_EQ(JoinedLines(LinesAt(Item(9610001), 23, 0)), (std::vector<std::string>{"Pack", "Many"}));
}

TEST_F(PackageTips, PeriodPiecesAreKeptWithinTheirLimits) {
    struct Case {
        int32_t seconds;
        // Units that come to zero are left out: 3 days and 120 seconds give "3D2M" with no hours.
        // Less than a minute leaves empty brackets.
        std::string text;
    } cases[] = {{90061, "(1D1H1M)"}, {3600, "(1H)"}, {59, "()"}, {86400 * 3 + 120, "(3D2M)"}, {0, "()"}};
    for (const Case& c : cases) {
        FixedText t;
        PackagePeriodText(c.seconds, t);
        EXPECT_EQ(std::u16string(t.c_str()), std::u16string(c.text.begin(), c.text.end())) << c.seconds;
    }
    // Each piece is cut to 15 characters before joining, so three long pieces and the two brackets
    // make 47, within the limit of 63.
    UseTexts({}, {{100053, "%d days of a very long text"}, {100052, "%d hours of a very long text"},
                  {100051, "%d minutes of a long text, and even longer than that"}});
    FixedText t;
    PackagePeriodText(90061, t);
    EXPECT_EQ(std::u16string(t.c_str()), u"(1 days of a ver1 hours of a ve1 minutes of a )");
    EXPECT_LE(t.size(), 63);
}

TEST_F(PackageTips, ThePackageBoxShowsItsRedTitleAndGreenContents) {
    PutPackage(0, 3, 1, {{8010001, 1, 3600, 0}});
    _ITEM_INFO item = Item(9610001);
    // The bag slot has to match the package row: the item lies in slot 3 because the contents were
    // put in row 3.
    g_MyInfoState.m_aInven[1][3] = item;
    DrawInventoryItem(item);
    EXPECT_GT(BoxPixels(0xFF0000), 0) << "the title";
    EXPECT_GT(BoxPixels(0x64FF64), 0) << "the contents";
    EXPECT_EQ(BoxPixels(0x54B1FF), 0);
}

}  // namespace
